// Files named in UTF-16, opened by the UTF-8 form of their name.
#include <cstdio>
#include <vector>

#include "host.h"

extern "C" FILE* _wfopen(LPCWSTR path, LPCWSTR mode) {
  int pathBytes = WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
  int modeBytes = WideCharToMultiByte(CP_UTF8, 0, mode, -1, nullptr, 0, nullptr, nullptr);
  if (pathBytes <= 0 || modeBytes <= 0) return nullptr;
  std::vector<char> narrowPath(pathBytes), narrowMode(modeBytes);
  WideCharToMultiByte(CP_UTF8, 0, path, -1, narrowPath.data(), pathBytes, nullptr, nullptr);
  WideCharToMultiByte(CP_UTF8, 0, mode, -1, narrowMode.data(), modeBytes, nullptr, nullptr);
  return std::fopen(narrowPath.data(), narrowMode.data());
}

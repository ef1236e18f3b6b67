// Module loading and the module entry protocol, over dlopen.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "host.h"

struct platformModule {
  std::string path;
  void* library = nullptr;              // dlopen handle, for a module loaded by LoadLibrary
  platformModuleEntry entry = nullptr;  // for a module that attached itself
  size_t references = 0;                // of a loaded module: those not yet freed
};

namespace platform {
namespace {

// The lock is the host's loader lock: held while an entry runs, and re-entered by an entry that
// loads or frees a module.
struct tAttachedModules {
  std::recursive_mutex lock;  // guards list
  std::vector<HMODULE> list;
};
tAttachedModules& attached() {
  // Never destroyed: a thread may end while the static objects are being destroyed.
  static tAttachedModules& modules = *new tAttachedModules;
  return modules;
}

// The modules that LoadLibrary and GetModuleHandleEx gave, one for each shared object, each
// counting its references as Windows does: a load of a loaded library gives the same handle, and
// the handle lives until its last reference is freed.
struct tLoadedModules {
  std::mutex lock;  // guards list and the references of its modules
  std::vector<HMODULE> list;
};
tLoadedModules& loaded() {
  // Never destroyed: an ending event thread frees its module while static objects are destroyed.
  static tLoadedModules& modules = *new tLoadedModules;
  return modules;
}

// Whether this thread is in FreeLibrary's dlclose: a module that detaches then is being freed,
// and one that detaches otherwise goes with the process.
thread_local bool freeing = false;

// The module of a dlopen handle, with one more reference, which that handle's dlopen took.
HMODULE referenceLoaded(void* library, const std::string& path) {
  std::lock_guard guard(loaded().lock);
  auto& list = loaded().list;
  auto found = std::find_if(list.begin(), list.end(),
                            [library](HMODULE m) { return m->library == library; });
  HMODULE module =
      found != list.end() ? *found : list.emplace_back(new platformModule{path, library});
  ++module->references;
  return module;
}

std::string programPath() {
  char path[MAX_PATH * 4];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return std::string(path, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string folderOf(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);
}

bool hasExtension(const std::string& name) {
  auto slash = name.rfind('/');
  auto dot = name.rfind('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

// "_Name@8" is how Windows decorates a __stdcall function; the host's symbol is plain "Name".
std::string undecorated(const std::string& name) {
  auto at = name.rfind('@');
  if (name.size() < 2 || name[0] != '_' || at == std::string::npos || at < 2) return name;
  return name.substr(1, at - 1);
}

}  // namespace

// An entry may load or free a module meanwhile: each is told while it is still attached.
void notifyThreadDetach() {
  std::lock_guard guard(attached().lock);
  std::vector<HMODULE> modules = attached().list;
  for (HMODULE module : modules)
    if (std::find(attached().list.begin(), attached().list.end(), module) != attached().list.end())
      module->entry(module, DLL_THREAD_DETACH, nullptr);
}

}  // namespace platform

using namespace platform;

extern "C" {

HMODULE platformAttachModule(platformModuleEntry entry, const void* anyAddress) {
  auto* module = new platformModule;
  Dl_info info{};
  if (dladdr(anyAddress, &info) && info.dli_fname) module->path = info.dli_fname;
  module->entry = entry;
  std::lock_guard guard(attached().lock);
  if (!entry(module, DLL_PROCESS_ATTACH, nullptr)) {
    // Windows would refuse the load and detach the module at once; dlopen cannot be refused.
    entry(module, DLL_PROCESS_DETACH, nullptr);
    module->entry = nullptr;
    return module;
  }
  attached().list.push_back(module);
  return module;
}

// As Windows tells it: a NULL reserved argument at a free, another at the end of the process.
void platformDetachModule(HMODULE module) {
  static int processEnds;
  if (module->entry) {
    std::lock_guard guard(attached().lock);
    std::erase(attached().list, module);
    module->entry(module, DLL_PROCESS_DETACH, freeing ? nullptr : &processEnds);
  }
  delete module;
}

HMODULE WINAPI LoadLibraryExA(LPCSTR name, HANDLE, DWORD) {
  if (!name || !*name) return nullptr;
  std::string file = name;
  if (!hasExtension(file)) file += ".so";
  void* library = nullptr;
  if (file.find('/') == std::string::npos)
    library = dlopen((folderOf(programPath()) + file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  return referenceLoaded(library, file);
}

HMODULE WINAPI LoadLibraryA(LPCSTR name) {
  return LoadLibraryExA(name, nullptr, 0);
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
  if (!module || !module->library || !name) return nullptr;
  void* symbol = dlsym(module->library, name);
  if (!symbol) symbol = dlsym(module->library, undecorated(name).c_str());
  return reinterpret_cast<FARPROC>(symbol);
}

BOOL WINAPI GetModuleHandleExA(DWORD flags, LPCSTR name, HMODULE* module) {
  Dl_info info{};
  if (flags != GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS || !module || !dladdr(name, &info) ||
      !info.dli_fname)
    return FALSE;
  void* library = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  if (!library) return FALSE;
  *module = referenceLoaded(library, info.dli_fname);
  return TRUE;
}

// A handle whose references have all been freed is no module's any more: freeing it fails.
BOOL WINAPI FreeLibrary(HMODULE module) {
  void* library = nullptr;
  {
    std::lock_guard guard(loaded().lock);
    auto& list = loaded().list;
    auto found = std::find(list.begin(), list.end(), module);
    if (found == list.end()) return FALSE;
    library = module->library;
    if (--module->references == 0) {
      list.erase(found);
      delete module;
    }
  }
  bool outer = std::exchange(freeing, true);  // a detach may free another module
  dlclose(library);
  freeing = outer;
  return TRUE;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
  static platformModule program{programPath()};
  if (!name) return &program;
  std::lock_guard guard(attached().lock);
  auto found = std::find_if(attached().list.begin(), attached().list.end(), [name](HMODULE m) {
    return m->path.substr(m->path.rfind('/') + 1) == name;
  });
  return found == attached().list.end() ? nullptr : *found;
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  if (!module) module = GetModuleHandleA(nullptr);
  if (size == 0 || module->path.empty()) return 0;
  DWORD copied = std::min<DWORD>(size - 1, static_cast<DWORD>(module->path.size()));
  std::memcpy(buffer, module->path.data(), copied);
  buffer[copied] = '\0';
  if (copied < module->path.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  return copied;
}

}  // extern "C"

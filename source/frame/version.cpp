/*
 * Tells a caller whether the range of versions it accepts meets the range supported here, and
 * prints a mismatch to stderr. Versions are packed into 32 bits with the major number on top, so
 * comparing them as unsigned integers puts them in order. compareVersion takes the verdict from
 * checkRange, folds it into the caller's status and reports only when that ends up negative.
 */
#include <cstdio>

#include "qozka_version.h"
#include "statusCodes.h"

namespace nQOZKA100 {
namespace {

constexpr tSSVersion currentVersion{389071007};          // 23.3.0f159
constexpr tSSVersion oldestCompatibleVersion{17842188};  // 1.1.0b12

struct tVersionText {
  char text[32];
};

tVersionText versionText(tSSVersion version) {
  uInt32 v = version.packed;
  // Bits 12 to 15 hold the phase: 389071007 is 0x1730C09F, whose parts 0x17, 3, 0, 0xC and 0x09F
  // print as 23.3.0f159.
  uInt32 phase = (v >> 12) & 0xF;
  char letter = phase >= 0xC ? 'f' : phase >= 0x8 ? 'b' : phase >= 0x4 ? 'a' : 'd';
  tVersionText result;
  std::snprintf(result.text, sizeof result.text, "%u.%u.%u%c%u", v >> 24, (v >> 20) & 0xF,
                (v >> 16) & 0xF, letter, v & 0xFFF);
  return result;
}

int32 checkRange(uInt32 newest, uInt32 oldest) {
  if (newest < oldest) return kVersionRangeReversed;
  if (newest < oldestCompatibleVersion.packed) return kCallerNeedsOlderVersion;
  // The ranges overlap unless one ends before the other begins: a caller whose oldest is 24.0
  // (0x18000000) lies above the current version and is refused here.
  if (currentVersion.packed < oldest) return kCallerNeedsNewerVersion;
  return 0;
}

void reportFailure(int32 status, const tSSVersion& newest, const tSSVersion& oldest,
                   const char* componentName) {
  auto wanted = versionText(oldest), wantedTo = versionText(newest);
  auto installed = versionText(oldestCompatibleVersion), installedTo = versionText(currentVersion);
  if (componentName) {
    std::fprintf(stderr,
                 "version check failed with status = %d. Component '%s' desires the range %s - %s "
                 "however the installed range is %s - %s\n",
                 static_cast<int>(status), componentName, wanted.text, wantedTo.text,
                 installed.text, installedTo.text);
  } else {
    std::fprintf(stderr,
                 "version check failed with status = %d. The calling component desires the range "
                 "%s - %s however the installed range is %s - %s\n",
                 static_cast<int>(status), wanted.text, wantedTo.text, installed.text,
                 installedTo.text);
  }
}

}  // namespace

tSSVersion ULVIX_CALL getCurrentVersion(int32&) {
  return currentVersion;
}

tSSVersion ULVIX_CALL getOldestCompatibleVersion(int32&) {
  return oldestCompatibleVersion;
}

void ULVIX_CALL compareVersion(const tSSVersion& newest, const tSSVersion& oldest, int32& status,
                               const char* componentName) {
  if (status < 0) return;
  int32 code = checkRange(newest.packed, oldest.packed);
  // A positive status yields only to a negative code: 5 with code 0 stays 5.
  if (code < 0 || status == 0) status = code != 0 ? code : status;
  if (status < 0) reportFailure(status, newest, oldest, componentName);
}

}  // namespace nQOZKA100

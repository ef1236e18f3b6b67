// The data sheets (TEDS) of the sensors on the analog inputs. Each input has the data sheet
// configured for it from a file, if any, and its sensor's memory, which a write fills; both are
// kept for the life of the process. The data sheet in force is the configured one, else the
// sensor's own.
#include <mutex>

#include "files.h"
#include "platform/win32.h"
#include "qo/codes.h"
#include "qo/devices.h"
#include "qo/seam.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "teds";
// A sensor's memory, and so the largest data sheet.
constexpr size_t kMaximumSheetBytes = 65536;
// The basic data sheet, which identifies the sensor: the first bytes of its memory.
constexpr size_t kBasicSheetBytes = 8;

struct tSensorSheets {
  tVector<uInt8> configured;
  bool isConfigured = false;
  tVector<uInt8> memory;
};

struct tAllSheets {
  std::mutex lock;  // guards every input's sheets; taken alone
  tSensorSheets inputs[kDeviceCount][kAnalogInputsPerDevice];
};

tAllSheets& allSheets() {
  static tAllSheets sheets;
  return sheets;
}

tSensorSheets* findSheets(const tCaseInsensitiveBasicString& physicalChannel, tStatus2& status) {
  tPhysicalChannel input;
  if (findPhysicalChannel(physicalChannel, tChannelKind::analogInput, input))
    return &allSheets().inputs[input.device][input.index];
  raiseNoSuchChannel(status, kUnit, __LINE__, physicalChannel, tChannelKind::analogInput);
  return nullptr;
}

// The path's UTF-16 form, for the file system and for the report; false without memory.
bool widePath(const tNarrowString& path, tVector<char16_t>& wide) {
  int units = MultiByteToWideChar(CP_UTF8, 0, path.data(), -1, nullptr, 0);
  if (units <= 0 || !wide.resize(static_cast<size_t>(units))) return false;
  MultiByteToWideChar(CP_UTF8, 0, path.data(), -1, platform::asWCHAR(wide.data()), units);
  return true;
}

void raiseForPath(tStatus2& status, int32 code, uInt32 line, const tVector<char16_t>& wide) {
  tCaseInsensitiveBasicString quoted(wide.data(), wide.empty() ? 0 : wide.size() - 1);
  raiseForNameItem(status, code, kUnit, line, kReportFilePath, quoted);
}

// The one limit of a data sheet, whether it comes from a file or from the caller: a sensor's
// memory. The report names the file, or the size of the caller's bytes.
void checkSheetSize(size_t bytes, const tVector<char16_t>* path, tStatus2& status) {
  if (bytes <= kMaximumSheetBytes) return;
  if (path) return raiseForPath(status, kTedsTooLarge, __LINE__, *path);
  raiseForAttribute(status, kTedsTooLarge, kUnit, __LINE__, 0, static_cast<float64>(bytes));
}

// A file larger than the limit is read only a piece past it, which is enough to refuse it.
void readSheetFile(const tNarrowString& path, tVector<uInt8>& bytes, tStatus2& status) {
  tVector<char16_t> wide;
  if (!widePath(path, wide)) return status.setCode(kOutOfMemory);
  tFileRead read =
      path.empty() ? tFileRead::missing : readWholeFile(wide.data(), kMaximumSheetBytes, bytes);
  if (read == tFileRead::noMemory) return status.setCode(kOutOfMemory);
  if (read != tFileRead::done && read != tFileRead::tooLarge)
    return raiseForPath(status, kTedsFileUnreadable, __LINE__, wide);
  checkSheetSize(bytes.size(), &wide, status);
}

void copyBytes(const tVector<uInt8>& from, tVector<uInt8>& to, tStatus2& status) {
  if (!to.assign(from.data(), from.size())) status.setCode(kOutOfMemory);
}

// What a write leaves in the sensor's memory: the bytes given, or with the basic data sheet
// kept, the memory's basic part followed by the rest of the bytes given.
void writeSheet(const tVector<uInt8>& written, int32 options, tVector<uInt8>& memory,
                tStatus2& status) {
  if (options == Ulvix_Val_TEDS_WriteWhole) return copyBytes(written, memory, status);
  size_t kept = std::min(kBasicSheetBytes, memory.size());
  tVector<uInt8> merged;
  if (!merged.assign(memory.data(), kept)) return status.setCode(kOutOfMemory);
  for (size_t at = kept; at < written.size(); ++at)
    if (!merged.push_back(written[at])) return status.setCode(kOutOfMemory);
  std::swap(memory, merged);
}

}  // namespace

void MAPIConfigureTeds(const tCaseInsensitiveBasicString& physicalChannel,
                       const tNarrowString& filePath, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIConfigureTeds", "", status)) return;
  tSensorSheets* sheets = findSheets(physicalChannel, status);
  tVector<uInt8> bytes;
  if (sheets) readSheetFile(filePath, bytes, status);
  if (status.isError()) return;
  std::lock_guard guard(allSheets().lock);
  std::swap(sheets->configured, bytes);
  sheets->isConfigured = true;
}

void MAPIClearTeds(const tCaseInsensitiveBasicString& physicalChannel, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIClearTeds", "", status)) return;
  tSensorSheets* sheets = findSheets(physicalChannel, status);
  if (!sheets) return;
  std::lock_guard guard(allSheets().lock);
  sheets->configured.clear();
  sheets->isConfigured = false;
}

void MAPIWriteToTeds(const tCaseInsensitiveBasicString& physicalChannel,
                     const tNarrowString& filePath, const tVector<uInt8>& bitStream,
                     int32 basicTEDSOptions, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIWriteToTeds", "", status)) return;
  tSensorSheets* sheets = findSheets(physicalChannel, status);
  if (basicTEDSOptions != Ulvix_Val_TEDS_WriteWhole && basicTEDSOptions != Ulvix_Val_TEDS_KeepBasic)
    raiseForArgument(status, kValueNotAccepted, kUnit, __LINE__, "basicTEDSOptions",
                     basicTEDSOptions);
  if (filePath.empty() && bitStream.empty())
    raiseForName(status, kTedsNothingToWrite, kUnit, __LINE__, physicalChannel);
  tVector<uInt8> fromFile;
  if (!filePath.empty())
    readSheetFile(filePath, fromFile, status);
  else
    checkSheetSize(bitStream.size(), nullptr, status);
  if (status.isError()) return;
  std::lock_guard guard(allSheets().lock);
  writeSheet(filePath.empty() ? bitStream : fromFile, basicTEDSOptions, sheets->memory, status);
}

void getTedsBitStream(const tCaseInsensitiveBasicString& physicalChannel, tVector<uInt8>& bitStream,
                      tStatus2& status) {
  if (status.isError()) return;
  tSensorSheets* sheets = findSheets(physicalChannel, status);
  if (!sheets) return;
  std::lock_guard guard(allSheets().lock);
  copyBytes(sheets->isConfigured ? sheets->configured : sheets->memory, bitStream, status);
}

}  // namespace nQOMSAI100

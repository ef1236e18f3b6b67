// One name at a time out of a task's lists, by an index counting from 1: its channels, the
// channels its reader returns, and its devices. The channel counts come from other operations
// than the lists, so an index is tested against the list as well.
#include "attributehelpers.h"
#include "buffers.h"
#include "qo/mapi.h"

namespace nQOZKA100 {
namespace {

// A list: the count the index is tested against, the names (fetched only for an index in
// range; nullptr when counting fetched them), and the error for an index beyond it.
struct tNthList {
  void (*count)(tTask& task, uInt32& count, tNameVector& names, tStatus2& status);
  void (*names)(tTask& task, tNameVector& names, tStatus2& status);
  int32 rangeCode;
  int32 countItem;
};

void countChannels(tTask& task, uInt32& count, tNameVector&, tStatus2& status) {
  nQOMSAI100::get2181(task, count, status);
}

void countReadChannels(tTask& task, uInt32& count, tNameVector&, tStatus2& status) {
  countReaderChannels(task, count, status);
}

void readChannelNames(tTask& task, tNameVector& names, tStatus2& status) {
  if (nQOMSRL100::iReader* reader = readerOf(task, status))
    reader->getChannelNames(0, names, status);
}

void countDevices(tTask& task, uInt32& count, tNameVector& names, tStatus2& status) {
  nQOMSAI100::get230E(task, names, status);
  count = static_cast<uInt32>(names.size());
}

constexpr tNthList taskChannels{countChannels, nQOMSAI100::get1273, kChannelIndexBeyondTask,
                                kReportEntriesAvailable};
constexpr tNthList readChannels{countReadChannels, readChannelNames, kChannelIndexBeyondTask,
                                kReportEntriesAvailable};
constexpr tNthList taskDevices{countDevices, nullptr, kDeviceIndexBeyondTask,
                               kReportDevicesAvailable};

// Raises the list's range error unless the index is one of 1 to count.
bool indexInRange(const tNthList& list, uInt32 index, size_t count, tStatus2& status) {
  if (status.isError()) return false;
  if (index >= 1 && index <= count) return true;
  tGenericStatusDescription description;
  description.addUnsigned(kReportIndexGiven, index);
  description.addUnsigned(list.countItem, static_cast<uInt32>(count));
  raiseWithDescription(status, list.rangeCode, description);
  return false;
}

// The refusing copy of a text, whose size is signed here: a negative size is a buffer too small
// for anything, never a huge one.
uInt32 copyName(const tCaseInsensitiveBasicString& name, char* buffer, int32 bufferSize,
                bool& sizeQuery, tStatus2& status) {
  if (!buffer || bufferSize >= 0)
    return wideToCallerBufferWithReport(name, buffer, static_cast<uInt32>(bufferSize), sizeQuery,
                                        status);
  if (status.isError()) return 0;
  bool measured = false;
  tLocalStatus fresh = initLocalStatus();
  uInt32 needed = wideToCallerBuffer(name, nullptr, 0, measured, fresh);
  tGenericStatusDescription description;
  description.addLong(kReportBytesNeeded, static_cast<int32>(needed));
  description.addLong(kReportSizeGiven, bufferSize);
  raiseWithDescription(status, kTextBufferTooSmall, description);
  return 0;
}

int32 getNth(const char* function, const tNthList& list, TaskHandle taskHandle, uInt32 index,
             char* buffer, int32 bufferSize) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  traced("index", index, kTraceUInt32),
                  tracedPointer("buffer", buffer, kTraceTextBuffer),
                  traced("bufferSize", bufferSize, kTraceInt32));
  tStatus2& status = call.status();
  bool sizeQuery = false;
  uInt32 size = 0;
  if (tTask* task = call.lockTask(taskHandle)) {
    uInt32 count = 0;
    tNameVector names;
    list.count(*task, count, names, status);
    if (indexInRange(list, index, count, status) && list.names) list.names(*task, names, status);
    if (indexInRange(list, index, names.size(), status))
      size = copyName(names[index - 1], buffer, bufferSize, sizeQuery, status);
  }
  if (sizeQuery && !call.failed()) return call.finishSize(size);
  uInt32 written = call.failed() || bufferSize < 0 ? 0 : static_cast<uInt32>(bufferSize);
  return call.finish(tracedTextOutput("buffer", buffer, written));
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixGetNthTaskChannel(TaskHandle taskHandle, uInt32 index, char buffer[],
                                        int32 bufferSize) {
  return getNth(__func__, taskChannels, taskHandle, index, buffer, bufferSize);
}

int32 ULVIX_CALL UlvixGetNthTaskReadChannel(TaskHandle taskHandle, uInt32 index, char buffer[],
                                            int32 bufferSize) {
  return getNth(__func__, readChannels, taskHandle, index, buffer, bufferSize);
}

int32 ULVIX_CALL UlvixGetNthTaskDevice(TaskHandle taskHandle, uInt32 index, char buffer[],
                                       int32 bufferSize) {
  return getNth(__func__, taskDevices, taskHandle, index, buffer, bufferSize);
}

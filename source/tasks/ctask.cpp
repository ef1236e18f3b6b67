// Task life cycle, control and waits, and the device reset, which ends the runs of a device's
// tasks.
//
// The actions that end a task's activity (stop, unreserve, abort, action 7, clear, and a reset
// for each task of the device) first suppress the runs that they may end, so that no callback of
// those gets through, and afterwards queue the fence that lifts it; the callbacks of a later run
// come, also before the fence is dispatched. Only the thread that
// registered a task's synchronous callbacks may run them, and start; a reset may come from any
// thread.
#include "buffers.h"
#include "eventwindow.h"
#include "qo/devices.h"
#include "qo/mapi.h"
#include "qo/saved.h"
#include "taskcontrol.h"

namespace nQOZKA100 {
namespace {

using nQOMSAI100::tTaskSyncManager;

constexpr tTraceName actionNames[] = {
    {Ulvix_Val_Task_Start, "Ulvix_Val_Task_Start"},
    {Ulvix_Val_Task_Stop, "Ulvix_Val_Task_Stop"},
    {Ulvix_Val_Task_Verify, "Ulvix_Val_Task_Verify"},
    {Ulvix_Val_Task_Commit, "Ulvix_Val_Task_Commit"},
    {Ulvix_Val_Task_Reserve, "Ulvix_Val_Task_Reserve"},
    {Ulvix_Val_Task_Unreserve, "Ulvix_Val_Task_Unreserve"},
    {Ulvix_Val_Task_Abort, "Ulvix_Val_Task_Abort"},
};
constexpr tTraceName waitNames[] = {{-1, "Ulvix_Val_WaitInfinitely"}};

tTask* taskOf(TaskHandle handle) {
  return static_cast<tTask*>(handle);
}

// Actions that only the registering thread of a task's synchronous callbacks may run.
bool boundToRegisteringThread(int32 action) {
  return action == Ulvix_Val_Task_Start || action == Ulvix_Val_Task_Stop ||
         action == Ulvix_Val_Task_Unreserve || action == Ulvix_Val_Task_Abort ||
         action == nQOMSAI100::kTaskStopAndUnreserve;
}

bool refusedOnThisThread(TaskHandle task, tStatus2& status) {
  if (eventThreadRelation(task) >= 0) return false;
  raise(status, kCallbacksBindThread);
  return true;
}

// The runs that an end about to begin may end.
uInt64 runsEnding(TaskHandle handle) {
  return nQOMSAI100::latestRun(taskOf(handle));
}

void controlTask(TaskHandle handle, int32 action, tStatus2& status) {
  if (boundToRegisteringThread(action) && refusedOnThisThread(handle, status)) return;
  if (action == Ulvix_Val_Task_Abort) return abortTask(handle, status);
  bool ends = action == Ulvix_Val_Task_Stop || action == Ulvix_Val_Task_Unreserve ||
              action == nQOMSAI100::kTaskStopAndUnreserve;
  uInt64 ending = ends ? runsEnding(handle) : 0;
  if (ends) suppressTaskEvents(handle, ending);
  if (action == Ulvix_Val_Task_Start && eventThreadRelation(handle) == 0)
    unsuppressTaskEventsNow(handle);
  int32 unused = 0;
  nQOMSAI100::MAPIControl130(taskOf(handle), action, unused, status);
  if (ends) postUnsuppressTaskEvents(handle, ending);
}

// The end of a task's events: no callback runs after the clear, and the handle leaves the
// suppression set, by the fence or, without a registering thread, at once.
void clearTask(TaskHandle handle, tStatus2& status) {
  if (handle && refusedOnThisThread(handle, status)) return;
  suppressTaskEvents(handle, kEveryRun);
  nQOMSAI100::MAPIDestroyTask(taskOf(handle), nullptr, status);
  postUnsuppressTaskEvents(handle, kEveryRun);
  eraseTaskEventRecord(handle);
}

// Around each run that a device reset ends, what a stop does around its end. The fence goes to
// the window of the task's registering thread, whichever thread the reset came from. The reset
// tells of one task at a time, on the resetting thread.
class tDropCallbacksOfEndedRuns final : public nQOMSAI100::iRunEndObserver {
 public:
  void runEnding(tTask* task) override {
    ending_ = runsEnding(task);
    suppressTaskEvents(task, ending_);
  }
  void runEnded(tTask* task) override { postUnsuppressTaskEvents(task, ending_); }

 private:
  uInt64 ending_ = 0;
};

}  // namespace

// The abort holds a reference to the task's lock but never waits for it, so that it reaches the
// framework while a read or write of the task is in progress.
void abortTask(TaskHandle handle, tStatus2& status) {
  if (status.isError()) return;
  tTaskSyncManager* manager = tTaskSyncManager::getInstance();
  if (!manager->getTaskMutex(taskOf(handle), status)) return;
  uInt64 ending = runsEnding(handle);
  suppressTaskEvents(handle, ending);
  nQOMSAI100::MAPIAbort(taskOf(handle), status);
  manager->releaseTaskMutex(taskOf(handle));
  postUnsuppressTaskEvents(handle, ending);
}

}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixCreateTask(const char taskName[], TaskHandle* taskHandle) {
  tCallFrame call(__func__, tracedText("taskName", taskName),
                  tracedPointer("taskHandle", taskHandle, kTracePointer));
  call.nameInScope(taskName);
  tCaseInsensitiveBasicString name(tCaseInsensitiveBasicString::firstBuffer);
  const tCaseInsensitiveBasicString unused1, unused2;
  checkAllocation(name, call.status());
  if (!taskHandle) raise(call.status(), kNullOutputPointer);
  utf8ToFilteredName(taskName, name, call.status());
  nQOMSAI100::MAPICreateTask(reinterpret_cast<tTask**>(taskHandle), name, unused1, unused2, nullptr,
                             call.status());
  return call.finish(tracedOutput("*taskHandle", taskHandle, kTraceCreatedTask));
}

int32 ULVIX_CALL UlvixLoadTask(const char taskName[], TaskHandle* taskHandle) {
  tCallFrame call(__func__, tracedText("taskName", taskName),
                  tracedPointer("taskHandle", taskHandle, kTracePointer));
  call.nameInScope(taskName);
  tCaseInsensitiveBasicString name(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(name, call.status());
  if (!taskHandle) raise(call.status(), kNullOutputPointer);
  utf8ToFilteredName(taskName, name, call.status());
  nQOMSAI100::MAPILoadTask(reinterpret_cast<tTask**>(taskHandle), name, call.status());
  return call.finish(tracedOutput("*taskHandle", taskHandle, kTraceCreatedTask));
}

int32 ULVIX_CALL UlvixInternalCreateTaskFromString(const char text[], int32 fileFormat,
                                                   const char taskName[], TaskHandle* taskHandle) {
  tCallFrame call(tCallFrame::untraced);
  tCaseInsensitiveBasicString serialised, name;
  if (!taskHandle) raise(call.status(), kNullOutputPointer);
  utf8ToWideString(text, serialised, call.status());
  utf8ToWideString(taskName, name, call.status());
  nQOMSAI100::MAPICreateTaskFromString(reinterpret_cast<tTask**>(taskHandle), serialised,
                                       fileFormat, name, nullptr, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixInternalSaveTaskToString(TaskHandle taskHandle, const char taskName[],
                                               int32 fileFormat, char buffer[], uInt32 bufferSize) {
  tCallFrame call(tCallFrame::untraced);
  tTask* task = call.lockTask(taskHandle);
  tCaseInsensitiveBasicString name, text;
  utf8ToWideString(taskName, name, call.status());
  nQOMS100::tLocalQVSGlobalSystemStorageURL storage(call.status());
  nQOMSAI100::MAPISaveTaskToString(storage, task, name, fileFormat, text, call.status());
  bool sizeQuery = false;
  uInt32 needed = wideToCallerBufferWithReport(text, buffer, bufferSize, sizeQuery, call.status());
  if (sizeQuery && !call.failed()) return call.finishSize(needed);
  return call.finish();
}

namespace nQOZKA100 {
namespace {

// A NUL-terminated UTF-16 text of the caller, copied unit for unit; NULL is the empty text.
void copyUtf16(const UlvixWideChar* text, tCaseInsensitiveBasicString& wide, tStatus2& status) {
  if (status.isError() || !text) return;
  size_t units = 0;
  while (text[units]) ++units;
  if (!wide.assign(reinterpret_cast<const char16_t*>(text), units)) raise(status, kOutOfMemory);
}

}  // namespace
}  // namespace nQOZKA100

int32 ULVIX_CALL UlvixCreateTaskFromINI(const UlvixWideChar iniText[],
                                        const UlvixWideChar taskName[], TaskHandle* taskHandle) {
  tCallFrame call(tCallFrame::untraced);
  tCaseInsensitiveBasicString text, name;
  if (!taskHandle) raise(call.status(), kNullOutputPointer);
  copyUtf16(iniText, text, call.status());
  copyUtf16(taskName, name, call.status());
  nQOMSAI100::MAPICreateTaskFromINI(reinterpret_cast<tTask**>(taskHandle), text, nullptr, name,
                                    call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixGetTaskAsINI(const UlvixWideChar taskName[], TaskHandle* taskHandle,
                                   UlvixWideChar buffer[], uInt32 bufferSize) {
  tCallFrame call(tCallFrame::untraced);
  tCaseInsensitiveBasicString name, text;
  if (!taskHandle) raise(call.status(), kNullOutputPointer);
  copyUtf16(taskName, name, call.status());
  nQOMS100::tLocalQVSGlobalSystemStorageURL storage(call.status());
  nQOMSAI100::MAPISaveTaskToUTF8INIString(storage, taskHandle ? taskOf(*taskHandle) : nullptr, name,
                                          0, text, call.status());
  if (call.failed()) return call.finish();
  size_t units = text.size();
  if (!buffer || bufferSize == 0) return call.finishSize(static_cast<uInt32>(units + 1));
  if (units > bufferSize - 1) {
    tGenericStatusDescription description;
    description.addLong(kReportBytesNeeded, static_cast<int32>(units + 1));
    description.addUnsigned(kReportSizeGiven, bufferSize);
    raiseWithDescription(call.status(), kTextBufferTooSmall, description);
    return call.finish();
  }
  std::memcpy(buffer, text.data(), units * sizeof(UlvixWideChar));
  buffer[units] = 0;
  return call.finish();
}

int32 ULVIX_CALL UlvixAddGlobalChansToTask(TaskHandle taskHandle, const char channelNames[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("channelNames", channelNames));
  if (tTask* task = call.lockTask(taskHandle)) {
    tCaseInsensitiveBasicString names;
    utf8ToFilteredName(channelNames, names, call.status());
    nQOMSAI100::MAPIAddChannelsToTask(task, names, call.status());
  }
  return call.finish();
}

int32 ULVIX_CALL UlvixClearTask(TaskHandle taskHandle) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer));
  clearTask(taskHandle, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixTaskControl(TaskHandle taskHandle, int32 action) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("action", action, actionNames, kTraceInt32));
  call.nameTask(taskHandle);
  controlTask(taskHandle, action, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixStartTask(TaskHandle taskHandle) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer));
  return call.finishWith(UlvixTaskControl(taskHandle, Ulvix_Val_Task_Start));
}

int32 ULVIX_CALL UlvixStopTask(TaskHandle taskHandle) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer));
  return call.finishWith(UlvixTaskControl(taskHandle, Ulvix_Val_Task_Stop));
}

// No task lock and no thread test: a reset reaches the device's tasks from any thread, even
// while their calls hold their locks.
int32 ULVIX_CALL UlvixResetDevice(const char deviceName[]) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName));
  tCaseInsensitiveBasicString device(tCaseInsensitiveBasicString::firstBuffer);
  utf8ToFilteredName(deviceName, device, call.status());
  tDropCallbacksOfEndedRuns dropCallbacks;
  nQOMSAI100::MAPIDeviceReset(device, dropCallbacks, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixWaitUntilTaskDone(TaskHandle taskHandle, float64 timeout) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedNamed("timeout", timeout, waitNames, kTraceFloat64));
  if (tTask* task = call.lockTask(taskHandle))
    nQOMSAI100::MAPIWaitUntilDone(task, timeout, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixIsTaskDone(TaskHandle taskHandle, bool32* isTaskDone) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedPointer("isTaskDone", isTaskDone, kTraceBool32Output));
  call.nameTask(taskHandle);
  if (!isTaskDone) {
    raise(call.status(), kNullOutputPointer);
    return call.finish();
  }
  uInt32 done = 0;
  nQOMSAI100::MAPIIsTaskDone(taskOf(taskHandle), 0, done, call.status());
  *isTaskDone = done != 0;
  return call.finish(traced("*isTaskDone", *isTaskDone, kTraceBool32));
}

int32 ULVIX_CALL UlvixWaitForNextSampleClock(TaskHandle taskHandle, float64 timeout,
                                             bool32* isLate) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64),
                  tracedPointer("isLate", isLate, kTraceBool32Output));
  bool32 late = 0;
  if (tTask* task = call.lockTask(taskHandle)) {
    if (!task->waitForNextSampleClockInterface())
      task->initializeWaitForNextSampleClockExperttInterface(call.status());
    if (auto* clock = task->waitForNextSampleClockInterface(); clock && !call.failed())
      clock->wait(timeout, late, call.status());
  }
  if (!isLate) return call.finish();
  *isLate = late != 0;
  return call.finish(traced("*isLate", *isLate, kTraceBool32));
}

namespace nQOZKA100 {
namespace {

// The events whose timestamps a task can report; any other is traced as an empty text.
const char* timestampEventName(int32 event) {
  switch (event) {
    case 12490:
      return "ReferenceTrigger";
    case 12491:
      return "StartTrigger";
    case 14641:
      return "ArmStartTrigger";
    case 16130:
      return "FirstSample";
    default:
      return "";
  }
}

}  // namespace
}  // namespace nQOZKA100

int32 ULVIX_CALL UlvixWaitForValidTimestamp(TaskHandle taskHandle, int32 timestampEvent,
                                            float64 timeout, UlvixAbsoluteTime* timestamp) {
  const char* eventName = timestampEventName(timestampEvent);
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("timestamp", timestamp, kTraceAbsoluteTimeOutput),
                  tracedText("timestampEvent", eventName),
                  traced("timeout", timeout, kTraceFloat64));
  if (tTask* task = call.lockTask(taskHandle)) {
    if (!timestamp) raise(call.status(), kNullOutputPointer);
    nQOMSEL200::tSSTimeAbsolute time{};
    nQOMSAI100::MAPIWaitForValidTimestamp(task, timestampEvent, timeout, time, call.status());
    if (timestamp) std::memcpy(timestamp, &time, sizeof time);
  }
  if (!timestamp) return call.finish();
  return call.finish(tTraced("timestamp", timestamp, 1, 16, kTraceAbsoluteTime));
}

// Task life cycle, control and waits.
//
// The actions that end a task's activity (stop, unreserve, abort, action 7, clear) first put the
// task into the suppression set, so that no callback of it gets through, and afterwards queue the
// fence that lifts it. Only the thread that registered a task's synchronous callbacks may run
// them, and start.
#include "eventwindow.h"
#include "qo/mapi.h"
#include "qo/names.h"

namespace nQOZKA100 {
namespace {

using nQOMSAI100::tTaskSyncManager;

constexpr tTraceName actionNames[] = {
    {0, "Ulvix_Val_Task_Start"},  {1, "Ulvix_Val_Task_Stop"},    {2, "Ulvix_Val_Task_Verify"},
    {3, "Ulvix_Val_Task_Commit"}, {4, "Ulvix_Val_Task_Reserve"}, {5, "Ulvix_Val_Task_Unreserve"},
    {6, "Ulvix_Val_Task_Abort"},
};
constexpr tTraceName waitNames[] = {{-1, "Ulvix_Val_WaitInfinitely"}};

tTask* taskOf(TaskHandle handle) {
  return static_cast<tTask*>(handle);
}

// Actions that only the registering thread of a task's synchronous callbacks may run.
bool boundToRegisteringThread(int32 action) {
  return action == 0 || action == 1 || action == 5 || action == 6 || action == 7;
}

bool refusedOnThisThread(TaskHandle task, tStatus2& status) {
  if (eventThreadRelation(task) >= 0) return false;
  raise(status, -200979);
  return true;
}

// The abort holds a reference to the task's lock but never waits for it, so that it reaches the
// framework while a read or write of the task is in progress.
void abortTask(TaskHandle handle, tStatus2& status) {
  if (status.isError()) return;
  tTaskSyncManager* manager = tTaskSyncManager::getInstance();
  if (!manager->getTaskMutex(taskOf(handle), status)) return;
  suppressTaskEvents(handle);
  nQOMSAI100::MAPIAbort(taskOf(handle), status);
  manager->releaseTaskMutex(taskOf(handle));
  postUnsuppressTaskEvents(handle);
}

void controlTask(TaskHandle handle, int32 action, tStatus2& status) {
  if (boundToRegisteringThread(action) && refusedOnThisThread(handle, status)) return;
  if (action == 6) return abortTask(handle, status);
  bool ends = action == 1 || action == 5 || action == 7;
  if (ends) suppressTaskEvents(handle);
  if (action == 0 && eventThreadRelation(handle) == 0) unsuppressTaskEventsNow(handle);
  int32 unused = 0;
  nQOMSAI100::MAPIControl130(taskOf(handle), action, unused, status);
  if (ends) postUnsuppressTaskEvents(handle);
}

// The end of a task's events: no callback runs after the clear, and the handle leaves the
// suppression set, by the fence or, without a registering thread, at once.
void clearTask(TaskHandle handle, tStatus2& status) {
  if (handle && refusedOnThisThread(handle, status)) return;
  suppressTaskEvents(handle);
  nQOMSAI100::MAPIDestroyTask(taskOf(handle), nullptr, status);
  postUnsuppressTaskEvents(handle);
  eraseTaskEventRecord(handle);
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixCreateTask(const char taskName[], TaskHandle* taskHandle) {
  tCallFrame call(__func__, tracedText("taskName", taskName),
                  tracedPointer("taskHandle", taskHandle, kTracePointer));
  call.nameInScope(taskName);
  tCaseInsensitiveBasicString name(tCaseInsensitiveBasicString::firstBuffer);
  const tCaseInsensitiveBasicString unused1, unused2;
  checkAllocation(name, call.status());
  if (!taskHandle) raise(call.status(), -200604);
  utf8ToWideString(taskName, name, call.status());
  nQOMSAI100::filterWhiteSpaceW(name, call.status());
  nQOMSAI100::MAPICreateTask(reinterpret_cast<tTask**>(taskHandle), name, unused1, unused2, nullptr,
                             call.status());
  return call.finish(tracedOutput("*taskHandle", taskHandle, kTraceCreatedTask));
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
  return call.finishWith(UlvixTaskControl(taskHandle, 0));
}

int32 ULVIX_CALL UlvixStopTask(TaskHandle taskHandle) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer));
  return call.finishWith(UlvixTaskControl(taskHandle, 1));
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
    raise(call.status(), -200604);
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
    if (!timestamp) raise(call.status(), -200604);
    nQOMSEL200::tSSTimeAbsolute time{};
    nQOMSAI100::MAPIWaitForValidTimestamp(task, timestampEvent, timeout, time, call.status());
    if (timestamp) std::memcpy(timestamp, &time, sizeof time);
  }
  if (!timestamp) return call.finish();
  return call.finish(tTraced("timestamp", timestamp, 1, 16, kTraceAbsoluteTime));
}

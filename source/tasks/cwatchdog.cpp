// Watchdog timer tasks: their creation with the initial states of their lines, the expiration
// states of output lines, and the watchdog actions. The timer, its states and its actions are
// the framework's. None of these functions takes the task lock; the abort holds only a
// reference to it, as task control's does.
#include <cstdarg>

#include "buffers.h"
#include "qo/watchdog.h"
#include "taskcontrol.h"
#include "terminals.h"

namespace nQOZKA100 {
namespace {

// The handle test and the name kept for the last error, before anything is converted.
void beginCreation(tCallFrame& call, const char* taskName, TaskHandle* taskHandle) {
  call.nameInScope(taskName);
  if (!taskHandle) raise(call.status(), kNullOutputPointer);
}

// A creation's names, the task's converted first, and the pairs of line text and state in the
// order given. The line texts are filtered but not expanded: the framework reads each as a list.
struct tWatchdogRequest {
  tWatchdogRequest(const char* taskName, const char* deviceName, tStatus2& status)
      : task(taskName, status), device(deviceName, status) {}

  void append(const char* lines, int32 state, tStatus2& status) {
    tTerminal line(lines, status);
    if (status.isError()) return;
    if (!texts.push_back(static_cast<tCaseInsensitiveBasicString&&>(line.name)) ||
        !states.push_back(state))
      status.setCode(kOutOfMemory);
  }
  // The pairs after the fixed one, until a NULL text or an error.
  template <class NextPair>
  void appendFurther(NextPair nextPair, tStatus2& status) {
    const char* lines = nullptr;
    int32 state = 0;
    while (!status.isError() && nextPair(lines, state)) append(lines, state, status);
  }
  void create(TaskHandle* taskHandle, float64 timeout, tStatus2& status) {
    nQOMSAI100::CreateWatchdogTimerTask1620(reinterpret_cast<tTask**>(taskHandle), task.name,
                                            device.name, nullptr, timeout, texts, states, status);
  }

  tTerminal task;
  tTerminal device;
  tNameVector texts;
  tVector<int32> states;
};

// The further pairs as the caller's variable arguments give them.
struct tArgumentPairs {
  va_list& arguments;
  bool operator()(const char*& lines, int32& state) {
    lines = va_arg(arguments, const char*);
    if (lines) state = va_arg(arguments, int32);
    return lines != nullptr;
  }
};

// The further pairs of an array, ended by a NULL text; a NULL array holds none.
struct tArrayPairs {
  const UlvixWatchdogLineState* next;
  bool operator()(const char*& lines, int32& state) {
    if (!next || !next->lines) return false;
    lines = next->lines;
    state = next->expState;
    ++next;
    return true;
  }
};

// The NULL test of the expiration-state functions: kArrayNull names the position of the last NULL
// argument, counting the task handle as 1.
void checkExpirStateArguments(std::initializer_list<const void*> arguments, tStatus2& status) {
  uInt32 position = 0, at = 2;
  for (const void* argument : arguments) {
    if (!argument) position = at;
    ++at;
  }
  if (!position) return;
  tGenericStatusDescription description;
  description.addUnsigned(kReportArgumentPosition, position);
  raiseWithDescription(status, kArrayNull, description);
}

// The channel names, converted without the white-space filter and expanded; kNameCountMismatch when
// they are not `arraySize` names.
struct tExpirStateNames {
  tExpirStateNames(const char* channelNames, uInt32 arraySize, tStatus2& status) {
    checkAllocation(text, status);
    utf8ToWideString(channelNames, text, status);
    nQOMSAI100::cpStringWcToVector(text, names, status);
    if (!status.isError() && names.size() != arraySize) raise(status, kNameCountMismatch);
  }
  tCaseInsensitiveBasicString text{tCaseInsensitiveBasicString::firstBuffer};
  tNameVector names;
};

using tLevelOperation = void (*)(tTask*, const tNameVector&, const tVector<int32>&, tStatus2&);

// The counter-output and digital-output forms: one array of states.
int32 cfgExpirLevels(const char* function, tLevelOperation operation, TaskHandle taskHandle,
                     const char* channelNames, const int32* expirStateArray, uInt32 arraySize) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("channelNames", channelNames),
                  traced("expirStateArray", expirStateArray, kTraceInt32Array),
                  traced("arraySize", arraySize, kTraceArraySize));
  call.nameTask(taskHandle);
  checkExpirStateArguments({channelNames, expirStateArray}, call.status());
  if (call.failed()) return call.finish();
  tExpirStateNames names(channelNames, arraySize, call.status());
  tVector<int32> states;
  copyArrayToVector(expirStateArray, arraySize, states, call.status());
  operation(static_cast<tTask*>(taskHandle), names.names, states, call.status());
  return call.finish();
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CDECL UlvixCreateWatchdogTimerTask(const char deviceName[], const char taskName[],
                                               TaskHandle* taskHandle, float64 timeout,
                                               const char lines[], int32 expState, ...) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName), tracedText("taskName", taskName),
                  tracedPointer("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64), tracedText("lines", lines),
                  tracedEnum("expState", Ulvix_Attr_WatchdogDOExpirState, expState));
  beginCreation(call, taskName, taskHandle);
  tWatchdogRequest request(taskName, deviceName, call.status());
  request.append(lines, expState, call.status());
  va_list pairs;
  va_start(pairs, expState);
  request.appendFurther(tArgumentPairs{pairs}, call.status());
  va_end(pairs);
  request.create(taskHandle, timeout, call.status());
  return call.finish(tracedOutput("*taskHandle", taskHandle, kTraceCreatedTask));
}

int32 ULVIX_CDECL __UlvixCreateWatchdogTimerTaskFromParmInfo(
    const char deviceName[], const char taskName[], TaskHandle* taskHandle, float64 timeout,
    const char lines[], int32 expState, const UlvixWatchdogLineState pairList[]) {
  tCallFrame call(tCallFrame::untraced);
  beginCreation(call, taskName, taskHandle);
  tWatchdogRequest request(taskName, deviceName, call.status());
  request.append(lines, expState, call.status());
  request.appendFurther(tArrayPairs{pairList}, call.status());
  request.create(taskHandle, timeout, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCreateWatchdogTimerTaskEx(const char deviceName[], const char taskName[],
                                                TaskHandle* taskHandle, float64 timeout) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName), tracedText("taskName", taskName),
                  tracedPointer("taskHandle", taskHandle, kTracePointer),
                  traced("timeout", timeout, kTraceFloat64));
  beginCreation(call, taskName, taskHandle);
  tWatchdogRequest request(taskName, deviceName, call.status());
  request.create(taskHandle, timeout, call.status());
  return call.finish(tracedOutput("*taskHandle", taskHandle, kTraceCreatedTask));
}

int32 ULVIX_CALL UlvixCfgWatchdogAOExpirStates(TaskHandle taskHandle, const char channelNames[],
                                               const float64 expirStateArray[],
                                               const int32 outputTypeArray[], uInt32 arraySize) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("channelNames", channelNames),
                  traced("expirStateArray", expirStateArray, kTraceFloat64Array),
                  traced("outputTypeArray", outputTypeArray, kTraceInt32Array),
                  traced("arraySize", arraySize, kTraceArraySize));
  call.nameTask(taskHandle);
  checkExpirStateArguments({channelNames, expirStateArray, outputTypeArray}, call.status());
  if (call.failed()) return call.finish();
  tExpirStateNames names(channelNames, arraySize, call.status());
  tVector<float64> states;
  tVector<int32> outputTypes;
  copyArrayToVector(expirStateArray, arraySize, states, call.status());
  copyArrayToVector(outputTypeArray, arraySize, outputTypes, call.status());
  nQOMSAI100::CfgWatchdogAOExpirStates(static_cast<tTask*>(taskHandle), names.names, states,
                                       outputTypes, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgWatchdogCOExpirStates(TaskHandle taskHandle, const char channelNames[],
                                               const int32 expirStateArray[], uInt32 arraySize) {
  return cfgExpirLevels(__func__, nQOMSAI100::CfgWatchdogCOExpirStates, taskHandle, channelNames,
                        expirStateArray, arraySize);
}

int32 ULVIX_CALL UlvixCfgWatchdogDOExpirStates(TaskHandle taskHandle, const char channelNames[],
                                               const int32 expirStateArray[], uInt32 arraySize) {
  return cfgExpirLevels(__func__, nQOMSAI100::CfgWatchdogDOExpirStates, taskHandle, channelNames,
                        expirStateArray, arraySize);
}

// The abort runs without task control's thread test: a watchdog must be stoppable from any
// thread. Its fence still reaches the registering thread's window.
int32 ULVIX_CALL UlvixControlWatchdogTask(TaskHandle taskHandle, int32 action) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("action", action, kTraceInt32));
  call.nameTask(taskHandle);
  if (action == Ulvix_Val_Task_Abort) {
    abortTask(taskHandle, call.status());
  } else {
    nQOMSAI100::WatchdogControl1620(static_cast<tTask*>(taskHandle), action, 0, call.status());
  }
  return call.finish();
}

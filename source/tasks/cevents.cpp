// Registration of event callbacks, and the actions that deliver them.
//
// An action either calls the caller's function on the framework's thread, or posts a message to
// the hidden window of the registering thread, whose message loop then calls it. Before every
// callback, and again when a posted message is dispatched, the suppression of the event's run is
// tested: the callbacks of a run that a stop or clear ended are dropped, a later run's come.
#include "eventwindow.h"
#include "qo/events.h"
#include "signalNames.h"

namespace nQOZKA100 {
namespace {

using nQOMSAI100::tTask;

constexpr uInt32 synchronousOption = 1u << 0;
constexpr uInt32 stdcallOption = 1u << 30;

using tEveryNStdcall = int32(ULVIX_CALL*)(TaskHandle, int32, uInt32, void*);
using tDoneStdcall = int32(ULVIX_CALL*)(TaskHandle, int32, void*);
using tSignalStdcall = int32(ULVIX_CALL*)(TaskHandle, int32, void*);

// What every action keeps of its registration.
struct tDelivery {
  void* callbackData;
  bool asynchronous;
  bool stdcall;
  HWND window;
};

tDelivery deliveryOf(uInt32 options, void* callbackData) {
  return {callbackData, !(options & synchronousOption), (options & stdcallOption) != 0,
          threadEventWindow()};
}

// Calls a callback in the convention it was registered with.
template <class Cdecl, class Stdcall, class... A>
void invokeCallback(Cdecl callback, bool stdcall, A... arguments) {
  if (!callback) return;
  if (stdcall) {
    reinterpret_cast<Stdcall>(reinterpret_cast<void*>(callback))(arguments...);
  } else {
    callback(arguments...);
  }
}

// The parts shared by the three actions: delivery now or by message, and the end of the action.
// An action's run(lParam) calls its callback with the event's value.
template <class Interface, class Action>
class tAction : public tPostedAction, public Interface {
 public:
  tAction(TaskHandle task, const tDelivery& delivery) : tPostedAction(task), delivery_(delivery) {}
  void release() override { retire(); }
  void deliverPosted(UINT, LPARAM lParam) override { self().run(lParam); }
  void destroy() override { nQOPAL100::release(&self()); }

 protected:
  // Delivers one event; false when its run has ended, or is suppressed.
  bool deliver(UINT message, LPARAM lParam) {
    tEventRun event{nQOMSAI100::runOfFiring(static_cast<tTask*>(task())), suppressedRunsOf(task())};
    if (event.run == 0 || event.run <= event.suppressedUpTo) return false;
    if (delivery_.asynchronous) {
      self().run(lParam);
    } else {
      post(delivery_.window, message, lParam, event);
    }
    return true;
  }
  // Delivers count events, up to the first one suppressed.
  void deliverEach(uInt64 count, UINT message, LPARAM lParam) {
    for (uInt64 at = 0; at < count; ++at)
      if (!deliver(message, lParam)) return;
  }
  tDelivery delivery_;

 private:
  Action& self() { return static_cast<Action&>(*this); }
};

class CzkaEveryNSamplesEventAction final
    : public tAction<nQOMSAI100::iEveryNSamplesEventAction, CzkaEveryNSamplesEventAction> {
 public:
  CzkaEveryNSamplesEventAction(TaskHandle task, int32 eventType,
                               UlvixEveryNSamplesEventCallbackPtr callback, uInt32 nSamples,
                               const tDelivery& delivery)
      : tAction(task, delivery), eventType_(eventType), callback_(callback), nSamples_(nSamples) {}

  void fire(const uInt64& count, uInt32) override {
    deliverEach(count, kEveryNSamplesMessage, eventType_);
  }
  void run(LPARAM type) {
    invokeCallback<UlvixEveryNSamplesEventCallbackPtr, tEveryNStdcall>(
        callback_, delivery_.stdcall, task(), static_cast<int32>(type), nSamples_,
        delivery_.callbackData);
  }

 private:
  int32 eventType_;
  UlvixEveryNSamplesEventCallbackPtr callback_;
  uInt32 nSamples_;
};

class CzkaSignalEventAction final
    : public tAction<nQOMSAI100::iSignalEventAction, CzkaSignalEventAction> {
 public:
  CzkaSignalEventAction(TaskHandle task, int32 signalID, UlvixSignalEventCallbackPtr callback,
                        const tDelivery& delivery)
      : tAction(task, delivery), signalID_(signalID), callback_(callback) {}

  void fire(const uInt64& count) override { deliverEach(count, kSignalMessage, signalID_); }
  void run(LPARAM signal) {
    invokeCallback<UlvixSignalEventCallbackPtr, tSignalStdcall>(
        callback_, delivery_.stdcall, task(), static_cast<int32>(signal), delivery_.callbackData);
  }

 private:
  int32 signalID_;
  UlvixSignalEventCallbackPtr callback_;
};

class CzkaDoneEventAction final
    : public tAction<nQOMSAI100::iDoneEventAction, CzkaDoneEventAction> {
 public:
  CzkaDoneEventAction(TaskHandle task, UlvixDoneEventCallbackPtr callback,
                      const tDelivery& delivery)
      : tAction(task, delivery), callback_(callback) {}

  void fire() override {
    tStatus2 none;
    fireWithStatus(none);
  }
  void fireWithStatus(const tStatus2& status) override { deliver(kDoneMessage, status.code()); }
  // An error code of the task becomes the last error of the thread that runs the callback.
  void run(LPARAM lParam) {
    auto code = static_cast<int32>(lParam);
    if (code != 0) {
      tStatus2 status;
      raise(status, code);
      recordLastError({&status, static_cast<tTask*>(task()), nullptr});
    }
    invokeCallback<UlvixDoneEventCallbackPtr, tDoneStdcall>(callback_, delivery_.stdcall, task(),
                                                            code, delivery_.callbackData);
  }

 private:
  UlvixDoneEventCallbackPtr callback_;
};

// Refuses a synchronous registration on any thread but the one that registered the task's
// synchronous callbacks.
bool refusedThread(TaskHandle task, uInt32 options, tStatus2& status) {
  if (!(options & synchronousOption) || !task || eventThreadRelation(task) >= 0) return false;
  raise(status, kCallbacksOfOtherThread);
  return true;
}

// Whether the task still exists: false, with kInvalidTaskHandle, once a clear has removed it.
bool isLiveTask(TaskHandle task, tStatus2& status) {
  auto* manager = nQOMSAI100::tTaskSyncManager::getInstance();
  if (!manager->getTaskMutex(static_cast<tTask*>(task), status)) return false;
  manager->releaseTaskMutex(static_cast<tTask*>(task));
  return true;
}

// Registers a new action with the framework, which owns it from then on; a refused action is
// retired at once. A synchronous registration also binds the task to this thread.
template <class Action, class Register>
void registerAction(TaskHandle task, int32 slotID, void* callback, uInt32 options, Action* action,
                    Register registerWithFramework, tStatus2& status) {
  bool published = action && action->publish();
  if (!published) {
    if (action) action->retire();
    raise(status, kOutOfMemory);
    return;
  }
  registerWithFramework(action, !(options & synchronousOption));
  if (status.isError()) return action->retire();
  if (!(options & synchronousOption)) return;
  if (!recordEventCallback(task, slotID, callback)) {
    raise(status, kOutOfMemory);
    return;
  }
  // A clear that came after the framework took the action has erased the records: this one
  // would bind a dead handle to the thread.
  if (!isLiveTask(task, status)) eraseTaskEventRecord(task);
}

// The window that synchronous deliveries post to; every registration makes sure there is one.
bool hasWindowFor(uInt32 options, tStatus2& status) {
  if (ensureThreadEventWindow() || !(options & synchronousOption)) return true;
  raise(status, kOutOfMemory);
  return false;
}

// A refused unregistration leaves the callback registered, and so its record and the thread's
// binding.
void unregister(TaskHandle task, int32 frameworkID, int32 slotID, tStatus2& status) {
  nQOMSAI100::unregisterEvent(static_cast<tTask*>(task), frameworkID, status);
  if (!status.isError()) clearEventCallback(task, slotID);
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

namespace {

constexpr tTraceName everyNTypeNames[] = {{1, "Ulvix_Val_Acquired_Into_Buffer"},
                                          {2, "Ulvix_Val_Transferred_From_Buffer"}};

// The callback data is recorded as the pointer it is: the library never reads through it.
tTraced tracedCallbackData(void* const& callbackData) {
  return tTraced("*callbackData", &callbackData, pointerSize, pointerSize, kTracePointer);
}

}  // namespace

int32 ULVIX_CALL UlvixRegisterEveryNSamplesEvent(
    TaskHandle task, int32 everyNsamplesEventType, uInt32 nSamples, uInt32 options,
    UlvixEveryNSamplesEventCallbackPtr callbackFunction, void* callbackData) {
  tCallFrame call(
      __func__, traced("task", task, kTracePointer),
      tracedNamed("everyNsamplesEventType", everyNsamplesEventType, everyNTypeNames, kTraceInt32),
      traced("nSamples", nSamples, kTraceUInt32), traced("options", options, kTraceUInt32),
      traced("callbackFunction", callbackFunction, kTraceUInt32Output),
      traced("callbackData", callbackData, kTracePointer));
  tStatus2& status = call.status();
  tTask* locked = call.lockTask(task);
  if (!locked || refusedThread(task, options, status))
    return call.finish(tracedCallbackData(callbackData));
  bool acquired = everyNsamplesEventType == 1;
  if (!acquired && everyNsamplesEventType != 2) {
    tGenericStatusDescription description;
    description.addLong(kReportArgumentPosition, 2);
    raiseWithDescription(status, kValueInvalid, description);
  } else if (!callbackFunction) {
    unregister(task, acquired ? 12580 : 12581, acquired ? 12580 : 12581, status);
  } else if (hasWindowFor(options, status)) {
    auto* action = nQOPAL100::allocate<CzkaEveryNSamplesEventAction>(
        task, everyNsamplesEventType, callbackFunction, nSamples,
        deliveryOf(options, callbackData));
    registerAction(
        task, acquired ? 12580 : 12581, reinterpret_cast<void*>(callbackFunction), options, action,
        [&](auto* registered, bool32 asynchronous) {
          (acquired ? nQOMSAI100::registerEveryNSamplesAcqIntoBufferEvent
                    : nQOMSAI100::registerEveryNSamplesTransferredFromBufferEvent)(
              locked, nSamples, registered, asynchronous, status);
        },
        status);
  }
  return call.finish(tracedCallbackData(callbackData));
}

int32 ULVIX_CALL UlvixRegisterDoneEvent(TaskHandle task, uInt32 options,
                                        UlvixDoneEventCallbackPtr callbackFunction,
                                        void* callbackData) {
  tCallFrame call(__func__, traced("task", task, kTracePointer),
                  traced("options", options, kTraceUInt32),
                  traced("callbackFunction", callbackFunction, kTraceUInt32Output),
                  traced("callbackData", callbackData, kTracePointer));
  tStatus2& status = call.status();
  tTask* locked = call.lockTask(task);
  if (!locked || refusedThread(task, options, status))
    return call.finish(tracedCallbackData(callbackData));
  if (!callbackFunction) {
    unregister(task, nQOMSAI100::kUnregisterDoneEvent, nQOMSAI100::kDoneEvent, status);
  } else if (hasWindowFor(options, status)) {
    auto* action = nQOPAL100::allocate<CzkaDoneEventAction>(task, callbackFunction,
                                                            deliveryOf(options, callbackData));
    registerAction(
        task, nQOMSAI100::kDoneEvent, reinterpret_cast<void*>(callbackFunction), options, action,
        [&](auto* registered, bool32 asynchronous) {
          nQOMSAI100::registerDoneStatusEvent(locked, registered, asynchronous, status);
        },
        status);
  }
  return call.finish(tracedCallbackData(callbackData));
}

int32 ULVIX_CALL UlvixRegisterSignalEvent(TaskHandle task, int32 signalID, uInt32 options,
                                          UlvixSignalEventCallbackPtr callbackFunction,
                                          void* callbackData) {
  tCallFrame call(__func__, traced("task", task, kTracePointer),
                  tracedNamed("signalID", signalID, signalNames, kTraceInt32),
                  traced("options", options, kTraceUInt32),
                  traced("callbackFunction", callbackFunction, kTraceUInt32Output),
                  traced("callbackData", callbackData, kTracePointer));
  tStatus2& status = call.status();
  tTask* locked = call.lockTask(task);
  if (!locked || refusedThread(task, options, status))
    return call.finish(tracedCallbackData(callbackData));
  if (!callbackFunction) {
    unregister(task, nQOMSAI100::kUnregisterSignalEvent, signalID, status);
  } else if (hasWindowFor(options, status)) {
    auto* action = nQOPAL100::allocate<CzkaSignalEventAction>(task, signalID, callbackFunction,
                                                              deliveryOf(options, callbackData));
    registerAction(
        task, signalID, reinterpret_cast<void*>(callbackFunction), options, action,
        [&](auto* registered, bool32 asynchronous) {
          nQOMSAI100::registerSignalEvent(locked, signalID, registered, asynchronous, status);
        },
        status);
  }
  return call.finish(tracedCallbackData(callbackData));
}

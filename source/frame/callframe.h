// The frame every export runs in. Its members' lifetimes give the order of the steps:
//
//   tCallFrame call(__func__, traced parameters...);   trace start and parameters, empty status
//   call.lockTask(handle)                               the task lock, until the frame ends
//   ... argument tests, strings, one framework operation ...
//   return call.finish(traced outputs...);              outputs and result to the trace
//
// The export's own strings are declared after the frame and so are freed before it ends; then
// the task lock is released, an error becomes the thread's last error, the status is released
// and the trace is closed. No exception leaves a frame.
#pragma once

#include "qo/tasks.h"
#include "tTlsManager.h"
#include "trace.h"
#include "ulvix.h"

namespace nQOZKA100 {

using nQOMSAI100::tTask;

class tCallFrame {
 public:
  template <class... P>
  explicit tCallFrame(const char* functionName, const P&... parameters)
      : scope_{&status_, nullptr, nullptr} {
    if (tracingMayBeOn() && trace_.begin(functionName)) {
      const tTraced* values[] = {&parameters..., nullptr};
      trace_.parameters(values, sizeof...(P));
    }
  }
  // The frame of a function that records nothing in the trace.
  struct tUntraced {};
  static constexpr tUntraced untraced{};
  explicit tCallFrame(tUntraced) : scope_{&status_, nullptr, nullptr} {}
  ~tCallFrame();
  tCallFrame(const tCallFrame&) = delete;
  tCallFrame& operator=(const tCallFrame&) = delete;

  tStatus2& status() { return status_; }
  bool failed() const { return status_.isError(); }

  // Takes the task's lock for the rest of the call and names the task in the last error. For a
  // handle that is not a task it leaves the framework's error and returns nullptr.
  tTask* lockTask(TaskHandle handle);
  // Names the task for the last error without locking it.
  void nameTask(TaskHandle handle) { scope_.task = static_cast<tTask*>(handle); }
  // The name the caller gave, for the last error of a call without a task.
  void nameInScope(const char* name) { scope_.name = name; }

  // Records the outputs and the result, "retval", and returns the status code.
  template <class... O>
  int32 finish(const O&... outputs) {
    return finishNamed("retval", outputs...);
  }
  // The same with the result under another name ("error" in some families).
  template <class... O>
  int32 finishNamed(const char* resultName, const O&... outputs) {
    return record(resultName, status_.code(), status_.code() >= 0, outputs...);
  }
  // A function whose result is that of the export it forwards to, with its outputs.
  template <class... O>
  int32 finishWith(int32 result, const O&... outputs) {
    return record("retval", result, result >= 0, outputs...);
  }
  int32 finishWithNamed(const char* resultName, int32 result) {
    return record(resultName, result, result >= 0);
  }
  // After an answered size query: records the outputs and the size needed, as a success, and
  // returns the size.
  template <class... O>
  int32 finishSize(uInt32 size, const O&... outputs) {
    return record("size", static_cast<int32>(size), true, outputs...);
  }

 private:
  template <class... O>
  int32 record(const char* resultName, int32 result, bool success, const O&... outputs) {
    if (trace_.active()) {
      const tTraced* values[] = {&outputs..., nullptr};
      trace_.returns(values, sizeof...(O), resultName, result, success);
    }
    return result;
  }

  tTraceRecord trace_;
  tStatus2 status_;
  tLastErrorScope scope_;
  tTask* lockedTask_ = nullptr;
};

}  // namespace nQOZKA100

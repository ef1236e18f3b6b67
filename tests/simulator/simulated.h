// What the simulator tests share: a task that clears itself, and short forms of the framework's
// operations that return the status code.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <vector>

#include "attributestore.h"
#include "qo/codes.h"
#include "qo/mapi.h"
#include "ulvix.h"

namespace nQOMSAI100 {

using nQOMSRL100::kFormatF64;

// Widens one char to one UTF-16 unit, which is right for ASCII alone. The pointer must not be
// null; an empty string gives an empty result.
inline tCaseInsensitiveBasicString text(const char* ascii) {
  tCaseInsensitiveBasicString result;
  for (; *ascii; ++ascii) result.append(static_cast<char16_t>(*ascii));
  return result;
}

// Volts per code step over the default range of ±10 V.
constexpr float64 kStep = 20.0 / 65535;

// The documented waveform of input `input`.
inline float64 expectedVolts(uInt32 input, uInt64 sample) {
  // Inputs come in groups of four that share amplitude and period, by integer division. Input 6 is
  // in group 1: amplitude 1.5 V, period 200 samples, and 6 % 4 = 2 makes it a triangle.
  float64 amplitude = 1.0 + 0.5 * (input / 4), period = 100.0 * (input / 4 + 1);
  // The remainder is taken in integers, so a large sample number loses no precision.
  float64 phase = static_cast<float64>(sample % static_cast<uInt64>(period));
  switch (input % 4) {
    case 0:
      return amplitude * std::sin(2 * std::numbers::pi * phase / period);
    case 1:
      return phase < period / 2 ? amplitude : -amplitude;
    case 2:
      // Rises from -amplitude to +amplitude in the first half and falls back in the second. With a
      // period of 100, phase 0 gives -1, 25 gives 0, 50 gives 1 and 75 gives 0, times the
      // amplitude.
      return phase < period / 2 ? amplitude * (4 * phase / period - 1)
                                : amplitude * (3 - 4 * phase / period);
    default:
      // The sign alternates by group: input 3 is +1 V, input 7 is -1.5 V, input 11 is +2 V.
      return input / 4 % 2 ? -amplitude : amplitude;
  }
}

// The task behind a handle as the library holds it for a call: a reference and the task lock,
// for as long as the object lives (to the end of the expression, for tSimTask's operator->).
class tHeldTask {
 public:
  explicit tHeldTask(tTask* handle) {
    tStatus2 status;
    // The reference comes first, so that the task can't go away while this thread waits for its
    // lock. A refused handle leaves slot_ null, and no lock is taken.
    slot_ = tTaskSyncManager::getInstance()->referenceTask(handle, status);
    if (slot_) slot_->mutex().acquire();
  }
  // A copy would release the lock and the reference a second time.
  tHeldTask(const tHeldTask&) = delete;
  tHeldTask& operator=(const tHeldTask&) = delete;
  ~tHeldTask() {
    if (!slot_) return;
    // The mutex is reached through the task, so it is released while the reference still holds the
    // task.
    slot_->mutex().release();
    tTaskSyncManager::getInstance()->releaseTaskMutex(slot_);
  }
  tTask* operator->() const { return slot_; }
  tTask* get() const { return slot_; }

 private:
  tTask* slot_ = nullptr;
};

class tSimTask {
 public:
  tSimTask() {
    tStatus2 status;
    tCaseInsensitiveBasicString name;
    MAPICreateTask(&task_, name, {}, {}, nullptr, status);
    EXPECT_EQ(status.code(), 0);
  }
  tSimTask(const tSimTask&) = delete;
  tSimTask& operator=(const tSimTask&) = delete;
  ~tSimTask() {
    if (!task_) return;
    tStatus2 status;
    MAPIDestroyTask(task_, nullptr, status);
  }
  tTask* get() const { return task_; }
  // Locks for the full expression: in task->reader()->readRaw(...) the lock covers the read too. A
  // pointer or reference kept from such an expression is used without the lock afterwards.
  tHeldTask operator->() const { return tHeldTask(task_); }
  // Clears the task now.
  int32 destroy() {
    tStatus2 status;
    MAPIDestroyTask(task_, nullptr, status);
    // Forgotten, so that the destructor doesn't clear the task again.
    task_ = nullptr;
    return status.code();
  }

  int32 addAI(const char* physical, float64 minimum = -10, float64 maximum = 10,
              const char* name = "", int32 units = Ulvix_Val_Volts, const char* scale = "") {
    tStatus2 status;
    MAPICreateAIVoltageChan(task_, text(physical), text(name), Ulvix_Val_Cfg_Default, minimum,
                            maximum, units, text(scale), channels, status);
    return status.code();
  }
  int32 addAO(const char* physical, float64 minimum = -10, float64 maximum = 10) {
    tStatus2 status;
    MAPICreateAOVoltageChan(task_, text(physical), {}, Ulvix_Val_Cfg_Default, minimum, maximum,
                            Ulvix_Val_Volts, {}, channels, status);
    return status.code();
  }
  int32 clock(float64 rate, int32 mode, uInt64 samples = 1000, const char* source = "") {
    tStatus2 status;
    MAPICfgSampClkTiming(task_, text(source), rate, Ulvix_Val_RisingEdge, mode, samples, status);
    return status.code();
  }
  int32 control(int32 action) {
    tStatus2 status;
    // Starts at -1, so the check for 0 shows that the call wrote it. That is expected even where
    // the status is an error.
    int32 result = -1;
    MAPIControl130(task_, action, result, status);
    EXPECT_EQ(result, 0);
    return status.code();
  }
  bool done() {
    tStatus2 status;
    // Neither yes nor no, so a call that leaves it untouched counts as not done.
    uInt32 isDone = 7;
    MAPIIsTaskDone(task_, 0, isDone, status);
    return isDone == 1;
  }
  // Finds the attribute and casts it by its class ID. If there is none, or it is of another type,
  // the test fails but still gets a reference it can use: one static object per type A, shared by
  // later failures.
  template <class A>
  A& attribute(int32 id, const char* channel = "") {
    tStatus2 status;
    auto* found = findTaskAttribute(task_, text(channel), id, status);
    auto* typed = found ? static_cast<A*>(found->dynamicCast(A::classID)) : nullptr;
    if (!typed) ADD_FAILURE() << "no attribute " << id;
    static A none;
    return typed ? *typed : none;
  }
  // Stores both values directly, without a set call. A negative time waits without end.
  void setReadTimeout(float64 seconds) {
    auto& timeout = attribute<tAttributeF64>(kAttrReadTimeout);
    timeout.desiredValue = timeout.coercedValue = seconds;
  }

  tNameVector channels;

 private:
  tTask* task_ = nullptr;
};

struct tReadResult {
  std::vector<float64> values;
  uInt32 read = 0;
  int32 code = 0;
};

// Reads n samples per channel of every channel, by scan or by channel, from a task whose lock
// the caller holds.
inline tReadResult readLocked(tTask* task, uInt32 n, bool byScan = true, uInt32 channelCount = 0,
                              nQOMSEL200::iMultiChannelStreamAttributes2* attributes = nullptr) {
  tReadResult result;
  tStatus2 status;
  // The task is null when tHeldTask was refused the handle; that and a task without a reader give
  // the code -1.
  nQOMSRL100::iReader* reader = task ? task->reader() : nullptr;
  if (!reader) {
    result.code = -1;
    return result;
  }
  uInt32 channels = reader->getNumChannels(1, status);
  // Filled with NaN, so a value the read didn't deliver fails a comparison with EXPECT_NEAR.
  result.values.assign(size_t{n} * channels, NAN);
  nQOMSRL100::tInterleavedInputScalingStrategy<float64> interleaved(kFormatF64);
  nQOMSRL100::tNoninterleavedInputScalingStrategy<float64> grouped(kFormatF64);
  // Both strategies live to the end of the function and the reference picks one. The cast gives
  // the two branches a common type.
  nQOMSRL100::tScalingStrategy& strategy =
      byScan ? static_cast<nQOMSRL100::tScalingStrategy&>(interleaved) : grouped;
  strategy.buffer = result.values.data();
  // 0 stands for the task's real number of channels. Another number reaches the reader as it is,
  // while the buffer keeps its full size.
  strategy.channelCount = channelCount ? channelCount : channels;
  reader->readSamples(1, n, strategy, result.read, attributes, status);
  result.code = status.code();
  return result;
}

// The same through the task's handle, taking its lock as the library does.
inline tReadResult readF64(tTask* task, uInt32 n, bool byScan = true, uInt32 channelCount = 0,
                           nQOMSEL200::iMultiChannelStreamAttributes2* attributes = nullptr) {
  tHeldTask held(task);
  return readLocked(held.get(), n, byScan, channelCount, attributes);
}

// Writes n samples per channel, interleaved by scan. The values are taken by copy, so the buffer
// pointer stays valid for the call. The handle must name a live task with a writer.
inline int32 writeF64(tTask* task, std::vector<float64> values, uInt32 n,
                      uInt32* written = nullptr) {
  tStatus2 status;
  uInt32 count = 0;
  nQOMSRL100::tInterleavedOutputScalingStrategy<float64> strategy(kFormatF64);
  strategy.buffer = values.data();
  // Four values with n = 2 make two channels. An n of 0 divides by 1 instead.
  strategy.channelCount = static_cast<uInt32>(values.size() / (n ? n : 1));
  tHeldTask(task)->writer()->writeSamples(1, n, strategy, count, status);
  if (written) *written = count;
  return status.code();
}

// A flag that another thread sets, waited for with a generous limit.
class tSignal {
 public:
  void set() {
    std::lock_guard guard(lock_);
    ++count_;
    // Notified under the lock, so a waiter can't return, and perhaps destroy the signal, before
    // notify_all is done with it.
    changed_.notify_all();
  }
  bool waitFor(int count = 1, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    std::unique_lock held(lock_);
    // A set that came before the wait counts as well, and waiting uses none up: waitFor(3) after
    // waitFor(5) returns at once. False means that the limit passed first.
    return changed_.wait_for(held, limit, [&] { return count_ >= count; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int count_ = 0;
};

}  // namespace nQOMSAI100

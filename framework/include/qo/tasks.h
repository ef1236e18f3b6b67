// Tasks and their locks. A TaskHandle names a tTask: a number that holds its slot and how often
// the slot has been used, so that a cleared task's handle is not given to a later task for
// millions of creations. Slots are never given back to the system, so a stale or foreign value
// can be checked without a process-wide lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "qo/attributes.h"
#include "qo/codes.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "qo/streams.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;

class tTaskBody;
using nQOULVS100::tNameVector;

// The turns of the callers that wait for the task lock: each waits until the lock serves the
// number it drew. Its own mutex and condition variables rather than an atomic wait, which loses
// wake-ups where the standard library has no futex to build it on (the 32-bit Windows runtime),
// leaving a waiter asleep forever with its turn come. A waiter sleeps on the variable of its
// number, one of a few, so that a hand-over wakes the caller whose turn has come and few others:
// waking every waiter at each hand-over kept more threads running than a busy machine has cores.
class tTurns {
 public:
  void waitFor(const std::atomic<uInt32>& serving, uInt32 ticket) {
    std::unique_lock<std::mutex> held(lock_);
    served_[ticket % kVariables].wait(
        held, [&] { return serving.load(std::memory_order_acquire) == ticket; });
  }
  // After the number served has become `next`: the waiters of its variable look again, and the
  // one whose turn has come goes on. Taking the lock orders the change before any waiter's next
  // look.
  void announce(uInt32 next) {
    { const std::lock_guard<std::mutex> held(lock_); }
    served_[next % kVariables].notify_all();
  }

 private:
  static constexpr uInt32 kVariables = 8;  // divides 2^32, so the numbers wrap round alike
  std::mutex lock_;
  std::condition_variable served_[kVariables];
};

// The per-task lock, handed over in the order the callers came: each draws a ticket and holds
// the lock when it is served, so a release gives it to the caller that waited longest and never
// to one that comes after. Only a caller that must wait, and a releasing caller that leaves one
// waiting, touch the turns. It also counts the interruptions of the task, the ends of its runs
// from outside (a stop, abort, clear or reset), so that its holder can tell whether one came
// while it waited. A caller that must wait notes "waitForTaskLock" in the test seam's journal.
class tMutexWrapper {
 public:
  // The draw and the look at the number served, and the release's step and its look at the
  // tickets drawn, are sequentially consistent: a waiter misses the release, or the release
  // sees the waiter, never both.
  void acquire() {
    uInt32 asked = interruptions_.load(std::memory_order_acquire);
    uInt32 ticket = drawn_.fetch_add(1);
    if (serving_.load() != ticket) {
      tStatus2 unused;
      nQOSEAM100::enterOperation("waitForTaskLock", "", unused);
      turns_.waitFor(serving_, ticket);
    }
    holderAskedAt_ = asked;
  }
  void release() {
    uInt32 next = serving_.fetch_add(1) + 1;
    if (drawn_.load() != next) turns_.announce(next);
  }
  void interrupt() { interruptions_.fetch_add(1, std::memory_order_acq_rel); }
  // For the holder: whether the task was interrupted since it asked for the lock.
  bool interruptedSinceAcquired() const {
    return interruptions_.load(std::memory_order_acquire) != holderAskedAt_;
  }

 private:
  std::atomic<uInt32> drawn_{0};    // tickets drawn; they wrap round, compared for equality only
  std::atomic<uInt32> serving_{0};  // the ticket that holds the lock, or gets it next
  tTurns turns_;
  std::atomic<uInt32> interruptions_{0};
  uInt32 holderAskedAt_ = 0;  // written and read by the holder
};

// The task's channels as a list and as one cached text. The channel creators hand the list to
// the framework, which appends the new channels' names, and then store the joined text.
class tChannelListCache {
 public:
  tNameVector& getChannelListForInitialization() { return list_; }
  void initializeChannelString(const tCaseInsensitiveBasicString& channels, tStatus2& status) {
    if (status.isError()) return;
    if (!channelString_.assign(channels.data(), channels.size())) status.setCode(kOutOfMemory);
  }
  const tCaseInsensitiveBasicString& channelString() const { return channelString_; }
  void clear() {
    list_.clear();
    channelString_.clear();
  }

  // The text into which an accessor converts its channel text, kept so that a repeated one
  // allocates nothing.
  tCaseInsensitiveBasicString& workingText() { return workingText_; }
  // The caller's text of the last list handed out, so that a repeated one needs no conversion;
  // NULL counts as the empty text.
  bool repeatsCallerText(const char* text) const {
    const char* given = text ? text : "";
    return lookupValid_ && callerTextKept_ && std::strcmp(callerText_.data(), given) == 0;
  }
  void keepCallerText(const char* text) {
    const char* given = text ? text : "";
    callerTextKept_ = lookupValid_ && callerText_.assign(given, std::strlen(given));
  }
  const tNameVector& lastChannelList() const { return lookedUp_; }
  // The names of a channel text, empty for an empty text (every channel); the list is kept for
  // the next call with the same text. Task lock.
  const tNameVector& getChannelList(const tCaseInsensitiveBasicString& channels, tStatus2& status) {
    if (status.isError()) return lookedUp_;
    if (lookupValid_ && channels == lookupText_) return lookedUp_;
    callerTextKept_ = false;
    lookupValid_ = lookupText_.assign(channels.data(), channels.size());
    if (!lookupValid_) status.setCode(kOutOfMemory);
    nQOMSAI100::cpStringWcToVector(channels, lookedUp_, status);
    lookupValid_ = lookupValid_ && !status.isError();
    return lookedUp_;
  }

 private:
  tNameVector list_;
  tCaseInsensitiveBasicString channelString_;
  tCaseInsensitiveBasicString workingText_;
  tCaseInsensitiveBasicString lookupText_;
  tNameVector lookedUp_;
  bool lookupValid_ = false;
  nQOULVS100::tNarrowString callerText_;
  bool callerTextKept_ = false;
};

// Waits for the next tick of a hardware-timed single-point task's sample clock.
class iWaitForNextSampleClock {
 public:
  virtual void wait(float64 timeout, bool32& isLate, tStatus2& status) = 0;

 protected:
  ~iWaitForNextSampleClock() = default;
};

class QO_API tTask {
 public:
  tMutexWrapper& mutex() { return mutex_; }
  // The task's state; valid while a reference is held.
  tTaskBody* body() { return body_; }

  // What the library uses of a task, under the task lock.
  nQOMSRL100::iReader* reader();                   // nullptr when the task cannot read
  nQOMSRL100::iWriter* writer();                   // nullptr when it cannot write
  nQOMEL200::tAttributeI32* autoStartAttribute();  // nullptr when it has none
  iWaitForNextSampleClock* waitForNextSampleClockInterface();
  void initializeWaitForNextSampleClockExperttInterface(tStatus2& status);
  tChannelListCache& channelListCache() { return channelListCache_; }
  // The library's copies of the read and write timeouts and of the read-all-available flag.
  float64 readTimeoutCache = 10.0;
  float64 writeTimeoutCache = 10.0;
  bool32 readAllAvailSampCache = 0;

 private:
  friend class tTaskTable;
  // Bit 0: the task exists (the table's reference). Above it, twice the number of lock
  // references. 0: the slot is free. Whoever brings it to 0 frees the body and the slot.
  std::atomic<int32> references_{0};
  tMutexWrapper mutex_;
  tTaskBody* body_ = nullptr;
  tTask* nextFree_ = nullptr;         // guarded by the table's free-list lock
  uInt32 index_ = 0;                  // in the table, set once
  uInt32 uses_ = 0;                   // guarded by the table's free-list lock
  std::atomic<uintptr_t> handle_{0};  // of the present task; written before references_
  tChannelListCache channelListCache_;
};

class QO_API tTaskSyncManager {
 public:
  static tTaskSyncManager* getInstance();
  // The task that a handle names, with one reference taken for the caller, or nullptr and the
  // error (kInvalidTaskHandle) for a value that is not a live task.
  tTask* referenceTask(tTask* task, tStatus2& status);
  // The same, giving the task's lock wrapper.
  tMutexWrapper* getTaskMutex(tTask* task, tStatus2& status);
  // Gives back the reference of referenceTask or getTaskMutex, through the handle or the task.
  void releaseTaskMutex(tTask* task);
  // The task's name; empty for an address that is not a live task.
  void getTaskName(tTask* task, tCaseInsensitiveBasicString& name, tStatus2& status);
};

}  // namespace nQOMSAI100

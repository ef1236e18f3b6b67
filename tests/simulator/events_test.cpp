// Task events: what fires, when, with which count; none after a stop has returned; and actions
// that stop or clear their own task.
#include <atomic>
#include <functional>
#include <thread>

#include "simulated.h"

namespace nQOMSAI100 {
namespace {

// The members are atomic because an event may be fired on another thread while the test reads
// them. then is a plain function, so a test has to set it before the task starts.
struct tEveryN final : iEveryNSamplesEventAction {
  void fire(const uInt64& count, uInt32) override {
    // A test raises stopped once its stop or clear has returned, so whatever is counted here came
    // too late.
    if (stopped) ++late;
    total += count;
    // then runs before fired is set, so a test that has waited for fired finds the effects of then
    // in place.
    if (then) then();
    fired.set();
  }
  void release() override {
    released = true;
    releasedSignal.set();
  }
  std::atomic<uInt64> total{0};
  std::atomic<bool> stopped{false}, released{false};
  std::atomic<int> late{0};
  std::function<void()> then;
  tSignal fired, releasedSignal;
};

struct tDone final : iDoneEventAction {
  void fire() override {
    code = 0;
    fired.set();
  }
  void fireWithStatus(const tStatus2& status) override {
    code = status.code();
    fired.set();
  }
  void release() override {}
  // Starts at 1 so that the 0 expected of a normal end can only have been stored by a callback.
  std::atomic<int32> code{1};
  tSignal fired;
};

struct tTicks final : iSignalEventAction {
  void fire(const uInt64& count) override {
    total += count;
    fired.set();
  }
  void release() override { released = true; }
  std::atomic<uInt64> total{0};
  std::atomic<bool> released{false};
  tSignal fired;
};

TEST(Events, EveryNAcquiredFiresUntilStopAndNeverAfter) {
  // Declared before the task, so that they outlive it: the task's destructor clears the task, and
  // that releases an action still registered.
  tEveryN replaced, action, refused;
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in0:1"), 0);
  ASSERT_EQ(task.clock(1000, Ulvix_Val_ContinuousSamples), 0);
  tStatus2 status;
  registerEveryNSamplesAcqIntoBufferEvent(task.get(), 10, &replaced, 0, status);
  // A second registration of the same event takes the place of the first, whose action is released
  // at once.
  registerEveryNSamplesAcqIntoBufferEvent(task.get(), 10, &action, 0, status);
  ASSERT_EQ(status.code(), 0);
  EXPECT_TRUE(replaced.released);
  ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
  registerEveryNSamplesAcqIntoBufferEvent(task.get(), 10, &refused, 0, status);
  EXPECT_EQ(status.code(), kTaskRunning);
  EXPECT_FALSE(refused.released) << "a refused action stays the caller's";

  ASSERT_TRUE(action.fired.waitFor(5));
  ASSERT_EQ(task.control(Ulvix_Val_Task_Stop), 0);
  // Raised only after the stop has returned. Raised earlier, it would count an event that was
  // rightly under way as late.
  action.stopped = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // fifty periods for a late event
  EXPECT_EQ(action.late, 0);
  tStatus2 retrieved;
  auto& acquired = task.attribute<tAttributeU64>(Ulvix_Attr_ReadTotalSampPerChanAcquired);
  acquired._invokeRetrievalStrategy(retrieved);
  // The counts add up blocks of ten samples, not samples: five calls with a count of at least 1
  // give 5 * 10 = 50. The blocks reported can't exceed what was acquired, which the retrieval
  // above has just put into coercedValue.
  EXPECT_GE(action.total * 10, 50u);
  EXPECT_LE(action.total * 10, acquired.coercedValue);
  // A stop keeps the registration; it is the clear that releases the action.
  EXPECT_FALSE(action.released);
  EXPECT_EQ(task.destroy(), 0);
  EXPECT_TRUE(action.released);
}

TEST(Events, DoneFiresAtTheEndOrWithTheErrorThatEndedTheTask) {
  struct {
    int32 mode;
    float64 rate;
    int32 code;
  } cases[] = {
      {Ulvix_Val_FiniteSamples, 1000, 0},
      {Ulvix_Val_ContinuousSamples, 20000, kOverrun},  // 20000 unread samples overflow
  };
  for (const auto& c : cases) {
    tDone done;  // outlives the task, which lets go of it
    tSimTask task;
    ASSERT_EQ(task.addAI("Sim2/in4"), 0);
    // The 50 samples end the finite case after 50 ms. The continuous case takes about a second to
    // produce 20000 samples, well within the limit of waitFor.
    ASSERT_EQ(task.clock(c.rate, c.mode, 50), 0);
    tStatus2 status;
    registerDoneStatusEvent(task.get(), &done, 0, status);
    ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
    ASSERT_TRUE(done.fired.waitFor());
    EXPECT_EQ(done.code, c.code);
    EXPECT_TRUE(task.done());
  }
}

TEST(Events, AnActionMayStopOrClearItsTask) {
  for (bool clear : {false, true}) {
    tEveryN action;
    tSimTask task;
    ASSERT_EQ(task.addAI("Sim1/in0"), 0);
    ASSERT_EQ(task.clock(1000, Ulvix_Val_ContinuousSamples), 0);
    // The action uses the bare handle, so the tSimTask doesn't learn of the clear and keeps the
    // old value.
    tTask* handle = task.get();
    action.then = [&] {
      tStatus2 status;
      int32 result = 0;
      if (clear)
        MAPIDestroyTask(handle, nullptr, status);
      else
        MAPIControl130(handle, Ulvix_Val_Task_Stop, result, status);
      EXPECT_EQ(status.code(), 0);
      // Raised inside the event itself, so that even the very next call would count as late.
      action.stopped = true;
    };
    tStatus2 status;
    registerEveryNSamplesAcqIntoBufferEvent(handle, 5, &action, 0, status);
    ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
    ASSERT_TRUE(action.fired.waitFor());
    if (clear) {
      // The release may follow the return of fire, and action has to live until then, so the test
      // waits for the release and not just for the event.
      ASSERT_TRUE(action.releasedSignal.waitFor());
      // The tSimTask still holds the handle that the action cleared, and a call with it must be
      // refused.
      EXPECT_EQ(task.control(Ulvix_Val_Task_Start), kInvalidTaskHandle);
    } else {
      EXPECT_TRUE(task.done());
      // At one event per five samples, a task that went on would fire about six times in this
      // time.
      std::this_thread::sleep_for(std::chrono::milliseconds(30));  // thirty periods
    }
    EXPECT_EQ(action.late, 0) << (clear ? "clear" : "stop");
  }
}

TEST(Events, SampleClockAndTransferredEventsAndTheirRefusals) {
  tTicks ticks;
  tEveryN transferred;
  tSimTask task;
  ASSERT_EQ(task.addAO("Sim2/out1"), 0);
  tStatus2 status;
  registerSignalEvent(task.get(), Ulvix_Val_StartTrigger, &ticks, 0, status);
  EXPECT_EQ(status.code(), kEventDoesNotFitTask) << "no simulated task produces it";
  // A fresh status, since the other one already carries the refusal.
  tStatus2 registered;
  registerSignalEvent(task.get(), Ulvix_Val_SampleClock, &ticks, 0, registered);
  registerEveryNSamplesTransferredFromBufferEvent(task.get(), 20, &transferred, 0, registered);
  ASSERT_EQ(registered.code(), 0);
  // The registrations are accepted without a sample clock; it is the start that refuses them. Once
  // the clock is set below, the same task starts with both still registered.
  EXPECT_EQ(task.control(Ulvix_Val_Task_Start), kEventDoesNotFitTask) << "no sample clock";

  ASSERT_EQ(task.clock(1000, Ulvix_Val_ContinuousSamples), 0);
  // Three events of 20 samples need 60 samples, so the 100 written here cover them in one pass.
  ASSERT_EQ(writeF64(task.get(), std::vector<float64>(100, 1.0), 100), 0);
  ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
  ASSERT_TRUE(transferred.fired.waitFor(3));
  ASSERT_TRUE(ticks.fired.waitFor(3));
  ASSERT_EQ(task.control(Ulvix_Val_Task_Stop), 0);
  // Three calls with a count of at least 1 each.
  EXPECT_GE(ticks.total, 3u);
  EXPECT_GE(transferred.total, 3u);

  tStatus2 unregistered;
  unregisterEvent(task.get(), kUnregisterSignalEvent, unregistered);
  EXPECT_EQ(unregistered.code(), 0);
  EXPECT_TRUE(ticks.released);
  // An event number that the library doesn't know is refused.
  unregisterEvent(task.get(), 12345, unregistered);
  EXPECT_EQ(unregistered.code(), kValueNotAccepted);
}

}  // namespace
}  // namespace nQOMSAI100

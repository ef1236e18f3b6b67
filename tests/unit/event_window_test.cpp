// The event registry, the suppression set, the fence and posted actions, on the thread's own
// hidden window.
#include <gtest/gtest.h>

#include <thread>

#include "eventwindow.h"

namespace nQOZKA100 {
namespace {

struct tCounts {
  int delivered = 0;
  int destroyed = 0;
};

class tTestAction final : public tPostedAction {
 public:
  tTestAction(TaskHandle task, tCounts& counts) : tPostedAction(task), counts_(counts) {}
  void deliverPosted(UINT, LPARAM) override { ++counts_.delivered; }
  void destroy() override {
    ++counts_.destroyed;
    nQOPAL100::release(this);
  }

 private:
  tCounts& counts_;
};

void pumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

TaskHandle fakeTask(uintptr_t n) {
  return reinterpret_cast<TaskHandle>(n * 16);
}

// Events of the first and second runs of a task none of whose runs is suppressed.
constexpr tEventRun kRun1{1, 0}, kRun2{2, 0};

class EventWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    tStatus2 status;
    tTlsManager::instance().allocateThreadSlots(status);
    ASSERT_EQ(status.code(), 0);
    ASSERT_TRUE(registerEventWindowClass(GetModuleHandleA(nullptr)));
  }
  void TearDown() override {
    pumpMessages();
    destroyThreadEventWindow();
  }

  tTestAction* newAction(TaskHandle task) {
    auto* action = nQOPAL100::allocate<tTestAction>(task, counts);
    EXPECT_TRUE(action && action->publish());
    return action;
  }
  tCounts counts;
};

TEST_F(EventWindow, PostedActionIsDeliveredOnDispatch) {
  HWND window = ensureThreadEventWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ensureThreadEventWindow(), window);
  tTestAction* action = newAction(fakeTask(1));
  EXPECT_TRUE(action->post(window, kSignalMessage, 0, kRun1));
  EXPECT_TRUE(action->post(window, kSignalMessage, 0, kRun1));
  pumpMessages();
  EXPECT_EQ(counts.delivered, 2);
  action->retire();
  EXPECT_EQ(counts.destroyed, 1);
}

// Takes the thread's queued messages, counting those of the kind, and dispatches them all.
int dispatchCounting(UINT kind) {
  tVector<MSG> queued;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) EXPECT_TRUE(queued.push_back(message));
  int counted = 0;
  for (const MSG& each : queued) {
    counted += each.message == kind;
    DispatchMessageA(&each);
  }
  return counted;
}

// A thread that does not dispatch its messages holds one message per action and one fence per
// task, however many events and ends of runs come meanwhile; each event is delivered when it
// dispatches, and those that came before a fence are dropped.
TEST_F(EventWindow, EventsAndFencesGatherWhileTheThreadDoesNotDispatch) {
  constexpr int kEvents = 20000, kEnds = 100;
  TaskHandle task = fakeTask(7);
  HWND window = ensureThreadEventWindow();
  recordEventCallback(task, 12580, reinterpret_cast<void*>(&pumpMessages));
  tTestAction* action = newAction(task);
  for (int event = 0; event < kEvents; ++event)
    ASSERT_TRUE(action->post(window, kEveryNSamplesMessage, 1, kRun1));
  EXPECT_EQ(dispatchCounting(kEveryNSamplesMessage), 1);
  EXPECT_EQ(counts.delivered, kEvents);

  for (int event = 0; event < kEvents; ++event)
    action->post(window, kEveryNSamplesMessage, 1, kRun1);
  for (int end = 0; end < kEnds; ++end) {
    suppressTaskEvents(task, 1);
    postUnsuppressTaskEvents(task, 1);
  }
  EXPECT_EQ(dispatchCounting(kFenceMessage), 1);
  EXPECT_EQ(counts.delivered, kEvents) << "events that came before a stop were delivered";
  EXPECT_FALSE(isRunSuppressed(task, 1));
  action->post(window, kEveryNSamplesMessage, 1, kRun2);
  pumpMessages();
  EXPECT_EQ(counts.delivered, kEvents + 1);
  action->retire();
  eraseTaskEventRecord(task);
}

TEST_F(EventWindow, MessageOfARetiredActionIsDropped) {
  HWND window = ensureThreadEventWindow();
  tTestAction* action = newAction(fakeTask(2));
  action->post(window, kDoneMessage, 0, kRun1);
  action->retire();
  EXPECT_EQ(counts.destroyed, 1) << "no reference is held by a queued message";
  pumpMessages();
  EXPECT_EQ(counts.delivered, 0);
}

TEST_F(EventWindow, FenceDropsEarlierMessagesAndEndsTheSuppression) {
  TaskHandle task = fakeTask(3);
  HWND window = ensureThreadEventWindow();
  recordEventCallback(task, 12521, reinterpret_cast<void*>(&pumpMessages));
  tTestAction* action = newAction(task);
  action->post(window, kDoneMessage, 0, kRun1);
  suppressTaskEvents(task, 1);
  postUnsuppressTaskEvents(task, 1);
  EXPECT_TRUE(isRunSuppressed(task, 1));
  pumpMessages();
  EXPECT_EQ(counts.delivered, 0);
  EXPECT_FALSE(isRunSuppressed(task, 1));
  action->post(window, kDoneMessage, 0, kRun2);
  pumpMessages();
  EXPECT_EQ(counts.delivered, 1);
  action->retire();
  eraseTaskEventRecord(task);
}

// A thread that stops and starts again before it dispatches: the callbacks of the later run
// come, those queued for ended runs are dropped, also when a stop comes while a fence is queued,
// and once the last fence is dispatched the task is not suppressed.
TEST_F(EventWindow, EndsWhileAFenceIsQueuedSuppressOnlyTheRunsTheyEnd) {
  TaskHandle task = fakeTask(8);
  HWND window = ensureThreadEventWindow();
  recordEventCallback(task, 12580, reinterpret_cast<void*>(&pumpMessages));
  tTestAction* action = newAction(task);
  action->post(window, kEveryNSamplesMessage, 1, kRun1);  // queued, then its run stops
  suppressTaskEvents(task, 1);
  postUnsuppressTaskEvents(task, 1);
  action->post(window, kEveryNSamplesMessage, 1, {2, suppressedRunsOf(task)});
  pumpMessages();
  EXPECT_EQ(counts.delivered, 1) << "the second run's event, and not the first's";

  tTestAction* done = newAction(task);
  action->post(window, kEveryNSamplesMessage, 1, {3, 0});
  suppressTaskEvents(task, 3);  // the third run stops with its event queued
  postUnsuppressTaskEvents(task, 3);
  done->post(window, kDoneMessage, 0, {4, suppressedRunsOf(task)});  // behind the fence
  suppressTaskEvents(task, 4);  // and so does the fourth, with the third's fence queued
  postUnsuppressTaskEvents(task, 4);
  action->post(window, kEveryNSamplesMessage, 1, {5, suppressedRunsOf(task)});
  pumpMessages();
  EXPECT_EQ(counts.delivered, 2) << "the fifth run's event only";
  EXPECT_FALSE(isRunSuppressed(task, 4)) << "the last fence has been dispatched";
  action->retire();
  done->retire();
  eraseTaskEventRecord(task);
}

TEST_F(EventWindow, FenceLostWithItsWindowEndsTheSuppression) {
  TaskHandle task = fakeTask(4);
  ensureThreadEventWindow();
  recordEventCallback(task, 12580, reinterpret_cast<void*>(&pumpMessages));
  suppressTaskEvents(task, 1);
  postUnsuppressTaskEvents(task, 1);
  destroyThreadEventWindow();
  EXPECT_FALSE(isRunSuppressed(task, 1));
  eraseTaskEventRecord(task);
}

TEST_F(EventWindow, WithoutRegisteringThreadTheSuppressionEndsAtOnce) {
  TaskHandle task = fakeTask(5);
  suppressTaskEvents(task, 1);
  postUnsuppressTaskEvents(task, 1);
  EXPECT_FALSE(isRunSuppressed(task, 1));
}

TEST_F(EventWindow, RegistrySlotsAndThreads) {
  TaskHandle task = fakeTask(6);
  void* callback = reinterpret_cast<void*>(&pumpMessages);
  HWND window = ensureThreadEventWindow();
  recordEventCallback(task, 12521, callback);
  recordEventCallback(task, 12580, callback);
  EXPECT_EQ(eventThreadRelation(task), 1);
  int32 seenFromOther = 0;
  std::thread([&] { seenFromOther = eventThreadRelation(task); }).join();
  EXPECT_EQ(seenFromOther, -1);
  clearEventCallback(task, 12521);
  EXPECT_EQ(getEventThreadOfTask(task), GetCurrentThreadId());
  clearEventCallback(task, 12580);
  EXPECT_EQ(getEventThreadOfTask(task), 0u);
  EXPECT_FALSE(PostMessageA(window, WM_USER, 0, 0)) << "the last unregistration ends the window";

  recordEventCallback(task, 12484, callback);  // no slot, but a registering thread
  EXPECT_EQ(eventThreadRelation(task), 1);
  clearEventCallback(task, 12521);
  EXPECT_EQ(eventThreadRelation(task), 0);
  EXPECT_EQ(eventThreadRelation(nullptr), 0);
}

}  // namespace
}  // namespace nQOZKA100

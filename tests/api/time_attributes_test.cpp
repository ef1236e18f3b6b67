// The absolute-time attributes, through their exports.
#include <chrono>
#include <cstring>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// Every word is 0. This is what a time attribute reads by default and after a Reset, and what a
// timestamp reads when nothing was recorded.
constexpr UlvixAbsoluteTime zero{};

// Compares all four words at once, so a difference in any single bit of the fraction counts as a
// difference.
bool same(const UlvixAbsoluteTime& a, const UlvixAbsoluteTime& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The whole seconds since 1904 of the system clock now; they fit word 2 until 2040.
uInt32 secondsNow() {
  // duration_cast drops the part of a second, so a time taken later within the same second gives
  // the same number.
  auto since1970 = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // 1904 to 1970 is 66 years with 17 leap days: 66 * 365 + 17 = 24107 days, times 86400 gives
  // 2082844800 seconds. The sum is made in the wider type of count() and narrowed only afterwards.
  return static_cast<uInt32>(since1970.count() + 2082844800);
}

// One attribute with the three exports that serve it. The calling convention is part of each
// pointer's type, so an export declared with another one would not fit the table.
struct tSettable {
  const char* name;
  int32(ULVIX_CALL* get)(TaskHandle, UlvixAbsoluteTime*);
  int32(ULVIX_CALL* set)(TaskHandle, UlvixAbsoluteTime);
  int32(ULVIX_CALL* reset)(TaskHandle);
};

// Only attributes with a Set and a Reset belong here; the timestamps, which are only read here,
// appear in the getters table alone.
const tSettable settable[] = {
    {"ArmStartTrigTrigWhen", UlvixGetArmStartTrigTrigWhen, UlvixSetArmStartTrigTrigWhen,
     UlvixResetArmStartTrigTrigWhen},
    {"StartTrigTrigWhen", UlvixGetStartTrigTrigWhen, UlvixSetStartTrigTrigWhen,
     UlvixResetStartTrigTrigWhen},
    {"SyncPulseTimeWhen", UlvixGetSyncPulseTimeWhen, UlvixSetSyncPulseTimeWhen,
     UlvixResetSyncPulseTimeWhen},
    {"FirstSampClkWhen", UlvixGetFirstSampClkWhen, UlvixSetFirstSampClkWhen,
     UlvixResetFirstSampClkWhen},
};

// The four settable times followed by the four recorded timestamps, since all eight must treat a
// null pointer and a bad handle alike.
int32(ULVIX_CALL* const getters[])(TaskHandle, UlvixAbsoluteTime*) = {
    UlvixGetArmStartTrigTrigWhen,     UlvixGetStartTrigTrigWhen,     UlvixGetSyncPulseTimeWhen,
    UlvixGetFirstSampClkWhen,         UlvixGetStartTrigTimestampVal, UlvixGetRefTrigTimestampVal,
    UlvixGetArmStartTrigTimestampVal, UlvixGetFirstSampTimestampVal,
};

// How often the task's attributes were marked not verified since the journal started.
size_t notVerifiedMarks() {
  // The first call, with no buffer, gives the size to reserve; the second fills the string.
  std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(journal.data(), journal.size());
  size_t count = 0;
  // Each search resumes one character after the last hit, so every mark is counted once. The
  // journal is not emptied here, which makes the count a running total over the steps of a test.
  for (size_t at = journal.find("setAttributeStateNotVerified"); at != std::string::npos;
       at = journal.find("setAttributeStateNotVerified", at + 1))
    ++count;
  return count;
}

class TimeAttributes : public testing_support::Tasks {
 protected:
  // Runs also when an ASSERT ends a test early, so a journal that a test started does not reach
  // the next one. Overriding replaces the base class's TearDown, which therefore has to be called
  // here.
  void TearDown() override {
    nQOSEAM100::reset();
    Tasks::TearDown();
  }
};

TEST_F(TimeAttributes, SetReadsBackEveryWordAndResetReturnsToZero) {
  TaskHandle task = inputTask("Sim1/in0");
  // The first three words differ from each other, so words stored or returned in the wrong order
  // would be noticed.
  const UlvixAbsoluteTime first{{0x11111111u, 0x22222222u, 0xE5000000u, 0}};
  UlvixAbsoluteTime fractionOnly = first;
  // 0x11111111 becomes 0x11111110 and the seconds stay equal. A path that kept the time as a
  // double would lose this bit: 32 bits of seconds leave only 21 of its 53 bits for the fraction.
  fractionOnly.word[0] ^= 1;  // the least significant bit of the fraction
  for (const tSettable& a : settable) {
    UlvixAbsoluteTime read{};
    EXPECT_EQ(a.get(task, &read), 0) << a.name;
    EXPECT_TRUE(same(read, zero)) << a.name << ": the default";
    // The two values are set one after the other without a Reset between, so the second Set has to
    // notice a change in the lowest bit alone.
    for (const UlvixAbsoluteTime& value : {first, fractionOnly}) {
      ASSERT_EQ(a.set(task, value), 0) << a.name << lastErrorText();
      EXPECT_EQ(a.get(task, &read), 0) << a.name;
      EXPECT_TRUE(same(read, value)) << a.name << ": " << read.word[0] << " " << read.word[2];
    }
    ASSERT_EQ(a.reset(task), 0) << a.name;
    EXPECT_EQ(a.get(task, &read), 0) << a.name;
    EXPECT_TRUE(same(read, zero)) << a.name << ": reset";
  }
}

// Word 1 is the upper half of the fraction: 0x80000000 is half a second and 0x40000000 below is a
// quarter, with the same whole seconds in both. They stand at namespace scope so that the lambdas
// below can use them without a capture.
constexpr UlvixAbsoluteTime someTime{{0, 0x80000000u, 3000000000u, 0}};
constexpr UlvixAbsoluteTime otherFraction{{0, 0x40000000u, 3000000000u, 0}};

TEST_F(TimeAttributes, OnlyAChangeMarksTheTaskNotVerifiedAndEveryResetDoes) {
  TaskHandle task = inputTask("Sim1/in0");
  // Started after the channel is created, so marks made by the creation are not in the counts.
  testing_support::startJournal();
  struct {
    const char* step;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    int32 (*call)(TaskHandle);
    size_t marks;  // in all, from the first step on
  } steps[] = {
      {"a new value", [](TaskHandle t) { return UlvixSetStartTrigTrigWhen(t, someTime); }, 1},
      {"the same again", [](TaskHandle t) { return UlvixSetStartTrigTrigWhen(t, someTime); }, 1},
      {"another fraction", [](TaskHandle t) { return UlvixSetStartTrigTrigWhen(t, otherFraction); },
       2},
      {"a reset", [](TaskHandle t) { return UlvixResetStartTrigTrigWhen(t); }, 3},
      {"a reset at the default", [](TaskHandle t) { return UlvixResetStartTrigTrigWhen(t); }, 4},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(s.call(task), 0) << s.step;
    EXPECT_EQ(notVerifiedMarks(), s.marks) << s.step;
  }
}

TEST_F(TimeAttributes, NullDataIsRefusedAfterTheHandleAndAFailedReadGivesZeros) {
  TaskHandle task = inputTask("Sim1/in0");
  TaskHandle cleared = nullptr;
  // Creating and clearing a task leaves a handle that is not null but no longer names a task, the
  // second kind of bad handle tried below.
  ASSERT_EQ(UlvixCreateTask("", &cleared), 0);
  ASSERT_EQ(UlvixClearTask(cleared), 0);
  for (auto get : getters) {
    EXPECT_EQ(get(task, nullptr), -200604);
    EXPECT_EQ(get(nullptr, nullptr), -300000) << "the handle is tested first";
    for (TaskHandle noTask : {TaskHandle{}, cleared}) {
      UlvixAbsoluteTime untouched{{1, 2, 3, 4}};
      EXPECT_LT(get(noTask, &untouched), 0);
      EXPECT_TRUE(same(untouched, UlvixAbsoluteTime{{1, 2, 3, 4}})) << "no task, no write";
    }
  }
  TaskHandle empty = newTask();  // a task without channels fails its verification
  UlvixAbsoluteTime read{{1, 2, 3, 4}};
  // Here the handle is good and the read itself fails, so the output is overwritten with zeros,
  // unlike with a bad handle, where the caller's 1, 2, 3, 4 stay.
  EXPECT_LT(UlvixGetStartTrigTrigWhen(empty, &read), 0);
  EXPECT_TRUE(same(read, zero));
}

TEST_F(TimeAttributes, StartRecordsTheStartTriggerAndFirstSampleTimestamps) {
  TaskHandle task = inputTask("Sim1/in0");
  // Word 0 starts as 1, so a getter that returned success without writing would not pass for a
  // zero timestamp.
  UlvixAbsoluteTime trigger{{1}}, firstSample{{1}}, never{{1}};
  EXPECT_EQ(UlvixGetStartTrigTimestampVal(task, &trigger), 0);
  EXPECT_TRUE(same(trigger, zero)) << "nothing recorded before a start";
  // The clock is read on both sides of the start. The bounds checked below are inclusive, because
  // all three readings may fall in the same second.
  uInt32 before = secondsNow();
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  uInt32 after = secondsNow();
  UlvixAbsoluteTime started{};
  ASSERT_EQ(UlvixWaitForValidTimestamp(task, 12491, 1.0, &started), 0);
  ASSERT_EQ(UlvixStopTask(task), 0);
  EXPECT_EQ(UlvixGetStartTrigTimestampVal(task, &trigger), 0);
  EXPECT_EQ(UlvixGetFirstSampTimestampVal(task, &firstSample), 0);
  EXPECT_TRUE(same(trigger, started)) << "kept after the stop";
  EXPECT_TRUE(same(firstSample, started));
  EXPECT_GE(trigger.word[2], before);
  EXPECT_LE(trigger.word[2], after);
  EXPECT_EQ(UlvixGetRefTrigTimestampVal(task, &never), 0);
  EXPECT_TRUE(same(never, zero)) << "no reference trigger is simulated";
}

// A clock ticks first when its task starts: a first sample clock set to a time, or offset from
// it, is kept but the task does not start; an unclocked task has no first tick to move.
TEST_F(TimeAttributes, AFirstSampleClockAtATimeKeepsAClockedTaskFromStarting) {
  TaskHandle task = inputTask("Sim1/in0");
  const UlvixAbsoluteTime later{{0, 0, 0xE5000000u, 0}};
  // The task has no sample clock yet, so the time is accepted and the start just below succeeds.
  ASSERT_EQ(UlvixSetFirstSampClkWhen(task, later), 0);
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  ASSERT_EQ(UlvixStopTask(task), 0);
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 10), 0);
  EXPECT_EQ(UlvixStartTask(task), -300006);
  // Each setting is taken back before the next is tried, so the second refusal can only come from
  // the offset and the last start has neither in its way.
  ASSERT_EQ(UlvixResetFirstSampClkWhen(task), 0);
  ASSERT_EQ(UlvixSetFirstSampClkOffset(task, 0.25), 0);
  EXPECT_EQ(UlvixStartTask(task), -300006);
  ASSERT_EQ(UlvixResetFirstSampClkOffset(task), 0);
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(UlvixStopTask(task), 0);
}

}  // namespace

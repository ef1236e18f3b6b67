// The obsolete entry points fail alike whatever they are given, name themselves, and touch
// nothing; UlvixIsReadOrWriteLate answers 0 and leaves the last error alone.
#include <climits>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// Put into the output before each call and compared after it, to show that the obsolete getter
// writes nothing.
constexpr bool32 untouched = 0xA5A5A5A5u;
bool32 output = untouched;

// The calls are lambdas without captures, so that they convert to plain function pointers. That is
// why the output they write to is a variable at namespace scope.
struct tObsolete {
  const char* name;
  int32 (*call)(TaskHandle);
};

// Arguments that a live function would refuse: a bad handle, a NULL text or output.
const tObsolete obsolete[] = {
    {"UlvixAdjustModC41GainCal", [](TaskHandle) { return UlvixAdjustModC41GainCal(7, "", 1.5); }},
    {"UlvixAdjustModC41OffsetCal",
     [](TaskHandle) { return UlvixAdjustModC41OffsetCal(0, nullptr); }},
    {"UlvixAdjustModC42GainCal",
     [](TaskHandle) { return UlvixAdjustModC42GainCal(0xFFFFFFFFu, "Sim1/in0", -1e300); }},
    {"UlvixAdjustModC42OffsetCal",
     [](TaskHandle) { return UlvixAdjustModC42OffsetCal(3, "Sim1/in0:3"); }},
    {"UlvixGetTimingSyncPulseForce",
     [](TaskHandle task) { return UlvixGetTimingSyncPulseForce(task, &output); }},
    {"UlvixSetTimingSyncPulseForce",
     [](TaskHandle task) { return UlvixSetTimingSyncPulseForce(task, 1); }},
    {"UlvixResetTimingSyncPulseForce",
     [](TaskHandle task) { return UlvixResetTimingSyncPulseForce(task); }},
    {"UlvixGetWriteNextWriteIsLast",
     [](TaskHandle task) { return UlvixGetWriteNextWriteIsLast(task, nullptr); }},
    {"UlvixSetWriteNextWriteIsLast",
     [](TaskHandle task) { return UlvixSetWriteNextWriteIsLast(task, 0); }},
    {"UlvixResetWriteNextWriteIsLast",
     [](TaskHandle task) { return UlvixResetWriteNextWriteIsLast(task); }},
};

std::string lastErrorJson() {
  // Starts empty, so a description that could not be fetched fails the checks on its text instead
  // of leaving rubbish to compare.
  char json[1024] = "";
  UlvixInternalGetLastErrorDescription(0, 0, json, sizeof json);
  return json;
}

class Obsolete : public testing_support::Tasks {};

TEST_F(Obsolete, EachFailsWithItsOwnNameWhateverItIsGiven) {
  TaskHandle live = newTask("obsolete");
  TaskHandle stale = newTask();
  // Clearing the task leaves a handle that was once valid, which is a different case from the null
  // handle.
  ASSERT_EQ(clear(stale), 0);
  for (const auto& function : obsolete) {
    for (TaskHandle task : {TaskHandle{}, stale, live}) {
      output = untouched;
      EXPECT_EQ(function.call(task), -209823) << function.name;
      std::string json = lastErrorJson();
      // Searching backwards from position 0 can match only at the start, so this asks whether the
      // text begins with the prefix.
      EXPECT_EQ(
          json.rfind("{\"code\":-209823,\"component\":\"qozka_utf8\",\"file\":\"cobsolete\"", 0),
          0u)
          << json;
      // The closing brackets are part of the expected text: the item opens the list, and the list
      // and the object end right after it, so there is no second item that could name a task.
      std::string item =
          "\"items\":[{\"id\":130,\"label\":\"Obsolete Function\",\"value\":"
          "\"nQOZKA100::" +
          std::string(function.name) + "\"}]}";
      EXPECT_NE(json.find(item), std::string::npos) << json;
      EXPECT_EQ(lastErrorText().find("Task Name"), std::string::npos) << "the status alone";
      EXPECT_EQ(output, untouched) << function.name;
    }
  }
  bool32 done = 0;
  EXPECT_EQ(UlvixIsTaskDone(live, &done), 0) << "the live task is as it was";
}

TEST(ObsoleteReport, AFailedReportLeavesTheResult) {
  // Measures how many allocations one call makes, then repeats that call with the first, the
  // second and so on failing. If it makes 3, there are 3 rounds.
  uInt64 before = nQOSEAM100::allocationCount();
  ASSERT_EQ(UlvixResetTimingSyncPulseForce(nullptr), -209823);
  uInt64 used = nQOSEAM100::allocationCount() - before;
  // With a count of 0 the loop would not run and the test would show nothing.
  ASSERT_GT(used, 0u);
  for (uInt64 nth = 1; nth <= used; ++nth) {
    nQOSEAM100::failAllocation(nth);
    int32 code = UlvixResetTimingSyncPulseForce(nullptr);
    // Ends the failure before the expectation, so that it is confined to the call under test.
    nQOSEAM100::reset();
    EXPECT_EQ(code, -209823) << "allocation " << nth;
  }
}

TEST(IsReadOrWriteLate, AnswersNoForEveryCodeAndKeepsTheLastError) {
  // Sets a known last error first, without which "unchanged" would say little.
  ASSERT_EQ(UlvixSetWriteNextWriteIsLast(nullptr, 1), -209823);
  std::string before = lastErrorText();
  // Zero, a positive code, negative ones and the lowest int32. One of them is the very code that
  // the last error holds.
  for (int32 code : {0, 200026, -200279, -209823, INT_MIN}) {
    EXPECT_EQ(UlvixIsReadOrWriteLate(code), 0) << code;
    EXPECT_EQ(lastErrorText(), before) << code;
  }
}

}  // namespace

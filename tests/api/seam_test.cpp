// Failures made on purpose: each allocation of a call in turn, and a framework operation that
// refuses. Every one must end in an error code, with nothing leaked or half done.
#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// A short measurement: every call of it may be the one whose allocation fails.
int32 measure() {
  TaskHandle task = nullptr;
  int32 code = UlvixCreateTask("seam", &task);
  if (code == 0)
    code = UlvixCreateAIVoltageChan(task, "Sim1/in0:1", "", -1, -10, 10, Ulvix_Val_Volts, "");
  float64 data[8];
  int32 read = 0;
  if (code == 0) code = UlvixReadAnalogF64(task, 4, 1, 0, data, 8, &read, nullptr);
  char text[256];
  if (code == 0) code = UlvixGetTaskChannels(task, text, sizeof text);
  if (task) UlvixClearTask(task);
  return code;
}

TEST(Seam, EveryAllocationOfAMeasurementMayFail) {
  int32 code = -1;
  uInt64 nth = 1;
  for (; code != 0 && nth < 1000; ++nth) {
    nQOSEAM100::failAllocation(nth);
    code = measure();
    nQOSEAM100::reset();
    if (code == 0) break;
    EXPECT_EQ(code, -50352) << "allocation " << nth << ": " << lastErrorText();
  }
  EXPECT_EQ(code, 0) << "a measurement needs fewer than 1,000 allocations";
  EXPECT_GT(nth, 2u) << "the seam made some allocation fail";
}

// A range query holds the most allocations of the queries: the channel text, the range, its
// JSON text and the resource that renders it. A failure of any one fails the call.
TEST(Seam, EveryAllocationOfARangeQueryMayFail) {
  constexpr int32 aiTermCfg = 0x1097;
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -10, 10, Ulvix_Val_Volts, ""), 0);
  char whole[256] = "";
  ASSERT_EQ(UlvixInternalGetChanAttributeRangeI32(task, "Sim1/in0", aiTermCfg, whole, sizeof whole),
            0);
  int32 code = -1;
  uInt64 nth = 1;
  for (; nth < 1000; ++nth) {
    char json[256] = "";
    nQOSEAM100::failAllocation(nth);
    code = UlvixInternalGetChanAttributeRangeI32(task, "Sim1/in0", aiTermCfg, json, sizeof json);
    nQOSEAM100::reset();
    if (code == 0) {
      EXPECT_STREQ(json, whole) << "allocation " << nth;
      break;
    }
    EXPECT_EQ(code, -50352) << "allocation " << nth << ": " << lastErrorText();
    EXPECT_STREQ(json, "");
  }
  EXPECT_EQ(code, 0);
  EXPECT_GT(nth, 3u) << "the seam made some allocation fail";
  UlvixClearTask(task);
}

TEST(Seam, ANamedOperationRaisesItsCode) {
  nQOSEAM100::raiseOnOperation("MAPICreateTask", -300003);
  TaskHandle task = nullptr;
  EXPECT_EQ(UlvixCreateTask("refused", &task), -300003);
  nQOSEAM100::reset();
  EXPECT_NE(lastErrorText().find("Task Name: refused"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixCreateTask("", &task), 0);
  UlvixClearTask(task);
}

size_t occurrences(const std::string& text, const std::string& word) {
  size_t count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

// Rows marked retry try their access once more after -89000; the others do not.
TEST(Seam, RetryRowsTryOnceMoreAfterAnObjectOfAnotherClass) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  struct {
    bool retry;
    int32 (*get)(TaskHandle);
  } cases[] = {
      {true,
       [](TaskHandle t) {
         uInt32 v = 5;
         return UlvixGetSampClkTimebaseDiv(t, &v);
       }},
      {false,
       [](TaskHandle t) {
         float64 v = 5;
         return UlvixGetSampClkRate(t, &v);
       }},
  };
  for (const auto& c : cases) {
    testing_support::startJournal();
    nQOSEAM100::raiseOnOperation("verifyAttributes", -89000);
    EXPECT_EQ(c.get(task), -89000);
    std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
    nQOSEAM100::journal(journal.data(), journal.size());
    nQOSEAM100::reset();
    EXPECT_EQ(occurrences(journal, "verifyAttributes"), c.retry ? 2u : 1u) << journal;
  }
  UlvixClearTask(task);
}

}  // namespace

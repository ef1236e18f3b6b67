// Counter-input channel attributes through their exports: what a failed Get leaves, which Gets
// repeat after -89000, the texts that must name one terminal, and what a counter channel keeps of
// the values it is given.
#include <functional>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// The journal's count of an operation since it was started.
size_t countInJournal(const std::string& operation) {
  std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(journal.data(), journal.size());
  size_t count = 0;
  for (size_t at = journal.find(operation); at != std::string::npos;
       at = journal.find(operation, at + 1))
    ++count;
  return count;
}

// A Get of a 32-bit value, from a variable that holds 5, and what it left there.
using tGet = std::function<int32(TaskHandle, const char*, int64&)>;
template <class T>
tGet get32(int32(ULVIX_CALL* get)(TaskHandle, const char[], T*)) {
  return [get](TaskHandle task, const char* channel, int64& value) {
    T data = 5;
    int32 code = get(task, channel, &data);
    value = data;
    return code;
  };
}

class CounterAttributes : public testing_support::Tasks {};

TEST_F(CounterAttributes, AFailedGetLeavesItsPresetAndOnlyTheRepeatingOnesRepeat) {
  struct {
    const char* name;
    tGet get;
    int64 preset;
    size_t accesses;  // 2 for a Get that repeats after -89000
  } cases[] = {
      {"int32 that repeats", get32(UlvixGetCISampClkOverrunSentinelVal), 0, 2},
      {"observable int32", get32(UlvixGetCISampClkOverrunBehavior), -1, 1},
      {"int32", get32(UlvixGetCIFreqUnits), -1, 1},
      {"uInt32", get32(UlvixGetCIFreqDiv), 0, 2},
      {"read-only uInt32", get32(UlvixGetCICount), 0, 2},
      {"bool32", get32(UlvixGetCITCReached), 0, 1},
  };
  TaskHandle task = inputTask("Sim1/in0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int64 value = 0;
    EXPECT_EQ(c.get(task, "Sim1/in0", value), -300028) << "an analog input has no counter";
    EXPECT_EQ(value, c.preset);
    EXPECT_LT(c.get(nullptr, "", value), 0);
    EXPECT_EQ(value, c.preset) << "also without a task";

    testing_support::startJournal();
    nQOSEAM100::raiseOnOperation("verifyAttributes", -89000);
    EXPECT_EQ(c.get(task, "", value), -89000);
    EXPECT_EQ(value, c.preset);
    EXPECT_EQ(countInJournal("verifyAttributes"), c.accesses);
    nQOSEAM100::reset();
  }
}

TEST_F(CounterAttributes, TerminalsAreSetOneAtATime) {
  struct {
    const char* name;
    int32(ULVIX_CALL* set)(TaskHandle, const char[], const char[]);
    const char* property;
  } setters[] = {
      {"frequency input", UlvixSetCIFreqTerm, "Property: CIFreqTerm"},
      {"filter timebase of an encoder's Z input", UlvixSetCIEncoderZInputDigFltrTimebaseSrc,
       "Property: CIEncoderZInputDigFltrTimebaseSrc"},
      {"pulse-width input", UlvixSetCIPulseWidthTerm, "Property: CIPulseWidthTerm"},
      {"counter timebase", UlvixSetCICtrTimebaseSrc, "Property: CICtrTimebaseSrc"},
      {"synchronisation source", UlvixSetCIGPSSyncSrc, "Property: CIGPSSyncSrc"},
  };
  TaskHandle task = inputTask("Sim1/in0");
  for (const auto& s : setters) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.set(task, "Sim1/in0", "/Sim1/term0, /Sim1/term1"), -200098);
    std::string report = lastErrorText();
    EXPECT_NE(report.find("Names Given: 2"), std::string::npos) << report;
    EXPECT_NE(report.find(s.property), std::string::npos) << report;
    EXPECT_EQ(s.set(task, "Sim1/in0", " /Sim1/term0 "), -300028) << "one name reaches the channel";
    EXPECT_EQ(s.set(task, "Sim1/in:3", "/Sim1/term0, /Sim1/term1"), -300001)
        << "the channel text is judged first";
  }
  EXPECT_EQ(UlvixSetCICustomScaleName(task, "Sim1/in0", "a, b"), -300028)
      << "a scale name is not a terminal";
}

TEST_F(CounterAttributes, ACounterChannelKeepsItsValuesAsTheFrameworkIsGivenThem) {
  TaskHandle task = newTask();
  ASSERT_EQ(UlvixCreateCICountEdgesChan(task, "Sim1/ctr0", "", Ulvix_Val_RisingEdge, 0,
                                        Ulvix_Val_CountingUp),
            0)
      << lastErrorText();
  // A flag is kept as 0 or 1, whatever the caller passed for true.
  ASSERT_EQ(UlvixSetCICountEdgesDigFltrEnable(task, nullptr, 5), 0) << lastErrorText();
  bool32 enabled = 7;
  ASSERT_EQ(UlvixGetCICountEdgesDigFltrEnable(task, "", &enabled), 0);
  EXPECT_EQ(enabled, 1u);

  // A terminal loses the blanks around it.
  ASSERT_EQ(UlvixSetCICountEdgesTerm(task, "Sim1/ctr0", "  /Sim1/term3 "), 0) << lastErrorText();
  const std::string term = "/Sim1/term3";
  auto size = static_cast<uInt32>(term.size() + 1);
  EXPECT_EQ(UlvixGetCICountEdgesTerm(task, "", nullptr, 0), static_cast<int32>(size));
  char buffer[32] = "old";
  EXPECT_EQ(UlvixGetCICountEdgesTerm(task, "", buffer, size - 1), -200228);
  EXPECT_STREQ(buffer, "old") << "a buffer too small keeps what it held";
  std::string report = lastErrorText();
  EXPECT_NE(report.find(std::to_string(size)), std::string::npos) << report;
  ASSERT_EQ(UlvixGetCICountEdgesTerm(task, "", buffer, size), 0);
  EXPECT_EQ(buffer, term);

  // A channel without a custom scale has an empty name, which needs no room.
  EXPECT_EQ(UlvixGetCICustomScaleName(task, "", nullptr, 0), 0);
}

}  // namespace

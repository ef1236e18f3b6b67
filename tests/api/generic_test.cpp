// The generic attribute functions: values of every type through the variable argument list, the
// three answers of their own, their last error, and the per-device timing functions.
#include <cstring>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class Generic : public testing_support::Tasks {};

// Each value type goes in through a generic Set and comes back through the accessor and through
// the generic Get: 8-byte numbers, texts, arrays of both element types and a time by value. In
// the 32-bit build a misread list shifts every later argument.
TEST_F(Generic, EveryValueTypePassesThroughTheVariableList) {
  TaskHandle task = inputTask("Sim1/in0:1");

  ASSERT_EQ(UlvixSetChanAttribute(task, "Sim1/in1", Ulvix_Attr_AIMax, 7.25), 0) << lastErrorText();
  float64 max = 0;
  ASSERT_EQ(UlvixGetAIMax(task, "Sim1/in1", &max), 0);
  EXPECT_EQ(max, 7.25);
  max = 0;
  ASSERT_EQ(UlvixGetChanAttribute(task, "Sim1/in1", Ulvix_Attr_AIMax, &max), 0);
  EXPECT_EQ(max, 7.25);

  const uInt64 samples = 0x1000000003ull;  // both halves matter
  ASSERT_EQ(UlvixSetTimingAttribute(task, Ulvix_Attr_SampQuantSampPerChan, samples), 0)
      << lastErrorText();
  uInt64 read = 0;
  ASSERT_EQ(UlvixGetSampQuantSampPerChan(task, &read), 0);
  EXPECT_EQ(read, samples);

  ASSERT_EQ(UlvixSetChanAttribute(task, "Sim1/in0", Ulvix_Attr_ChanDescr, "first input"), 0);
  char text[32] = "";
  ASSERT_EQ(UlvixGetChanDescr(task, "Sim1/in0", text, sizeof text), 0);
  EXPECT_STREQ(text, "first input");
  EXPECT_EQ(UlvixGetChanAttribute(task, "Sim1/in0", Ulvix_Attr_ChanDescr, nullptr, 0u), 12)
      << "the size argument reaches the accessor";
  std::memset(text, 'x', sizeof text);
  ASSERT_EQ(UlvixGetChanAttribute(task, "Sim1/in0", Ulvix_Attr_ChanDescr, text, 6u), -200228);
  EXPECT_EQ(text[6], 'x') << "nothing is written past the size given";

  const float64 levels[] = {1.5, -2.5, 3.5};
  ASSERT_EQ(UlvixSetTrigAttribute(task, Ulvix_Attr_AnlgMultiEdgeStartTrigLvls, levels, 3u), 0)
      << lastErrorText();
  float64 levelsRead[4] = {};
  ASSERT_EQ(UlvixGetAnlgMultiEdgeStartTrigLvls(task, levelsRead, 4), 0);
  EXPECT_EQ(std::memcmp(levels, levelsRead, sizeof levels), 0);
  EXPECT_EQ(UlvixGetTrigAttribute(task, Ulvix_Attr_AnlgMultiEdgeStartTrigLvls, nullptr, 0u), 3);
  const int32 slopes[] = {Ulvix_Val_FallingEdge, Ulvix_Val_RisingEdge};
  ASSERT_EQ(UlvixSetTrigAttribute(task, Ulvix_Attr_AnlgMultiEdgeStartTrigSlopes, slopes, 2u), 0)
      << lastErrorText();
  int32 slopesRead[2] = {};
  ASSERT_EQ(UlvixGetTrigAttribute(task, Ulvix_Attr_AnlgMultiEdgeStartTrigSlopes, slopesRead, 2u),
            0);
  EXPECT_EQ(slopesRead[0], Ulvix_Val_FallingEdge);
  EXPECT_EQ(slopesRead[1], Ulvix_Val_RisingEdge);

  const UlvixAbsoluteTime when{{0x11111111, 0x22222222, 0x33333333, 0x44444444}};
  ASSERT_EQ(UlvixSetTrigAttribute(task, Ulvix_Attr_StartTrigTrigWhen, when), 0) << lastErrorText();
  UlvixAbsoluteTime whenRead{};
  ASSERT_EQ(UlvixGetTrigAttribute(task, Ulvix_Attr_StartTrigTrigWhen, &whenRead), 0);
  EXPECT_EQ(std::memcmp(&when, &whenRead, sizeof when), 0);
  ASSERT_EQ(UlvixResetTrigAttribute(task, Ulvix_Attr_StartTrigTrigWhen), 0);
  ASSERT_EQ(UlvixGetStartTrigTrigWhen(task, &whenRead), 0);
  EXPECT_NE(std::memcmp(&when, &whenRead, sizeof when), 0) << "the reset reached the accessor";

  // A device's attribute, keyed by its name alone.
  ASSERT_EQ(UlvixSetCalInfoAttribute("Sim2", Ulvix_Attr_CalAccConnectionCount, 3u), 0)
      << lastErrorText();
  uInt32 count = 0;
  ASSERT_EQ(UlvixGetCalAccConnectionCount("Sim2", &count), 0);
  EXPECT_EQ(count, 3u);
}

// The groups keyed by a name pass it on with the arrays: a scale's coefficients both ways, a
// device's ranges and a physical channel's bytes and words as the accessor gives them.
TEST_F(Generic, NameKeyedGroupsPassTheNameAndArrays) {
  const float64 forward[] = {0, 1}, reverse[] = {0, 1};
  ASSERT_EQ(
      UlvixCreatePolynomialScale("generic poly", forward, 2, reverse, 2, Ulvix_Val_Volts, "V"), 0)
      << lastErrorText();
  const float64 coefficients[] = {0.5, 2, -1, 0.25};
  ASSERT_EQ(
      UlvixSetScaleAttribute("generic poly", Ulvix_Attr_ScalePolyForwardCoeff, coefficients, 4u), 0)
      << lastErrorText();
  float64 read[4] = {};
  ASSERT_EQ(UlvixGetScalePolyForwardCoeff("generic poly", read, 4), 0);
  EXPECT_EQ(std::memcmp(read, coefficients, sizeof read), 0);
  EXPECT_EQ(UlvixGetScaleAttribute("generic poly", Ulvix_Attr_ScalePolyForwardCoeff, nullptr, 0u),
            4);
  EXPECT_EQ(UlvixSetScaleAttribute("generic poly", Ulvix_Attr_ScaleType, Ulvix_Val_Volts), -200231);

  float64 ranges[16] = {}, rangesDirect[16] = {};
  int32 count = UlvixGetDevAIVoltageRngs("Sim1", nullptr, 0);
  ASSERT_GT(count, 0);
  EXPECT_EQ(UlvixGetDeviceAttribute("Sim1", Ulvix_Attr_DevAIVoltageRngs, nullptr, 0u), count);
  ASSERT_EQ(UlvixGetDeviceAttribute("Sim1", Ulvix_Attr_DevAIVoltageRngs, ranges, 16u), 0);
  ASSERT_EQ(UlvixGetDevAIVoltageRngs("Sim1", rangesDirect, 16), 0);
  EXPECT_EQ(std::memcmp(ranges, rangesDirect, sizeof ranges), 0);

  uInt8 bytes[64] = {}, bytesDirect[64] = {};
  ASSERT_EQ(
      UlvixGetPhysicalChanAttribute("Sim1/in0", Ulvix_Attr_PhysicalChanTEDSBitStream, bytes, 64u),
      UlvixGetPhysicalChanTEDSBitStream("Sim1/in0", bytesDirect, 64));
  EXPECT_EQ(std::memcmp(bytes, bytesDirect, sizeof bytes), 0);
  uInt32 words[8] = {}, wordsDirect[8] = {};
  ASSERT_EQ(UlvixGetDeviceAttribute("Sim1", Ulvix_Attr_DevAccessoryProductNums, words, 8u),
            UlvixGetDevAccessoryProductNums("Sim1", wordsDirect, 8));
  EXPECT_EQ(std::memcmp(words, wordsDirect, sizeof words), 0);

  // The system's group has no key before the ID.
  char devices[64] = "", devicesDirect[64] = "";
  ASSERT_EQ(UlvixGetSystemInfoAttribute(Ulvix_Attr_SysDevNames, devices, 64u), 0);
  ASSERT_EQ(UlvixGetSysDevNames(devicesDirect, 64), 0);
  EXPECT_STREQ(devices, devicesDirect);
  uInt32 major = 0, majorDirect = 1;
  ASSERT_EQ(UlvixGetSystemInfoAttribute(Ulvix_Attr_SysUlvixMajorVersion, &major), 0);
  ASSERT_EQ(UlvixGetSysUlvixMajorVersion(&majorDirect), 0);
  EXPECT_EQ(major, majorDirect);
  EXPECT_EQ(UlvixGetSystemInfoAttribute(Ulvix_Attr_DevSerialNum, &major), -200233);

  int32 flag = 7;
  EXPECT_EQ(UlvixGetDeviceAttribute("Sim1", Ulvix_Attr_DevQSeriesLegacyCompatibility, &flag),
            -200233);
  EXPECT_EQ(flag, 7);
  EXPECT_EQ(lastErrorText().find("Task Name"), std::string::npos) << lastErrorText();
}

// The own answers: the code, report item 43 with the ID in the last error, and the task's name
// there for a group keyed by a task; no accessor runs, so the value is untouched.
TEST_F(Generic, OwnAnswersNameTheAttributeAndTheTask) {
  TaskHandle task = newTask("answers");
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                     Ulvix_Val_Volts, nullptr),
            0);
  float64 value = 42;
  struct tCase {
    const char* what;
    int32 code;
    int32 result;
  };
  const tCase cases[] = {
      {"trigger ID to the channel group", -200233,
       UlvixGetChanAttribute(task, "", Ulvix_Attr_StartTrigType, &value)},
      {"negative ID", -200233, UlvixGetTimingAttribute(task, -5, &value)},
      {"excluded channel attribute", -200233,
       UlvixSetChanAttribute(task, "", Ulvix_Attr_QSeriesLegacyCompatibility, 1u)},
      {"read-only Set", -200231,
       UlvixSetChanAttribute(task, "", Ulvix_Attr_AIRawSampJustification, 1)},
      {"Reset without resetter", -200236,
       UlvixResetChanAttribute(task, "", Ulvix_Attr_PhysicalChanName)},
      {"timing ID to the trigger group", -200233,
       UlvixResetTrigAttribute(task, Ulvix_Attr_SampClkRate)},
      {"read-only device Set", -200231,
       UlvixSetCalInfoAttribute("Sim1", Ulvix_Attr_CalDevTemp, 25.0)},
      {"channel ID to the device group", -200233,
       UlvixGetCalInfoAttribute("Sim1", Ulvix_Attr_AIMax, &value)},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.result, c.code);
  }
  EXPECT_EQ(value, 42) << "no accessor wrote the value";
  // The last answer's report, and then one of a task-keyed group.
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Property: AIMax\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("Task Name: answers"), std::string::npos) << report;
  EXPECT_EQ(UlvixSetBufferAttribute(task, Ulvix_Attr_BufInputOnbrdBufSize, 1024u), -200231);
  report = lastErrorText();
  EXPECT_NE(report.find("Task Name: answers"), std::string::npos) << report;
  EXPECT_NE(report.find("Property: BufInputOnbrdBufSize\n"), std::string::npos) << report;
}

// An own answer names the task only through the task table: a cleared or foreign handle is
// neither followed nor named.
TEST_F(Generic, OwnAnswerForAStaleOrForeignHandleNamesNoTask) {
  TaskHandle stale = newTask("soon cleared");
  ASSERT_EQ(clear(stale), 0);
  uInt64 foreign[8] = {};  // no task lives here
  for (TaskHandle handle : {stale, static_cast<TaskHandle>(foreign)}) {
    EXPECT_EQ(UlvixGetTimingAttribute(handle, -1, nullptr), -200233);
    EXPECT_EQ(UlvixResetWatchdogAttribute(handle, nullptr, 0), -200233);
    std::string report = lastErrorText();
    EXPECT_EQ(report.find("soon cleared"), std::string::npos) << report;
    EXPECT_EQ(report.find("Task Name"), std::string::npos) << report;
  }
  for (uInt64 word : foreign) EXPECT_EQ(word, 0u) << "the foreign memory was left alone";
}

TEST_F(Generic, PerDeviceTimingStandsInForTheTaskWideGroupOnlyWithoutDevices) {
  TaskHandle task = inputTask("Sim1/in0, Sim2/in0");
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100), 0);
  float64 rate = 0;
  for (const char* none : {static_cast<const char*>(nullptr), "", " \t "}) {
    EXPECT_EQ(UlvixSetTimingAttributeEx(task, none, Ulvix_Attr_SampClkRate, 500.0), 0);
    ASSERT_EQ(UlvixGetTimingAttributeEx(task, none, Ulvix_Attr_SampClkRate, &rate), 0);
    EXPECT_EQ(rate, 500.0);
    EXPECT_EQ(UlvixSetTimingAttributeEx(task, none, Ulvix_Attr_SampClkMaxRate, 1.0), -200231)
        << "the task-wide group's own answer";
    EXPECT_EQ(UlvixGetTimingAttributeEx(task, none, Ulvix_Attr_StartTrigType, &rate), -200233);
  }
  ASSERT_EQ(UlvixResetTimingAttributeEx(task, "", Ulvix_Attr_SampClkRate), 0);
  EXPECT_EQ(UlvixSetTimingAttributeEx(task, "Sim1", Ulvix_Attr_SampClkRate, 250.0), -200233);
  EXPECT_EQ(UlvixGetTimingAttributeEx(task, "Sim1", Ulvix_Attr_SampClkRate, &rate), -200233);
  EXPECT_EQ(UlvixResetTimingAttributeEx(task, "", -1), -200233);
  EXPECT_NE(lastErrorText().find("Property: 0xFFFFFFFF\nAttribute Group: none: no attribute has "
                                 "this ID\n"),
            std::string::npos)
      << lastErrorText();

  // A per-device attribute takes the caller's list as it is.
  ASSERT_EQ(UlvixSetTimingAttributeEx(task, "Sim2", Ulvix_Attr_AIConvRate, 20000.0), 0)
      << lastErrorText();
  float64 sim1 = 0, sim2 = 0;
  ASSERT_EQ(UlvixGetAIConvRateEx(task, "Sim2", &sim2), 0);
  ASSERT_EQ(UlvixGetTimingAttributeEx(task, "Sim1", Ulvix_Attr_AIConvRate, &sim1), 0);
  EXPECT_EQ(sim2, 20000.0);
  EXPECT_NE(sim1, 20000.0) << "the other device kept its own";
  EXPECT_EQ(UlvixSetTimingAttributeEx(task, "Sim1", Ulvix_Attr_AIConvMaxRate, 1.0), -200231);
  EXPECT_EQ(UlvixResetTimingAttributeEx(task, "Sim1", Ulvix_Attr_AIConvMaxRate), -200236);
}

// A device list that cannot be copied must not pass for an empty one: the Set would then change
// the whole task.
TEST_F(Generic, PerDeviceTimingRefusesAListItCouldNotCopy) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100), 0);
  nQOSEAM100::failAllocation(1);
  int32 code = UlvixSetTimingAttributeEx(task, "Sim1", Ulvix_Attr_SampClkRate, 250.0);
  nQOSEAM100::reset();
  EXPECT_EQ(code, -50352);
  float64 rate = 0;
  ASSERT_EQ(UlvixGetSampClkRate(task, &rate), 0);
  EXPECT_EQ(rate, 1000.0);
}

}  // namespace

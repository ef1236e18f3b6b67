// The task attributes kept outside the timing: per device, by the reader and writer, per output
// line, in the fault reports, and the values the streams compute.
#include <string>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

class TaskAttributes : public testing_support::Tasks {
 protected:
  // The seam is reset first, because several tests leave it raising errors that would otherwise
  // meet the base class's clean-up as well.
  void TearDown() override {
    nQOSEAM100::reset();
    Tasks::TearDown();
  }
  // Two channels on each simulated device.
  TaskHandle twoDeviceTask() { return inputTask("Sim1/in0:1, Sim2/in0:1"); }
};

TEST_F(TaskAttributes, EachDeviceKeepsItsTimingAndAGetNeedsThemToAgree) {
  TaskHandle task = twoDeviceTask();
  // Only Sim2 is named, so the task now holds two different rates. The Get for the whole task then
  // has no single answer and fails with -200708, until the Set without a device makes both 2e5.
  ASSERT_EQ(UlvixSetAIConvRateEx(task, "Sim2", 4e5), 0) << lastErrorText();
  float64 rate = 0;
  EXPECT_EQ(UlvixGetAIConvRateEx(task, "Sim2", &rate), 0);
  EXPECT_EQ(rate, 4e5);
  EXPECT_EQ(UlvixGetAIConvRateEx(task, "Sim1", &rate), 0);
  EXPECT_NE(rate, 4e5) << "the other device keeps its own";
  rate = 7;
  EXPECT_EQ(UlvixGetAIConvRate(task, &rate), -200708);
  EXPECT_EQ(rate, 0.0) << "a failed Get leaves its preset";
  ASSERT_EQ(UlvixSetAIConvRate(task, 2e5), 0);
  EXPECT_EQ(UlvixGetAIConvRate(task, &rate), 0);
  EXPECT_EQ(rate, 2e5) << "a Set without devices sets every device";
  // A device that has no channel in the task is refused.
  EXPECT_EQ(UlvixSetAIConvRateEx(task, "Sim3", 1e5), -300029);
}

TEST_F(TaskAttributes, DeviceAttributesAreSetOnEveryDeviceAndMarkTheTaskOnce) {
  TaskHandle task = twoDeviceTask();
  testing_support::startJournal();
  ASSERT_EQ(UlvixSetReadWaitMode(task, Ulvix_Val_Wait_Sleep), 0) << lastErrorText();
  std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(journal.data(), journal.size());
  // The first and the last match are at the same place only if the mark is not journalled twice,
  // although the task has two devices to set.
  EXPECT_EQ(journal.find("setAttributeStateNotVerified"),
            journal.rfind("setAttributeStateNotVerified"))
      << journal;
  int32 mode = 0;
  EXPECT_EQ(UlvixGetReadWaitMode(task, &mode), 0);
  EXPECT_EQ(mode, Ulvix_Val_Wait_Sleep);
}

TEST_F(TaskAttributes, FailedGetsLeaveThePresetExceptTheRepeatedOnes) {
  TaskHandle task = inputTask("Sim1/in0");
  // The error stays raised until it is replaced or reset, so all three Gets below meet it. The
  // starting 5s differ from every preset, which shows what each failed Get stored: -1, 0 and 0.
  nQOSEAM100::raiseOnOperation("verifyAttributes", -89000);
  int32 relativeTo = 5, offset = 5;
  uInt32 available = 5;
  EXPECT_EQ(UlvixGetReadRelativeTo(task, &relativeTo), -89000);
  EXPECT_EQ(relativeTo, -1);
  EXPECT_EQ(UlvixGetReadOffset(task, &offset), -89000);
  EXPECT_EQ(offset, 0) << "the repeated access starts from 0";
  EXPECT_EQ(UlvixGetReadAvailSampPerChan(task, &available), -89000);
  EXPECT_EQ(available, 0u);
  // This error takes the other path: the Get of the offset stores nothing, so the caller's 5
  // survives, where -89000 left a 0.
  nQOSEAM100::raiseOnOperation("verifyAttributes", -50352);
  offset = 5;
  EXPECT_EQ(UlvixGetReadOffset(task, &offset), -50352);
  EXPECT_EQ(offset, 5) << "an int32 Get that repeats stores no preset";
  // The error is still raised, yet the NULL pointer decides the result: it is checked before the
  // framework is asked.
  EXPECT_EQ(UlvixGetReadOffset(task, nullptr), -200604);
}

TEST_F(TaskAttributes, ReadAllAvailableAnswersFromTheTasksCopyOfTheAttribute) {
  TaskHandle task = inputTask("Sim1/in0");
  bool32 all = 5;
  // The flag is stored as 1, not 7, as the Get shows. That Get succeeds while the raised error
  // would fail any access that verifies attributes, so it must read the task's own copy.
  ASSERT_EQ(UlvixSetReadReadAllAvailSamp(task, 7), 0);
  nQOSEAM100::raiseOnOperation("verifyAttributes", -50352);
  EXPECT_EQ(UlvixGetReadReadAllAvailSamp(task, &all), 0) << "the copy needs no framework";
  EXPECT_EQ(all, 1u);
  // A change that fails after the attribute changed: the copy still follows the attribute.
  nQOSEAM100::raiseOnOperation("setAttributeStateNotVerified", -50352);
  // The call reports failure, but the attribute has already changed and the copy must follow it to
  // 0. The Set further down checks the same in the other direction; a copy updated only on success
  // would keep the old value both times.
  EXPECT_EQ(UlvixResetReadReadAllAvailSamp(task), -50352);
  nQOSEAM100::reset();
  EXPECT_EQ(UlvixGetReadReadAllAvailSamp(task, &all), 0);
  EXPECT_EQ(all, 0u);
  nQOSEAM100::raiseOnOperation("setAttributeStateNotVerified", -50352);
  EXPECT_EQ(UlvixSetReadReadAllAvailSamp(task, 1), -50352);
  nQOSEAM100::reset();
  EXPECT_EQ(UlvixGetReadReadAllAvailSamp(task, &all), 0);
  EXPECT_EQ(all, 1u);
}

TEST_F(TaskAttributes, StreamValuesNeedTheirStream) {
  TaskHandle input = inputTask("Sim1/in0:2");
  TaskHandle output = outputTask("Sim1/out0");
  // Each row calls one Get on a task of the right or the wrong direction. A read value asked of an
  // output task, or a write value of an input task, gives -200092.
  struct {
    int32(ULVIX_CALL* get)(TaskHandle, uInt32*);
    TaskHandle task;
    int32 code;
    uInt32 value;
  } cases[] = {
      {UlvixGetReadNumChans, input, 0, 3},
      {UlvixGetReadRawDataWidth, input, 0, 2},
      {UlvixGetReadDigitalLinesBytesPerChan, input, 0, 0},
      {UlvixGetReadNumChans, output, -200092, 0},
      {UlvixGetReadRawDataWidth, output, -200092, 0},
      {UlvixGetWriteNumChans, output, 0, 1},
      {UlvixGetWriteNumChans, input, -200092, 0},
      {UlvixGetWriteRawDataWidth, input, -200092, 0},
  };
  for (const auto& c : cases) {
    // The 9 is no expected value, so a 0 in the table means that the Get stored it, also when it
    // failed.
    uInt32 value = 9;
    EXPECT_EQ(c.get(c.task, &value), c.code);
    EXPECT_EQ(value, c.value);
  }
}

TEST_F(TaskAttributes, FaultReportsGiveAFlagAndTheChannelsJoined) {
  TaskHandle task = inputTask("Sim1/in0:1");
  bool32 open = 7;
  char text[32] = "untouched";
  EXPECT_EQ(UlvixGetReadOpenChansExist(task, &open), 0);
  EXPECT_EQ(open, 0u);
  EXPECT_EQ(UlvixGetReadOpenChans(task, nullptr, 0), 0) << "an empty list needs no bytes";
  EXPECT_EQ(UlvixGetReadOpenChans(task, text, sizeof text), 0);
  EXPECT_STREQ(text, "");

  nQOMDBG100::tStatus2 status;
  // The seam stands in for hardware that finds two open channels, so the same Gets can be checked
  // before and after a fault.
  nQOSEAM100::reportFault(task, Ulvix_Attr_ReadOpenChans, u"Sim1/in0, Sim1/in1", status);
  ASSERT_EQ(status.code(), 0);
  EXPECT_EQ(UlvixGetReadOpenChansExist(task, &open), 0);
  EXPECT_EQ(open, 1u) << "a flag is 0 or 1";
  // Two names of 8 characters and the separator make 18, and the terminator 19. A buffer of 18 is
  // therefore one short, and the text stays empty.
  EXPECT_EQ(UlvixGetReadOpenChans(task, nullptr, 0), 19);
  EXPECT_EQ(UlvixGetReadOpenChans(task, text, 18), -200228);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(UlvixGetReadOpenChans(task, text, 19), 0);
  EXPECT_STREQ(text, "Sim1/in0, Sim1/in1");
  EXPECT_EQ(UlvixGetReadOpenChansExist(task, nullptr), -200604);
}

TEST_F(TaskAttributes, AFilePathKeepsItsInnerBlanksAndNeedsABuffer) {
  TaskHandle task = inputTask("Sim1/in0");
  // Blanks and tabs at the ends are removed, those within the path are kept: 21 characters remain,
  // hence the size 22 below.
  ASSERT_EQ(UlvixSetLoggingFilePath(task, "  C:\\My Data\\run 1.xldf\t"), 0);
  char path[64] = "";
  EXPECT_EQ(UlvixGetLoggingFilePath(task, path, sizeof path), 0);
  EXPECT_STREQ(path, "C:\\My Data\\run 1.xldf");
  EXPECT_EQ(UlvixGetLoggingFilePath(task, path, 0), 22) << "a buffer of size 0 asks the size";
  // For this attribute NULL is an error even with size 0, so the size must be asked with a real
  // buffer. The group name below accepts NULL: "Run A" gives 5 + 1 = 6.
  EXPECT_EQ(UlvixGetLoggingFilePath(task, nullptr, 0), -200604);
  ASSERT_EQ(UlvixSetLoggingXLDFGroupName(task, " Run A "), 0);
  EXPECT_EQ(UlvixGetLoggingXLDFGroupName(task, nullptr, 0), 6) << "NULL asks the size";
}

TEST_F(TaskAttributes, LineAttributesBelongToTheLinesNamed) {
  TaskHandle task = outputTask("Sim1/out0:1");
  // The range sets both lines and the next call changes out1 alone, so the two Gets must give
  // different values. Line names are matched without regard to case.
  ASSERT_EQ(UlvixSetWatchdogAOExpirState(task, "Sim1/out0:1", 2.5), 0) << lastErrorText();
  ASSERT_EQ(UlvixSetWatchdogAOExpirState(task, "Sim1/out1", -1.0), 0);
  float64 state = 7;
  EXPECT_EQ(UlvixGetWatchdogAOExpirState(task, "Sim1/out0", &state), 0);
  EXPECT_EQ(state, 2.5);
  EXPECT_EQ(UlvixGetWatchdogAOExpirState(task, "sim1/OUT1", &state), 0);
  EXPECT_EQ(state, -1.0);
  EXPECT_EQ(UlvixGetWatchdogAOExpirState(task, nullptr, &state), -300030);
  EXPECT_EQ(state, 0.0) << "a failed float64 Get leaves its preset";
  // The valid line comes first in the list, so its unchanged 2.5 shows that the lines are all
  // checked before one is set.
  EXPECT_EQ(UlvixSetWatchdogAOExpirState(task, "Sim1/out0, Sim2/out0", 1.0), -300029);
  EXPECT_NE(lastErrorText().find("Sim2/out0"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixGetWatchdogAOExpirState(task, "Sim1/out0", &state), 0);
  EXPECT_EQ(state, 2.5) << "a line list that fails changes nothing";
  ASSERT_EQ(UlvixResetWatchdogAOExpirState(task, "Sim1/out0:1"), 0);
  EXPECT_EQ(UlvixGetWatchdogAOExpirState(task, "Sim1/out1", &state), 0);
  EXPECT_EQ(state, 0.0);
}

// A size query answers with the count; a warning pending from the framework is not a size.
TEST_F(TaskAttributes, ASizeQueryOfAnEmptyArrayIsZeroWhateverWarningIsPending) {
  TaskHandle task = inputTask("Sim1/in0");
  // A positive code is a warning. Returned from a size query it would look like an array of 200014
  // elements, so the query answers 0, and the warning comes only with the call that copies.
  nQOSEAM100::raiseOnOperation("verifyAttributes", 200014);
  EXPECT_EQ(UlvixGetAnlgMultiEdgeStartTrigLvls(task, nullptr, 0), 0);
  float64 levels[2] = {};
  EXPECT_EQ(UlvixGetAnlgMultiEdgeStartTrigLvls(task, levels, 2), 200014) << "a copy returns it";
  nQOSEAM100::reset();
  const float64 set[] = {0.5, 1.5, 2.5};
  ASSERT_EQ(UlvixSetAnlgMultiEdgeStartTrigLvls(task, set, 3), 0);
  EXPECT_EQ(UlvixGetAnlgMultiEdgeStartTrigLvls(task, nullptr, 0), 3);
}

// The write position, the room left and the samples generated follow the writes and the run.
TEST_F(TaskAttributes, TheOutputStreamsLiveValuesAreReal) {
  TaskHandle clocked = outputTask("Sim1/out0");
  ASSERT_EQ(
      UlvixCfgSampClkTiming(clocked, "", 10000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100),
      0);
  std::vector<float64> ramp(100, 0.5);
  int32 written = 0;
  // This write fills 40 of the 100 samples and does not start the task, so 60 are left and nothing
  // is generated yet. The second write brings the buffer to 40 + 60 = 100 before the start.
  ASSERT_EQ(UlvixWriteAnalogF64(clocked, 40, 0, 10, Ulvix_Val_GroupByChannel, ramp.data(), &written,
                                nullptr),
            0)
      << lastErrorText();
  uInt64 position = 0, generated = 9;
  uInt32 space = 0;
  EXPECT_EQ(UlvixGetWriteCurrWritePos(clocked, &position), 0);
  EXPECT_EQ(position, 40u);
  EXPECT_EQ(UlvixGetWriteSpaceAvail(clocked, &space), 0);
  EXPECT_EQ(space, 60u);
  EXPECT_EQ(UlvixGetWriteTotalSampPerChanGenerated(clocked, &generated), 0);
  EXPECT_EQ(generated, 0u) << "nothing generated before the start";
  ASSERT_EQ(UlvixWriteAnalogF64(clocked, 60, 0, 10, Ulvix_Val_GroupByChannel, ramp.data(), &written,
                                nullptr),
            0);
  ASSERT_EQ(UlvixStartTask(clocked), 0) << lastErrorText();
  // The run is finite and ends by itself, after 100 samples at 10000 per second, about 10 ms; only
  // then is the generated count final.
  ASSERT_EQ(UlvixWaitUntilTaskDone(clocked, 10), 0);
  EXPECT_EQ(UlvixGetWriteTotalSampPerChanGenerated(clocked, &generated), 0);
  EXPECT_EQ(generated, 100u);

  TaskHandle onDemand = outputTask("Sim1/out1");
  // Without a sample clock each scalar write generates its one sample at once, so three writes
  // count 3.
  for (int k = 0; k < 3; ++k)
    ASSERT_EQ(UlvixWriteAnalogScalarF64(onDemand, 1, 10, 1.0, nullptr), 0);
  EXPECT_EQ(UlvixGetWriteTotalSampPerChanGenerated(onDemand, &generated), 0);
  EXPECT_EQ(generated, 3u);
  EXPECT_EQ(UlvixGetWriteSpaceAvail(onDemand, &space), 0);
  EXPECT_EQ(space, 0u) << "without a clock there is no buffer";
}

}  // namespace

// Task handles, the life cycle, channel creation and timing, seen through the framework's
// operations and the attributes they leave behind.
#include <cstring>

#include "qo/seam.h"
#include "simulated.h"

namespace nQOMSAI100 {
namespace {

TEST(TaskHandles, NullForeignAndClearedHandlesAreRefused) {
  tSimTask cleared, live;
  tTask* stale = cleared.get();
  ASSERT_EQ(cleared.destroy(), 0);
  int32 local = 0;
  auto* insideALiveTask = reinterpret_cast<tTask*>(reinterpret_cast<char*>(live.get()) + 8);
  for (tTask* handle :
       {static_cast<tTask*>(nullptr), reinterpret_cast<tTask*>(&local), stale, insideALiveTask}) {
    tStatus2 status;
    int32 result = 0;
    MAPIControl130(handle, Ulvix_Val_Task_Start, result, status);
    EXPECT_EQ(status.code(), kInvalidTaskHandle);
    tStatus2 destroyed;
    MAPIDestroyTask(handle, nullptr, destroyed);
    EXPECT_EQ(destroyed.code(), kInvalidTaskHandle);
    tStatus2 locked;
    EXPECT_EQ(tTaskSyncManager::getInstance()->getTaskMutex(handle, locked), nullptr);
    EXPECT_EQ(locked.code(), kInvalidTaskHandle);
  }
}

TEST(TaskHandles, UnnamedTasksGetANameAndAClearedAddressIsNotReusedAtOnce) {
  tSimTask first;
  tTask* address = first.get();
  tStatus2 status;
  tCaseInsensitiveBasicString name;
  tTaskSyncManager::getInstance()->getTaskName(address, name, status);
  EXPECT_EQ(std::u16string(name.data(), 13), u"_unnamedTask<");
  first.destroy();
  tSimTask second;
  EXPECT_NE(second.get(), address);
}

// Every call writes its task's reference count and lock; tasks that shared a cache line would
// slow down each other's threads.
TEST(TaskHandles, NoTwoTasksShareACacheLine) {
  tSimTask first, second;
  for (const tSimTask* task : {&first, &second})
    EXPECT_EQ(reinterpret_cast<uintptr_t>(tHeldTask(task->get()).get()) % 64, 0u);
}

TEST(TaskControl, StatesFollowTheActions) {
  tSimTask task;
  EXPECT_EQ(task.control(Ulvix_Val_Task_Verify), kTaskHasNoChannels);
  ASSERT_EQ(task.addAO("Sim1/out0"), 0);
  EXPECT_EQ(task.control(99), kUnknownTaskAction);
  EXPECT_EQ(task.control(Ulvix_Val_Task_Abort), kUnknownTaskAction) << "abort is MAPIAbort";
  EXPECT_EQ(task.control(Ulvix_Val_Task_Reserve), 0);

  tSimTask rival;  // a reserved output line is the reserving task's
  ASSERT_EQ(rival.addAO("Sim1/out0"), 0);
  EXPECT_EQ(rival.control(Ulvix_Val_Task_Start), kOutputLineInUse);
  EXPECT_EQ(task.control(Ulvix_Val_Task_Unreserve), 0);
  EXPECT_EQ(rival.control(Ulvix_Val_Task_Commit), 0);

  EXPECT_EQ(task.control(Ulvix_Val_Task_Start), kOutputLineInUse);
  EXPECT_EQ(rival.control(Ulvix_Val_Task_Start), 0);
  EXPECT_FALSE(rival.done());
  EXPECT_EQ(rival.control(Ulvix_Val_Task_Start), kTaskRunning);
  EXPECT_EQ(rival.control(Ulvix_Val_Task_Unreserve), kTaskRunning);
  EXPECT_EQ(rival.control(kTaskStopAndUnreserve), 0);
  EXPECT_TRUE(rival.done());
  EXPECT_EQ(task.control(Ulvix_Val_Task_Start), 0) << "stop and unreserve let the line go";
}

TEST(TaskControl, TheSeamNotesAndFailsOperations) {
  tSimTask task;
  nQOSEAM100::keepJournal(true);
  nQOSEAM100::raiseOnOperation("MAPIControl130", -12345);
  EXPECT_EQ(task.control(Ulvix_Val_Task_Verify), -12345);
  char journal[256];
  nQOSEAM100::journal(journal, sizeof journal);
  nQOSEAM100::reset();
  EXPECT_NE(std::strstr(journal, "MAPIControl130 2"), nullptr) << journal;
}

TEST(Channels, CreationSetsTheAttributesThatGettersRead) {
  tSimTask task;
  ASSERT_EQ(task.addAI("sim1/IN0:1, Sim2/in5", -5, 5), 0);
  ASSERT_EQ(task.channels.size(), 3u);
  EXPECT_TRUE(task.channels[2] == text("Sim2/in5"));
  EXPECT_EQ(task.attribute<tAttributeF64>(Ulvix_Attr_AIMax, "Sim1/in1").coercedValue, 5.0);
  EXPECT_EQ(task.attribute<tAttributeF64>(Ulvix_Attr_AIMin, "Sim1/in1").coercedValue, -5.0);
  EXPECT_EQ(task.attribute<tAttributeI32>(Ulvix_Attr_AITermCfg, "Sim1/in1").coercedValue,
            Ulvix_Val_RSE);
  EXPECT_TRUE(
      task.attribute<tAttributeString>(Ulvix_Attr_PhysicalChanName, "sim1/in0").coercedValue ==
      text("Sim1/in0"));
  EXPECT_EQ(task.attribute<tAttributeI32>(Ulvix_Attr_ChanType, "Sim2/in5").coercedValue,
            Ulvix_Val_ChanType_AnalogInput);

  ASSERT_EQ(task.addAI("Sim2/in6:7", -1, 1, "probe"), 0);
  EXPECT_TRUE(task.channels[4] == text("probe1"));
  EXPECT_EQ(task.attribute<tAttributeF64>(Ulvix_Attr_AIMax, "probe1").coercedValue, 1.0);

  tStatus2 status;
  MAPIRollbackFailedChannelCreations(task.get(), text("probe0, probe1"), status);
  EXPECT_EQ(status.code(), 0);
  EXPECT_EQ(task->reader()->getNumChannels(1, status), 3u);
}

TEST(Channels, RefusalsLeaveTheTaskAsItWas) {
  struct {
    const char* physical;
    float64 minimum, maximum;
    const char* name;
    int32 units;
    const char* scale;
    int32 code;
  } cases[] = {
      {"Sim3/in0", -1, 1, "", Ulvix_Val_Volts, "", kPhysicalChannelNotFound},
      {"Sim1/in32", -1, 1, "", Ulvix_Val_Volts, "", kPhysicalChannelNotFound},
      {"Sim1/out0", -1, 1, "", Ulvix_Val_Volts, "", kPhysicalChannelNotFound},
      {"Sim1/in0:2", -1, 1, "a, b", Ulvix_Val_Volts, "", kChannelNameCountMismatch},
      {"Sim1/in1", 1, 1, "", Ulvix_Val_Volts, "", kRangeReversed},
      {"Sim1/in1", -11, 1, "", Ulvix_Val_Volts, "", kValueNotAccepted},
      {"Sim1/in1", -1, 1, "", 12345, "", kValueNotAccepted},
      {"Sim1/in1", -1, 1, "", Ulvix_Val_FromCustomScale, "myScale", kScaleNotFound},
      {"Sim1/in1, Sim1/in0", -1, 1, "", Ulvix_Val_Volts, "", kDuplicateChannelName},
      {"Sim1/in1", -1, 1, "Sim1/in0", Ulvix_Val_Volts, "", kDuplicateChannelName},
  };
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in0"), 0);
  for (const auto& c : cases) {
    EXPECT_EQ(task.addAI(c.physical, c.minimum, c.maximum, c.name, c.units, c.scale), c.code)
        << c.physical << " " << c.name;
    EXPECT_EQ(task.channels.size(), 1u) << c.physical;
  }
  EXPECT_EQ(task.addAO("Sim1/out0"), kMixedChannelDirections);
  EXPECT_EQ(task->writer(), nullptr);
}

TEST(Timing, ConfigurationIsStoredAndCheckedAtStart) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in0"), 0);
  EXPECT_EQ(task.clock(0, Ulvix_Val_FiniteSamples), kValueNotAccepted);
  EXPECT_EQ(task.clock(2e6, Ulvix_Val_FiniteSamples), kValueNotAccepted);
  EXPECT_EQ(task.clock(1000, 12345), kValueNotAccepted);
  EXPECT_EQ(task.clock(1000, Ulvix_Val_FiniteSamples, 0), kValueNotAccepted);
  tStatus2 edge;
  MAPICfgSampClkTiming(task.get(), {}, 1000, 12345, Ulvix_Val_FiniteSamples, 10, edge);
  EXPECT_EQ(edge.code(), kValueNotAccepted);
  EXPECT_EQ(task.attribute<tAttributeI32>(Ulvix_Attr_SampTimingType).coercedValue,
            Ulvix_Val_Timing_OnDemand)
      << "a refused configuration changes nothing";

  ASSERT_EQ(task.clock(2500, Ulvix_Val_ContinuousSamples, 77, "OnboardClock"), 0);
  EXPECT_EQ(task.attribute<tAttributeF64>(Ulvix_Attr_SampClkRate).coercedValue, 2500.0);
  EXPECT_EQ(task.attribute<tAttributeU64>(Ulvix_Attr_SampQuantSampPerChan).coercedValue, 77u);
  EXPECT_EQ(task.control(Ulvix_Val_Task_Start), 0);
  EXPECT_EQ(task.clock(1000, Ulvix_Val_FiniteSamples), kTaskRunning);
  EXPECT_EQ(task.control(Ulvix_Val_Task_Stop), 0);

  ASSERT_EQ(task.clock(1000, Ulvix_Val_FiniteSamples, 10, "/Sim1/term0"), 0);
  EXPECT_TRUE(task.attribute<tAttributeString>(Ulvix_Attr_SampClkSrc).coercedValue ==
              text("/Sim1/term0"));
  EXPECT_EQ(task.control(Ulvix_Val_Task_Start), kNotSimulated);
  tStatus2 handshake;
  MAPICfgHandshakingTiming(task.get(), Ulvix_Val_FiniteSamples, 10, handshake);
  EXPECT_EQ(handshake.code(), 0);
  EXPECT_EQ(task.attribute<tAttributeI32>(Ulvix_Attr_SampTimingType).coercedValue,
            Ulvix_Val_Timing_Handshake);
  EXPECT_EQ(task.control(Ulvix_Val_Task_Start), kNotSimulated);
  EXPECT_TRUE(task.done());
}

TEST(Timing, ChangedSettingsAreVerifiedAgain) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in0"), 0);
  ASSERT_EQ(task.control(Ulvix_Val_Task_Commit), 0);
  task.attribute<tAttributeF64>(Ulvix_Attr_AIMin, "Sim1/in0").coercedValue = 20;
  EXPECT_EQ(task.control(Ulvix_Val_Task_Start), 0) << "still committed";
  EXPECT_EQ(task.control(Ulvix_Val_Task_Stop), 0);
  tStatus2 status;
  setAttributeStateNotVerified(*tHeldTask(task.get()).get(), status);
  EXPECT_EQ(task.control(Ulvix_Val_Task_Start), kValueNotAccepted);
}

TEST(Timing, StartTimestampAndSamplesToRead) {
  tSimTask task;
  ASSERT_EQ(task.addAI("Sim1/in0"), 0);
  tStatus2 onDemand;
  EXPECT_EQ(MAPICalculateNumberOfSamplesToRead(*tHeldTask(task.get()).get(), onDemand), 1);
  ASSERT_EQ(task.clock(1000, Ulvix_Val_FiniteSamples, 300), 0);
  EXPECT_EQ(MAPICalculateNumberOfSamplesToRead(*tHeldTask(task.get()).get(), onDemand), 300);

  tSSTimeAbsolute stamp{};
  tStatus2 stopped;
  MAPIWaitForValidTimestamp(task.get(), Ulvix_Val_StartTrigger, 1, stamp, stopped);
  EXPECT_EQ(stopped.code(), kTaskNotRunning);
  ASSERT_EQ(task.control(Ulvix_Val_Task_Start), 0);
  tStatus2 status;
  MAPIWaitForValidTimestamp(task.get(), Ulvix_Val_StartTrigger, 1, stamp, status);
  EXPECT_EQ(status.code(), 0);
  uInt64 seconds = stamp.word[2] | uInt64{stamp.word[3]} << 32;
  uInt64 now = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count() +
               2082844800ull;
  EXPECT_LE(seconds, now);
  EXPECT_GE(seconds + 60, now);
  MAPIWaitForValidTimestamp(task.get(), Ulvix_Val_SampleClock, 1, stamp, status);
  EXPECT_EQ(status.code(), kEventHasNoTimestamp);
}

}  // namespace
}  // namespace nQOMSAI100

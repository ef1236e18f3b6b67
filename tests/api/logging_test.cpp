// File logging settings through the shared library: what is configured reads back through the
// Logging... getters, and a task that would log refuses to start.
#include <functional>
#include <string>

#include "api/saved_forms.h"

namespace {

using testing_support::lastErrorText;

class Logging : public testing_support::Tasks {
 protected:
  std::string filePath(TaskHandle task) {
    char text[256] = {};
    EXPECT_EQ(UlvixGetLoggingFilePath(task, text, sizeof text), 0) << lastErrorText();
    return text;
  }
  std::string groupName(TaskHandle task) {
    char text[256] = {};
    EXPECT_EQ(UlvixGetLoggingXLDFGroupName(task, text, sizeof text), 0) << lastErrorText();
    return text;
  }
  int32 mode(TaskHandle task) {
    int32 value = 0;
    EXPECT_EQ(UlvixGetLoggingMode(task, &value), 0) << lastErrorText();
    return value;
  }
  int32 operation(TaskHandle task) {
    int32 value = 0;
    EXPECT_EQ(UlvixGetLoggingXLDFOperation(task, &value), 0) << lastErrorText();
    return value;
  }
};

// Blanks at the ends go; those inside a path or group name are part of it.
TEST_F(Logging, ConfigurationReadsBackThroughTheGetters) {
  TaskHandle task = inputTask("Sim1/in0");
  EXPECT_EQ(mode(task), Ulvix_Val_LogOff);
  EXPECT_EQ(operation(task), Ulvix_Val_LogOpenOrCreate);
  ASSERT_EQ(UlvixConfigureLogging(task, "  C:\\data\\run 1\\mesure été.log\t", Ulvix_Val_LogAndRead,
                                  " group A ", Ulvix_Val_LogCreateOrReplace),
            0)
      << lastErrorText();
  EXPECT_EQ(filePath(task), "C:\\data\\run 1\\mesure été.log");
  EXPECT_EQ(groupName(task), "group A");
  EXPECT_EQ(mode(task), Ulvix_Val_LogAndRead);
  EXPECT_EQ(operation(task), Ulvix_Val_LogCreateOrReplace);

  ASSERT_EQ(UlvixStartNewFile(task, " next file.log "), 0) << lastErrorText();
  EXPECT_EQ(filePath(task), "next file.log");
  EXPECT_EQ(groupName(task), "group A") << "only the path changes";
  EXPECT_EQ(mode(task), Ulvix_Val_LogAndRead);
}

TEST_F(Logging, RefusedValuesChangeNothing) {
  TaskHandle task = newTask("logger");
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in1", "", Ulvix_Val_Cfg_Default, -10, 10,
                                     Ulvix_Val_Volts, nullptr),
            0);
  ASSERT_EQ(UlvixConfigureLogging(task, "a.log", Ulvix_Val_LogOnly, "", Ulvix_Val_LogCreate), 0);
  EXPECT_EQ(UlvixConfigureLogging(task, "b.log", 12345, "", Ulvix_Val_LogCreate), -300005);
  EXPECT_NE(lastErrorText().find("Task Name: logger"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixConfigureLogging(task, "b.log", Ulvix_Val_LogOff, "", 0), -300005);
  EXPECT_EQ(UlvixSetLoggingMode(task, 12345), -300005);
  EXPECT_EQ(filePath(task), "a.log");
  EXPECT_EQ(mode(task), Ulvix_Val_LogOnly);
  EXPECT_EQ(UlvixConfigureLogging(nullptr, "a.log", Ulvix_Val_LogOff, "", Ulvix_Val_LogCreate),
            -300000);
  EXPECT_EQ(UlvixStartNewFile(nullptr, "a.log"), -300000);
}

// No file is written: whichever way logging was switched on, the task refuses to start, and
// it starts once logging is off again.
TEST_F(Logging, TaskThatWouldLogRefusesToStart) {
  const std::pair<const char*, std::function<int32(TaskHandle)>> switchesOn[] = {
      {"configure",
       [](TaskHandle t) {
         return UlvixConfigureLogging(t, "x.log", Ulvix_Val_LogOnly, "", Ulvix_Val_LogCreate);
       }},
      {"attribute", [](TaskHandle t) { return UlvixSetLoggingMode(t, Ulvix_Val_LogAndRead); }},
  };
  for (const auto& [how, switchOn] : switchesOn) {
    SCOPED_TRACE(how);
    TaskHandle task = inputTask("Sim1/in0");
    ASSERT_EQ(switchOn(task), 0) << lastErrorText();
    EXPECT_EQ(UlvixStartTask(task), -300006);
    ASSERT_EQ(UlvixResetLoggingMode(task), 0) << lastErrorText();
    EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    EXPECT_EQ(UlvixStopTask(task), 0);
  }
}

// A configuration that takes no task lock still changes the settings that the task judged at its
// last transfer: each transfer and verification after it refuses to log, and a path changed by
// the next file is no change that lets a transfer by.
TEST_F(Logging, ConfigurationAfterATransferIsJudgedByTheNext) {
  TaskHandle task = inputTask("Sim1/in3");
  float64 value = 0;
  ASSERT_EQ(UlvixReadAnalogScalarF64(task, 10, &value, nullptr), 0) << lastErrorText();
  ASSERT_EQ(UlvixConfigureLogging(task, "after.log", Ulvix_Val_LogAndRead, "g",
                                  Ulvix_Val_LogCreateOrReplace),
            0);
  EXPECT_EQ(UlvixReadAnalogScalarF64(task, 10, &value, nullptr), -300006);
  float64 samples[10];
  int32 read = -1;
  EXPECT_EQ(UlvixReadAnalogF64(task, 10, 10, 0, samples, 10, &read, nullptr), -300006);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(UlvixStartNewFile(task, "next.log"), 0);
  EXPECT_EQ(UlvixReadAnalogScalarF64(task, 10, &value, nullptr), -300006);
  EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), -300006);
  EXPECT_EQ(mode(task), Ulvix_Val_LogAndRead);
  ASSERT_EQ(UlvixConfigureLogging(task, "", Ulvix_Val_LogOff, "", Ulvix_Val_LogOpenOrCreate), 0);
  EXPECT_EQ(UlvixReadAnalogScalarF64(task, 10, &value, nullptr), 0) << lastErrorText();
}

// Neither function takes the task lock, which a blocked read holds.
TEST_F(Logging, DoesNotWaitForAReadHoldingTheTaskLock) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 10, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples, 100),
      0);
  ASSERT_EQ(UlvixStartTask(task), 0);
  testing_support::tBlockedRead read(task);
  EXPECT_EQ(UlvixConfigureLogging(task, "run.log", Ulvix_Val_LogOff, "g", Ulvix_Val_LogCreate), 0);
  EXPECT_EQ(UlvixStartNewFile(task, "run 2.log"), 0);
  EXPECT_FALSE(read.ended()) << "the logging calls returned while the read held the lock";
  EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Abort), 0);
  EXPECT_LT(read.result(), 0);
  EXPECT_EQ(filePath(task), "run 2.log");
}

// What the configuration sets, without any of the attributes, is kept by each saved form.
TEST_F(Logging, ConfigurationSurvivesEachSavedForm) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixConfigureLogging(task, "run 1.log", Ulvix_Val_LogAndRead, "group A",
                                  Ulvix_Val_LogCreate),
            0);
  ASSERT_EQ(UlvixSaveTask(task, "Logged", "", Ulvix_Val_Save_Overwrite), 0) << lastErrorText();
  for (TaskHandle copy : testing_support::loadedCopies(task, "Logged")) {
    ASSERT_NE(adopt(copy), nullptr);
    EXPECT_EQ(filePath(copy), "run 1.log");
    EXPECT_EQ(mode(copy), Ulvix_Val_LogAndRead);
    EXPECT_EQ(groupName(copy), "group A");
    EXPECT_EQ(operation(copy), Ulvix_Val_LogCreate);
  }
  EXPECT_EQ(UlvixDeleteSavedTask("Logged"), 0);
}

}  // namespace

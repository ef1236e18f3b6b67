// Device reset and self-test through the shared library.
#include <functional>

#include "api/fixture.h"
#include "api/saved_forms.h"

namespace {

using testing_support::lastErrorText;

// Exercises a device reset through its visible effects on tasks, outputs and reservations, then
// the name checks that reset shares with other services taking a device name. The helpers build
// tasks that the base fixture supplies and read single values back. The reset tests put matching
// work on Sim1 and Sim2, reset Sim1 alone and compare the two, so Sim2 serves as the control.
// Written values are observed through a second task that reads the same lines or the input that
// follows the output.
class Devices : public testing_support::Tasks {
 protected:
  // The task is configured but not started. Continuous sampling gives it no end of its own, so a
  // done flag of 1 can only come from something that ended it.
  TaskHandle continuousInput(const char* channels) {
    TaskHandle task = inputTask(channels);
    EXPECT_EQ(
        UlvixCfgSampClkTiming(task, "", 10, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples, 100),
        0);
    return task;
  }
  TaskHandle digitalTask(bool output, const char* lines) {
    TaskHandle task = newTask();
    // Both creators have the same signature, so one pointer serves either direction and a single
    // check covers both.
    auto create = output ? UlvixCreateDOChan : UlvixCreateDIChan;
    EXPECT_EQ(create(task, lines, "", Ulvix_Val_ChanForAllLines), 0) << lastErrorText();
    return task;
  }
  float64 readVolts(TaskHandle input) {
    // Starts at a value no test here expects, so a read that writes nothing cannot pass for a
    // reading of 0 or 5 V.
    float64 volts = 99;
    EXPECT_EQ(UlvixReadAnalogScalarF64(input, 10, &volts, nullptr), 0) << lastErrorText();
    return volts;
  }
  uInt32 readLines(TaskHandle input) {
    uInt32 value = 99;
    EXPECT_EQ(UlvixReadDigitalScalarU32(input, 10, &value, nullptr), 0) << lastErrorText();
    return value;
  }
};

// A read blocked in a task on the device ends as an abort ends it; the task can start again,
// and a task on the other device runs on.
TEST_F(Devices, ResetAbortsTheDevicesTasksAndLeavesOtherDevicesRunning) {
  TaskHandle onSim1 = continuousInput("Sim1/in0");
  TaskHandle onSim2 = continuousInput("Sim2/in0");
  ASSERT_EQ(UlvixStartTask(onSim1), 0);
  ASSERT_EQ(UlvixStartTask(onSim2), 0);
  // Created before the reset, so that the reset meets a read that is already waiting.
  testing_support::tBlockedRead read(onSim1);
  // The padded lower-case name must still find Sim1: the lookup ignores case and surrounding
  // blanks.
  EXPECT_EQ(UlvixResetDevice(" sim1 "), 0) << lastErrorText();
  EXPECT_EQ(read.result(), -300017) << "the read ends as after an abort";
  bool32 done = 0;
  EXPECT_EQ(UlvixIsTaskDone(onSim1, &done), 0);
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(UlvixIsTaskDone(onSim2, &done), 0);
  EXPECT_EQ(done, 0u) << "the task on Sim2 still runs";
  EXPECT_EQ(UlvixStartTask(onSim1), 0) << lastErrorText();
  EXPECT_EQ(UlvixStopTask(onSim1), 0);
  EXPECT_EQ(UlvixStopTask(onSim2), 0);
}

// A task loaded from its text uses its devices as the task it was saved from did.
TEST_F(Devices, ResetAbortsATaskLoadedFromItsText) {
  TaskHandle saved = continuousInput("Sim1/in0");
  std::string text = testing_support::serialised(saved);
  TaskHandle loaded = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(text.c_str(), 0, "loaded", &loaded), 0)
      << lastErrorText();
  // Only the loaded task is started; the one it was saved from stays idle, so the done flag below
  // tells of the loaded task alone.
  ASSERT_EQ(UlvixStartTask(loaded), 0) << lastErrorText();
  ASSERT_EQ(UlvixResetDevice("Sim1"), 0) << lastErrorText();
  bool32 done = 0;
  EXPECT_EQ(UlvixIsTaskDone(loaded, &done), 0);
  EXPECT_EQ(done, 1u) << "a reset of its device aborts the loaded task";
  EXPECT_EQ(UlvixClearTask(loaded), 0);
}

TEST_F(Devices, ResetBringsTheDevicesOutputsToRest) {
  TaskHandle output = outputTask("Sim1/out0");
  TaskHandle readback = inputTask("Sim1/in28");
  TaskHandle otherOutput = outputTask("Sim2/out0");
  TaskHandle otherReadback = inputTask("Sim2/in28");
  TaskHandle lines = digitalTask(true, "Sim1/port0");
  TaskHandle linesRead = digitalTask(false, "Sim1/port0");
  ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, 5.0, nullptr), 0) << lastErrorText();
  ASSERT_EQ(UlvixWriteAnalogScalarF64(otherOutput, 1, 10, 5.0, nullptr), 0) << lastErrorText();
  ASSERT_EQ(UlvixWriteDigitalScalarU32(lines, 1, 10, 0xA5, nullptr), 0) << lastErrorText();
  // These two readings prove that the values reached the outputs. Without them, the zeros after
  // the reset could also mean that nothing had been driven.
  ASSERT_NEAR(readVolts(readback), 5.0, 0.001);
  ASSERT_EQ(readLines(linesRead), 0xA5u);

  ASSERT_EQ(UlvixResetDevice("Sim1"), 0) << lastErrorText();
  EXPECT_NEAR(readVolts(readback), 0.0, 0.001);
  EXPECT_EQ(readLines(linesRead), 0u);
  EXPECT_NEAR(readVolts(otherReadback), 5.0, 0.001) << "Sim2 keeps its outputs";
}

// A committed task holds its output line; after a reset another task may take it, and the
// first reserves it again when it starts.
TEST_F(Devices, ResetLetsGoOfTheDevicesOutputLines) {
  TaskHandle holder = outputTask("Sim1/out1");
  TaskHandle other = outputTask("Sim1/out1");
  ASSERT_EQ(UlvixTaskControl(holder, Ulvix_Val_Task_Commit), 0) << lastErrorText();
  // The commit alone, with no start, is enough to keep the line from the other task.
  ASSERT_EQ(UlvixStartTask(other), -300022);
  ASSERT_EQ(UlvixResetDevice("Sim1"), 0);
  EXPECT_EQ(UlvixStartTask(other), 0) << lastErrorText();
  EXPECT_EQ(UlvixStartTask(holder), -300022) << "the holder must reserve the line again";
  EXPECT_EQ(UlvixStopTask(other), 0);
  // The line is given up explicitly after the stop, so the holder's last start does not depend on
  // what a stop leaves reserved.
  EXPECT_EQ(UlvixTaskControl(other, Ulvix_Val_Task_Unreserve), 0);
  EXPECT_EQ(UlvixStartTask(holder), 0) << lastErrorText();
  EXPECT_EQ(UlvixStopTask(holder), 0);
}

TEST_F(Devices, UnknownDevicesAreRefusedByName) {
  // The last two services also return a value, so lambdas drop it and bring all four to one
  // signature.
  const std::pair<const char*, std::function<int32(const char*)>> services[] = {
      {"reset", UlvixResetDevice},
      {"self-test", UlvixSelfTestDevice},
      {"power-up logic family",
       [](const char* device) {
         int32 family = 0;
         return UlvixGetDigitalLogicFamilyPowerUpState(device, &family);
       }},
      {"calibration temperature",
       [](const char* device) {
         float64 temperature = 0;
         return UlvixGetCalDevTemp(device, &temperature);
       }},
  };
  for (const auto& [name, service] : services) {
    SCOPED_TRACE(name);
    EXPECT_EQ(service("Sim2"), 0) << lastErrorText();
    EXPECT_EQ(service("  SIM1\t"), 0) << lastErrorText();
    EXPECT_EQ(service("Sim9"), -300031);
    // The text belongs to the latest failure, so it is examined before the next refused call
    // replaces it.
    EXPECT_NE(lastErrorText().find("Device Name: Sim9"), std::string::npos) << lastErrorText();
    EXPECT_EQ(lastErrorText().find("Task Name"), std::string::npos) << "no task is named";
    // A null name gets the same code as an unknown device.
    EXPECT_EQ(service(nullptr), -300031);
    EXPECT_EQ(service("Sim1/in0"), -300031) << "a channel is not a device";
  }
}

}  // namespace

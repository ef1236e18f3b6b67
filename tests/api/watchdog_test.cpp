// Watchdog timer tasks through the shared library: creation with line states, expiration states,
// the timer's expiry onto the device's outputs, resets, and an abort from any thread.
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "api/fixture.h"
#include "platform/win32.h"

namespace {

using testing_support::lastErrorText;

// A generous bound on what a test waits for, so that a fault fails the test instead of hanging it.
constexpr auto kPatience = std::chrono::seconds(20);

std::string journalText() {
  std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(journal.data(), journal.size());
  return journal;
}

// Polls the condition, dispatching this thread's messages meanwhile; false if it never held.
template <class Condition>
bool pumpUntil(Condition condition) {
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  MSG message;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessageA(&message);
    } else {
      std::this_thread::yield();
    }
  }
  return true;
}

void pumpPending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

bool32 hasExpired(TaskHandle task) {
  bool32 expired = 7;
  EXPECT_EQ(UlvixGetWatchdogHasExpired(task, &expired), 0) << lastErrorText();
  return expired;
}

int32 doState(TaskHandle task, const char* line) {
  int32 state = 0;
  EXPECT_EQ(UlvixGetWatchdogDOExpirState(task, line, &state), 0) << lastErrorText();
  return state;
}

class Watchdog : public testing_support::Tasks {
 protected:
  void TearDown() override {
    for (TaskHandle task : watchdogs_) UlvixClearTask(task);
    Tasks::TearDown();
  }
  // Keeps a task made here for clearing at the end.
  TaskHandle kept(TaskHandle task) {
    if (task) watchdogs_.push_back(task);
    return task;
  }
  TaskHandle watchdogEx(float64 timeout, const char* device = "Sim1") {
    TaskHandle task = nullptr;
    EXPECT_EQ(UlvixCreateWatchdogTimerTaskEx(device, "", &task, timeout), 0) << lastErrorText();
    return kept(task);
  }

 private:
  std::vector<TaskHandle> watchdogs_;
};

TEST_F(Watchdog, VariadicCreationTakesEachPairInOrder) {
  TaskHandle one = nullptr, two = nullptr;
  ASSERT_EQ(UlvixCreateWatchdogTimerTask(" Sim1 ", "", &one, 10.0, "Sim1/port0/line4",
                                         Ulvix_Val_High, nullptr),
            0)
      << lastErrorText();
  kept(one);
  EXPECT_EQ(doState(one, "Sim1/port0/line4"), Ulvix_Val_High);
  EXPECT_EQ(doState(one, "Sim1/port0/line5"), Ulvix_Val_NoChange) << "a line not named";
  // The second pair names line1 again: it is applied after the first.
  ASSERT_EQ(
      UlvixCreateWatchdogTimerTask("Sim1", "", &two, 10.0, "Sim1/port0/line0 : 1", Ulvix_Val_High,
                                   "Sim1/port0/line1", Ulvix_Val_Low, nullptr),
      0)
      << lastErrorText();
  kept(two);
  EXPECT_EQ(doState(two, "Sim1/port0/line0"), Ulvix_Val_High);
  EXPECT_EQ(doState(two, "Sim1/port0/line1"), Ulvix_Val_Low);
  float64 timeout = 0;
  EXPECT_EQ(UlvixGetWatchdogTimeout(two, &timeout), 0);
  EXPECT_EQ(timeout, 10.0);
}

TEST_F(Watchdog, ParameterInformationFormReadsPairsUpToANullText) {
  const UlvixWatchdogLineState empty[] = {{nullptr, Ulvix_Val_High}};
  const UlvixWatchdogLineState onePair[] = {{"Sim2/port2/line9", Ulvix_Val_High}, {nullptr, 0}};
  struct {
    const UlvixWatchdogLineState* pairs;
    int32 line9;
  } cases[] = {
      {empty, Ulvix_Val_NoChange}, {nullptr, Ulvix_Val_NoChange}, {onePair, Ulvix_Val_High}};
  for (const auto& c : cases) {
    TaskHandle task = nullptr;
    ASSERT_EQ(__UlvixCreateWatchdogTimerTaskFromParmInfo("Sim2", "", &task, 1.0, "Sim2/port2/line8",
                                                         Ulvix_Val_Low, c.pairs),
              0)
        << lastErrorText();
    kept(task);
    EXPECT_EQ(doState(task, "Sim2/port2/line8"), Ulvix_Val_Low) << "the fixed pair";
    EXPECT_EQ(doState(task, "Sim2/port2/line9"), c.line9);
  }
}

TEST_F(Watchdog, TheFirstPairIsTakenEvenWithoutLines) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateWatchdogTimerTask("Sim1", "", &task, 1.0, nullptr, Ulvix_Val_High,
                                         "Sim1/port1/line0", Ulvix_Val_Low, nullptr),
            0)
      << lastErrorText();
  kept(task);
  EXPECT_EQ(doState(task, "Sim1/port1/line0"), Ulvix_Val_Low);
}

TEST_F(Watchdog, ExMakesAWatchdogWithoutLineStates) {
  TaskHandle task = watchdogEx(2.5, "sim2");
  float64 timeout = 0;
  EXPECT_EQ(UlvixGetWatchdogTimeout(task, &timeout), 0) << lastErrorText();
  EXPECT_EQ(timeout, 2.5);
  EXPECT_EQ(doState(task, "Sim2/port0"), Ulvix_Val_NoChange);
  EXPECT_FALSE(hasExpired(task));
  EXPECT_EQ(UlvixGetWatchdogTimeout(inputTask("Sim1/in0"), &timeout), 0);
  EXPECT_EQ(timeout, -1.0) << "another task's devices keep the default";
}

TEST_F(Watchdog, CreationRefusesWhatTheDeviceLacks) {
  TaskHandle task = nullptr;
  struct {
    const char* device;
    float64 timeout;
    const char* lines;
    int32 state;
    int32 code;
  } cases[] = {
      {"Sim3", 1, "", Ulvix_Val_High, -300031},
      {"Sim1", -2, "", Ulvix_Val_High, -300005},
      {"Sim1", 1, "Sim2/port0/line0", Ulvix_Val_High, -300206},
      {"Sim1", 1, "Sim1/out0", Ulvix_Val_High, -300206},
      {"Sim1", 1, "Sim1/port0/line0", 5, -300005},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        UlvixCreateWatchdogTimerTask(c.device, "", &task, c.timeout, c.lines, c.state, nullptr),
        c.code)
        << c.device << " " << c.lines;
    EXPECT_EQ(task, nullptr) << "nothing is made";
  }
}

TEST_F(Watchdog, ANullTaskHandlePointerMakesNothing) {
  const UlvixWatchdogLineState none[] = {{nullptr, 0}};
  testing_support::startJournal();
  EXPECT_EQ(UlvixCreateWatchdogTimerTask("Sim1", "wd", nullptr, 1, "", Ulvix_Val_High, nullptr),
            -200604);
  EXPECT_NE(lastErrorText().find("wd"), std::string::npos) << lastErrorText();
  EXPECT_EQ(__UlvixCreateWatchdogTimerTaskFromParmInfo("Sim1", "", nullptr, 1, "", 0, none),
            -200604);
  EXPECT_EQ(UlvixCreateWatchdogTimerTaskEx("Sim1", "", nullptr, 1), -200604);
  EXPECT_EQ(journalText().find("Create"), std::string::npos) << journalText();
  nQOSEAM100::reset();
}

TEST_F(Watchdog, ExpirationStateArgumentsAreTestedInOrder) {
  TaskHandle task = watchdogEx(1);
  const float64 volts[] = {1.0};
  const int32 types[] = {Ulvix_Val_Voltage};
  const int32 levels[] = {Ulvix_Val_High};
  struct {
    std::function<int32()> call;
    int32 code;
    const char* report;
  } cases[] = {
      {[&] { return UlvixCfgWatchdogAOExpirStates(task, nullptr, volts, types, 1); }, -200230,
       "Argument Position: 2"},
      {[&] { return UlvixCfgWatchdogAOExpirStates(task, "Sim1/out0", nullptr, types, 1); }, -200230,
       "Argument Position: 3"},
      {[&] { return UlvixCfgWatchdogAOExpirStates(task, nullptr, volts, nullptr, 1); }, -200230,
       "Argument Position: 4"},
      {[&] { return UlvixCfgWatchdogDOExpirStates(task, nullptr, nullptr, 1); }, -200230,
       "Argument Position: 3"},
      {[&] { return UlvixCfgWatchdogCOExpirStates(task, "", nullptr, 0); }, -200230,
       "Argument Position: 3"},
      // Three names for two elements: the one-element arrays are not read.
      {[&] { return UlvixCfgWatchdogAOExpirStates(task, "Sim1/out0:2", volts, types, 2); }, -200672,
       ""},
      {[&] {
         return UlvixCfgWatchdogDOExpirStates(task, "Sim1/port0/line0, Sim1/port0/line1", levels,
                                              1);
       },
       -200672, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.call(), c.code) << c.report;
    EXPECT_NE(lastErrorText().find(c.report), std::string::npos) << lastErrorText();
  }
}

TEST_F(Watchdog, ExpirationStatesReadBackPerLine) {
  TaskHandle task = watchdogEx(1);
  const float64 volts[] = {2.5, -1.25};
  const int32 types[] = {Ulvix_Val_Voltage, Ulvix_Val_NoChange};
  ASSERT_EQ(UlvixCfgWatchdogAOExpirStates(task, "Sim1/out2:3", volts, types, 2), 0)
      << lastErrorText();
  float64 state = 0;
  int32 type = 0;
  EXPECT_EQ(UlvixGetWatchdogAOExpirState(task, "Sim1/out3", &state), 0);
  EXPECT_EQ(state, -1.25);
  EXPECT_EQ(UlvixGetWatchdogAOOutputType(task, "Sim1/out3", &type), 0);
  EXPECT_EQ(type, Ulvix_Val_NoChange);
  const int32 counter[] = {Ulvix_Val_Low};
  ASSERT_EQ(UlvixCfgWatchdogCOExpirStates(task, "Sim1/ctr2", counter, 1), 0) << lastErrorText();
  EXPECT_EQ(UlvixGetWatchdogCOExpirState(task, "Sim1/ctr2", &type), 0);
  EXPECT_EQ(type, Ulvix_Val_Low);
  const int32 port[] = {Ulvix_Val_Low};
  ASSERT_EQ(UlvixCfgWatchdogDOExpirStates(task, "Sim1/port1", port, 1), 0);
  EXPECT_EQ(doState(task, "Sim1/port1/line7"), Ulvix_Val_Low) << "a port names all its lines";
  // arraySize 0 and no names: nothing to set, and no error.
  EXPECT_EQ(UlvixCfgWatchdogAOExpirStates(task, "", volts, types, 0), 0);
  EXPECT_EQ(UlvixCfgWatchdogDOExpirStates(task, "  ", port, 0), 0);
  // Refusals change nothing, also of the names before the refused one.
  const float64 outOfRange[] = {0.5, 11.0};
  EXPECT_EQ(UlvixCfgWatchdogAOExpirStates(task, "Sim1/out2:3", outOfRange, types, 2), -300005);
  EXPECT_EQ(UlvixGetWatchdogAOExpirState(task, "Sim1/out2", &state), 0);
  EXPECT_EQ(state, 2.5);
  EXPECT_EQ(UlvixCfgWatchdogDOExpirStates(task, "Sim1/out0", port, 1), -300206) << "wrong kind";
  EXPECT_EQ(UlvixCfgWatchdogDOExpirStates(inputTask("Sim1/in0"), "Sim1/port0", port, 1), -300101);
}

TEST_F(Watchdog, ExpiryDrivesTheOutputsToTheirStates) {
  TaskHandle digitalOut = newTask(), digitalIn = newTask();
  ASSERT_EQ(UlvixCreateDOChan(digitalOut, "Sim1/port2/line5", "", Ulvix_Val_ChanForAllLines), 0);
  ASSERT_EQ(UlvixCreateDIChan(digitalIn, "Sim1/port2/line5", "", Ulvix_Val_ChanForAllLines), 0);
  ASSERT_EQ(UlvixWriteDigitalScalarU32(digitalOut, 1, 10, 0, nullptr), 0) << lastErrorText();
  TaskHandle analogOut = outputTask("Sim1/out1");
  TaskHandle readback = inputTask("Sim1/in29");
  ASSERT_EQ(UlvixWriteAnalogScalarF64(analogOut, 1, 10, 0.0, nullptr), 0) << lastErrorText();

  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateWatchdogTimerTask("Sim1", "", &task, 0.01, "Sim1/port2/line5",
                                         Ulvix_Val_High, nullptr),
            0);
  kept(task);
  const float64 volts[] = {-4.5};
  const int32 types[] = {Ulvix_Val_Voltage};
  ASSERT_EQ(UlvixCfgWatchdogAOExpirStates(task, "Sim1/out1", volts, types, 1), 0);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(UlvixCfgWatchdogAOExpirStates(task, "Sim1/out1", volts, types, 1), -300012);
  ASSERT_TRUE(pumpUntil([&] { return hasExpired(task); }));

  uInt32 line = 0;
  ASSERT_EQ(UlvixReadDigitalScalarU32(digitalIn, 10, &line, nullptr), 0) << lastErrorText();
  EXPECT_EQ(line, 1u);
  float64 read = 0;
  ASSERT_EQ(UlvixReadAnalogScalarF64(readback, 10, &read, nullptr), 0) << lastErrorText();
  EXPECT_NEAR(read, -4.5, 0.001);
  EXPECT_EQ(UlvixControlWatchdogTask(task, Ulvix_Val_ResetTimer), -300100) << "expired";
  EXPECT_EQ(UlvixStopTask(task), 0);
  EXPECT_TRUE(hasExpired(task)) << "until cleared";
  EXPECT_EQ(UlvixControlWatchdogTask(task, Ulvix_Val_ClearExpiration), 0) << lastErrorText();
  EXPECT_FALSE(hasExpired(task));
}

// An expired watchdog holds the outputs that it drove: a write from another task, or a start of
// a task on them, is refused naming the watchdog and the output, which keeps its expiration state,
// also after the watchdog stops, until the expiration is cleared or the device reset. Before the
// expiry and after, the writes go through.
TEST_F(Watchdog, AnExpiredWatchdogHoldsItsOutputsUntilClearedOrReset) {
  TaskHandle watchdog = nullptr;
  ASSERT_EQ(
      UlvixCreateWatchdogTimerTask("Sim1", "guard", &watchdog, 0.01, "Sim1/port0/line0:3",
                                   Ulvix_Val_Low, "Sim1/port0/line7", Ulvix_Val_High, nullptr),
      0)
      << lastErrorText();
  kept(watchdog);
  const float64 volts[] = {-4.5};
  const int32 types[] = {Ulvix_Val_Voltage};
  ASSERT_EQ(UlvixCfgWatchdogAOExpirStates(watchdog, "Sim1/out2", volts, types, 1), 0);
  TaskHandle port = newTask(), lines = newTask();
  ASSERT_EQ(UlvixCreateDOChan(port, "Sim1/port0", "", Ulvix_Val_ChanForAllLines), 0);
  ASSERT_EQ(UlvixCreateDIChan(lines, "Sim1/port0", "", Ulvix_Val_ChanForAllLines), 0);
  TaskHandle analog = outputTask("Sim1/out2"), readback = inputTask("Sim1/in30");
  const struct {
    const char* output;
    TaskHandle writer;
    std::function<int32(float64)> write;
    std::function<float64()> read;
    float64 written, held;
  } outputs[] = {
      {"Sim1/port0/line0", port,
       [&](float64 value) {
         return UlvixWriteDigitalU8(port, 1, 0, 10, 0, std::array<uInt8, 1>{uInt8(value)}.data(),
                                    nullptr, nullptr);
       },
       [&] {
         uInt32 value = 0;
         EXPECT_EQ(UlvixReadDigitalScalarU32(lines, 10, &value, nullptr), 0) << lastErrorText();
         return static_cast<float64>(value);
       },
       0x0F, 0x80},
      {"Sim1/out2", analog,
       [&](float64 value) { return UlvixWriteAnalogScalarF64(analog, 0, 10, value, nullptr); },
       [&] {
         float64 value = 0;
         EXPECT_EQ(UlvixReadAnalogScalarF64(readback, 10, &value, nullptr), 0) << lastErrorText();
         return std::round(value * 1000) / 1000;
       },
       1.5, -4.5},
  };
  const std::pair<const char*, std::function<int32()>> releases[] = {
      {"a clear", [&] { return UlvixControlWatchdogTask(watchdog, Ulvix_Val_ClearExpiration); }},
      {"a device reset", [] { return UlvixResetDevice("Sim1"); }},
  };
  for (const auto& [how, release] : releases) {
    SCOPED_TRACE(how);
    for (const auto& o : outputs) {
      EXPECT_EQ(o.write(o.written), 0) << o.output << ": " << lastErrorText();
      EXPECT_EQ(o.read(), o.written) << o.output;
    }
    ASSERT_EQ(UlvixStartTask(watchdog), 0) << lastErrorText();
    ASSERT_TRUE(pumpUntil([&] { return hasExpired(watchdog); }));
    EXPECT_EQ(UlvixStopTask(watchdog), 0);
    for (const auto& o : outputs) {
      SCOPED_TRACE(o.output);
      EXPECT_EQ(o.read(), o.held);
      EXPECT_EQ(o.write(o.written), -300103);
      std::string report = lastErrorText();
      EXPECT_NE(report.find("Watchdog Task: guard\n"), std::string::npos) << report;
      EXPECT_NE(report.find(std::string("Channel Name: ") + o.output + "\n"), std::string::npos)
          << report;
      EXPECT_EQ(UlvixStartTask(o.writer), -300103);
      EXPECT_EQ(o.read(), o.held) << "the output keeps its expiration state";
    }
    EXPECT_TRUE(hasExpired(watchdog));
    ASSERT_EQ(release(), 0) << lastErrorText();
    EXPECT_FALSE(hasExpired(watchdog));
    for (const auto& o : outputs) {
      EXPECT_EQ(o.write(o.written), 0) << o.output << ": " << lastErrorText();
      EXPECT_EQ(o.read(), o.written) << o.output;
    }
  }
}

// A hardware trigger that would make the watchdog expire is kept, but not waited for.
TEST_F(Watchdog, AnExpirationTriggerIsKeptButRefusedAtStart) {
  TaskHandle task = watchdogEx(1000);
  ASSERT_EQ(UlvixSetWatchdogExpirTrigType(task, Ulvix_Val_Trigger_DigitalEdge), 0);
  EXPECT_EQ(UlvixStartTask(task), -300006);
  ASSERT_EQ(UlvixSetWatchdogExpirTrigType(task, Ulvix_Val_Trigger_Off), 0);
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
}

// An expiration drives no counter: a counter's state other than no change is kept but refused,
// also when it is given after a run, and the digital and analog states beside it are not.
TEST_F(Watchdog, ACounterExpirationStateIsKeptButRefusedAtStart) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateWatchdogTimerTask("Sim1", "", &task, 1000, "Sim1/port0/line0",
                                         Ulvix_Val_High, nullptr),
            0);
  kept(task);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  ASSERT_EQ(UlvixStopTask(task), 0);
  const int32 high[] = {Ulvix_Val_High}, unchanged[] = {Ulvix_Val_NoChange};
  ASSERT_EQ(UlvixCfgWatchdogCOExpirStates(task, "Sim1/ctr3", high, 1), 0) << lastErrorText();
  EXPECT_EQ(UlvixStartTask(task), -300006);
  EXPECT_NE(lastErrorText().find("Property: WatchdogCOExpirState\n"), std::string::npos)
      << lastErrorText();
  ASSERT_EQ(UlvixCfgWatchdogCOExpirStates(task, "Sim1/ctr3", unchanged, 1), 0);
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
}

TEST_F(Watchdog, AResetOfItsDeviceStopsAWatchdog) {
  TaskHandle task = watchdogEx(1000, "Sim2");
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  ASSERT_EQ(UlvixResetDevice("Sim2"), 0) << lastErrorText();
  bool32 done = 0;
  EXPECT_EQ(UlvixIsTaskDone(task, &done), 0);
  EXPECT_TRUE(done);
}

TEST_F(Watchdog, AResetBeforeTheTimeoutKeepsItFromExpiring) {
  TaskHandle task = watchdogEx(1000);
  EXPECT_EQ(UlvixControlWatchdogTask(task, Ulvix_Val_ResetTimer), -300013) << "not running";
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(UlvixControlWatchdogTask(task, Ulvix_Val_ResetTimer), 0) << lastErrorText();
  EXPECT_FALSE(hasExpired(task));
  EXPECT_EQ(UlvixControlWatchdogTask(task, 12345), -300004);
  EXPECT_EQ(UlvixControlWatchdogTask(inputTask("Sim1/in0"), Ulvix_Val_ResetTimer), -300101);
  EXPECT_EQ(UlvixControlWatchdogTask(nullptr, Ulvix_Val_ResetTimer), -300000);
}

// The text form keeps the expiration states of digital and counter lines by their names; a
// watchdog task itself has no text form, since it would come back without its device.
TEST_F(Watchdog, LineStatesSurviveTheTextFormAndAWatchdogIsRefused) {
  TaskHandle digital = newTask();
  ASSERT_EQ(UlvixCreateDOChan(digital, "Sim1/port2/line0:1", "", Ulvix_Val_ChanPerLine), 0);
  ASSERT_EQ(UlvixSetWatchdogDOExpirState(digital, "Sim1/port2/line1", Ulvix_Val_High), 0)
      << lastErrorText();
  std::string text(4096, '\0');
  ASSERT_EQ(UlvixInternalSaveTaskToString(digital, nullptr, 0, text.data(), text.size()), 0)
      << lastErrorText();
  TaskHandle loaded = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(text.c_str(), 0, "", &loaded), 0)
      << lastErrorText() << text.c_str();
  kept(loaded);
  EXPECT_EQ(doState(loaded, "Sim1/port2/line1"), Ulvix_Val_High);
  EXPECT_EQ(doState(loaded, "Sim1/port2/line0"), Ulvix_Val_NoChange);

  TaskHandle watchdog = watchdogEx(1);
  EXPECT_EQ(UlvixInternalSaveTaskToString(watchdog, nullptr, 0, text.data(), text.size()), -300102);
}

// An abort from a thread other than the registering one is the watchdog's to make. Callbacks
// already queued on the registering thread are dropped, and the fence that ends the suppression
// reaches that thread's window: a new start from there delivers callbacks again.
TEST_F(Watchdog, AnAbortFromAnotherThreadFencesOnTheRegisteringThread) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixCfgSampClkTiming(task, "", 20000, Ulvix_Val_RisingEdge,
                                  Ulvix_Val_ContinuousSamples, 10000),
            0);
  std::atomic<int> calls{0};
  auto count = [](TaskHandle, int32, uInt32, void* data) -> int32 {
    ++*static_cast<std::atomic<int>*>(data);
    return 0;
  };
  ASSERT_EQ(UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 20,
                                            Ulvix_Val_SynchronousEventCallbacks, count, &calls),
            0);
  ASSERT_EQ(UlvixStartTask(task), 0);
  ASSERT_TRUE(pumpUntil([&] { return calls >= 2; }));
  MSG queued;
  ASSERT_TRUE(pumpUntil([&] { return PeekMessageA(&queued, nullptr, 0, 0, PM_NOREMOVE) != 0; }));

  int32 refused = 0, aborted = 1;
  std::thread([&] {
    refused = UlvixTaskControl(task, Ulvix_Val_Task_Abort);
    aborted = UlvixControlWatchdogTask(task, Ulvix_Val_Task_Abort);
  }).join();
  EXPECT_EQ(refused, -200979);
  ASSERT_EQ(aborted, 0);
  bool32 done = 0;
  EXPECT_EQ(UlvixIsTaskDone(task, &done), 0);
  EXPECT_TRUE(done);
  int before = calls;
  pumpPending();
  EXPECT_EQ(calls.load(), before) << "callbacks queued before the abort are dropped";

  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_TRUE(pumpUntil([&] { return calls > before; })) << "the suppression has ended";
  EXPECT_EQ(UlvixStopTask(task), 0);
}

}  // namespace

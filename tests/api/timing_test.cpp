// The typed timing functions, read back through the timing attributes they set, on a task of
// two devices, whose timing attributes have one value only when every device took them.
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// Adds channels of Sim1 and Sim2 to one task. addTwoDevices stands apart from twoDeviceTask so
// that a test can configure the task first and let the devices join afterwards.
class Timing : public testing_support::Tasks {
 protected:
  TaskHandle twoDeviceTask() { return addTwoDevices(newTask()); }
  TaskHandle addTwoDevices(TaskHandle task) {
    // Three channels in all: line0:1 with one channel per line gives two on Sim1, and Sim2 adds
    // one.
    for (const char* lines : {"Sim1/port0/line0:1", "Sim2/port0/line0"})
      EXPECT_EQ(UlvixCreateDIChan(task, lines, "", Ulvix_Val_ChanPerLine), 0) << lastErrorText();
    return task;
  }
};

// T follows from the getter's last parameter. ASSERT needs a function returning void, so a failed
// read is reported by EXPECT and the value-initialised T goes back to the caller's comparison.
template <class T>
T value(int32(ULVIX_CALL* get)(TaskHandle, T*), TaskHandle task) {
  T read{};
  EXPECT_EQ(get(task, &read), 0) << lastErrorText();
  return read;
}
// Reads a text attribute into 96 characters, terminator included; a longer list of channels or
// terminals needs a larger buffer here. The buffer starts as "?", not empty, so an untouched one
// is not taken for an empty text.
std::string text(int32(ULVIX_CALL* get)(TaskHandle, char[], uInt32), TaskHandle task) {
  char read[96] = "?";
  EXPECT_EQ(get(task, read, sizeof read), 0) << lastErrorText();
  return read;
}

// One timing function: configure calls it and returns its code, and readBack checks the attributes
// it should have set. Both are plain pointers, so the lambdas below cannot capture and repeat
// their literal values.
struct tForm {
  const char* name;
  int32 (*configure)(TaskHandle);
  void (*readBack)(TaskHandle);
};

// More than 4294967296, so a sample count cut to 32 bits anywhere on the way would read back as
// 705032704.
constexpr uInt64 beyond32Bits = 5'000'000'000;

const tForm forms[] = {
    {"sample clock",
     [](TaskHandle t) {
       // The blanks around the terminal are part of the test: the attribute must read back without
       // them.
       return UlvixCfgSampClkTiming(t, " /Sim1/term0 ", 2500, Ulvix_Val_FallingEdge,
                                    Ulvix_Val_ContinuousSamples, beyond32Bits);
     },
     [](TaskHandle t) {
       EXPECT_EQ(text(UlvixGetSampClkSrc, t), "/Sim1/term0");
       EXPECT_EQ(value(UlvixGetSampClkRate, t), 2500.0);
       EXPECT_EQ(value(UlvixGetSampClkActiveEdge, t), Ulvix_Val_FallingEdge);
       EXPECT_EQ(value(UlvixGetSampQuantSampMode, t), Ulvix_Val_ContinuousSamples);
       EXPECT_EQ(value(UlvixGetSampQuantSampPerChan, t), beyond32Bits);
     }},
    {"change detection",
     [](TaskHandle t) {
       // The rising and falling lists name different devices, so an exchange of the two would
       // show.
       return UlvixCfgChangeDetectionTiming(t, "Sim1/port0/line0:1", " Sim2/port0/line0 ",
                                            Ulvix_Val_FiniteSamples, 20);
     },
     [](TaskHandle t) {
       // The range line0:1 reads back as its two single lines, separated by a comma and a blank.
       EXPECT_EQ(text(UlvixGetChangeDetectDIRisingEdgePhysicalChans, t),
                 "Sim1/port0/line0, Sim1/port0/line1");
       EXPECT_EQ(text(UlvixGetChangeDetectDIFallingEdgePhysicalChans, t), "Sim2/port0/line0");
       EXPECT_EQ(value(UlvixGetSampQuantSampPerChan, t), 20u);
     }},
    {"burst with an imported clock",
     [](TaskHandle t) {
       // The pause level and the ready level are given different values, so that swapping them is
       // noticed on reading back.
       return UlvixCfgBurstHandshakingTimingImportClock(t, Ulvix_Val_FiniteSamples, 30, 4000,
                                                        "/Sim1/term2", Ulvix_Val_FallingEdge,
                                                        Ulvix_Val_High, Ulvix_Val_Low);
     },
     [](TaskHandle t) {
       EXPECT_EQ(text(UlvixGetSampClkSrc, t), "/Sim1/term2");
       EXPECT_EQ(value(UlvixGetSampClkRate, t), 4000.0);
       EXPECT_EQ(value(UlvixGetDigLvlPauseTrigWhen, t), Ulvix_Val_High);
       EXPECT_EQ(value(UlvixGetInterlockedHshkTrigAssertedLvl, t), Ulvix_Val_Low);
     }},
    {"burst with an exported clock",
     [](TaskHandle t) {
       // This form has an exported polarity where the import form has a clock edge. The pause and
       // ready levels are the reverse of those above, so a fixed default cannot satisfy both
       // forms.
       return UlvixCfgBurstHandshakingTimingExportClock(t, Ulvix_Val_FiniteSamples, 30, 4000,
                                                        "/Sim1/term3:4", Ulvix_Val_Low,
                                                        Ulvix_Val_Low, Ulvix_Val_High);
     },
     [](TaskHandle t) {
       EXPECT_EQ(text(UlvixGetExportedSampClkOutputTerm, t), "/Sim1/term3, /Sim1/term4");
       EXPECT_EQ(value(UlvixGetExportedHshkEventInterlockedAssertedLvl, t), Ulvix_Val_Low);
       EXPECT_EQ(value(UlvixGetDigLvlPauseTrigWhen, t), Ulvix_Val_Low);
       EXPECT_EQ(value(UlvixGetInterlockedHshkTrigAssertedLvl, t), Ulvix_Val_High);
     }},
};

TEST_F(Timing, EachFormReadsBackItsArgumentsOnEveryDevice) {
  for (const tForm& form : forms) {
    SCOPED_TRACE(form.name);
    // A new task for each form, so that nothing set by the form before can satisfy this one's
    // checks.
    TaskHandle task = twoDeviceTask();
    ASSERT_EQ(form.configure(task), 0) << lastErrorText();
    form.readBack(task);
  }
}

// A burst's levels are judged as their Sets judge them: a level that is none refuses the whole
// configuration, which leaves the task's timing as it was.
TEST_F(Timing, ABurstRefusesALevelThatIsNone) {
  // Exactly one field of each row is 7, the value that is no level; the others are valid, so the
  // property named in the error has only one possible cause.
  struct {
    const char* what;
    int32 pauseWhen, readyLevel, polarity;
    const char* property;
  } cases[] = {
      {"pause level", 7, Ulvix_Val_Low, Ulvix_Val_High, "Property: DigLvlPauseTrigWhen\n"},
      {"ready level", Ulvix_Val_High, 7, Ulvix_Val_High,
       "Property: InterlockedHshkTrigAssertedLvl\n"},
      {"exported polarity", Ulvix_Val_High, Ulvix_Val_Low, 7,
       "Property: ExportedHshkEventInterlockedAssertedLvl\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TaskHandle task = twoDeviceTask();
    // Only the export form takes a polarity, so the row with a bad polarity goes through it and
    // the other two through the import form, where the row's polarity is not used.
    int32 code = c.polarity == 7 ? UlvixCfgBurstHandshakingTimingExportClock(
                                       task, Ulvix_Val_FiniteSamples, 30, 4000, "/Sim1/PFI3",
                                       c.polarity, c.pauseWhen, c.readyLevel)
                                 : UlvixCfgBurstHandshakingTimingImportClock(
                                       task, Ulvix_Val_FiniteSamples, 30, 4000, "/Sim1/PFI2",
                                       Ulvix_Val_RisingEdge, c.pauseWhen, c.readyLevel);
    EXPECT_EQ(code, -300005);
    // The newline at the end of the property text makes the whole name match, not merely the
    // beginning of a longer one.
    EXPECT_NE(lastErrorText().find(c.property), std::string::npos) << lastErrorText();
    EXPECT_NE(value(UlvixGetSampTimingType, task), Ulvix_Val_Timing_BurstHandshake);
    EXPECT_EQ(value(UlvixGetDigLvlPauseTrigWhen, task), Ulvix_Val_High) << "as a fresh task's";
  }
}

// Channels of a device that the task did not have join its timing and triggers.
TEST_F(Timing, ADeviceThatJoinsLaterTakesTheTasksSettings) {
  TaskHandle task = newTask();
  // The clock and the start trigger are configured while the task has no channel and so no device.
  // The settings have to be kept by the task and handed to both devices when their channels are
  // added.
  ASSERT_EQ(
      UlvixCfgSampClkTiming(task, "", 1234, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100), 0);
  ASSERT_EQ(UlvixCfgDigEdgeStartTrig(task, "/Sim1/term0", Ulvix_Val_FallingEdge), 0);
  addTwoDevices(task);
  EXPECT_EQ(value(UlvixGetSampClkRate, task), 1234.0);
  EXPECT_EQ(value(UlvixGetStartTrigType, task), Ulvix_Val_Trigger_DigitalEdge);
  EXPECT_EQ(value(UlvixGetDigEdgeStartTrigEdge, task), Ulvix_Val_FallingEdge);
  EXPECT_EQ(text(UlvixGetDigEdgeStartTrigSrc, task), "/Sim1/term0");
}

}  // namespace

// Error texts and the thread's last error, through the shared library.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ulvix.h"

namespace {

// Checks the fixed text of status codes and the longer report that the library keeps as a thread's
// last error. Two helpers fetch these through the C interface, and the tests compare them: a
// report has to begin with the fixed text of its code. The large table runs each mistake on a new
// task and reads the report straight afterwards on the same thread. Tests of the state without an
// error run on a new thread, since an error recorded earlier would otherwise still be there.
const std::string unknownCodeText =
    "Explanation could not be found for the requested status code.\n\n"
    "Verify that the requested status code is correct.\n";

std::string errorString(int32 code) {
  // A NULL buffer turns the call into a size query, whose result counts the terminator.
  int32 size = UlvixGetErrorString(code, nullptr, 0);
  // If the query returns an error, the string still holds one NUL, so the search for the
  // terminator below finds something and resize gets a valid length.
  std::string text(size > 0 ? size : 1, '\0');
  EXPECT_EQ(UlvixGetErrorString(code, text.data(), size), 0);
  text.resize(text.find('\0'));
  return text;
}

std::string extendedErrorInfo(int32* result = nullptr) {
  // The preset word shows whether the call wrote anything: on failure the caller gets "untouched"
  // back. A report longer than 2047 characters would arrive cut short, with a warning as its code.
  char text[2048] = "untouched";
  int32 code = UlvixGetExtendedErrorInfo(text, sizeof text);
  if (result) *result = code;
  return text;
}

// Runs a body on a thread of its own, so that it starts without a last error.
template <class Body>
void onNewThread(Body body) {
  // The join finishes within this statement, so a body may capture the caller's locals by
  // reference. An ASSERT that fails inside the body leaves just the body, not the test around it.
  std::thread(body).join();
}

TEST(ErrorString, UnknownCodeGetsTheFallbackText) {
  // The first line has 61 characters and two line breaks, the second 49 and one, which makes 113;
  // the terminator brings it to 114.
  EXPECT_EQ(UlvixGetErrorString(-123456, nullptr, 0), 114);
  EXPECT_EQ(errorString(-123456), unknownCodeText);
}

TEST(ErrorString, KnownCodesHaveTextsOfTheirOwn) {
  for (int32 code :
       {-200604, -200228, 200026, -50352, -300000, -200708, -224506, -50256, -200071}) {
    std::string text = errorString(code);
    EXPECT_NE(text, unknownCodeText) << code;
    EXPECT_GT(text.size(), 20u) << code;
  }
  // Code 0 is checked apart from the others because its text has 19 characters and would fail
  // their test for more than 20.
  EXPECT_EQ(errorString(0), "No error occurred.\n");
}

// A sentence: a capital first, a full stop last, and words between.
bool isSentence(const std::string& text) {
  // The length test comes first because front and back must not be called on an empty string. The
  // cast is needed as isupper is undefined for negative char values.
  return text.size() > 12 && std::isupper(static_cast<unsigned char>(text.front())) &&
         text.back() == '.' && text.find(' ') != std::string::npos;
}

// Every code that the framework and its simulator raise has a text of its own in two parts, one
// line each: what went wrong, and what to do about it.
TEST(ErrorString, EveryCodeOfTheFrameworkSaysWhatWentWrongAndWhatToDo) {
  // The included list supplies the initializers, so its entries must match this member order. The
  // reference test below reads the same list, so a new entry is checked in both places.
  struct tCode {
    int32 code;
    const char* name;
  } const codes[] = {
#include "framework_codes.inc"
  };
  // A list that came out short would let the loop pass with little checked.
  ASSERT_GT(std::size(codes), 50u) << "the header was read";
  for (const tCode& each : codes) {
    std::string text = errorString(each.code);
    size_t split = text.find('\n');
    // Without a line break the substr calls below would not yield two parts, so the test stops
    // here, at the first code whose text lacks one.
    ASSERT_NE(split, std::string::npos) << each.name << ": " << text;
    std::string what = text.substr(0, split), todo = text.substr(split + 1);
    EXPECT_TRUE(isSentence(what)) << each.name << ": " << what;
    EXPECT_TRUE(isSentence(todo)) << each.name << ": " << todo;
    // As the second part must also end in a full stop, a trailing line break fails too. These
    // texts differ in that from the fallback text, which ends with one.
    EXPECT_EQ(todo.find('\n'), std::string::npos) << each.name << ": " << todo;
  }
  // The table below expects this code for a start trigger, a clock source, a reference trigger and
  // a clock delay, so its fixed text has to suit them all.
  EXPECT_EQ(errorString(-300006).find("sample clock"), std::string::npos)
      << "what to use instead of a setting is the report's, for that setting";
}

// A task with one input, Sim1/in0, and a finite acquisition of 10 samples at 10 kHz.
int32 finiteInput(TaskHandle task) {
  // Returns the first code that is not 0. The cases below ignore it and check the code of a later
  // call instead. At 10 kHz the 10 samples take about 1 ms, so waiting for the end costs little.
  int32 made = UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                        Ulvix_Val_Volts, nullptr);
  return made ? made
              : UlvixCfgSampClkTiming(task, "", 10000, Ulvix_Val_RisingEdge,
                                      Ulvix_Val_FiniteSamples, 10);
}

// Both refused digital names, port3 and port0/line8, get this same list. It covers ports and lines
// of both devices, although each call names just Sim1.
const std::string digitalChannels =
    "Channels Of That Kind: Sim1/port0, Sim1/port0/line0:7, Sim1/port1, Sim1/port1/line0:7, "
    "Sim1/port2, Sim1/port2/line0:31, Sim2/port0, Sim2/port0/line0:7, Sim2/port1, "
    "Sim2/port1/line0:7, Sim2/port2, Sim2/port2/line0:31\n";

// What the report of a refused setting shows: the attribute by its name, the value with the
// constant it stands for, and what the devices accept, or what to use instead; of a refused
// operation, what was refused and why.
TEST(ErrorReport, NamesTheSettingTheValueAndWhatIsAccepted) {
  // Scaled values are 0.1 times the volts, so a scaled 500 stands for 500 / 0.1 = 5000 V. The
  // scale is created before the loop because several cases refer to it by name.
  ASSERT_EQ(UlvixCreateLinScale("tenthOfAVolt", 0.1, 0, Ulvix_Val_Volts, "dV"), 0);
  struct {
    const char* what;
    // A lambda without captures converts to this plain function pointer. It prepares the task,
    // makes the mistake and returns the code to check; results of the preparing calls are mostly
    // ignored, so a failure there shows up as a wrong final code or report.
    int32 (*mistake)(TaskHandle task);
    int32 code;
    // Pieces that the report must contain, in any order. A closing line break pins the end of a
    // value: "Value Given: 5\n" does not match 50. Pieces without it match longer lines too.
    std::vector<std::string> lines;
    // Pieces that must not occur in the report; most cases leave this empty.
    std::vector<std::string> absent = {};
  } const cases[] = {
      {"a range beyond the device's",
       [](TaskHandle task) {
         // Both ends lie beyond the limits of -10 and 10, and the report is expected to name the
         // lower one.
         return UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -20, 20,
                                         Ulvix_Val_Volts, nullptr);
       },
       -300005,
       {"Property: AIMin\n", "Value Given: -20\n", "Minimum Accepted: -10\n",
        "Maximum Accepted: 10\n", "Channel Name: Sim1/in0\n"}},
      {"a reversed range",
       [](TaskHandle task) {
         // Each end is acceptable by itself, so this gets the code for the order of the two and
         // not the one for a value out of range.
         return UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, 5, -5,
                                         Ulvix_Val_Volts, nullptr);
       },
       -300202,
       {"Property: AIMin\n", "Value Given: 5\n", "Maximum Given: -5\n"}},
      {"a custom scale beyond the device's volts",
       [](TaskHandle task) {
         // The lower end maps to -0.5 / 0.1 = -5 V, which the device accepts, so the report has to
         // be about AIMax.
         return UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -0.5, 500,
                                         Ulvix_Val_FromCustomScale, "tenthOfAVolt");
       },
       -300005,
       {"Property: AIMax\n", "Value Given: 500\n", "Maps To Volts: 5000\n",
        "Maximum Accepted: 10\n", "Channel Name: Sim1/in0\n"}},
      {"a range end set beyond the device's volts through a custom scale",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -0.5, 0.5,
                                  Ulvix_Val_FromCustomScale, "tenthOfAVolt");
         // The channel starts with a valid range of -5 to 5 V, and the new end maps to -2 / 0.1 =
         // -20 V. The report names Sim1/in0 although the call passes an empty channel name.
         return UlvixSetAIMin(task, "", -2);
       },
       -300005,
       {"Property: AIMin\n", "Value Given: -2\n", "Maps To Volts: -20\n", "Minimum Accepted: -10\n",
        "Channel Name: Sim1/in0\n"}},
      {"units that a voltage channel does not have",
       [](TaskHandle task) {
         return UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                         Ulvix_Val_DegreesCelsius, nullptr);
       },
       -300005,
       {"Property: AIVoltageUnits\n", "Value Given: 20101 (Ulvix_Val_DegreesCelsius)\n"}},
      {"current units for a voltage input",
       [](TaskHandle task) {
         return UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                         Ulvix_Val_Amps, nullptr);
       },
       -300005,
       {"Property: AIVoltageUnits\n", "Value Given: 20100 (Ulvix_Val_Amps)\n",
        "Accepted Values: 20000 (Ulvix_Val_Volts), 20001 (Ulvix_Val_FromCustomScale)\n"}},
      {"hertz for a voltage output",
       [](TaskHandle task) {
         return UlvixCreateAOVoltageChan(task, "Sim1/out0", "", -5, 5, Ulvix_Val_Hertz, nullptr);
       },
       -300005,
       {"Property: AOVoltageUnits\n", "Value Given: 20300 (Ulvix_Val_Hertz)\n",
        "Accepted Values: 20000 (Ulvix_Val_Volts), 20001 (Ulvix_Val_FromCustomScale)\n"}},
      {"a finite acquisition of no samples",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         return UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                                      0);
       },
       -300005,
       {"Property: SampQuantSampPerChan\n", "Value Given: 0\n", "Minimum Accepted: 1\n"},
       {"Maximum Accepted"}},  // any count above is taken
      {"an input buffer of no samples for a clocked acquisition",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                               10);
         // The size must be refused even though the clock was configured with a count of 10. The
         // upper limit in the report is the largest value of a 32-bit unsigned integer.
         return UlvixCfgInputBuffer(task, 0);
       },
       -300005,
       {"Property: BufInputBufSize\n", "Value Given: 0\n", "Minimum Accepted: 1\n",
        "Maximum Accepted: 4294967295\n"}},
      {"a terminal of another device",
       [](TaskHandle task) {
         UlvixCreateCIPulseChanTicks(task, "Sim2/ctr0", "", "", 2, 1e9);
         // The counter is on Sim2, so the accepted terminals must be those of Sim2. The absent
         // piece makes sure that Sim1's terminals are not offered as well.
         return UlvixSetCICtrTimebaseSrc(task, "", "/Sim1/100MHzTimebase");
       },
       -300140,
       {"Property: CICtrTimebaseSrc\n", "Value Given: /Sim1/100MHzTimebase\n",
        "Device Name: Sim2\n",
        "Accepted Values: /Sim2/20MHzTimebase, /Sim2/100MHzTimebase, /Sim2/term0:15, "
        "/Sim2/Ctr0InternalOutput"},
       {"/Sim1/term0"}},
      {"an output line that another task reserved",
       [](TaskHandle task) {
         TaskHandle holder = nullptr;
         UlvixCreateTask("lineHolder", &holder);
         UlvixCreateAOVoltageChan(holder, "Sim1/out3", "", -5, 5, Ulvix_Val_Volts, nullptr);
         // The line must be held before the second task starts, as the expected conflict comes
         // from that start. The holder has a name so that the report can give it.
         UlvixTaskControl(holder, Ulvix_Val_Task_Reserve);
         UlvixCreateAOVoltageChan(task, "Sim1/out3", "", -5, 5, Ulvix_Val_Volts, nullptr);
         // The code is kept and the holder cleared afterwards, since clearing it first would end
         // the conflict. The loop reads the report later still, so a successful clear must leave
         // the last error alone.
         int32 code = UlvixStartTask(task);
         UlvixClearTask(holder);
         return code;
       },
       -300022,
       {"Channel Name: Sim1/out3\n", "Reserved By Task: lineHolder\n"}},
      {"a wait for the reference trigger's time",
       [](TaskHandle task) {
         finiteInput(task);
         UlvixStartTask(task);
         UlvixAbsoluteTime time{};
         // finiteInput configures no reference trigger, so there is no time to wait for, and the
         // call has to say so with an error of its own.
         return UlvixWaitForValidTimestamp(task, Ulvix_Val_Timestamp_ReferenceTrigger, 1, &time);
       },
       -300203,
       {"Value Given: 12490 (Ulvix_Val_Timestamp_ReferenceTrigger)\n"}},
      {"a wait for the arm start trigger's time",
       [](TaskHandle task) {
         finiteInput(task);
         UlvixStartTask(task);
         UlvixAbsoluteTime time{};
         return UlvixWaitForValidTimestamp(task, Ulvix_Val_Timestamp_ArmStartTrigger, 1, &time);
       },
       -300203,
       {"Value Given: 14641 (Ulvix_Val_Timestamp_ArmStartTrigger)\n"}},
      {"a terminal configuration that is none",
       [](TaskHandle task) {
         return UlvixCreateAIVoltageChan(task, "Sim1/in0", "", 7, -5, 5, Ulvix_Val_Volts, nullptr);
       },
       -300005,
       {"Property: AITermCfg\n", "Value Given: 7\n",
        "Accepted Values: 10083 (Ulvix_Val_RSE), 10078 (Ulvix_Val_NRSE), 10106 (Ulvix_Val_Diff), "
        "12529 (Ulvix_Val_PseudoDiff)\n"}},
      {"an edge that is none",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         return UlvixCfgSampClkTiming(task, "", 1000, 5, Ulvix_Val_FiniteSamples, 10);
       },
       -300005,
       {"Property: SampClkActiveEdge\n",
        "Accepted Values: 20006 (Ulvix_Val_RisingEdge), 20007 (Ulvix_Val_FallingEdge)\n"}},
      {"a transfer mechanism that is none",
       [](TaskHandle task) {
         UlvixCreateDIChan(task, "Sim1/port0/line0", "", Ulvix_Val_ChanForAllLines);
         return UlvixSetDIDataXferMech(task, "", 12345);
       },
       -300005,
       {"Property: DIDataXferMech\n", "Value Given: 12345\n",
        "Accepted Values: 20315 (Ulvix_Val_Transfer_DirectMemory), 20982 "
        "(Ulvix_Val_Transfer_Interrupts), 20983 (Ulvix_Val_Transfer_ProgrammedIO)\n"}},
      {"an input's request condition for an output",
       [](TaskHandle task) {
         UlvixCreateAOVoltageChan(task, "Sim1/out0", "", -5, 5, Ulvix_Val_Volts, nullptr);
         // The constant is a valid request condition, but for inputs; an output has just the one
         // that the report lists.
         return UlvixSetAODataXferReqCond(task, "", Ulvix_Val_Transfer_WhileNotEmpty);
       },
       -300005,
       {"Property: AODataXferReqCond\n", "Value Given: 20316 (Ulvix_Val_Transfer_WhileNotEmpty)\n",
        "Accepted Values: 20984 (Ulvix_Val_Transfer_WhileNotFull)\n"}},
      {"pulses that no counter can generate",
       [](TaskHandle task) {
         UlvixCreateCOPulseChanFreq(task, "Sim1/ctr1", "", Ulvix_Val_Hertz, Ulvix_Val_LevelLow, 0,
                                    100, 0.5);
         // The channel is created with a valid 100 Hz and the write asks for 1e12, above the limit
         // of 1e7. The report has to print the value in full digits, not with an exponent.
         return UlvixWriteCtrFreqScalar(task, 0, 10, 1e12, 0.5, nullptr);
       },
       -300005,
       {"Property: COPulseFreq\n", "Value Given: 1000000000000\n", "Minimum Accepted: 0.001\n",
        "Maximum Accepted: 10000000\n"}},
      {"frequency pairs written to pulses given by time",
       [](TaskHandle task) {
         UlvixCreateCOPulseChanTime(task, "Sim1/ctr1", "", Ulvix_Val_Seconds, Ulvix_Val_LevelLow, 0,
                                    0.001, 0.001);
         // The write must match the form in which the channel was created: this one has high and
         // low times, so the report points to the two calls that write those.
         return UlvixWriteCtrFreqScalar(task, 0, 10, 100, 0.5, nullptr);
       },
       -300026,
       {"Use Instead: high and low times, with UlvixWriteCtrTime or UlvixWriteCtrTimeScalar\n"}},
      {"a frequency measurement read as pairs",
       [](TaskHandle task) {
         UlvixCreateCIFreqChan(task, "Sim1/ctr0", "", 1, 1e6, Ulvix_Val_Hertz, Ulvix_Val_RisingEdge,
                               Ulvix_Val_OneCounter, 0.001, 4, nullptr);
         float64 frequency = 0, duty = 0;
         // A frequency channel yields single values, while this call asks for frequency and duty
         // cycle together.
         return UlvixReadCtrFreqScalar(task, 10, &frequency, &duty, nullptr);
       },
       -300026,
       {"Use Instead: 64-bit floating-point values, with UlvixReadCounterF64 or "
        "UlvixReadCounterScalarF64\n"}},
      {"a start with a digital edge",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         UlvixCfgDigEdgeStartTrig(task, "/Sim1/term3", Ulvix_Val_RisingEdge);
         // The expected code is the start's: the trigger call before it describes the trigger, and
         // the simulated device refuses it when the task is to run.
         return UlvixStartTask(task);
       },
       -300006,
       {"Property: StartTrigType\n", "Value Given: 10150 (Ulvix_Val_Trigger_DigitalEdge)\n",
        "Use Instead: no start trigger (UlvixDisableStartTrig), or a start at a time "
        "(UlvixCfgTimeStartTrig)\n"}},
      {"a start from another clock",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         UlvixCfgSampClkTiming(task, "/Sim1/term3", 1000, Ulvix_Val_RisingEdge,
                               Ulvix_Val_FiniteSamples, 10);
         // As with the trigger above, the foreign clock source is checked by way of the start, and
         // the report names the onboard clock as the way out.
         return UlvixStartTask(task);
       },
       -300006,
       {"Property: SampClkSrc\n", "Value Given: /Sim1/term3\n",
        "Use Instead: the onboard sample clock: an empty source, or OnboardClock\n"}},
      {"a start with a reference trigger",
       [](TaskHandle task) {
         finiteInput(task);
         UlvixCfgAnlgEdgeRefTrig(task, "Sim1/in0", Ulvix_Val_Slope_Rising, 0.5, 200);
         return UlvixStartTask(task);
       },
       -300006,
       {"Property: RefTrigType\n", "Value Given: 20400 (Ulvix_Val_Trigger_AnalogEdge)\n",
        "Use Instead: no reference trigger (UlvixDisableRefTrig); for the samples before an "
        "event, read a continuous acquisition as it runs"}},
      {"a reference trigger sent from software",
       [](TaskHandle task) {
         finiteInput(task);
         UlvixStartTask(task);
         return UlvixSendSoftwareTrigger(task, Ulvix_Val_ReferenceTrigger);
       },
       -300062,
       {"Value Given: 12488 (Ulvix_Val_ReferenceTrigger)\n", "UlvixCfgTimeStartTrig"}},
      // Attributes reached by the wrong generic function, and scale properties of another type.
      {"an attribute given to another group's generic function",
       [](TaskHandle task) { return UlvixSetTimingAttribute(task, Ulvix_Attr_AIMax, 1.0); },
       -200233,
       {"Property: AIMax\n",
        "Attribute Group: Chan, reached by UlvixGetChanAttribute, "
        "UlvixSetChanAttribute and UlvixResetChanAttribute\n"}},
      {"a Set of an attribute that can only be read",
       [](TaskHandle task) {
         // The buffer size exists as an attribute, so the error is about writing it, not about an
         // unknown attribute or a bad value.
         return UlvixSetBufferAttribute(task, Ulvix_Attr_BufInputOnbrdBufSize, 1024u);
       },
       -200231,
       {"Property: BufInputOnbrdBufSize\n"}},
      {"a map scale's end set on a linear scale",
       [](TaskHandle) {
         // The mistake concerns a scale, so the task that the loop passes in goes unused, as in
         // the next two cases.
         return UlvixSetScaleAttribute("tenthOfAVolt", Ulvix_Attr_ScaleMapScaledMax, 3.5);
       },
       -300200,
       {"Scale Name: tenthOfAVolt\n", "Property: ScaleMapScaledMax\n", "Value Given: 3.5\n"}},
      {"a polynomial's coefficients set on a linear scale",
       [](TaskHandle) {
         const float64 coefficients[] = {0.5, 2};
         // Here the value is an array followed by its length, where the case above passes a single
         // number. The report lists the elements: 0.5, 2.
         return UlvixSetScaleAttribute("tenthOfAVolt", Ulvix_Attr_ScalePolyForwardCoeff,
                                       coefficients, 2u);
       },
       -300200,
       {"Property: ScalePolyForwardCoeff\n", "Value Given: 0.5, 2\n"}},
      {"a map scale's end read from a linear scale",
       [](TaskHandle) {
         float64 end = 0;
         // A read passes no value in, so the report must not contain a line about one.
         return UlvixGetScaleAttribute("tenthOfAVolt", Ulvix_Attr_ScaleMapScaledMax, &end);
       },
       -300200,
       {"Scale Name: tenthOfAVolt\n", "Property: ScaleMapScaledMax\n"},
       {"Value Given"}},
      // Operations that a started task refuses, and the ends of acquisitions.
      {"a start of a finite task that has finished",
       [](TaskHandle task) {
         finiteInput(task);
         UlvixStartTask(task);
         // The wait is what makes this case: it lets the run end, so that the report says "done,
         // not running" instead of "running". A finished task still counts as started and has to
         // be stopped before it can start again.
         UlvixWaitUntilTaskDone(task, 10);
         return UlvixStartTask(task);
       },
       -300012,
       {"Operation: a start of the task\n",
        "Task State: done, not running: its finite run has ended, and it stays started until it "
        "is stopped\n"}},
      {"a sample clock for a task that runs",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         // Without a sample clock there is no finite run that could end, so the task is still
         // running when the next call tries to configure it.
         UlvixStartTask(task);
         return UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                                      10);
       },
       -300012,
       {"Operation: UlvixCfgSampClkTiming\n", "Task State: running\n"}},
      {"a new channel for a finished task",
       [](TaskHandle task) {
         finiteInput(task);
         UlvixStartTask(task);
         // As above, the task has to finish first, so that the report describes the finished
         // state.
         UlvixWaitUntilTaskDone(task, 10);
         return UlvixCreateAIVoltageChan(task, "Sim1/in1", "", Ulvix_Val_Cfg_Default, -5, 5,
                                         Ulvix_Val_Volts, nullptr);
       },
       -300012,
       {"Operation: a new channel\n", "Task State: done, not running"}},
      {"a read of more than a finite acquisition has left",
       [](TaskHandle task) {
         finiteInput(task);
         UlvixStartTask(task);
         float64 data[40];
         int32 read = 0;
         int32 code = UlvixReadAnalogF64(task, 4, 10, 0, data, 40, &read, nullptr);
         // The first read takes 4 of the 10 samples and leaves 6, so asking for 20 can never be
         // met. If the first read fails, its code is returned and the case fails visibly.
         return code ? code : UlvixReadAnalogF64(task, 20, 10, 0, data, 40, &read, nullptr);
       },
       -300021,
       {"Samples Per Channel Given: 20\n", "Samples Left Per Channel: 6\n"}},
      {"an acquisition that outgrew its buffer",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         UlvixCfgSampClkTiming(task, "", 100000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                               10);
         // Nothing is read while the acquisition runs, so the 101st sample finds all 100 places
         // taken. At 100 kHz that happens after about 1 ms.
         UlvixCfgInputBuffer(task, 100);
         UlvixStartTask(task);
         // Waits until the acquisition has ended by itself, so the counts in the report are
         // settled; the code under test is the one that the read returns.
         UlvixWaitUntilTaskDone(task, 10);
         float64 data[10];
         int32 read = 0;
         return UlvixReadAnalogF64(task, 10, 10, 0, data, 10, &read, nullptr);
       },
       -300016,
       {"Input Buffer Size: 100\n", "Samples Acquired Per Channel: 101\n",
        "Samples Read Per Channel: 0\n"}},
      // Names that no device has, and values that name no action or setting.
      {"a port that no device has",
       [](TaskHandle task) {
         // This and the next three cases use the first name past the end: ports go up to 2, lines
         // of port0 up to 7, counters up to 3 and analog inputs up to 31.
         return UlvixCreateDIChan(task, "Sim1/port3", "", Ulvix_Val_ChanPerLine);
       },
       -300007,
       {"Channel Name: Sim1/port3\n", digitalChannels}},
      {"a line beyond its port",
       [](TaskHandle task) {
         return UlvixCreateDOChan(task, "Sim1/port0/line8", "", Ulvix_Val_ChanPerLine);
       },
       -300007,
       {"Channel Name: Sim1/port0/line8\n", digitalChannels}},
      {"a counter that no device has",
       [](TaskHandle task) {
         return UlvixCreateCICountEdgesChan(task, "Sim1/ctr4", "", Ulvix_Val_RisingEdge, 0,
                                            Ulvix_Val_CountingUp);
       },
       -300007,
       {"Channel Name: Sim1/ctr4\n", "Channels Of That Kind: Sim1/ctr0:3, Sim2/ctr0:3\n"}},
      {"an analog input that no device has",
       [](TaskHandle task) {
         return UlvixCreateAIVoltageChan(task, "Sim2/in32", "", Ulvix_Val_Cfg_Default, -5, 5,
                                         Ulvix_Val_Volts, nullptr);
       },
       -300007,
       {"Channels Of That Kind: Sim1/in0:31, Sim2/in0:31\n"}},
      {"a task's start given to a watchdog task",
       [](TaskHandle) {
         TaskHandle watchdog = nullptr;
         UlvixCreateWatchdogTimerTaskEx("Sim1", "", &watchdog, 1.0);
         // Starting is valid for other tasks but not through this call, which takes the watchdog's
         // own actions and the abort. The code is kept so that the watchdog can be cleared before
         // returning.
         int32 code = UlvixControlWatchdogTask(watchdog, Ulvix_Val_Task_Start);
         UlvixClearTask(watchdog);
         return code;
       },
       -300004,
       {"Value Given: 0\n",
        "Accepted Values: 20905 (Ulvix_Val_ResetTimer), 20906 (Ulvix_Val_ClearExpiration), 6 "
        "(Ulvix_Val_Task_Abort)\n"}},
      {"a task action that is none",
       [](TaskHandle task) { return UlvixTaskControl(task, 12345); },
       -300004,
       {"Value Given: 12345\n",
        "Accepted Values: 0 (Ulvix_Val_Task_Start), 1 (Ulvix_Val_Task_Stop), 2 "
        "(Ulvix_Val_Task_Verify), 3 (Ulvix_Val_Task_Commit), 4 (Ulvix_Val_Task_Reserve), 5 "
        "(Ulvix_Val_Task_Unreserve), 6 (Ulvix_Val_Task_Abort), 7 (stop and unreserve)\n"}},
      {"a write with auto-start to a running regenerating output",
       [](TaskHandle task) {
         UlvixCreateAOVoltageChan(task, "Sim1/out0", "", -10, 10, Ulvix_Val_Volts, nullptr);
         UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                               100);
         const float64 values[100] = {};
         UlvixWriteAnalogF64(task, 100, 0, 10, 0, values, nullptr, nullptr);
         UlvixStartTask(task);
         // The same data was written before the start without auto-start. With the task running
         // and auto-start on, the refusal must be about the write as an operation, not about a
         // property.
         return UlvixWriteAnalogF64(task, 100, 1, 10, 0, values, nullptr, nullptr);
       },
       -300012,
       {"Operation: a write to a clocked output's buffer\n", "Task State: running\n"},
       {"Property"}},
      {"a watchdog line named without its device",
       [](TaskHandle) {
         TaskHandle watchdog = nullptr;
         // The line needs its device prefix even though the device is the first argument. The
         // creation is meant to fail, so there is no watchdog to clear.
         return UlvixCreateWatchdogTimerTask("Sim1", "", &watchdog, 1, "port1/line0",
                                             Ulvix_Val_High, nullptr);
       },
       -300206,
       {"Channel Name: port1/line0\n", "Device Name: Sim1\n"}},
      {"a watchdog line of another device",
       [](TaskHandle) {
         TaskHandle watchdog = nullptr;
         return UlvixCreateWatchdogTimerTask("Sim1", "", &watchdog, 1, "Sim2/port1/line0",
                                             Ulvix_Val_High, nullptr);
       },
       -300206,
       {"Channel Name: Sim2/port1/line0\n", "Device Name: Sim1\n"}},
      {"an event of a signal that no task produces",
       [](TaskHandle task) {
         finiteInput(task);
         // This event is refused at registration, whereas the case below takes its code from a
         // later verify.
         return UlvixRegisterSignalEvent(
             task, Ulvix_Val_WDTExpiredEvent, 0,
             [](TaskHandle, int32, void*) -> int32 { return 0; }, nullptr);
       },
       -300027,
       {"Event: 12512 (Ulvix_Val_WDTExpiredEvent)\n"}},
      {"a sample clock event of a task without a sample clock",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         UlvixRegisterSignalEvent(
             task, Ulvix_Val_SampleClock, 0, [](TaskHandle, int32, void*) -> int32 { return 0; },
             nullptr);
         // The registration's result is not looked at: the missing sample clock is to be reported
         // when the task is verified.
         return UlvixTaskControl(task, Ulvix_Val_Task_Verify);
       },
       -300027,
       {"Event: 12487 (Ulvix_Val_SampleClock)\n"}},
      {"a delay from the sample clock on the second device",
       [](TaskHandle task) {
         UlvixCreateAIVoltageChan(task, "Sim1/in0, Sim2/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                  Ulvix_Val_Volts, nullptr);
         UlvixCfgSampClkTiming(task, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 10);
         // Just the second device gets a delay, so the report must name Sim2, not the task's first
         // device.
         UlvixSetDelayFromSampClkDelayEx(task, "Sim2", 0.001);
         return UlvixStartTask(task);
       },
       -300006,
       {"Property: DelayFromSampClkDelay\n", "Device Name: Sim2\n"}},
      {"an event every 0 samples",
       [](TaskHandle task) {
         finiteInput(task);
         // The count is a parameter of the call and not a stored setting, which is why the report
         // says "Argument" where others say "Property".
         return UlvixRegisterEveryNSamplesEvent(
             task, Ulvix_Val_Acquired_Into_Buffer, 0, 0,
             [](TaskHandle, int32, uInt32, void*) -> int32 { return 0; }, nullptr);
       },
       -300005,
       {"Argument: nSamples\n", "Value Given: 0\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new task, so no configuration carries over from the one before.
    TaskHandle task = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &task), 0);
    EXPECT_EQ(c.mistake(task), c.code);
    // The report is fetched before any other library call, because a later failure on this thread
    // would replace it.
    std::string text = extendedErrorInfo();
    // rfind with position 0 looks at the start of the text only, so this tests for a prefix: the
    // report opens with the fixed text of its code.
    EXPECT_EQ(text.rfind(errorString(c.code), 0), 0u) << text;
    for (const std::string& line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << text;
    for (const std::string& line : c.absent) EXPECT_EQ(text.find(line), std::string::npos) << text;
    // Many cases use Sim1/in0, so the task has to go before the next case; a started one left
    // behind could hold the channel.
    EXPECT_EQ(UlvixClearTask(task), 0);
  }
}

// The cells of a table row of the reference, trimmed, with their escaped bars restored.
std::vector<std::string> tableCells(const std::string& line) {
  // Starts with one empty cell, and the loop begins at 1 to skip the opening bar. The row "| a\|b
  // | c |" gives " a|b ", " c " and an empty rest, which is dropped, then "a|b" and "c".
  std::vector<std::string> cells(1);
  for (size_t at = 1; at < line.size(); ++at) {
    // The length check keeps a backslash at the very end from reading past the line. A backslash
    // before any other character is kept as it stands.
    if (line[at] == '\\' && at + 1 < line.size() && line[at + 1] == '|') {
      // Steps over the escaped bar as well, so that the next round does not take it for the end of
      // a cell.
      cells.back() += line[++at];
    } else if (line[at] == '|') {
      cells.emplace_back();
    } else {
      cells.back() += line[at];
    }
  }
  cells.pop_back();  // what follows the last bar
  for (std::string& cell : cells) {
    // A cell of spaces becomes empty here, as the search gives npos and erases everything. In the
    // next line npos + 1 wraps to 0, which is a valid position in an empty string.
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
  }
  return cells;
}

// The status-code reference that the build writes: each code's row, as the text that its two
// last cells make.
std::map<int32, std::string> referenceRows() {
  // If the file cannot be opened, the loop ends at once and the map stays empty; the caller checks
  // for that.
  std::ifstream file(QOZKA_STATUS_REFERENCE);
  std::map<int32, std::string> rows;
  for (std::string line; std::getline(file, line);) {
    // Rows are known by how the code begins: a minus sign, or a 2 as in 200026. Headings and prose
    // are passed over, and so would be a positive code with another first digit.
    if (line.rfind("| -", 0) != 0 && line.rfind("| 2", 0) != 0) continue;
    std::vector<std::string> cells = tableCells(line);
    // An unescaped bar within a text would give more cells, and a missing closing bar fewer. Such
    // a row is reported and skipped, so that the other rows are still checked.
    if (cells.size() != 4) {
      ADD_FAILURE() << "a row of four cells: " << line;
      continue;
    }
    // Joining the last two cells with a line break gives the form that the library returns: what
    // went wrong, then what to do. If a code had two rows, the later one would win.
    rows[std::stoi(cells[0])] = cells[2] + "\n" + cells[3];
  }
  return rows;
}

TEST(StatusCodeReference, EveryCodeHasARowThatGivesItsText) {
  struct tCode {
    int32 code;
    const char* name;
  } const codes[] = {
#include "framework_codes.inc"
  };
  std::map<int32, std::string> rows = referenceRows();
  // With no rows, the comparison at the end of the test would pass without checking anything.
  ASSERT_FALSE(rows.empty()) << "the reference was read: " << QOZKA_STATUS_REFERENCE;
  // A map holds a key at most once, so the count tells whether the code has a row at all.
  for (const tCode& each : codes) EXPECT_EQ(rows.count(each.code), 1u) << each.name;
  for (int32 code : {-200604, -200228, -200229, -50352, 200026})
    EXPECT_EQ(rows.count(code), 1u) << "a code of the library: " << code;
  // This goes the other way, from the rows to the library. A row for a code that the library does
  // not know fails here, because errorString then returns the fallback text.
  for (const auto& [code, text] : rows) EXPECT_EQ(errorString(code), text) << code;
}

TEST(ErrorString, BufferSizes) {
  const int32 code = -200228;
  int32 needed = UlvixGetErrorString(code, nullptr, 0);
  ASSERT_GT(needed, 1);
  EXPECT_EQ(UlvixGetErrorString(code, nullptr, 100), needed) << "a NULL buffer asks the size";
  // Filled with 'x' so that the terminator in the last byte can only come from the call.
  std::string exact(needed, 'x');
  EXPECT_EQ(UlvixGetErrorString(code, exact.data(), needed), 0);
  EXPECT_EQ(exact.back(), '\0');

  // The string is longer than the size passed on, so that a write past that size would show up in
  // the comparison instead of damaging memory.
  std::string shorter(needed + 4, 'x');
  EXPECT_EQ(UlvixGetErrorString(code, shorter.data(), needed - 1), 200026);
  // A size of needed - 1 leaves room for needed - 2 characters and the terminator. If needed were
  // 50, characters 0 to 47 would match, byte 48 would be the NUL and byte 49 would still be 'x'.
  EXPECT_EQ(shorter.substr(0, needed - 2), exact.substr(0, needed - 2));
  EXPECT_EQ(shorter[needed - 2], '\0');
  EXPECT_EQ(shorter[needed - 1], 'x') << "nothing beyond the size given";

  char one = 'x';
  // The smallest usable size has room for the terminator alone, and the result is still the
  // warning for a shortened text, not an error.
  EXPECT_EQ(UlvixGetErrorString(code, &one, 1), 200026);
  EXPECT_EQ(one, '\0');
}

TEST(ErrorString, LocalizedTextsAreEnglishInEveryLanguage) {
  char english[512], other[512];
  ASSERT_EQ(UlvixGetErrorString(-200604, english, sizeof english), 0);
  // The list mixes several values with a negative one, as the language must make no difference to
  // the result.
  for (int32 language : {0, 3, 5, 9, -7}) {
    ASSERT_EQ(UlvixInternalGetLocalizedErrorString(language, -200604, other, sizeof other), 0);
    EXPECT_STREQ(other, english) << language;
  }
}

TEST(LastError, ThreadWithoutErrorGetsNoMemoryAndThenItsText) {
  onNewThread([] {
    int32 result = 0;
    // The failed query must write nothing, so the helper's preset word comes back.
    EXPECT_EQ(extendedErrorInfo(&result), "untouched");
    EXPECT_EQ(result, -50352);
    // That failure is now the thread's last error, with no name.
    std::string text = extendedErrorInfo(&result);
    // The second call succeeds because the first one's failure was itself recorded and can now be
    // read.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text.rfind(errorString(-50352), 0), 0u) << text;
    EXPECT_EQ(text.rfind("No error information has been recorded on this thread", 0), 0u) << text;
    EXPECT_NE(text.find("Status Code: -50352"), std::string::npos) << text;
    // The recorded failure did not come from a task, so the report has no line for one.
    EXPECT_EQ(text.find("Task Name"), std::string::npos) << text;
  });
}

TEST(LastError, WarningsLeaveItAndEachThreadKeepsItsOwn) {
  onNewThread([] {
    extendedErrorInfo();  // -50352 becomes the last error
    char small[4];
    // The text does not fit into 4 bytes, which gives a positive code, a warning. It must not
    // replace the error recorded before.
    EXPECT_EQ(UlvixGetErrorString(-200604, small, sizeof small), 200026);
    int32 result = 0;
    std::string text = extendedErrorInfo(&result);
    EXPECT_NE(text.find("Status Code: -50352"), std::string::npos) << "a warning changes nothing";
    onNewThread([] {
      int32 inner = 0;
      extendedErrorInfo(&inner);
      // The outer thread has an error at this point. If the record were shared, this query would
      // return 0.
      EXPECT_EQ(inner, -50352) << "another thread has no error yet";
    });
  });
}

TEST(LastError, SizeQueryAndTruncation) {
  onNewThread([] {
    // Records an error first, so that the size query below has a report to measure.
    extendedErrorInfo();
    int32 needed = UlvixGetExtendedErrorInfo(nullptr, 0);
    ASSERT_GT(needed, 1);
    std::string text(needed, 'x');
    EXPECT_EQ(UlvixGetExtendedErrorInfo(text.data(), needed), 0);
    // One byte too few gives the warning. That it is not -50352 also shows that the successful
    // read before it did not clear the record.
    EXPECT_EQ(UlvixGetExtendedErrorInfo(text.data(), needed - 1), 200026);
  });
}

TEST(LastError, DescriptionAsJson) {
  onNewThread([] {
    char json[1024];
    // Like the plain query, the JSON form fails on a thread without an error, and that failure
    // becomes the error which the next call describes.
    EXPECT_EQ(UlvixInternalGetLastErrorDescription(1, 0, json, sizeof json), -50352);
    ASSERT_EQ(UlvixInternalGetLastErrorDescription(1, 0, json, sizeof json), 0);
    EXPECT_EQ(std::string(json).rfind("{\"code\":-50352,\"component\":\"qozka_utf8\"", 0), 0u)
        << json;
    ASSERT_EQ(UlvixInternalGetLastErrorDescription(0, -1, json, sizeof json), 0);
    // With these arguments the call still succeeds, and the list of items is present but empty
    // instead of being left out.
    EXPECT_NE(std::string(json).find("\"items\":[]"), std::string::npos) << json;
  });
}

}  // namespace

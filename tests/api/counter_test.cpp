// Counter channels through the shared library: every kind made and read back, what the
// simulated counters measure of the pulses they see, pulses generated and measured, and the
// reads and writes of pairs.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// ctr0's input sees ctr1's output, or else a fixed train of 1000 pulses a second, high for a
// quarter of each: 0.25 ms high, 0.75 ms low.
constexpr float64 fixedHigh = 0.25e-3, fixedLow = 0.75e-3;

// A channel attribute's value as text, through its Get.
using tGet = std::function<int32(TaskHandle, std::string&)>;
// Builds the reader for an attribute whose Get stores one value of type T, deduced from the export
// given. Turning the value into text lets one table hold integer, floating-point and text
// attributes side by side. std::to_string gives a float64 six decimals, so 0.001 becomes
// "0.001000", and two values that differ only past the sixth decimal compare equal.
template <class T>
tGet get(int32(ULVIX_CALL* getter)(TaskHandle, const char[], T*)) {
  // The export's address is captured by value, so the closure can outlive this call and sit in a
  // table of rows. The empty channel text asks about the task's channel without naming it.
  return [getter](TaskHandle task, std::string& value) {
    // Starts at zero so that a Get that fails still leaves defined text behind; the caller judges
    // the returned code before it looks at the text.
    T data{};
    int32 code = getter(task, "", &data);
    value = std::to_string(data);
    return code;
  };
}
// The overload for text attributes, picked by the fourth parameter, the buffer's size, which the
// template's getters lack. The buffer takes a text of at most 63 characters and its ending zero; a
// longer expected value would need a larger one.
tGet get(int32(ULVIX_CALL* getter)(TaskHandle, const char[], char[], uInt32)) {
  return [getter](TaskHandle task, std::string& value) {
    char text[64] = "";
    int32 code = getter(task, "", text, sizeof text);
    value = text;
    return code;
  };
}

// One check of a row: how to read an attribute and the text it must give. The expected text has to
// come from f64 or i32 for a number, since both sides are compared as strings and "2" is not
// "2.000000".
struct tReadBack {
  tGet get;
  std::string expected;
};

// Formats an expected float64 exactly as the template get formats the value read, so 0.5 is
// "0.500000" on both sides.
std::string f64(float64 value) {
  return std::to_string(value);
}
// Takes an int64 so that both int32 constants and uInt32 values keep their sign and size; the
// decimal text of an integer does not depend on its width, so it matches an attribute of either
// type.
std::string i32(int64 value) {
  return std::to_string(value);
}

// Shared makers of counter tasks. Those that return a handle check creation with EXPECT_EQ,
// because ASSERT_EQ returns without a value and compiles only in a void function. A creation that
// fails is therefore reported here, and the test goes on with a task that lacks its channel.
class Counters : public testing_support::Tasks {
 protected:
  // Makes a task that measures frequency in hertz between 1 Hz and 1 MHz from rising edges. The
  // text may name several counters: "Sim1/ctr2:3" gives one task with two channels, in that order.
  TaskHandle frequencyTask(const char* counters) {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateCIFreqChan(task, counters, "", 1, 1e6, Ulvix_Val_Hertz,
                                    Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, nullptr),
              0)
        << lastErrorText();
    return task;
  }
  // Makes a task whose samples are pairs, a high and a low time. It is created in seconds, yet the
  // frequency, time and tick reads of pairs all work on it, while the reads of single values
  // refuse it.
  TaskHandle pulseTask(const char* counters) {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateCIPulseChanTime(task, counters, "", 1e-7, 1, Ulvix_Val_Seconds), 0)
        << lastErrorText();
    return task;
  }
  // Makes a task that counts rising edges upwards or downwards, with the initial count as its
  // value before the first edge. Without a sample clock a read gives the count at that moment;
  // with one, the count at each tick.
  TaskHandle edgeTask(const char* counters, uInt32 initial, int32 direction) {
    TaskHandle task = newTask();
    EXPECT_EQ(
        UlvixCreateCICountEdgesChan(task, counters, "", Ulvix_Val_RisingEdge, initial, direction),
        0)
        << lastErrorText();
    return task;
  }
  // Makes a generator that idles low and has no initial delay. The duty cycle is the high part of
  // a period: 250 Hz at 0.4 is 1.6 ms high and 2.4 ms low. It generates nothing until the task is
  // started; until then an input wired to it sees its own fixed train.
  TaskHandle pulseOutput(const char* counters, float64 frequency, float64 duty) {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateCOPulseChanFreq(task, counters, "", Ulvix_Val_Hertz, Ulvix_Val_LevelLow, 0,
                                         frequency, duty),
              0)
        << lastErrorText();
    return task;
  }
  // A finite acquisition of `samples` per channel at `rate`.
  void clock(TaskHandle task, float64 rate, uInt64 samples) {
    // The ASSERT ends only this helper, not the test that called it, so a failure here is reported
    // and the caller carries on with a task that may have no sample clock.
    ASSERT_EQ(UlvixCfgSampClkTiming(task, "", rate, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                                    samples),
              0)
        << lastErrorText();
  }
};

// Every kind, with a value of its own for each argument, so that an argument passed in the wrong
// place reads back wrong: the rows of the catalogue of channel kinds, and the kinds counted in
// ticks, whose source terminal reads back without the blanks around it.
TEST_F(Counters, EveryKindIsMadeWithItsArgumentsReadBack) {
// Turns a row of the included list into an element of the table: the kind's name as text, a
// closure that makes the channel, and the checks that follow it. The row's call is pasted into the
// lambda, so it refers to its handle as task, and that parameter's name is part of what the rows
// rely on. The macro is undefined right after the table.
#define CHANNEL_KIND(kind, call, ...) {#kind, [](TaskHandle task) { return call; }, {__VA_ARGS__}},
  struct {
    const char* kind;
    std::function<int32(TaskHandle)> create;
    std::vector<tReadBack> readBack;
  } kinds[] = {
#include "counter_kind_rows.inc"
      {"CIPulseChanTicks",
       [](TaskHandle t) {
         // The blanks around the terminal are part of the check: the row expects "/Sim1/term5"
         // without them. The range ends, 2 and 100000, differ so that a swap of the two shows.
         return UlvixCreateCIPulseChanTicks(t, "Sim1/ctr0", "", " /Sim1/term5 ", 2, 100000);
       },
       {{get(UlvixGetCICtrTimebaseSrc), "/Sim1/term5"},
        {get(UlvixGetCIMin), f64(2)},
        {get(UlvixGetCIMax), f64(100000)},
        {get(UlvixGetCIMeasType), i32(Ulvix_Val_Measure_PulseTicks)}}},
      {"COPulseChanTicks",
       [](TaskHandle t) {
         // The order is idle state, initial delay, low ticks, high ticks. Low comes before high,
         // which is easy to turn round; 7, 300 and 100 are all different, so each of the three
         // read-backs below would catch it.
         return UlvixCreateCOPulseChanTicks(t, "Sim1/ctr1", "", "/Sim1/term2", Ulvix_Val_LevelHigh,
                                            7, 300, 100);
       },
       {{get(UlvixGetCOCtrTimebaseSrc), "/Sim1/term2"},
        {get(UlvixGetCOPulseIdleState), i32(Ulvix_Val_LevelHigh)},
        {get(UlvixGetCOPulseTicksInitialDelay), i32(7)},
        {get(UlvixGetCOPulseLowTicks), i32(300)},
        {get(UlvixGetCOPulseHighTicks), i32(100)},
        {get(UlvixGetCOOutputType), i32(Ulvix_Val_Pulses_ByTicks)}}},
  };
#undef CHANNEL_KIND
  // Two of the 18 are written out above, so the included list must supply 16. A row added or lost
  // there fails here at once, and the number has to follow any intended change.
  ASSERT_EQ(std::size(kinds), 18u);
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.kind);
    // A fresh task for each kind: inputs, outputs and different measurements do not mix in one
    // task, and the empty channel text of the Gets then means this one channel.
    TaskHandle task = newTask();
    ASSERT_EQ(kind.create(task), 0) << lastErrorText();
    for (const auto& attribute : kind.readBack) {
      std::string value;
      // Stops at a Get that fails, since its text would only show the zero or empty preset; a
      // wrong value, checked next, lets the remaining attributes of the kind still be compared.
      ASSERT_EQ(attribute.get(task, value), 0) << lastErrorText();
      EXPECT_EQ(value, attribute.expected);
    }
  }
}

// The task holds one channel on ctr2 before the refusals, while they mostly aim at ctr0. Each
// refusal thus stems from the argument named in its row, and the count of one channel after each
// shows that nothing was added and nothing already there was lost.
TEST_F(Counters, ARefusedCreationLeavesTheTaskAsItWas) {
  TaskHandle task = frequencyTask("Sim1/ctr2");
  struct {
    const char* what;
    int32 code;
    std::function<int32()> create;
  } refusals[] = {
      {"a range upside down", -300202,
       [&] {
         return UlvixCreateCIPeriodChan(task, "Sim1/ctr0", "", 1, 0.5, Ulvix_Val_Seconds,
                                        Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       }},
      {"units of another kind", -300005,
       [&] {
         return UlvixCreateCIFreqChan(task, "Sim1/ctr0", "", 1, 10, Ulvix_Val_Seconds,
                                      Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       }},
      {"an edge that is none", -300005,
       [&] {
         return UlvixCreateCICountEdgesChan(task, "Sim1/ctr0", "", 7, 0, Ulvix_Val_CountingUp);
       }},
      {"a custom scale", -300011,
       [&] {
         return UlvixCreateCIDutyCycleChan(task, "Sim1/ctr0", "", 1, 10, Ulvix_Val_RisingEdge, "s");
       }},
      {"a counter that does not exist", -300007,
       [&] {
         // The first name is good and the second is not. The channel count stays at one
         // afterwards, so the list is judged whole before a channel is added: ctr0 is not left
         // behind by the failure at ctr4.
         return UlvixCreateCIPulseChanFreq(task, "Sim1/ctr0, Sim1/ctr4", "", 1, 10,
                                           Ulvix_Val_Hertz);
       }},
      {"an output in an input task", -300010,
       [&] {
         return UlvixCreateCOPulseChanFreq(task, "Sim1/ctr0", "", Ulvix_Val_Hertz,
                                           Ulvix_Val_LevelLow, 0, 100, 0.5);
       }},
      {"an analog input in a counter task", -300061,
       [&] {
         return UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -1, 1,
                                         Ulvix_Val_Volts, nullptr);
       }},
      {"two source terminals", -200098,
       [&] {
         // Two names that would each pass for a terminal are refused for their number: the source
         // takes one name, and the comma makes two.
         return UlvixCreateCIPulseChanTicks(task, "Sim1/ctr0", "", "/Sim1/PFI0, /Sim1/PFI1", 2, 9);
       }},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    EXPECT_EQ(refusal.create(), refusal.code);
    // Starts at 0, a value that cannot pass the check below, so a Get that stored nothing would
    // not go unnoticed.
    uInt32 channels = 0;
    ASSERT_EQ(UlvixGetTaskNumChans(task, &channels), 0);
    EXPECT_EQ(channels, 1u);
  }
  // The duty cycle needs a task of its own. In the input task above the same creator answers
  // -300010, as the row of an output in an input task shows, and the value 1.5 would not be what
  // is tested.
  TaskHandle output = newTask();
  EXPECT_EQ(UlvixCreateCOPulseChanFreq(output, "Sim1/ctr1", "", Ulvix_Val_Hertz, Ulvix_Val_LevelLow,
                                       0, 100, 1.5),
            -300005)
      << "a duty cycle of more than 1";
}

// A bound that a row leaves open (a measurement time of 0 or more, a range whose ends are only
// ordered) still takes finite values alone: each infinity is refused where it is given, naming
// the attribute that keeps the argument.
TEST_F(Counters, ArgumentsThatAreNotFiniteAreRefused) {
  // Both tasks are shared by all rows, which works only because each creation is refused: nothing
  // accumulates, and the channel count at the end is still zero for the input task.
  TaskHandle input = newTask(), output = newTask();
  struct {
    const char* attribute;
    std::function<int32()> create;
  } refusals[] = {
      {"CIMin",
       [&] {
         // Minus infinity is below 1e4, so the range is in order and the order check has nothing
         // to say; what refuses it is that the value is not finite. The next row does the same
         // with the upper end.
         return UlvixCreateCIFreqChan(input, "Sim1/ctr0", "", -HUGE_VAL, 1e4, Ulvix_Val_Hertz,
                                      Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       }},
      {"CIMax",
       [&] {
         return UlvixCreateCIFreqChan(input, "Sim1/ctr0", "", 1, HUGE_VAL, Ulvix_Val_Hertz,
                                      Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       }},
      {"CIFreqMeasTime",
       [&] {
         return UlvixCreateCIFreqChan(input, "Sim1/ctr0", "", 1, 1e4, Ulvix_Val_Hertz,
                                      Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, HUGE_VAL, 4, "");
       }},
      {"CIPeriodMeasTime",
       [&] {
         // NaN compares false with everything, so a bound tested only as "less than zero" would
         // let it through. The row shows that it is refused with the same code as an infinity.
         return UlvixCreateCIPeriodChan(input, "Sim1/ctr0", "", 1e-6, 0.5, Ulvix_Val_Seconds,
                                        Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, NAN, 4, "");
       }},
      {"COPulseTimeInitialDelay",
       [&] {
         return UlvixCreateCOPulseChanTime(output, "Sim1/ctr1", "", Ulvix_Val_Seconds,
                                           Ulvix_Val_LevelLow, HUGE_VAL, 0.003, 0.002);
       }},
      {"COPulseFreqInitialDelay",
       [&] {
         return UlvixCreateCOPulseChanFreq(output, "Sim1/ctr1", "", Ulvix_Val_Hertz,
                                           Ulvix_Val_LevelLow, HUGE_VAL, 100, 0.5);
       }},
  };
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.attribute);
    EXPECT_EQ(refusal.create(), -300005);
    std::string report = lastErrorText();
    EXPECT_NE(report.find(refusal.attribute), std::string::npos) << report;
  }
  // Preset to 1 so that the zero expected below must have been stored by the Get.
  uInt32 channels = 1;
  ASSERT_EQ(UlvixGetTaskNumChans(input, &channels), 0);
  EXPECT_EQ(channels, 0u);
}

// A range whose minimum is not below its maximum is judged whole, by one judgement for every kind
// of channel: at its creator, and, when its ends were set one at a time, at verification. The
// report names the minimum's attribute, both values and, at verification, the channel.
TEST_F(Counters, ARangeThatIsEmptyIsRefusedWholeByEveryKind) {
  // Each row's closure ends in one of two ways. With created true, the creator itself must answer
  // -300202. With created false, creation and the later Set must both succeed, and the code comes
  // from verification.
  struct {
    const char* what;
    std::function<int32(TaskHandle)> make;  // creates, and sets an end
    const char* minimum;
    // The numbers as the report prints them, without trailing zeros: "0.2", not "0.200000". They
    // are written out rather than made with f64 for that reason.
    std::string given, maximum;
    bool created;  // refused by the creator, else at verification
  } ranges[] = {
      {"a frequency's range upside down",
       [](TaskHandle t) {
         return UlvixCreateCIFreqChan(t, "Sim1/ctr0", "", 100, 50, Ulvix_Val_Hertz,
                                      Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       },
       "CIMin", "100", "50", true},
      {"a pulse's range of one value",
       [](TaskHandle t) { return UlvixCreateCIPulseChanTicks(t, "Sim1/ctr0", "", "", 9, 9); },
       "CIMin", "9", "9", true},
      {"a minimum set above the maximum",
       [](TaskHandle t) {
         int32 made =
             UlvixCreateCIFreqChan(t, "Sim1/ctr0", "", 2, 10000, Ulvix_Val_Hertz,
                                   Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
         // Returns the creator's code if that failed, so that a failed creation is not hidden by
         // the Set that follows. The Set itself answers 0 although 20000 is above the maximum of
         // 10000: one end is not judged against the other there, which lets a caller move both
         // ends in either order.
         return made ? made : UlvixSetCIMin(t, "", 20000);
       },
       "CIMin", "20000", "10000", false},
      {"a maximum set below the minimum of a duty cycle",
       [](TaskHandle t) {
         int32 made =
             UlvixCreateCIDutyCycleChan(t, "Sim1/ctr0", "", 0.2, 0.8, Ulvix_Val_RisingEdge, "");
         // Here the maximum moves, from 0.8 to 0.1, below a minimum of 0.2. The report still names
         // the minimum's attribute, with 0.2 as the value given and 0.1 as the maximum, because
         // the range is judged as a pair and not by the end last touched.
         return made ? made : UlvixSetCIMax(t, "", 0.1);
       },
       "CIMin", "0.2", "0.1", false},
      {"an analog input's minimum set above its maximum",
       [](TaskHandle t) {
         int32 made = UlvixCreateAIVoltageChan(t, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                               Ulvix_Val_Volts, nullptr);
         return made ? made : UlvixSetAIMin(t, "", 6);
       },
       "AIMin", "6", "5", false},
      {"an analog output's maximum set below its minimum",
       [](TaskHandle t) {
         int32 made = UlvixCreateAOVoltageChan(t, "Sim1/out0", "", -5, 5, Ulvix_Val_Volts, nullptr);
         return made ? made : UlvixSetAOMax(t, "", -6);
       },
       "AOMin", "-5", "-6", false},
  };
  for (const auto& range : ranges) {
    SCOPED_TRACE(range.what);
    TaskHandle task = newTask();
    int32 made = range.make(task);
    // The result of making the channel is first required to be 0 and is then replaced by that of
    // verification, so both kinds of row meet the same checks below.
    if (!range.created) {
      ASSERT_EQ(made, 0) << lastErrorText();
      made = UlvixTaskControl(task, Ulvix_Val_Task_Verify);
    }
    ASSERT_EQ(made, -300202);
    std::string report = lastErrorText();
    // Each line is looked for with its line end, so that a value must match whole: without it,
    // "Value Given: 9" would also be found in a report that gave 90.
    for (const std::string& line :
         {"Property: " + std::string(range.minimum), "Value Given: " + range.given,
          "Maximum Given: " + range.maximum})
      EXPECT_NE(report.find(line + "\n"), std::string::npos) << line << "\n" << report;
    if (!range.created) {
      EXPECT_NE(report.find("Channel Name: "), std::string::npos) << report;
      EXPECT_EQ(UlvixStartTask(task), -300202) << "a start refuses it as verification does";
    }
  }
}

// Each expected value follows from the 1 ms period of the fixed train at ctr0, a quarter of it
// high. Values that do not depend on time are the same in both samples; semi-periods alternate,
// and positions and timestamps grow with the sample clock of 100 Hz.
TEST_F(Counters, EachMeasurementIsWhatItMakesOfTheFixedPulses) {
  struct {
    const char* kind;
    std::function<int32(TaskHandle)> create;
    float64 expected[2];  // samples 0 and 1
  } measurements[] = {
      {"frequency",
       [](TaskHandle t) {
         return UlvixCreateCIFreqChan(t, "Sim1/ctr0", "", 1, 1e4, Ulvix_Val_Hertz,
                                      Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       },
       {1000, 1000}},
      {"period in ticks of 20 MHz",
       [](TaskHandle t) {
         // One period is 1 ms, and 1 ms of a 20 MHz timebase is 20000 ticks. The range is given in
         // the same unit, so its upper end of 1e6 is ticks and not seconds.
         return UlvixCreateCIPeriodChan(t, "Sim1/ctr0", "", 1, 1e6, Ulvix_Val_TimebaseTicks,
                                        Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       },
       {20000, 20000}},
      {"pulse width from a falling edge",
       [](TaskHandle t) {
         // A width that starts at a falling edge lasts until the next rising one, which is the low
         // part of the pulse: 0.75 ms, where a rising edge would give 0.25 ms.
         return UlvixCreateCIPulseWidthChan(t, "Sim1/ctr0", "", 1e-7, 1, Ulvix_Val_Seconds,
                                            Ulvix_Val_FallingEdge, "");
       },
       {fixedLow, fixedLow}},
      {"semi-periods, high then low",
       [](TaskHandle t) {
         return UlvixCreateCISemiPeriodChan(t, "Sim1/ctr0", "", 1e-7, 1, Ulvix_Val_Seconds, "");
       },
       {fixedHigh, fixedLow}},
      {"semi-periods from a falling edge, low then high",
       [](TaskHandle t) {
         // The starting edge is not an argument of the creator, so it is set afterwards. Starting
         // from the falling edge swaps the two halves: sample 0 is then 0.75 ms and sample 1 is
         // 0.25 ms, the reverse of the row above.
         int32 made =
             UlvixCreateCISemiPeriodChan(t, "Sim1/ctr0", "", 1e-7, 1, Ulvix_Val_Seconds, "");
         return made ? made : UlvixSetCISemiPeriodStartingEdge(t, "", Ulvix_Val_FallingEdge);
       },
       {fixedLow, fixedHigh}},
      {"rising to falling edge",
       [](TaskHandle t) {
         return UlvixCreateCITwoEdgeSepChan(t, "Sim1/ctr0", "", 1e-7, 1, Ulvix_Val_Seconds,
                                            Ulvix_Val_RisingEdge, Ulvix_Val_FallingEdge, "");
       },
       {fixedHigh, fixedHigh}},
      {"duty cycle",
       [](TaskHandle t) {
         return UlvixCreateCIDutyCycleChan(t, "Sim1/ctr0", "", 1, 1e4, Ulvix_Val_RisingEdge, "");
       },
       {0.25, 0.25}},
      {"linear velocity",
       [](TaskHandle t) {
         // 1000 pulses a second at 0.002 m a pulse are 2 m/s.
         return UlvixCreateCILinVelocityChan(t, "Sim1/ctr0", "", 0, 10, Ulvix_Val_DecodeEveryEdge,
                                             Ulvix_Val_MetresPerSecond, 0.002, "");
       },
       {2, 2}},
      {"angular velocity",
       [](TaskHandle t) {
         // 1000 pulses a second at 100 pulses a revolution are 10 revolutions a second.
         return UlvixCreateCIAngVelocityChan(t, "Sim1/ctr0", "", 0, 50, Ulvix_Val_DecodeEveryEdge,
                                             Ulvix_Val_RevolutionsPerSecond, 100, "");
       },
       {10, 10}},
      // With a clock of 100 samples a second, sample k is taken 10 × (k + 1) pulses in.
      {"linear position",
       [](TaskHandle t) {
         // The distance of 0.5 is for a pulse, and 3 is the initial position: after 10 pulses 3 +
         // 10 × 0.5 = 8, after 20 pulses 3 + 20 × 0.5 = 13. Decoding every edge does not multiply
         // the distance, unlike the counts in the next row.
         return UlvixCreateCILinEncoderChan(t, "Sim1/ctr0", "", Ulvix_Val_DecodeEveryEdge, 0, 0,
                                            Ulvix_Val_IndexAHighBHigh, Ulvix_Val_Metres, 0.5, 3,
                                            "");
       },
       {8, 13}},
      {"angle in counts",
       [](TaskHandle t) {
         // In ticks the angle is the bare count. Decoding every edge counts four for each pulse,
         // so 10 pulses give 40 and 20 give 80; the 24 pulses of a revolution play no part in this
         // unit.
         return UlvixCreateCIAngEncoderChan(t, "Sim1/ctr0", "", Ulvix_Val_DecodeEveryEdge, 0, 0,
                                            Ulvix_Val_IndexAHighBHigh, Ulvix_Val_TimebaseTicks, 24,
                                            0, "");
       },
       {40, 80}},
      {"timestamps",
       [](TaskHandle t) {
         // With no synchronisation the time runs from the start of the task, and the first sample
         // comes one clock period in: 0.01 s, not 0.
         return UlvixCreateCIGPSTimestampChan(t, "Sim1/ctr0", "", Ulvix_Val_Seconds,
                                              Ulvix_Val_SyncNone, "");
       },
       {0.01, 0.02}},
      {"timestamps from initial seconds",
       [](TaskHandle t) {
         int32 made = UlvixCreateCIGPSTimestampChan(t, "Sim1/ctr0", "", Ulvix_Val_Seconds,
                                                    Ulvix_Val_SyncNone, "");
         return made ? made : UlvixSetCITimestampInitialSeconds(t, "", 1000);
       },
       {1000.01, 1000.02}},
  };
  for (const auto& measurement : measurements) {
    SCOPED_TRACE(measurement.kind);
    TaskHandle task = newTask();
    ASSERT_EQ(measurement.create(task), 0) << lastErrorText();
    clock(task, 100, 2);
    float64 values[2] = {};
    int32 read = 0;
    ASSERT_EQ(UlvixReadCounterF64(task, 2, 10, values, 2, &read, nullptr), 0) << lastErrorText();
    ASSERT_EQ(read, 2);
    // The tolerance is relative, a billionth of the expected value, so one rule suits 20000 ticks
    // as well as 0.25 ms. A row that expected exactly 0 would get a tolerance of 0 and would have
    // to match to the bit.
    EXPECT_NEAR(values[0], measurement.expected[0], 1e-9 * measurement.expected[0]);
    EXPECT_NEAR(values[1], measurement.expected[1], 1e-9 * measurement.expected[1]);
  }
}

TEST_F(Counters, ACustomScaleScalesTheMeasuredValues) {
  // A linear scale: value = 0.001 × measured + 1. The added 1 makes the result differ from a plain
  // change of unit, so the check sees that both the slope and the offset are applied.
  ASSERT_EQ(UlvixCreateLinScale("kilohertzPlusOne", 0.001, 1, Ulvix_Val_Volts, "kHz"), 0)
      << lastErrorText();
  TaskHandle task = newTask();
  // The scale's name is passed with a blank on each side and is still found: the read below comes
  // back scaled, so the blanks are dropped before the name is looked up.
  ASSERT_EQ(
      UlvixCreateCIFreqChan(task, "Sim1/ctr0", "", 1, 1e4, Ulvix_Val_Hertz, Ulvix_Val_RisingEdge,
                            Ulvix_Val_OneCounter, 0.001, 4, " kilohertzPlusOne "),
      0)
      << lastErrorText();
  float64 value = 0;
  ASSERT_EQ(UlvixReadCounterScalarF64(task, 10, &value, nullptr), 0) << lastErrorText();
  EXPECT_NEAR(value, 2, 1e-12) << "1000 Hz as 0.001 × 1000 + 1";
}

// A measured value that its scale makes infinite fails the read with -300035 naming the channel.
TEST_F(Counters, AValueThatIsNotFiniteFailsTheRead) {
  // The train measures 1000 Hz, and 1e308 × 1000 is above the largest float64, about 1.8e308, so
  // the scaled value becomes infinity. The scale itself is finite and is accepted; only the
  // product overflows.
  ASSERT_EQ(UlvixCreateLinScale("pastTheLargest", 1e308, 0, Ulvix_Val_Volts, "u"), 0);
  TaskHandle task = newTask();
  // The channel gets the name "beyond" so that the report can be seen to use the channel's own
  // name rather than that of the physical counter.
  ASSERT_EQ(
      UlvixCreateCIFreqChan(task, "Sim1/ctr0", "beyond", 1, 1e4, Ulvix_Val_Hertz,
                            Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "pastTheLargest"),
      0)
      << lastErrorText();
  float64 value = 0;
  EXPECT_EQ(UlvixReadCounterScalarF64(task, 10, &value, nullptr), -300035);
  EXPECT_NE(lastErrorText().find("Channel Name: beyond\n"), std::string::npos) << lastErrorText();
}

// 1000 pulses a second sampled at 100 Hz add 10 edges a sample, and the first sample is already
// one clock period in. Up from 7 gives 17, 27, 37. Down from 25 gives 15, 5 and then 5 - 10, which
// wraps modulo 2^32 to 0xFFFFFFFB; the count does not stop at zero.
TEST_F(Counters, EdgesAreCountedUpOrDownFromTheInitialCount) {
  const struct {
    int32 direction;
    uInt32 initial;
    uInt32 expected[3];
  } directions[] = {
      {Ulvix_Val_CountingUp, 7, {17, 27, 37}},
      {Ulvix_Val_CountingDown, 25, {15, 5, 0xFFFFFFFBu}},
  };
  for (const auto& d : directions) {
    TaskHandle task = edgeTask("Sim2/ctr0", d.initial, d.direction);
    clock(task, 100, 3);
    uInt32 counts[3] = {};
    int32 read = 0;
    // A count of -1 on a finite acquisition waits for the whole of it, so read must be exactly the
    // three samples that clock asked for.
    ASSERT_EQ(UlvixReadCounterU32(task, -1, 10, counts, 3, &read, nullptr), 0) << lastErrorText();
    ASSERT_EQ(read, 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(counts[k], d.expected[k]) << k;
  }
  // A frequency channel serves to show the refusal: its samples are scaled float64 values, and the
  // read of whole counts answers an error and leaves the caller's variable at 5.
  TaskHandle frequency = frequencyTask("Sim1/ctr0");
  uInt32 count = 5;
  EXPECT_EQ(UlvixReadCounterScalarU32(frequency, 10, &count, nullptr), -300026)
      << "a frequency in hertz has no uInt32 form";
  EXPECT_EQ(count, 5u);
}

// The count attribute is placed between two reads of the same rising counter. Its exact value
// depends on timing, but it can be neither below the read before it nor above the read after it,
// and this holds however slowly the test runs.
TEST_F(Counters, TheCountOfAnEdgeCounterIsWhatItsReadsShowNow) {
  TaskHandle task = edgeTask("Sim1/ctr0", 7, Ulvix_Val_CountingUp);
  uInt32 count = 0;
  ASSERT_EQ(UlvixGetCICount(task, "", &count), 0) << lastErrorText();
  EXPECT_EQ(count, 7u) << "the initial count until the task runs";
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  // Starts at the initial count, which is the condition of the loop below; any other value would
  // skip the loop and leave the first read out.
  uInt32 before = 7, after = 0;
  // Until an edge has been counted; the guard only keeps a broken counter from hanging the test.
  auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (before == 7 && std::chrono::steady_clock::now() < guard)
    ASSERT_EQ(UlvixReadCounterScalarU32(task, 10, &before, nullptr), 0) << lastErrorText();
  ASSERT_GT(before, 7u);
  // Must stay between the two reads: moved before the loop or after the last read, the comparisons
  // below would no longer bound it.
  ASSERT_EQ(UlvixGetCICount(task, "Sim1/ctr0", &count), 0) << lastErrorText();
  ASSERT_EQ(UlvixReadCounterScalarU32(task, 10, &after, nullptr), 0);
  EXPECT_GE(count, before);
  EXPECT_LE(count, after);
}

// The simulator drives no reset, gate or index input of a counter: a channel that would use one
// keeps the setting but neither starts nor reads.
TEST_F(Counters, UnsimulatedInputsKeepTheTaskFromStarting) {
  // Set and reset are kept as a pair so that the same task can be blocked and then freed again.
  // The last field tells which channel carries the setting, since an index belongs to an encoder
  // and the other two to an edge count.
  struct {
    const char* name;
    int32(ULVIX_CALL* set)(TaskHandle, const char[], bool32);
    int32(ULVIX_CALL* reset)(TaskHandle, const char[]);
    bool encoder;
  } cases[] = {
      {"count reset", UlvixSetCICountEdgesCountResetEnable, UlvixResetCICountEdgesCountResetEnable,
       false},
      {"pause gate", UlvixSetCICountEdgesGateEnable, UlvixResetCICountEdgesGateEnable, false},
      {"encoder index", UlvixSetCIEncoderZIndexEnable, UlvixResetCIEncoderZIndexEnable, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TaskHandle task = c.encoder ? newTask() : edgeTask("Sim1/ctr0", 0, Ulvix_Val_CountingUp);
    if (c.encoder) {
      ASSERT_EQ(
          UlvixCreateCIAngEncoderChan(task, "Sim1/ctr0", "", Ulvix_Val_DecodeEveryEdge, 0, 0,
                                      Ulvix_Val_IndexAHighBHigh, Ulvix_Val_Degrees, 24, 0, ""),
          0)
          << lastErrorText();
    }
    // The Set succeeds: the setting is valid for the channel and is kept. What refuses it is the
    // start, because the simulator has no such input to offer.
    ASSERT_EQ(c.set(task, "", 1), 0) << lastErrorText();
    EXPECT_EQ(UlvixStartTask(task), -300006);
    float64 value = 0;
    // The task is not running, so the read would have to start it and meets the same refusal as
    // the start.
    EXPECT_EQ(UlvixReadCounterScalarF64(task, 10, &value, nullptr), -300006);
    // After the reset the very same task starts. That shows the setting alone was the obstacle,
    // and that two refused attempts leave the task usable.
    ASSERT_EQ(c.reset(task, ""), 0);
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    // Stopped so that the next case, which uses the same counter, can start.
    ASSERT_EQ(UlvixStopTask(task), 0);
  }
}

// A counter input sees at its terminal the output of the next counter of its device by default,
// which the terminal reads as; another counter's output of the device, named there, is measured
// while that counter generates, and gives the fixed train of the input wired to it otherwise. A
// terminal that the simulator does not wire there is kept and refused at start, naming it; a name
// that is no terminal of the device is refused at the Set. Sim2/ctr1 generates 2 kHz.
TEST_F(Counters, AnInputMeasuresTheCounterOutputItsTerminalNames) {
  // Two codes for each terminal, because there are two moments of judgement: the Set refuses names
  // that are no terminal of the device, and the start refuses terminals that exist but are not
  // wired to this input.
  struct {
    const char* terminal;  // nullptr: the default
    int32 set, started;
    // ctr3 is wired to ctr0 and has a fixed train of 4000 Hz; ctr1 is wired to ctr2 and has one of
    // 2000 Hz. An idle output gives the train of the input wired to it, so naming Ctr2 yields 2000
    // and naming Ctr0 yields 4000. Rows whose Set is refused also expect 4000, since the default
    // terminal stays in force.
    float64 frequency;  // read, when started
  } terminals[] = {
      {nullptr, 0, 0, 4000},  // ctr0's output, which generates nothing: ctr3's own train
      {"/Sim2/Ctr0InternalOutput", 0, 0, 4000},
      {"/sim2/CTR1InternalOutput", 0, 0, 2000},     // generating
      {"/Sim2/Ctr2InternalOutput", 0, 0, 2000},     // the fixed train of ctr1, wired to ctr2
      {"/Sim2/Ctr3InternalOutput", 0, -300006, 0},  // its own
      {"/Sim2/term0", 0, -300006, 0},
      {"/Sim2/20MHzTimebase", 0, -300006, 0},
      {"/Sim1/Ctr0InternalOutput", -300140, 0, 4000},
      {"/Nowhere/xyz", -300140, 0, 4000},
      {"not a terminal at all", -300140, 0, 4000},
  };
  TaskHandle generator = pulseOutput("Sim2/ctr1", 2000, 0.5);
  // The generator has to run before the inputs are read: an output that does not generate is seen
  // as a fixed train. It stays on throughout, yet only the row that names ctr1 measures it.
  ASSERT_EQ(UlvixStartTask(generator), 0) << lastErrorText();
  for (const auto& t : terminals) {
    SCOPED_TRACE(t.terminal ? t.terminal : "the default");
    TaskHandle task = frequencyTask("Sim2/ctr3");
    if (t.terminal) {
      ASSERT_EQ(UlvixSetCIFreqTerm(task, "", t.terminal), t.set);
    }
    // Taken straight after the Set, before the Gets and the start below, so that the text checked
    // is that of the refused Set.
    std::string report = lastErrorText();
    if (t.set) {
      EXPECT_NE(report.find("Device Name: Sim2\n"), std::string::npos) << report;
      EXPECT_NE(report.find("Accepted Values: /Sim2/20MHzTimebase"), std::string::npos) << report;
    }
    char kept[64] = "";
    ASSERT_EQ(UlvixGetCIFreqTerm(task, "", kept, sizeof kept), 0);
    // The comparison heeds case: "/sim2/CTR1InternalOutput" is accepted as a terminal and reads
    // back as it was written, not in the device's own spelling. After a refused Set the name is
    // that of the default.
    EXPECT_STREQ(kept, t.terminal && !t.set ? t.terminal : "/Sim2/Ctr0InternalOutput")
        << "the terminal set, else the one seen by default";
    // A refused Set does not spoil the task: its rows expect 0 here and go on to measure through
    // the default terminal.
    ASSERT_EQ(UlvixStartTask(task), t.started);
    if (t.started) {
      report = lastErrorText();
      EXPECT_NE(report.find("Property: CIFreqTerm\n"), std::string::npos) << report;
      EXPECT_NE(report.find("Use Instead: the output of another counter"), std::string::npos)
          << report;
      // A task that did not start has nothing to read or to stop, so the rest of the loop is
      // skipped.
      continue;
    }
    float64 frequency = 0;
    ASSERT_EQ(UlvixReadCounterScalarF64(task, 10, &frequency, nullptr), 0) << lastErrorText();
    EXPECT_NEAR(frequency, t.frequency, 1e-6);
    ASSERT_EQ(UlvixStopTask(task), 0);  // lets go of the counter for the next
  }
}

// The two terminals of an encoder, or of a separation of two edges, see one output; a counter
// output drives its own output alone; a timestamp's synchronisation source is not simulated.
TEST_F(Counters, TerminalsThatTheSimulatorDoesNotWireKeepTheTaskFromStarting) {
  // The refused text is matched as the beginning of the property's name and without a line end,
  // which is what lets one row accept either of two attributes.
  struct {
    const char* what;
    std::function<int32(TaskHandle)> make;
    const char* refused;  // nullptr: started
  } cases[] = {
      {"two edges at one output",
       [](TaskHandle t) {
         int32 made = UlvixCreateCITwoEdgeSepChan(t, "Sim1/ctr0", "", 1e-6, 1, Ulvix_Val_Seconds,
                                                  Ulvix_Val_RisingEdge, Ulvix_Val_FallingEdge, "");
         // ctr0's terminals see ctr1's output by default, so naming it for the second edge leaves
         // both edges at one output, and the task starts. The next row names ctr2 for the second
         // edge alone, which splits the two.
         return made ? made : UlvixSetCITwoEdgeSepSecondTerm(t, "", "/Sim1/Ctr1InternalOutput");
       },
       nullptr},
      {"two edges at two outputs",
       [](TaskHandle t) {
         int32 made = UlvixCreateCITwoEdgeSepChan(t, "Sim1/ctr0", "", 1e-6, 1, Ulvix_Val_Seconds,
                                                  Ulvix_Val_RisingEdge, Ulvix_Val_FallingEdge, "");
         return made ? made : UlvixSetCITwoEdgeSepSecondTerm(t, "", "/Sim1/Ctr2InternalOutput");
       },
       "CITwoEdgeSep"},  // the first terminal or the second
      {"an output at its own terminal",
       [](TaskHandle t) {
         int32 made = UlvixCreateCOPulseChanFreq(t, "Sim1/ctr1", "", Ulvix_Val_Hertz,
                                                 Ulvix_Val_LevelLow, 0, 100, 0.5);
         return made ? made : UlvixSetCOPulseTerm(t, "", "/Sim1/Ctr1InternalOutput");
       },
       nullptr},
      {"an output at a route terminal",
       [](TaskHandle t) {
         int32 made = UlvixCreateCOPulseChanFreq(t, "Sim1/ctr1", "", Ulvix_Val_Hertz,
                                                 Ulvix_Val_LevelLow, 0, 100, 0.5);
         return made ? made : UlvixSetCOPulseTerm(t, "", "/Sim1/term3");
       },
       "COPulseTerm"},
      {"a timestamp synchronised by a terminal",
       [](TaskHandle t) {
         int32 made = UlvixCreateCIGPSTimestampChan(t, "Sim1/ctr0", "", Ulvix_Val_Seconds,
                                                    Ulvix_Val_SyncPulsePerSecond, "");
         return made ? made : UlvixSetCIGPSSyncSrc(t, "", "/Sim1/term1");
       },
       "CIGPSSyncSrc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TaskHandle task = newTask();
    ASSERT_EQ(c.make(task), 0) << lastErrorText();
    int32 started = UlvixStartTask(task);
    if (!c.refused) {
      EXPECT_EQ(started, 0) << lastErrorText();
      // A task that started is left running, so the first case goes on using ctr0 and the third
      // ctr1. The later cases on these counters are all refused for their terminals. A new case
      // that is meant to start needs a counter that no earlier case keeps.
      continue;
    }
    EXPECT_EQ(started, -300006);
    std::string report = lastErrorText();
    EXPECT_NE(report.find("Property: " + std::string(c.refused)), std::string::npos) << report;
    UlvixClearTask(task);
  }
}

// One channel, created in seconds, is read in three forms, so the form belongs to the read and not
// to the channel. 0.25 ms and 0.75 ms are 5000 and 15000 ticks of 20 MHz, a period of 1 ms is 1000
// Hz, and 0.25 of it is high.
TEST_F(Counters, PulsesAreReadAsPairsOfEveryKind) {
  TaskHandle task = pulseTask("Sim1/ctr0");
  float64 frequency = 0, duty = 0, high = 0, low = 0;
  uInt32 highTicks = 0, lowTicks = 0;
  ASSERT_EQ(UlvixReadCtrFreqScalar(task, 10, &frequency, &duty, nullptr), 0) << lastErrorText();
  ASSERT_EQ(UlvixReadCtrTimeScalar(task, 10, &high, &low, nullptr), 0) << lastErrorText();
  ASSERT_EQ(UlvixReadCtrTicksScalar(task, 10, &highTicks, &lowTicks, nullptr), 0);
  EXPECT_NEAR(frequency, 1000, 1e-9);
  EXPECT_NEAR(duty, 0.25, 1e-12);
  EXPECT_NEAR(high, fixedHigh, 1e-15);
  EXPECT_NEAR(low, fixedLow, 1e-15);
  EXPECT_EQ(highTicks, 5000u) << "ticks of the 20 MHz timebase";
  EXPECT_EQ(lowTicks, 15000u);
  float64 value = 0;
  EXPECT_EQ(UlvixReadCounterScalarF64(task, 10, &value, nullptr), -300026)
      << "a pulse is read as a pair";
}

// Two counters of different trains, 150 samples each (more than a read scales at a time), by
// channel and by scan.
TEST_F(Counters, PairArraysFollowTheLayoutAndStoreACountOnlyOnSuccess) {
  TaskHandle task = pulseTask("Sim1/ctr0, Sim1/ctr1");  // 1000 and 2000 pulses a second
  const int32 samples = 150;
  clock(task, 100000, samples);
  // ctr1's train is twice as fast with the same quarter high, so its high time is half of ctr0's:
  // 0.125 ms. In both trains the low time is three times the high one, which the check of the low
  // array uses.
  const float64 highs[] = {fixedHigh, fixedHigh / 2};
  for (bool32 layout : {Ulvix_Val_GroupByChannel, Ulvix_Val_GroupByScanNumber}) {
    SCOPED_TRACE(layout);
    float64 high[2 * samples] = {}, low[2 * samples] = {};
    int32 read = -1;
    ASSERT_EQ(UlvixReadCtrTime(task, samples, 10, layout, high, low, 2 * samples, &read, nullptr),
              0)
        << lastErrorText();
    EXPECT_EQ(read, samples);
    for (int i = 0; i < 2 * samples; ++i) {
      // Which counter element i belongs to. By channel, elements 0 to 149 are ctr0's and 150 to
      // 299 are ctr1's, so i / 150 gives the channel; by scan the two alternate, and i % 2 does.
      // Element 150 is thus ctr1's in the first layout and ctr0's in the second.
      int channel = layout == Ulvix_Val_GroupByChannel ? i / samples : i % 2;
      EXPECT_NEAR(high[i], highs[channel], 1e-15) << i;
      EXPECT_NEAR(low[i], 3 * highs[channel], 1e-15) << i;
    }
  }
  // The arrays are declared without values, so the zeros checked after the refused call must have
  // been stored by it: three samples of two counters, all six elements of each array.
  float64 frequency[6], duty[6];
  int32 read = 99;
  bool32 reserved = 0;
  // A pointer passed for the reserved argument is itself the error here, whatever it points to.
  // The pair writes differ: they accept one and do not look at it.
  EXPECT_EQ(UlvixReadCtrFreq(task, 3, 10, 1, frequency, duty, 6, &read, &reserved), -200492);
  EXPECT_EQ(read, 99) << "no count after an error";
  for (int i = 0; i < 6; ++i) EXPECT_EQ(frequency[i] + duty[i], 0) << "the arrays are cleared";
  EXPECT_EQ(UlvixReadCtrFreq(task, 4, 10, 1, frequency, duty, 6, &read, nullptr), -200229)
      << "4 samples of 2 counters need 8 elements";
  EXPECT_EQ(UlvixReadCtrFreq(task, 2, 10, 1, nullptr, nullptr, 6, &read, nullptr), -200230);
  // Positions count from 1 with the task first, so the fifth is the first of the two arrays. Both
  // are null, and the report names the earlier one.
  EXPECT_NE(lastErrorText().find("Argument Position: 5\n"), std::string::npos) << lastErrorText();
  EXPECT_EQ(read, 99);
}

// Sim2/ctr1 sees the output of ctr2 by default. The input is never started by the test: each read
// measures the pulses in force when it is made, so it follows the start, the write and the stop of
// the generator in turn.
TEST_F(Counters, AGeneratedTrainIsMeasuredByTheCounterWiredToIt) {
  TaskHandle output = pulseOutput("Sim2/ctr2", 250, 0.4);
  TaskHandle input = pulseTask("Sim2/ctr1");
  float64 frequency = 0, duty = 0;
  ASSERT_EQ(UlvixStartTask(output), 0) << lastErrorText();
  ASSERT_EQ(UlvixReadCtrFreqScalar(input, 10, &frequency, &duty, nullptr), 0) << lastErrorText();
  EXPECT_NEAR(frequency, 250, 1e-9);
  EXPECT_NEAR(duty, 0.4, 1e-12);
  // Each pair written is generated at once, and kept as the channel's pulses.
  ASSERT_EQ(UlvixWriteCtrFreqScalar(output, 0, 10, 500, 0.1, nullptr), 0) << lastErrorText();
  ASSERT_EQ(UlvixReadCtrFreqScalar(input, 10, &frequency, &duty, nullptr), 0);
  EXPECT_NEAR(frequency, 500, 1e-9);
  EXPECT_NEAR(duty, 0.1, 1e-12);
  // The pair written is also visible in the attribute, so a write changes the channel's settings
  // and not only what is being generated.
  float64 kept = 0;
  ASSERT_EQ(UlvixGetCOPulseFreq(output, "", &kept), 0);
  EXPECT_NEAR(kept, 500, 1e-9);
  // The write judges its pair as the creator does; a duty cycle of 1.5 answers the same -300005.
  EXPECT_EQ(UlvixWriteCtrFreqScalar(output, 0, 10, 500, 1.5, nullptr), -300005)
      << "a duty cycle above 1";
  ASSERT_EQ(UlvixStopTask(output), 0);
  ASSERT_EQ(UlvixReadCtrFreqScalar(input, 10, &frequency, &duty, nullptr), 0);
  EXPECT_NEAR(frequency, 2000, 1e-9) << "back to ctr1's fixed train";
}

// Every kind whose creator takes a time unit gives its times in the unit asked: the fixed
// pulses at ctr0, in seconds and in ticks of its 20 MHz timebase.
TEST_F(Counters, TimesComeInTheUnitsTheirCreatorTakes) {
  using tCreate = int32 (*)(TaskHandle, int32 units);
  // Expected times are stored in seconds only, and the unit's rate turns them into what is read.
  // The second element is used by the pair kind alone and is 0 elsewhere.
  struct {
    const char* kind;
    tCreate create;
    float64 seconds[2];  // a value read, or the two of a pair
    bool pair;
  } kinds[] = {
      {"period",
       [](TaskHandle t, int32 units) {
         // One range serves both units, so it must hold 0.001 as well as 20000: the lower end
         // suits the seconds and the upper end the ticks.
         return UlvixCreateCIPeriodChan(t, "Sim1/ctr0", "", 1e-7, 1e6, units, Ulvix_Val_RisingEdge,
                                        Ulvix_Val_OneCounter, 0.001, 4, "");
       },
       {fixedHigh + fixedLow, 0},
       false},
      {"pulse width",
       [](TaskHandle t, int32 units) {
         return UlvixCreateCIPulseWidthChan(t, "Sim1/ctr0", "", 1e-7, 1e6, units,
                                            Ulvix_Val_FallingEdge, "");
       },
       {fixedLow, 0},
       false},
      {"semi-period",
       [](TaskHandle t, int32 units) {
         return UlvixCreateCISemiPeriodChan(t, "Sim1/ctr0", "", 1e-7, 1e6, units, "");
       },
       {fixedHigh, 0},
       false},
      {"two-edge separation",
       [](TaskHandle t, int32 units) {
         return UlvixCreateCITwoEdgeSepChan(t, "Sim1/ctr0", "", 1e-7, 1e6, units,
                                            Ulvix_Val_RisingEdge, Ulvix_Val_FallingEdge, "");
       },
       {fixedHigh, 0},
       false},
      {"pulse times",
       [](TaskHandle t, int32 units) {
         return UlvixCreateCIPulseChanTime(t, "Sim1/ctr0", "", 1e-7, 2e7, units);
       },
       {fixedHigh, fixedLow},
       true},
  };
  // Multiplying by the number of units in a second converts the expected value: 0.25 ms is 0.00025
  // × 2e7 = 5000 ticks, and × 1 leaves the seconds as they are.
  const struct {
    int32 units;
    float64 perSecond;
  } units[] = {{Ulvix_Val_Seconds, 1}, {Ulvix_Val_TimebaseTicks, 2e7}};
  for (const auto& kind : kinds)
    for (const auto& unit : units) {
      SCOPED_TRACE(std::string(kind.kind) + (unit.perSecond == 1 ? " in seconds" : " in ticks"));
      TaskHandle task = newTask();
      ASSERT_EQ(kind.create(task, unit.units), 0) << lastErrorText();
      float64 values[2] = {};
      if (kind.pair)
        ASSERT_EQ(UlvixReadCtrTimeScalar(task, 10, &values[0], &values[1], nullptr), 0)
            << lastErrorText();
      else
        ASSERT_EQ(UlvixReadCounterScalarF64(task, 10, &values[0], nullptr), 0) << lastErrorText();
      for (int k = 0; k < (kind.pair ? 2 : 1); ++k)
        EXPECT_NEAR(values[k], kind.seconds[k] * unit.perSecond,
                    1e-9 * kind.seconds[k] * unit.perSecond);
      // The task is cleared within the loop so that the ten tasks, all on ctr0, do not pile up or
      // get in each other's way.
      clear(task);
    }
}

// How many samples a clocked task has acquired.
uInt64 acquired(TaskHandle task) {
  // Returns the count and so cannot use ASSERT_EQ. If the Get fails, the count stays 0 and the
  // failure is recorded on each call.
  uInt64 count = 0;
  EXPECT_EQ(UlvixGetReadTotalSampPerChanAcquired(task, &count), 0) << lastErrorText();
  return count;
}

// ctr0 measures ctr1's 1000 Hz at a quarter high, clocked at 100 Hz for 40 samples, while ctr1
// changes to 10 Hz at half high after 15 samples: each sample, read only once all are taken,
// measures the pulses in force at its own tick. Samples acquired before the change read the first
// pulses, those taken after it the second.
TEST_F(Counters, EachSampleMeasuresThePulsesInForceAtItsTick) {
  // The second train is 10 Hz at half high: a period of 0.1 s, so the high and the low part are
  // both 0.05 s, and one constant serves for either.
  constexpr float64 firstHigh = 0.25e-3, firstLow = 0.75e-3, secondHalf = 0.05;
  struct {
    const char* kind;
    std::function<int32(TaskHandle)> create;
    // Expected values for even and odd samples are kept apart for semi-periods only: before the
    // change these give 0.25 ms at even samples and 0.75 ms at odd ones. The other kinds repeat
    // the same value in both.
    float64 first, second;  // of even samples; semi-periods alternate
    float64 firstOdd, secondOdd;
  } measurements[] = {
      {"frequency",
       [](TaskHandle t) {
         return UlvixCreateCIFreqChan(t, "Sim1/ctr0", "", 1, 1e4, Ulvix_Val_Hertz,
                                      Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       },
       1000, 10, 1000, 10},
      {"period",
       [](TaskHandle t) {
         return UlvixCreateCIPeriodChan(t, "Sim1/ctr0", "", 1e-6, 1, Ulvix_Val_Seconds,
                                        Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, "");
       },
       1e-3, 0.1, 1e-3, 0.1},
      {"pulse width",
       [](TaskHandle t) {
         return UlvixCreateCIPulseWidthChan(t, "Sim1/ctr0", "", 1e-7, 1, Ulvix_Val_Seconds,
                                            Ulvix_Val_RisingEdge, "");
       },
       firstHigh, secondHalf, firstHigh, secondHalf},
      {"semi-periods",
       [](TaskHandle t) {
         return UlvixCreateCISemiPeriodChan(t, "Sim1/ctr0", "", 1e-7, 1, Ulvix_Val_Seconds, "");
       },
       firstHigh, secondHalf, firstLow, secondHalf},
      {"two-edge separation",
       [](TaskHandle t) {
         // From the falling to the rising edge is the low part, 0.75 ms at first. Choosing the
         // edges this way round makes the row differ from the pulse width above.
         return UlvixCreateCITwoEdgeSepChan(t, "Sim1/ctr0", "", 1e-7, 1, Ulvix_Val_Seconds,
                                            Ulvix_Val_FallingEdge, Ulvix_Val_RisingEdge, "");
       },
       firstLow, secondHalf, firstLow, secondHalf},
      {"duty cycle",
       [](TaskHandle t) {
         return UlvixCreateCIDutyCycleChan(t, "Sim1/ctr0", "", 1, 1e4, Ulvix_Val_RisingEdge, "");
       },
       0.25, 0.5, 0.25, 0.5},
      {"linear velocity",
       [](TaskHandle t) {
         // The velocity follows the frequency at 0.002 m a pulse: 1000 × 0.002 = 2 m/s, then 10 ×
         // 0.002 = 0.02 m/s.
         return UlvixCreateCILinVelocityChan(t, "Sim1/ctr0", "", 0, 10, Ulvix_Val_DecodeEveryEdge,
                                             Ulvix_Val_MetresPerSecond, 0.002, "");
       },
       2, 0.02, 2, 0.02},
  };
  TaskHandle output = pulseOutput("Sim1/ctr1", 1000, 0.25);
  for (const auto& measurement : measurements) {
    SCOPED_TRACE(measurement.kind);
    // The output task is shared, and the previous kind left it at 10 Hz. The first pulses are
    // therefore written back before the start, and before the input's clock runs, so that sample 0
    // already measures 1000 Hz.
    ASSERT_EQ(UlvixWriteCtrFreqScalar(output, 0, 10, 1000, 0.25, nullptr), 0) << lastErrorText();
    ASSERT_EQ(UlvixStartTask(output), 0) << lastErrorText();
    TaskHandle input = newTask();
    ASSERT_EQ(measurement.create(input), 0) << lastErrorText();
    clock(input, 100, 40);
    ASSERT_EQ(UlvixStartTask(input), 0) << lastErrorText();
    while (acquired(input) < 15) std::this_thread::yield();
    // Read again rather than taken as 15: the loop may have let more samples through. Samples
    // below this number are certain to precede the change.
    uInt64 before = acquired(input);
    ASSERT_EQ(UlvixWriteCtrFreqScalar(output, 0, 10, 10, 0.5, nullptr), 0) << lastErrorText();
    // Samples from this number on are certain to follow the change. Those between the two counts
    // may have been taken on either side of it, and the loop below leaves them out.
    uInt64 after = acquired(input);
    // At 100 Hz the change comes about 0.15 s into an acquisition of 0.4 s. On a stalled machine
    // all 40 samples could already be in, and the loop would then check nothing of the second
    // pulses.
    ASSERT_LT(after, 40u) << "the change came too late to be seen";
    float64 values[40] = {};
    int32 read = 0;
    ASSERT_EQ(UlvixReadCounterF64(input, 40, 10, values, 40, &read, nullptr), 0) << lastErrorText();
    ASSERT_EQ(read, 40);
    for (uInt64 k = 0; k < 40; ++k) {
      if (k >= before && k < after) continue;  // taken while the change was made
      bool odd = k % 2 == 1;
      // With before at 15, samples 0 to 14 take the first column by parity: for semi-periods
      // sample 3 expects 0.75 ms and sample 4 expects 0.25 ms. Later ones expect 0.05 s either
      // way.
      float64 expected = k < before ? (odd ? measurement.firstOdd : measurement.first)
                                    : (odd ? measurement.secondOdd : measurement.second);
      ASSERT_NEAR(values[k], expected, 1e-9 * expected) << "sample " << k;
    }
    ASSERT_EQ(UlvixStopTask(output), 0);
    clear(input);
  }
}

// An edge count sums the pulses of every stretch since its start, however its source changes:
// Sim1/ctr0 on demand and Sim2/ctr0 clocked at 100 Hz count ctr1's 1000 Hz, then 10 Hz, then,
// ctr1 stopped, its fixed 2000 Hz. The clocked samples acquired before the change count 10 more
// each; no count falls.
TEST_F(Counters, AnEdgeCountNeverRunsBackWhenItsSourceChanges) {
  // The outputs of both devices are channels of one task, so a single write changes them together,
  // and a single stop ends both.
  TaskHandle output = pulseOutput("Sim1/ctr1, Sim2/ctr1", 1000, 0.5);
  TaskHandle onDemand = edgeTask("Sim1/ctr0", 0, Ulvix_Val_CountingUp);
  TaskHandle clocked = edgeTask("Sim2/ctr0", 0, Ulvix_Val_CountingUp);
  clock(clocked, 100, 60);
  // The generators start first, so that the inputs count 1000 Hz from their first moment; started
  // the other way round, the early edges would come from the fixed trains and the exact counts
  // checked below would not hold.
  ASSERT_EQ(UlvixStartTask(output), 0) << lastErrorText();
  ASSERT_EQ(UlvixStartTask(onDemand), 0) << lastErrorText();
  ASSERT_EQ(UlvixStartTask(clocked), 0) << lastErrorText();
  uInt32 counts[60] = {};
  int32 read = 0;
  // Waiting for 20 clocked samples also lets 0.2 s pass. The on-demand task was started before the
  // clocked one, so by then it has seen at least 200 pulses of 1000 Hz.
  ASSERT_EQ(UlvixReadCounterU32(clocked, 20, 10, counts, 20, &read, nullptr), 0) << lastErrorText();
  uInt32 last = 0, now = 0;
  ASSERT_EQ(UlvixReadCounterScalarU32(onDemand, 10, &last, nullptr), 0) << lastErrorText();
  EXPECT_GE(last, 200u) << "0.2 s of 1000 Hz";
  while (acquired(clocked) < 35) std::this_thread::yield();
  uInt64 before = acquired(clocked);
  // One value for each of the two channels: the write below passes one sample a channel, which
  // both layouts arrange alike.
  const float64 frequencies[] = {10, 10}, duties[] = {0.5, 0.5};
  ASSERT_EQ(UlvixWriteCtrFreq(output, 1, 0, 10, Ulvix_Val_GroupByChannel, frequencies, duties,
                              nullptr, nullptr),
            0)
      << lastErrorText();
  ASSERT_EQ(UlvixReadCounterScalarU32(onDemand, 10, &now, nullptr), 0);
  EXPECT_GE(now, last) << "after the change to 10 Hz";
  last = now;
  // The remaining 40 samples go after the first 20, so the array holds the whole acquisition and
  // can be checked across the join as well.
  ASSERT_EQ(UlvixReadCounterU32(clocked, 40, 10, counts + 20, 40, &read, nullptr), 0)
      << lastErrorText();
  ASSERT_EQ(UlvixStopTask(output), 0);
  ASSERT_EQ(UlvixReadCounterScalarU32(onDemand, 10, &now, nullptr), 0);
  EXPECT_GE(now, last) << "after the generator stopped";
  for (uInt64 k = 0; k < 60; ++k) {
    if (k < before) {
      // A sample adds 10 pulses and sample 0 is one clock period in, so sample 0 counts 10 and
      // sample 19 counts 200. Only samples acquired before the write are held to this.
      ASSERT_EQ(counts[k], 10 * (k + 1)) << "sample " << k;
    }
    if (k) {
      ASSERT_GE(counts[k], counts[k - 1]) << "sample " << k;
    }
  }
  // Bounds the growth after the change. With before at 35 there are 24 more samples, about 2.4
  // pulses, and the bound is 24 / 10 + 2 = 4; at the old 1000 Hz they would have added 240. The
  // extra 2 covers the whole-number division and the edge at the change.
  EXPECT_LE(counts[59] - counts[before], (59 - before) / 10 + 2) << "10 Hz counts 0.1 a sample";
}

// A channel in ticks counts those of the terminal it names, given to its creator or set after
// it, alike: a timebase of its own device gives ticks of its rate, which the rate attribute
// reads; another terminal of the device is kept and refused at verify; a name that the device has
// as no terminal is refused, with the terminals it has, and a Set that is refused leaves the
// terminal and the rate as they were. ctr1 generates 300 low and 100 high ticks, which ctr0
// measures.
TEST_F(Counters, TicksAreThoseOfTheTerminalNamed) {
  // The code in given is that of the creator or of the Set, whichever supplies the terminal;
  // started applies only where that succeeded. The rate is 0 in rows that never come to read it.
  struct {
    const char* terminal;
    int32 given;
    float64 rate;  // ticks a second, of both channels
    int32 started;
  } terminals[] = {
      {"", 0, 1e8, 0},  // the output's own timebase; the input counts 20 MHz by its own
      {"/Sim1/20MHzTimebase", 0, 2e7, 0},
      {"/sim1/100mhztimebase", 0, 1e8, 0},
      {"/Sim1/term3", 0, 0, -300006},
      {"/Sim1/NoSuchTerminal", -300140, 0, 0},
      {"/Sim2/20MHzTimebase", -300140, 0, 0},
      {"/Sim9/noSuchTerminal", -300140, 0, 0},
  };
  for (bool bySet : {false, true})
    for (const auto& t : terminals) {
      SCOPED_TRACE(std::string(t.terminal) + (bySet ? ", set after creation" : ", created"));
      TaskHandle output = newTask();
      TaskHandle input = newTask();
      // When the terminal is to be set afterwards, both channels begin on 100 MHz. For the input
      // this differs from its own 20 MHz, so a refused Set that kept the old rate can be told from
      // one that fell back to the default.
      const char* created = bySet ? "/Sim1/100MHzTimebase" : t.terminal;
      int32 outputGiven = UlvixCreateCOPulseChanTicks(output, "Sim1/ctr1", "", created,
                                                      Ulvix_Val_LevelLow, 0, 300, 100);
      int32 inputGiven = UlvixCreateCIPulseChanTicks(input, "Sim1/ctr0", "", created, 2, 1e9);
      if (bySet) {
        ASSERT_EQ(outputGiven, 0) << lastErrorText();
        ASSERT_EQ(inputGiven, 0) << lastErrorText();
        outputGiven = UlvixSetCOCtrTimebaseSrc(output, "", t.terminal);
        inputGiven = UlvixSetCICtrTimebaseSrc(input, "", t.terminal);
      }
      EXPECT_EQ(outputGiven, t.given);
      // The input's call comes last, so the report read below is its own. The ASSERT makes sure it
      // was refused when the row says so; otherwise the text could stem from an earlier call.
      ASSERT_EQ(inputGiven, t.given);
      if (t.given) {
        std::string report = lastErrorText();
        EXPECT_NE(report.find(t.terminal), std::string::npos) << report;
        EXPECT_NE(report.find("/Sim1/20MHzTimebase, /Sim1/100MHzTimebase, /Sim1/term0:15"),
                  std::string::npos)
            << report;
        // A refused creator leaves no channel, so there is nothing more to ask. After a refused
        // Set the channel is still there, and the rest of the loop checks that it works as before.
        if (!bySet) continue;
        char kept[64] = "";
        ASSERT_EQ(UlvixGetCICtrTimebaseSrc(input, "", kept, sizeof kept), 0);
        EXPECT_STREQ(kept, "/Sim1/100MHzTimebase");
      }
      if (t.started) {
        EXPECT_EQ(UlvixStartTask(output), t.started);
        // The input and the output name the same unwired terminal, and each is refused by its own
        // start, so neither depends on the other.
        EXPECT_EQ(UlvixStartTask(input), t.started);
        continue;
      }
      bool kept = bySet && t.given;  // the terminal of the creator, and its rate
      float64 outputRate = 0, inputRate = 0;
      ASSERT_EQ(UlvixGetCOCtrTimebaseRate(output, "", &outputRate), 0);
      ASSERT_EQ(UlvixGetCICtrTimebaseRate(input, "", &inputRate), 0);
      EXPECT_EQ(outputRate, kept ? 1e8 : t.rate);
      // Three cases: a refused Set keeps the creator's 1e8; a named timebase gives the row's rate;
      // an empty name gives the input's own 2e7, even where the creator had named 100 MHz. The
      // output's own timebase is 1e8, which is why the line above needs no third case.
      EXPECT_EQ(inputRate, kept ? 1e8 : *t.terminal ? t.rate : 2e7);
      ASSERT_EQ(UlvixStartTask(output), 0) << lastErrorText();
      uInt32 high = 0, low = 0;
      ASSERT_EQ(UlvixReadCtrTicksScalar(input, 10, &high, &low, nullptr), 0) << lastErrorText();
      // The output makes ticks of its rate and the input counts the same time in ticks of its own.
      // Created with empty names, 100 high ticks at 100 MHz are 1 microsecond, which is 20 ticks
      // at 20 MHz, and the 300 low ones are 60. With equal rates the numbers come back unchanged.
      EXPECT_EQ(high, static_cast<uInt32>(100 * inputRate / outputRate));
      EXPECT_EQ(low, static_cast<uInt32>(300 * inputRate / outputRate));
      // Each pass makes new tasks on the same two counters, so the generator has to be stopped
      // before the next pass starts its own.
      ASSERT_EQ(UlvixStopTask(output), 0);
    }
}

// A period in ticks of a counter whose timebase is set after creation counts that timebase's
// ticks of ctr1's 1 kHz pulses, and a reset of the source brings back the creator's timebase.
TEST_F(Counters, APeriodInTicksCountsTheTimebaseSetAfterCreation) {
  // The generator gives the same 1000 Hz as ctr0's fixed train but at half high; the period in
  // ticks depends only on the timebase, which is what the steps change.
  TaskHandle output = pulseOutput("Sim1/ctr1", 1000, 0.5);
  TaskHandle input = newTask();
  ASSERT_EQ(UlvixCreateCIPeriodChan(input, "Sim1/ctr0", "", 1, 1e6, Ulvix_Val_TimebaseTicks,
                                    Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, ""),
            0)
      << lastErrorText();
  ASSERT_EQ(UlvixStartTask(output), 0) << lastErrorText();
  // The order matters: the reset undoes the Set before it. Both act on the one input task, between
  // reads, so a change of timebase takes effect without making the channel again.
  const struct {
    const char* step;
    std::function<int32()> change;
    float64 rate;
  } steps[] = {
      {"set", [&] { return UlvixSetCICtrTimebaseSrc(input, "", "/Sim1/100MHzTimebase"); }, 1e8},
      {"reset", [&] { return UlvixResetCICtrTimebaseSrc(input, ""); }, 2e7},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    ASSERT_EQ(step.change(), 0) << lastErrorText();
    float64 rate = 0, ticks = 0;
    ASSERT_EQ(UlvixGetCICtrTimebaseRate(input, "", &rate), 0);
    EXPECT_EQ(rate, step.rate);
    ASSERT_EQ(UlvixReadCounterScalarF64(input, 10, &ticks, nullptr), 0) << lastErrorText();
    // A period of 1 ms holds a thousandth of the ticks of a second: 100000 at 100 MHz after the
    // Set, 20000 at 20 MHz after the reset.
    EXPECT_NEAR(ticks, step.rate / 1000, 1e-6);
  }
}

// Pulses that no counter can generate are refused by every way of giving them, each judged by
// the bounds of its creator's row, naming the setting and the value; the output keeps the
// pulses it had, which the counter wired to it measures once it starts.
TEST_F(Counters, EveryWayOfGivingPulsesRefusesThoseNoCounterCanGenerate) {
  // The enumerators index the table of valid pairs and that of frequencies below, so their order
  // and that of the two tables must change together.
  enum tKind { byFrequency, byTime, byTicks };
  struct tPulse {
    tKind kind;
    int32 attribute;
    // Tells which half of the pair the bad value replaces; the other half is taken from the valid
    // pair, so only one argument is at fault.
    bool first;  // of the pair: frequency, high time, high ticks
    float64 value;
    const char* property;
    const char* given;
  } const pulses[] = {
      {byFrequency, Ulvix_Attr_COPulseFreq, true, 0, "COPulseFreq", "0"},
      {byFrequency, Ulvix_Attr_COPulseFreq, true, -5, "COPulseFreq", "-5"},
      {byFrequency, Ulvix_Attr_COPulseFreq, true, 1e12, "COPulseFreq", "1000000000000"},
      {byFrequency, Ulvix_Attr_COPulseFreq, true, 5e7, "COPulseFreq", "50000000"},
      {byFrequency, Ulvix_Attr_COPulseDutyCyc, false, 1.5, "COPulseDutyCyc", "1.5"},
      {byTime, Ulvix_Attr_COPulseLowTime, false, -1, "COPulseLowTime", "-1"},
      {byTicks, Ulvix_Attr_COPulseHighTicks, true, 0, "COPulseHighTicks", "0"},
  };
  // Each kind's valid pair, and the frequency of its pulses.
  const float64 validPairs[][2] = {{100, 0.5}, {0.001, 0.001}, {10, 10}};
  // Follows from the valid pairs: 100 Hz as given; 0.001 s high and 0.001 s low make 2 ms, 500 Hz;
  // 10 and 10 ticks of the output's 100 MHz timebase make 20 ticks, 5 MHz.
  const float64 frequencies[] = {100, 500, 5e6};
  // Takes a pair as the table orders it, with frequency, high time or high ticks first. The time
  // and tick creators want low before high, so the two are passed in turned order there, but not
  // for frequency and duty cycle.
  auto create = [](TaskHandle task, tKind kind, float64 first, float64 second) {
    if (kind == byFrequency)
      return UlvixCreateCOPulseChanFreq(task, "Sim1/ctr1", "", Ulvix_Val_Hertz, Ulvix_Val_LevelLow,
                                        0, first, second);
    if (kind == byTime)
      return UlvixCreateCOPulseChanTime(task, "Sim1/ctr1", "", Ulvix_Val_Seconds,
                                        Ulvix_Val_LevelLow, 0, second, first);
    return UlvixCreateCOPulseChanTicks(task, "Sim1/ctr1", "", "", Ulvix_Val_LevelLow, 0,
                                       static_cast<uInt32>(second), static_cast<uInt32>(first));
  };
  // The default branch stands for the high ticks, the one remaining attribute in the table. A row
  // with another attribute needs a case of its own, or it would set the wrong one.
  auto setByAccessor = [](TaskHandle task, const tPulse& pulse) {
    switch (pulse.attribute) {
      case Ulvix_Attr_COPulseFreq:
        return UlvixSetCOPulseFreq(task, "", pulse.value);
      case Ulvix_Attr_COPulseDutyCyc:
        return UlvixSetCOPulseDutyCyc(task, "", pulse.value);
      case Ulvix_Attr_COPulseLowTime:
        return UlvixSetCOPulseLowTime(task, "", pulse.value);
      default:
        return UlvixSetCOPulseHighTicks(task, "", static_cast<uInt32>(pulse.value));
    }
  };
  // The generic Set has no type in its name, so the value is passed in the attribute's own: uInt32
  // for ticks, float64 for the others.
  auto setGenerically = [](TaskHandle task, const tPulse& pulse) {
    if (pulse.kind == byTicks)
      return UlvixSetChanAttribute(task, "", pulse.attribute, static_cast<uInt32>(pulse.value));
    return UlvixSetChanAttribute(task, "", pulse.attribute, pulse.value);
  };
  // Writes one pair through either form. The array form gets the addresses of the two parameters
  // as arrays of one sample, which is enough for a task of one counter, and both forms are told
  // not to start the task.
  auto write = [](TaskHandle task, tKind kind, float64 first, float64 second, bool array) {
    int32 written = 0;
    if (kind == byFrequency)
      return array ? UlvixWriteCtrFreq(task, 1, 0, 10, 0, &first, &second, &written, nullptr)
                   : UlvixWriteCtrFreqScalar(task, 0, 10, first, second, nullptr);
    if (kind == byTime)
      return array ? UlvixWriteCtrTime(task, 1, 0, 10, 0, &first, &second, &written, nullptr)
                   : UlvixWriteCtrTimeScalar(task, 0, 10, first, second, nullptr);
    uInt32 high = static_cast<uInt32>(first), low = static_cast<uInt32>(second);
    return array ? UlvixWriteCtrTicks(task, 1, 0, 10, 0, &high, &low, &written, nullptr)
                 : UlvixWriteCtrTicksScalar(task, 0, 10, high, low, nullptr);
  };
  const char* const ways[] = {"creator", "accessor", "generic Set", "scalar write", "array write"};
  for (const tPulse& pulse : pulses) {
    const float64* valid = validPairs[pulse.kind];
    // Builds the faulty pair. For a duty cycle of 1.5 it is 100 Hz and 1.5; for a low time of -1
    // it is 0.001 s high and -1 s low.
    float64 first = pulse.first ? pulse.value : valid[0];
    float64 second = pulse.first ? valid[1] : pulse.value;
    for (int way = 0; way < 5; ++way) {
      SCOPED_TRACE(std::string(pulse.property) + " " + pulse.given + " by " + ways[way]);
      TaskHandle task = newTask();
      if (way == 0) {
        EXPECT_EQ(create(task, pulse.kind, first, second), -300005);
      } else {
        ASSERT_EQ(create(task, pulse.kind, valid[0], valid[1]), 0) << lastErrorText();
        // The channel already holds a valid pair here. The two Sets pass only the bad value, while
        // the writes pass the whole faulty pair, and all of them must name the same property.
        int32 code = way == 1   ? setByAccessor(task, pulse)
                     : way == 2 ? setGenerically(task, pulse)
                                : write(task, pulse.kind, first, second, way == 4);
        EXPECT_EQ(code, -300005);
      }
      std::string report = lastErrorText();
      EXPECT_NE(report.find(std::string("Property: ") + pulse.property + "\n"), std::string::npos)
          << report;
      EXPECT_NE(report.find(std::string("Value Given: ") + pulse.given + "\n"), std::string::npos)
          << report;
      // After a refused creator there is no channel, hence no earlier pulses to look for.
      if (way == 0) continue;
      ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
      float64 frequency = 0, duty = 0;
      // Measures what the output really generates, from the counter wired to it, instead of asking
      // the attribute: a bad value that had reached the generator but not the setting would show
      // here.
      ASSERT_EQ(UlvixReadCtrFreqScalar(pulseTask("Sim1/ctr0"), 10, &frequency, &duty, nullptr), 0)
          << lastErrorText();
      EXPECT_NEAR(frequency, frequencies[pulse.kind], 1e-6) << "the pulses the output had";
      ASSERT_EQ(UlvixClearTask(task), 0);
    }
  }
}

// A saved form takes its values as kept: a bounded counter setting that no counter takes
// stops its task at verification, and so at every action that verifies it, with one report.
TEST_F(Counters, ALoadedTaskWithSettingsNoCounterTakesDoesNotVerify) {
  // Makes a task whose frequency divisor is 7, a valid value that the edited form then replaces by
  // 0.
  auto frequencyInput = [&] {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateCIFreqChan(task, "Sim1/ctr0", "", 2, 5000, Ulvix_Val_Hertz,
                                    Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.01, 7, ""),
              0)
        << lastErrorText();
    return task;
  };
  // Has a delay of 0.5 s, which pulseOutput cannot give; the form then holds a line for the delay
  // that can be turned into -1.
  auto delayedOutput = [&] {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateCOPulseChanFreq(task, "Sim1/ctr1", "", Ulvix_Val_Hertz, Ulvix_Val_LevelLow,
                                         0.5, 100, 0.4),
              0)
        << lastErrorText();
    return task;
  };
  // Each value given to the creator, so that the form holds it.
  struct {
    const char* property;
    int32 id;
    const char* value;
    std::function<TaskHandle()> make;
  } cases[] = {
      {"COPulseFreq", Ulvix_Attr_COPulseFreq, "0",
       [&] { return pulseOutput("Sim1/ctr1", 100, 0.4); }},
      {"COPulseDutyCyc", Ulvix_Attr_COPulseDutyCyc, "1",
       [&] { return pulseOutput("Sim1/ctr1", 100, 0.4); }},
      {"COPulseFreqInitialDelay", Ulvix_Attr_COPulseFreqInitialDelay, "-1", delayedOutput},
      {"CIFreqDiv", Ulvix_Attr_CIFreqDiv, "0", frequencyInput},
  };
  const struct {
    const char* action;
    std::function<int32(TaskHandle)> act;
  } actions[] = {
      {"verify", [](TaskHandle t) { return UlvixTaskControl(t, Ulvix_Val_Task_Verify); }},
      {"reserve", [](TaskHandle t) { return UlvixTaskControl(t, Ulvix_Val_Task_Reserve); }},
      {"commit", [](TaskHandle t) { return UlvixTaskControl(t, Ulvix_Val_Task_Commit); }},
      {"start", [](TaskHandle t) { return UlvixStartTask(t); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property);
    char text[8192] = {};
    ASSERT_EQ(UlvixInternalSaveTaskToString(c.make(), "", 0, text, sizeof text), 0)
        << lastErrorText();
    std::string form = text;
    char key[32];
    // The saved form keeps an attribute on a line of its own that begins with its number in
    // hexadecimal. The key includes " = ", so that a longer number that begins with the same
    // digits does not match.
    std::snprintf(key, sizeof key, "0x%X = ", static_cast<unsigned>(c.id));
    size_t at = form.find(key);
    ASSERT_NE(at, std::string::npos) << form;
    // Replaces the rest of that line, from the key up to its line end, and leaves the other lines
    // alone. If it were the last line and had no line end, the length would run past the text and
    // replace would stop at its end.
    form.replace(at, form.find('\n', at) - at, std::string(key) + "set " + c.value);
    TaskHandle loaded = nullptr;
    // Loading succeeds with the bad value in it; the judgement is left to verification, which is
    // what the actions below meet.
    ASSERT_EQ(UlvixInternalCreateTaskFromString(form.c_str(), 0, "loaded", &loaded), 0)
        << lastErrorText() << form;
    std::string first;
    for (const auto& action : actions) {
      EXPECT_EQ(action.act(loaded), -300005) << action.action;
      std::string report = lastErrorText();
      EXPECT_NE(report.find("Property: " + std::string(c.property) + "\n"), std::string::npos)
          << action.action << ": " << report;
      // Keeps the report of the first action, and each later one must equal it to the letter:
      // reserve, commit and start add nothing of their own to what verify says. A refused action
      // also leaves the task as it was, or the next report would differ.
      if (first.empty()) first = report;
      EXPECT_EQ(report, first) << action.action;
    }
    EXPECT_EQ(UlvixClearTask(loaded), 0);
  }
}

// An output's state is its level now: each pulse starts high when the task starts, and a task
// that does not run leaves its output at the idle state. A write is taken on at once, so the
// output is always ready for one.
TEST_F(Counters, AnOutputsStateFollowsItsPulses) {
  TaskHandle task = newTask();
  // High and low last 1000 s each, so the state read just after the start cannot have reached the
  // low part, however slow the machine.
  ASSERT_EQ(UlvixCreateCOPulseChanTime(task, "Sim1/ctr0", "", Ulvix_Val_Seconds, Ulvix_Val_LevelLow,
                                       0, 1000, 1000),
            0);
  // Asks for the level at the moment of the call. It returns a value and so checks with EXPECT_EQ;
  // a failed Get is reported and gives 0.
  auto state = [task] {
    int32 level = 0;
    EXPECT_EQ(UlvixGetCOOutputState(task, "", &level), 0) << lastErrorText();
    return level;
  };
  EXPECT_EQ(state(), Ulvix_Val_LevelLow);
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(state(), Ulvix_Val_LevelHigh) << "within the first pulse's 1000 s high";
  bool32 ready = 0;
  EXPECT_EQ(UlvixGetCORdyForNewVal(task, "", &ready), 0);
  EXPECT_EQ(ready, 1u);
  ASSERT_EQ(UlvixStopTask(task), 0);
  EXPECT_EQ(state(), Ulvix_Val_LevelLow);
}

TEST_F(Counters, TimeAndTickPairsAreWrittenInTheirOwnTerms) {
  TaskHandle time = newTask();
  ASSERT_EQ(UlvixCreateCOPulseChanTime(time, "Sim1/ctr3", "", Ulvix_Val_Seconds, Ulvix_Val_LevelLow,
                                       0, 0.001, 0.001),
            0);
  // Two pairs that differ in both halves, so that the measurement below can tell the last one, 4
  // ms and 1 ms, from the first.
  const float64 high[] = {0.002, 0.004}, low[] = {0.006, 0.001};
  int32 written = 0;
  bool32 reserved = 1;
  // The second count, 1, has the write start the task, which the test does not do itself; the
  // input below would otherwise measure its fixed train. Both pairs count as written although only
  // the last stays in force.
  ASSERT_EQ(UlvixWriteCtrTime(time, 2, 1, 10, 1, high, low, &written, &reserved), 0)
      << "reserved is not looked at; " << lastErrorText();
  EXPECT_EQ(written, 2);
  // Sim1/ctr2 sees the output of ctr3, the counter written to.
  TaskHandle input = pulseTask("Sim1/ctr2");
  float64 measuredHigh = 0, measuredLow = 0;
  ASSERT_EQ(UlvixReadCtrTimeScalar(input, 10, &measuredHigh, &measuredLow, nullptr), 0);
  EXPECT_NEAR(measuredHigh, 0.004, 1e-15) << "the last pair is generated";
  EXPECT_NEAR(measuredLow, 0.001, 1e-15);
  EXPECT_EQ(UlvixWriteCtrFreqScalar(time, 1, 10, 100, 0.5, nullptr), -300026)
      << "pulses given by time take time pairs";

  TaskHandle ticks = newTask();
  ASSERT_EQ(UlvixCreateCOPulseChanTicks(ticks, "Sim2/ctr3", "", "", Ulvix_Val_LevelLow, 0, 2, 2),
            0);
  const uInt32 highTicks[] = {5, 6}, lowTicks[] = {7, 8};
  // This write does not start the task. The pair is still kept in the channel, as the Get below
  // shows with 8, the low ticks of the last pair.
  ASSERT_EQ(UlvixWriteCtrTicks(ticks, 2, 0, 10, 0, highTicks, lowTicks, &written, nullptr), 0)
      << lastErrorText();
  uInt32 kept = 0;
  ASSERT_EQ(UlvixGetCOPulseLowTicks(ticks, "", &kept), 0);
  EXPECT_EQ(kept, 8u);
}

TEST_F(Counters, OneValueTransfersRefuseATaskOfSeveralCounters) {
  TaskHandle inputs = pulseTask("Sim1/ctr0:1");
  // The outputs are preset so that their sums, 14 here and in the ticks, show whether a refused
  // read stored anything in either of them.
  float64 first = 7, second = 7;
  uInt32 ticks[2] = {7, 7};
  EXPECT_EQ(UlvixReadCtrTimeScalar(inputs, 10, &first, &second, nullptr), -300019);
  EXPECT_EQ(UlvixReadCtrTicksScalar(inputs, 10, &ticks[0], &ticks[1], nullptr), -300019);
  TaskHandle frequencies = frequencyTask("Sim1/ctr2:3");
  EXPECT_EQ(UlvixReadCounterScalarF64(frequencies, 10, &first, nullptr), -300019);
  EXPECT_EQ(first + second, 14) << "nothing is stored";
  EXPECT_EQ(ticks[0] + ticks[1], 14u);
  TaskHandle outputs = pulseOutput("Sim2/ctr0:1", 100, 0.5);
  EXPECT_EQ(UlvixWriteCtrFreqScalar(outputs, 0, 10, 200, 0.5, nullptr), -300019);
  float64 kept = 0;
  // Asks for the first counter by name: the refused write must not have reached it before the
  // second one was noticed.
  ASSERT_EQ(UlvixGetCOPulseFreq(outputs, "Sim2/ctr0", &kept), 0);
  EXPECT_EQ(kept, 100);
}

TEST_F(Counters, TheU32ReadSizesItsArrayForEveryChannel) {
  TaskHandle task = edgeTask("Sim1/ctr0:2", 0, Ulvix_Val_CountingUp);
  // Twelve elements are there but the read is told of ten. Four samples of three counters need all
  // twelve, so the call must fail, and element 10 shows that it kept to the size given and not to
  // the size needed.
  std::vector<uInt32> counts(12, 0xABABABABu);
  int32 read = -1;
  EXPECT_EQ(UlvixReadCounterU32(task, 4, 10, counts.data(), 10, &read, nullptr), -200229);
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Size Given: 10\nElements Needed: 12\n"), std::string::npos) << report;
  // This read sets its count to 0 when it fails, whereas the reads of pairs leave the caller's
  // count alone.
  EXPECT_EQ(read, 0);
  EXPECT_EQ(counts[10], 0xABABABABu);
  ASSERT_EQ(UlvixReadCounterU32(task, -1, 10, counts.data(), 10, &read, nullptr), 0);
  EXPECT_EQ(read, 1) << "an on-demand read of Ulvix_Val_Auto reads one scan";
}

// No read stores outside the caller's arrays, whatever their size and the count asked for.
TEST_F(Counters, NoReadWritesOutsideTheCallersArrays) {
  // Words on each side of the area handed out. Four words are 16 bytes, which keeps the area as
  // well aligned for float64 as the vector itself; an odd number would not.
  constexpr size_t guard = 4;
  constexpr uInt32 pattern = 0x5A5A5A5Au;
  TaskHandle counts = edgeTask("Sim1/ctr0:2", 3, Ulvix_Val_CountingUp);
  TaskHandle pulses = pulseTask("Sim2/ctr0:2");
  // 40 samples at 1 MHz take 40 microseconds, so the few hundred reads below that run the task
  // cost little time.
  clock(counts, 1e6, 40);
  clock(pulses, 1e6, 40);
  using tRead = std::function<int32(int32 n, uInt32 size, void* first, void* second)>;
  const struct {
    const char* name;
    // Bytes in an element of the read's arrays, from which the area between the guards is sized.
    size_t width;
    tRead read;
  } reads[] = {
      {"F64", 8,
       [&](int32 n, uInt32 size, void* a, void*) {
         return UlvixReadCounterF64(counts, n, 10, static_cast<float64*>(a), size, nullptr,
                                    nullptr);
       }},
      {"F64Ex", 8,
       [&](int32 n, uInt32 size, void* a, void*) {
         return UlvixReadCounterF64Ex(counts, n, 10, 1, static_cast<float64*>(a), size, nullptr,
                                      nullptr);
       }},
      {"U32", 4,
       [&](int32 n, uInt32 size, void* a, void*) {
         return UlvixReadCounterU32(counts, n, 10, static_cast<uInt32*>(a), size, nullptr, nullptr);
       }},
      {"U32Ex", 4,
       [&](int32 n, uInt32 size, void* a, void*) {
         return UlvixReadCounterU32Ex(counts, n, 10, 0, static_cast<uInt32*>(a), size, nullptr,
                                      nullptr);
       }},
      {"Freq", 8,
       [&](int32 n, uInt32 size, void* a, void* b) {
         return UlvixReadCtrFreq(pulses, n, 10, 0, static_cast<float64*>(a),
                                 static_cast<float64*>(b), size, nullptr, nullptr);
       }},
      {"Time", 8,
       [&](int32 n, uInt32 size, void* a, void* b) {
         return UlvixReadCtrTime(pulses, n, 10, 1, static_cast<float64*>(a),
                                 static_cast<float64*>(b), size, nullptr, nullptr);
       }},
      {"Ticks", 4,
       [&](int32 n, uInt32 size, void* a, void* b) {
         return UlvixReadCtrTicks(pulses, n, 10, 0, static_cast<uInt32*>(a),
                                  static_cast<uInt32*>(b), size, nullptr, nullptr);
       }},
  };
  for (const auto& read : reads) {
    for (uInt32 size : {0u, 1u, 2u, 3u, 5u, 8u, 13u}) {
      for (int32 n : {-1, 0, 1, 2, 4}) {
        SCOPED_TRACE(std::string(read.name) + " of " + std::to_string(n) + " into " +
                     std::to_string(size));
        // Whole 32-bit words, so that one pattern fills every element type.
        size_t words = (size * read.width + 3) / 4 + 2 * guard;
        std::vector<uInt32> first(words, pattern), second(words, pattern);
        // The result is not judged: many of the combinations are errors, such as 4 samples of 3
        // counters into 5 elements. Whatever the answer, the words around the arrays must be as
        // they were. A read of one array leaves the second untouched, and its guards pass as well.
        read.read(n, size, first.data() + guard, second.data() + guard);
        for (const auto* array : {&first, &second}) {
          for (size_t at = 0; at < guard; ++at) {
            EXPECT_EQ((*array)[at], pattern) << "before, word " << at;
            // Counts from the end: at 0 is the last word. For 5 elements of 4 bytes there are 5 +
            // 8 = 13 words, with the guards at 0 to 3 and 9 to 12.
            EXPECT_EQ((*array)[words - 1 - at], pattern) << "after, word " << at;
          }
        }
      }
    }
  }
}

TEST_F(Counters, OnlyThePairArrayWritesAllocateAndNoSampleAllocatesNothing) {
  TaskHandle input = pulseTask("Sim1/ctr0");
  TaskHandle inputs = pulseTask("Sim1/ctr0:1");
  TaskHandle output = pulseOutput("Sim1/ctr2", 100, 0.5);
  // More pairs than a read scales at a time, in both layouts.
  std::vector<float64> a(400), b(400);
  // The arrays are made before the transfers are counted and hold 200 samples of 2 counters, the
  // most that a row asks for.
  std::vector<uInt32> ticks(400), moreTicks(400);
  const float64 frequencies[] = {100, 200}, duties[] = {0.5, 0.5};
  int32 count = -1;
  for (TaskHandle task : {input, inputs})  // the first read commits the task
    ASSERT_EQ(UlvixReadCtrTime(task, 1, 10, 1, a.data(), b.data(), 4, &count, nullptr), 0)
        << lastErrorText();
  // Done once before the counting for the same reason as the reads: what the first transfer of a
  // task sets up is not part of what the later ones cost.
  ASSERT_EQ(UlvixWriteCtrFreq(output, 1, 0, 10, 1, frequencies, duties, &count, nullptr), 0);
  struct {
    const char* what;
    std::function<int32()> transfer;
    uInt64 allocations;
  } transfers[] = {
      {"a time pair read",
       [&] { return UlvixReadCtrTime(input, 2, 10, 0, a.data(), b.data(), 4, &count, nullptr); },
       0},
      {"a frequency pair read of two counters by channel",
       [&] {
         return UlvixReadCtrFreq(inputs, 200, 10, Ulvix_Val_GroupByChannel, a.data(), b.data(), 400,
                                 &count, nullptr);
       },
       0},
      {"a tick pair read of two counters by scan",
       [&] {
         return UlvixReadCtrTicks(inputs, 200, 10, Ulvix_Val_GroupByScanNumber, ticks.data(),
                                  moreTicks.data(), 400, &count, nullptr);
       },
       0},
      {"a pair write",
       [&] { return UlvixWriteCtrFreq(output, 2, 0, 10, 0, frequencies, duties, &count, nullptr); },
       1},
      {"a pair read of nothing",
       [&] { return UlvixReadCtrTime(input, 0, 10, 0, nullptr, nullptr, 0, &count, nullptr); }, 0},
      {"a pair write of nothing",
       [&] { return UlvixWriteCtrFreq(output, 0, 0, 10, 0, nullptr, nullptr, &count, nullptr); },
       0},
      {"a scalar pair read",
       [&] { return UlvixReadCtrTimeScalar(input, 10, a.data(), b.data(), nullptr); }, 0},
      {"a scalar pair write",
       [&] { return UlvixWriteCtrFreqScalar(output, 0, 10, 300, 0.5, nullptr); }, 0},
  };
  for (const auto& transfer : transfers) {
    SCOPED_TRACE(transfer.what);
    // The counter only grows, so each transfer is judged by the difference around it.
    uInt64 before = nQOSEAM100::allocationCount();
    EXPECT_EQ(transfer.transfer(), 0) << lastErrorText();
    EXPECT_EQ(nQOSEAM100::allocationCount() - before, transfer.allocations);
    // The one allocation failing is reported as such; none to fail, nothing fails.
    nQOSEAM100::failAllocation(1);
    // The same transfer again with its next allocation made to fail. The write that allocates must
    // answer -224707; those that allocate nothing never meet the failure and still answer 0.
    EXPECT_EQ(transfer.transfer(), transfer.allocations ? -224707 : 0);
    // Takes back a failure that was not used up, which is the case after each transfer without
    // allocations; otherwise it would strike in a later row.
    nQOSEAM100::reset();
  }
}

TEST_F(Counters, APairWriteTooLargeToAddressFailsAsAnAllocationDoes) {
  TaskHandle output = pulseOutput("Sim2/ctr0:1", 100, 0.5);
  // Two elements, far fewer than the count claims. The call must therefore fail before it looks at
  // the pairs, or it would read past these arrays.
  const float64 few[] = {100, 0.5};
  int32 written = -1;
  // 2^31 - 1 samples of 2 counters, 16 bytes a pair: far above 32 bits of bytes.
  EXPECT_EQ(UlvixWriteCtrFreq(output, 0x7FFFFFFF, 0, 10, 1, few, few, &written, nullptr), -224707);
  // The count was -1 before, so the failed write has stored 0.
  EXPECT_EQ(written, 0);
  // Null arrays with a count of -1: the answer is the one for a missing array.
  EXPECT_EQ(UlvixWriteCtrTicks(output, -1, 0, 10, 1, nullptr, nullptr, &written, nullptr), -200230);
}

// A task with only an output has nothing to read. The scalar form stops before it stores anything,
// and the journal shows that the samples were not asked for; the array form has cleared its arrays
// by the time it fails.
TEST_F(Counters, AScalarPairReadWithoutAReaderStopsThere) {
  TaskHandle output = pulseOutput("Sim1/ctr3", 100, 0.5);
  testing_support::startJournal();
  float64 frequency = 7, duty = 7;
  EXPECT_EQ(UlvixReadCtrFreqScalar(output, 10, &frequency, &duty, nullptr), -200092);
  EXPECT_EQ(frequency + duty, 14);
  // The first call, with no buffer, gives the length, and the second fills a string of that size.
  // The journal has to be copied before the reset below ends it.
  std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(journal.data(), journal.size());
  EXPECT_EQ(journal.find("readSamples"), std::string::npos) << journal;
  nQOSEAM100::reset();
  float64 frequencies[2] = {7, 7}, duties[2] = {7, 7};
  int32 read = 99;
  EXPECT_EQ(UlvixReadCtrFreq(output, 1, 10, 1, frequencies, duties, 2, &read, nullptr), -200092);
  // The count is left alone although the arrays are cleared, so a caller can tell by the code, not
  // by the count, that no samples came.
  EXPECT_EQ(read, 99);
  EXPECT_EQ(frequencies[0] + duties[1], 0) << "cleared before the reader was asked for";
}

}  // namespace

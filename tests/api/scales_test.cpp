// Custom scales through the shared library: their checks, and their effect on the channels that
// name them, in both directions. Scales last for the process, so each test names its own.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

constexpr float64 rawStep = 20.0 / 65535;  // volts per code over the widest range

class Scales : public testing_support::Tasks {
 protected:
  TaskHandle scaledInput(const char* channels, const char* scale, float64 min, float64 max) {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, channels, "", Ulvix_Val_Cfg_Default, min, max,
                                       Ulvix_Val_FromCustomScale, scale),
              0)
        << lastErrorText();
    return task;
  }
  TaskHandle scaledOutput(const char* channels, const char* scale, float64 min, float64 max) {
    TaskHandle task = newTask();
    EXPECT_EQ(
        UlvixCreateAOVoltageChan(task, channels, "", min, max, Ulvix_Val_FromCustomScale, scale), 0)
        << lastErrorText();
    return task;
  }
  static float64 readOne(TaskHandle task) {
    float64 value = NAN;
    EXPECT_EQ(UlvixReadAnalogScalarF64(task, 10, &value, nullptr), 0) << lastErrorText();
    return value;
  }
};

// A value written through a scale leaves the output as the volts of the scale's inverse, and
// reads back through the same scale as the value written.
TEST_F(Scales, OutputTakesTheInverseAndInputTheScaleOfEveryKind) {
  const float64 poly[] = {3, 2}, reverse[] = {-1.5, 0.5};       // scaled = 3 + 2 v
  const float64 pre[] = {-10, 0, 10}, post[] = {-50, 0, 1000};  // 5 v below 0, 100 v above
  struct {
    const char* scale;
    std::function<int32()> create;
    float64 min, max;  // the channels' range in the scale's units
    float64 value, volts;
    float64 gain;  // scaled units per volt near the value
  } cases[] = {
      {"roundLinear",
       [] { return UlvixCreateLinScale("roundLinear", 2.5, -1, Ulvix_Val_Volts, "N"); }, -20, 20, 6,
       2.8, 2.5},
      {"roundMap",
       [] { return UlvixCreateMapScale("roundMap", -5, 5, 200, 0, Ulvix_Val_Volts, "kPa"); }, 0,
       200, 150, -2.5, 20},
      {"roundPolynomial",
       [&] {
         return UlvixCreatePolynomialScale("roundPolynomial", poly, 2, reverse, 2, Ulvix_Val_Volts,
                                           "mm");
       },
       -10, 20, 8, 2.5, 2},
      {"roundTable",
       [&] { return UlvixCreateTableScale("roundTable", pre, 3, post, 3, Ulvix_Val_Volts, "g"); },
       -50, 1000, 500, 5, 100},
  };
  TaskHandle volts = inputTask("Sim1/in28");
  for (const auto& c : cases) {
    ASSERT_EQ(c.create(), 0) << c.scale << ": " << lastErrorText();
    TaskHandle output = scaledOutput("Sim1/out0", c.scale, c.min, c.max);
    TaskHandle input = scaledInput("Sim1/in28", c.scale, c.min, c.max);
    ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, c.value, nullptr), 0) << lastErrorText();
    EXPECT_NEAR(readOne(volts), c.volts, 2 * rawStep) << c.scale;
    EXPECT_NEAR(readOne(input), c.value, 3 * c.gain * rawStep) << c.scale;
    EXPECT_LT(UlvixWriteAnalogScalarF64(output, 1, 10, c.max + 1, nullptr), 0)
        << c.scale << ": a value outside the scaled range is refused";
    clear(output);  // lets the next case have the output line
  }
}

// The waveforms of in0:27 are read through the table the scale makes at commit.
TEST_F(Scales, AWaveformInputReadsTheScaledWaveform) {
  ASSERT_EQ(UlvixCreateLinScale("waveTimesTen", 10, 5, Ulvix_Val_Volts, "rpm"), 0);
  TaskHandle volts = inputTask("Sim1/in0:1", -1.5, 1.5);
  TaskHandle scaled = scaledInput("Sim1/in0:1", "waveTimesTen", -10, 20);
  float64 plain[40], times[40];
  int32 read = 0;
  ASSERT_EQ(UlvixReadAnalogF64(volts, 20, 10, 0, plain, 40, &read, nullptr), 0);
  ASSERT_EQ(UlvixReadAnalogF64(scaled, 20, 10, 0, times, 40, &read, nullptr), 0);
  for (int s = 0; s < 40; ++s) EXPECT_NEAR(times[s], 10 * plain[s] + 5, 10 * rawStep) << s;
}

TEST_F(Scales, NamesIgnoreCaseAndWhiteSpaceAndAreTakenOnce) {
  ASSERT_EQ(UlvixCreateLinScale(" Gain Of Two ", 2, 0, Ulvix_Val_Volts, " m / s "), 0);
  TaskHandle task = scaledInput("Sim1/in3", "gainoftwo", -4, 4);
  EXPECT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(UlvixCreateMapScale("GAINOFTWO", 0, 1, 0, 2, Ulvix_Val_Volts, ""), -300034);
  EXPECT_NE(lastErrorText().find("Scale Name: GAINOFTWO"), std::string::npos) << lastErrorText();
}

TEST_F(Scales, ConcurrentCreatorsOfOneNameHaveOneWinner) {
  std::vector<int32> codes(8);
  std::vector<std::thread> threads;
  for (auto& code : codes)
    threads.emplace_back(
        [&code] { code = UlvixCreateLinScale("raced", 3, 0, Ulvix_Val_Volts, ""); });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), -300034), 7);
}

// Each scale that could not be inverted, or that is malformed, has its own code, and leaves no
// scale behind.
TEST_F(Scales, ScalesThatCannotScaleAreRefused) {
  const float64 one[] = {1}, line[] = {0, 1}, nan[] = {0, NAN}, three[] = {0, 1, 2};
  const float64 flat[] = {0, 1, 1}, falling[] = {3, 2, 1}, zigzag[] = {0, 2, 1};
  struct {
    const char* why;
    std::function<int32(const char*)> create;
    int32 code;
  } cases[] = {
      {"zero slope", [](auto n) { return UlvixCreateLinScale(n, 0, 1, Ulvix_Val_Volts, ""); },
       -300036},
      {"infinite intercept",
       [](auto n) { return UlvixCreateLinScale(n, 1, INFINITY, Ulvix_Val_Volts, ""); }, -300035},
      {"pre-scaled units", [](auto n) { return UlvixCreateLinScale(n, 1, 0, 12345, ""); }, -300005},
      {"equal pre-scaled ends",
       [](auto n) { return UlvixCreateMapScale(n, 2, 2, 0, 1, Ulvix_Val_Volts, ""); }, -300037},
      {"equal scaled ends",
       [](auto n) { return UlvixCreateMapScale(n, 0, 1, 5, 5, Ulvix_Val_Volts, ""); }, -300037},
      {"map end not a number",
       [](auto n) { return UlvixCreateMapScale(n, 0, NAN, 0, 1, Ulvix_Val_Volts, ""); }, -300035},
      {"constant forward",
       [&](auto n) { return UlvixCreatePolynomialScale(n, one, 1, line, 2, Ulvix_Val_Volts, ""); },
       -300038},
      {"no reverse",
       [&](auto n) { return UlvixCreatePolynomialScale(n, line, 2, line, 0, Ulvix_Val_Volts, ""); },
       -300038},
      {"coefficient not a number",
       [&](auto n) { return UlvixCreatePolynomialScale(n, nan, 2, line, 2, Ulvix_Val_Volts, ""); },
       -300035},
      {"columns of two sizes",
       [&](auto n) { return UlvixCreateTableScale(n, three, 3, line, 2, Ulvix_Val_Volts, ""); },
       -300039},
      {"one point",
       [&](auto n) { return UlvixCreateTableScale(n, one, 1, one, 1, Ulvix_Val_Volts, ""); },
       -300040},
      {"repeated pre-scaled value",
       [&](auto n) { return UlvixCreateTableScale(n, flat, 3, three, 3, Ulvix_Val_Volts, ""); },
       -300041},
      {"scaled column turns back",
       [&](auto n) { return UlvixCreateTableScale(n, falling, 3, zigzag, 3, Ulvix_Val_Volts, ""); },
       -300041},
      {"empty name", [](auto) { return UlvixCreateLinScale("  ", 1, 0, Ulvix_Val_Volts, ""); },
       -300033},
      {"two names", [](auto) { return UlvixCreateLinScale("a, b", 1, 0, Ulvix_Val_Volts, ""); },
       -300033},
      {"a range of names",
       [](auto) { return UlvixCreateLinScale("s0:1", 1, 0, Ulvix_Val_Volts, ""); }, -300033},
  };
  TaskHandle task = newTask();
  for (const auto& c : cases) {
    std::string name = std::string("refused") + std::to_string(&c - cases);
    EXPECT_EQ(c.create(name.c_str()), c.code) << c.why;
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, 0, 1, Ulvix_Val_FromCustomScale,
                                       name.c_str()),
              -300011)
        << c.why << ": no scale was made";
  }
}

TEST_F(Scales, AChannelNeedsItsScaleAndARangeThatFitsTheDevice) {
  ASSERT_EQ(UlvixCreateLinScale("half", 0.5, 0, Ulvix_Val_Volts, ""), 0);
  TaskHandle task = newTask();
  EXPECT_EQ(
      UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -6, 5, Ulvix_Val_FromCustomScale, "half"),
      -300005)
      << "-6 is -12 V";
  EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -5, 5, Ulvix_Val_Volts, "nowhere"),
            0)
      << "a scale name is not used with volts";
  TaskHandle scaled = scaledInput("Sim1/in1", "half", -5, 5);
  ASSERT_EQ(UlvixSetAICustomScaleName(scaled, "", "nowhere"), 0);
  EXPECT_EQ(UlvixStartTask(scaled), -300011);
  EXPECT_NE(lastErrorText().find("Scale Name: nowhere"), std::string::npos) << lastErrorText();
  ASSERT_EQ(UlvixSetAICustomScaleName(scaled, "", "HALF"), 0);
  EXPECT_EQ(UlvixStartTask(scaled), 0) << lastErrorText();
}

// One end of a range set on its own is judged as the channel's creator judges the range: through
// a custom scale by the volts it maps to, whichever way it is set.
TEST_F(Scales, ARangeEndSetAloneIsJudgedAsItsCreatorJudgesIt) {
  ASSERT_EQ(UlvixCreateMapScale("hundredPerVolt", -10, 10, -1000, 1000, Ulvix_Val_Volts, "u"), 0);
  TaskHandle input = scaledInput("Sim1/in2", "hundredPerVolt", -500, 500);
  TaskHandle output = scaledOutput("Sim1/out1", "hundredPerVolt", -500, 500);
  TaskHandle current = newTask();
  ASSERT_EQ(
      UlvixCreateAOCurrentChan(current, "Sim1/out2", "", -0.01, 0.01, Ulvix_Val_Amps, nullptr), 0);
  TaskHandle made = newTask(), loaded = nullptr;
  ASSERT_EQ(UlvixCreateAIThrmcplChan(made, "Sim1/in3", "", 0, 100, Ulvix_Val_DegreesCelsius,
                                     Ulvix_Val_Thermocouple_J, Ulvix_Val_BuiltInCJC, 25, ""),
            0);
  std::string text(16384, '\0');
  ASSERT_EQ(UlvixInternalSaveTaskToString(made, "", 0, text.data(), text.size()), 0);
  ASSERT_EQ(UlvixInternalCreateTaskFromString(text.c_str(), 0, "", &loaded), 0) << lastErrorText();
  adopt(loaded);
  auto generic = [](TaskHandle task, int32 id) {
    return [=](float64 value) { return UlvixSetChanAttribute(task, "", id, value); };
  };
  struct {
    const char* what;
    TaskHandle task;
    int32 id;
    std::function<int32(float64)> set;
    float64 value;
    const char* reported;  // a line of the refusal's report; nullptr: the value is taken
  } cases[] = {
      {"AIMax", input, Ulvix_Attr_AIMax, [&](float64 v) { return UlvixSetAIMax(input, "", v); },
       400, nullptr},
      {"AIMax", input, Ulvix_Attr_AIMax, [&](float64 v) { return UlvixSetAIMax(input, "", v); },
       1200, "Maps To Volts: 12"},
      {"AIMin by Set", input, Ulvix_Attr_AIMin, generic(input, Ulvix_Attr_AIMin), -999, nullptr},
      {"AIMin by Set", input, Ulvix_Attr_AIMin, generic(input, Ulvix_Attr_AIMin), -1001,
       "Maps To Volts: -10.01"},
      {"AOMax by Set", output, Ulvix_Attr_AOMax, generic(output, Ulvix_Attr_AOMax), 5, nullptr},
      {"AOMax by Set", output, Ulvix_Attr_AOMax, generic(output, Ulvix_Attr_AOMax), 2000,
       "Maps To Volts: 20"},
      {"AOMin", output, Ulvix_Attr_AOMin, [&](float64 v) { return UlvixSetAOMin(output, "", v); },
       -700, nullptr},
      {"AOMin", output, Ulvix_Attr_AOMin, [&](float64 v) { return UlvixSetAOMin(output, "", v); },
       -1500, "Maps To Volts: -15"},
      {"AIMax of a loaded thermocouple", loaded, Ulvix_Attr_AIMax,
       generic(loaded, Ulvix_Attr_AIMax), 300, nullptr},
      {"AOMax of a current output", current, Ulvix_Attr_AOMax, generic(current, Ulvix_Attr_AOMax),
       0.02, nullptr},
      {"AOMax of a current output", current, Ulvix_Attr_AOMax, generic(current, Ulvix_Attr_AOMax),
       5, "Maximum Accepted: 0.02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.value));
    float64 before = NAN, after = NAN;
    ASSERT_EQ(UlvixGetChanAttribute(c.task, "", c.id, &before), 0) << lastErrorText();
    if (!c.reported) {
      EXPECT_EQ(c.set(c.value), 0) << lastErrorText();
    } else {
      EXPECT_EQ(c.set(c.value), -300005);
      EXPECT_NE(lastErrorText().find(std::string(c.reported) + "\n"), std::string::npos)
          << lastErrorText();
    }
    ASSERT_EQ(UlvixGetChanAttribute(c.task, "", c.id, &after), 0) << lastErrorText();
    EXPECT_EQ(after, c.reported ? before : c.value);
  }
  char range[256] = "";
  ASSERT_EQ(UlvixInternalGetChanAttributeRangeF64(input, "", Ulvix_Attr_AIMax, range, sizeof range),
            0);
  EXPECT_NE(std::string(range).find(R"("value":"-1000"},{"id":321,"label":"2:321","value":"1000")"),
            std::string::npos)
      << "the range query describes what a set takes: " << range;
}

// A scale changed by name reaches its channels at the next action of their task that uses it:
// an on-demand read, a Get, a verify, commit or start, the task committed or not; a range that
// no longer fits the device is refused then as its creator refuses it, and read as it is kept. A
// running task keeps the scale it started with.
TEST_F(Scales, AChangedScaleIsTakenByTheTasksNextAction) {
  ASSERT_EQ(UlvixCreateLinScale("changedLine", 2, 1, Ulvix_Val_Volts, "u"), 0);  // 1 V reads 3
  TaskHandle output = outputTask("Sim1/out3");
  ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 10, 1, nullptr), 0);
  TaskHandle input = scaledInput("Sim1/in31", "changedLine", -19, 21);
  EXPECT_NEAR(readOne(input), 3, 6 * rawStep) << "the read commits the task";
  float64 slope = 2;
  // The channel's range in volts, -20 / slope to 20 / slope, as its codes' gain shows it.
  auto gainIsTaken = [&] {
    float64 coefficients[2] = {};
    int32 code = UlvixGetAIDevScalingCoeff(input, "", coefficients, 2);
    EXPECT_NEAR(coefficients[1], 40 / slope / 65535, 1e-9) << "the Get's";
    return code;
  };
  struct {
    const char* action;
    std::function<int32()> act;
  } cases[] = {
      {"an on-demand read", [] { return 0; }},
      {"a Get", gainIsTaken},
      {"a read once more", [] { return 0; }},
      {"a commit", [&] { return UlvixTaskControl(input, Ulvix_Val_Task_Commit); }},
      {"a verify", [&] { return UlvixTaskControl(input, Ulvix_Val_Task_Verify); }},
      {"a commit again", [&] { return UlvixTaskControl(input, Ulvix_Val_Task_Commit); }},
      {"a start", [&] { return UlvixStartTask(input); }},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(UlvixSetScaleLinSlope("changedLine", ++slope), 0);
    EXPECT_EQ(c.act(), 0) << c.action << ": " << lastErrorText();
    EXPECT_NEAR(readOne(input), slope + 1, 3 * slope * rawStep) << c.action;
  }
  ASSERT_EQ(UlvixSetScaleLinSlope("changedLine", 10), 0);
  EXPECT_NEAR(readOne(input), slope + 1, 3 * slope * rawStep) << "the running task's scale";
  ASSERT_EQ(UlvixStopTask(input), 0);
  EXPECT_EQ(UlvixStartTask(input), 0);
  EXPECT_NEAR(readOne(input), 11, 30 * rawStep) << "taken at the next start";
  ASSERT_EQ(UlvixStopTask(input), 0);

  // -19 is now -40 V; the stop left the task committed. A Get reads the value kept, and a
  // verify refuses it, as the start does.
  ASSERT_EQ(UlvixSetScaleLinSlope("changedLine", 0.5), 0);
  float64 maximum = 0;
  EXPECT_EQ(UlvixGetAIMax(input, "", &maximum), 0) << "a Get on the committed task";
  EXPECT_EQ(maximum, 21);
  EXPECT_EQ(UlvixTaskControl(input, Ulvix_Val_Task_Verify), -300005);
  std::string verified = lastErrorText();
  EXPECT_EQ(UlvixStartTask(input), -300005);
  EXPECT_EQ(UlvixCreateAIVoltageChan(newTask(), "Sim1/in31", "", Ulvix_Val_Cfg_Default, -19, 21,
                                     Ulvix_Val_FromCustomScale, "changedLine"),
            -300005);
  std::string created = lastErrorText();
  EXPECT_NE(created.find("Maps To Volts: -40\nMinimum Accepted: -10"), std::string::npos)
      << created;
  EXPECT_EQ(verified.substr(0, verified.find("Task Name")),
            created.substr(0, created.find("Task Name")));
}

TEST_F(Scales, NullArraysAreRefusedBeforeTheFramework) {
  const float64 line[] = {0, 1};
  float64 reverse[2] = {};
  testing_support::startJournal();
  EXPECT_EQ(UlvixCalculateReversePolyCoeff(nullptr, 2, 0, 1, 10, 1, nullptr), -200230);
  EXPECT_NE(lastErrorText().find("Argument Position: 1"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixCalculateReversePolyCoeff(line, 2, 0, 1, 10, 1, nullptr), -200230);
  EXPECT_NE(lastErrorText().find("Argument Position: 7"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixCreatePolynomialScale("nullReverse", line, 2, nullptr, 0, Ulvix_Val_Volts, ""),
            -200230);
  std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(journal.data(), journal.size());
  EXPECT_EQ(journal.find("calculateReversePolyCoeff"), std::string::npos) << journal;
  EXPECT_EQ(journal.find("MAPICreatePolynomialScale"), std::string::npos) << journal;
  EXPECT_EQ(UlvixCreatePolynomialScale("emptyArrays", line, 0, reverse, 0, Ulvix_Val_Volts, ""),
            -300038)
      << "empty arrays reach the framework, which refuses them";
  nQOSEAM100::reset();
}

float64 polynomial(const std::vector<float64>& coefficients, float64 x) {
  float64 sum = 0;
  for (size_t power = coefficients.size(); power-- > 0;) sum = sum * x + coefficients[power];
  return sum;
}

// The reference is the least-squares solution in exact rational arithmetic, rounded.
TEST_F(Scales, ReversePolynomialInvertsACubic) {
  const std::vector<float64> cubic = {0, 1, 0, 0.1};  // y = x + x³ / 10
  const float64 exact[] = {0, 0.9999868800519244,    0, -0.09974743228581084, 0, 0.0286161535039396,
                           0, -0.008729797668228826, 0, 0.0015722009633307482};
  std::vector<float64> reverse(10, NAN);
  ASSERT_EQ(UlvixCalculateReversePolyCoeff(cubic.data(), 4, -1, 1, 300, 9, reverse.data()), 0)
      << lastErrorText();
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(reverse[i], exact[i], 1e-10) << i;
  for (float64 x = -1; x <= 1; x += 0.0625)
    EXPECT_NEAR(polynomial(reverse, polynomial(cubic, x)), x, 4e-6) << x;

  // Shifted well away from 0, the same fit of order 5 stays as close as the best fit of that
  // order can be (3.0e-4 here), where solving the normal equations loses 4 times as much.
  const std::vector<float64> shifted = {10, 1, 0, 0.1};
  std::vector<float64> back(6, NAN);
  ASSERT_EQ(UlvixCalculateReversePolyCoeff(shifted.data(), 4, -1, 1, 300, 5, back.data()), 0);
  for (float64 x = -1; x <= 1; x += 0.0625)
    EXPECT_NEAR(polynomial(back, polynomial(shifted, x)), x, 3.2e-4) << x;

  // A straight line's reverse is exact, its higher powers 0.
  const float64 line[] = {3, 2};
  float64 straight[4] = {NAN, NAN, NAN, NAN};
  ASSERT_EQ(UlvixCalculateReversePolyCoeff(line, 2, -10, 10, 50, 3, straight), 0);
  const float64 expected[] = {-1.5, 0.5, 0, 0};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(straight[i], expected[i], 1e-12) << i;
}

TEST_F(Scales, ReversePolynomialRefusesWhatItCannotFit) {
  const float64 cubic[] = {0, 1, 0, 1}, flat[] = {4}, nan[] = {0, NAN};
  struct {
    const char* why;
    const float64* forward;
    uInt32 count;
    int32 points, order, code;
  } cases[] = {
      {"negative order", cubic, 4, 10, -1, -300042},
      {"fewer points than coefficients", cubic, 4, 3, 3, -300043},
      {"no points", cubic, 4, 0, 0, -300043},
      {"a constant", flat, 1, 10, 1, -300044},
      {"a coefficient not a number", nan, 2, 10, 1, -300035},
      {"sizes that would wrap", cubic, 4, 0x7FFFFFFF, 0x7FFFFFFE, -50352},
  };
  for (const auto& c : cases) {
    float64 reverse[4] = {7, 7, 7, 7};
    EXPECT_EQ(UlvixCalculateReversePolyCoeff(c.forward, c.count, -1, 1, c.points, c.order, reverse),
              c.code)
        << c.why;
    for (float64 coefficient : reverse) EXPECT_EQ(coefficient, 7) << c.why << ": nothing written";
  }
  float64 mean[1] = {};
  EXPECT_EQ(UlvixCalculateReversePolyCoeff(flat, 1, -1, 3, 5, 0, mean), 0);
  EXPECT_NEAR(mean[0], 1, 1e-12) << "order 0 of a constant is the mean x";
}

// Every allocation of a scale's creation may fail; a failed one leaves no scale, so the name is
// still free when the creation finally succeeds.
TEST(ScaleSeam, EveryAllocationOfATableScaleMayFail) {
  const float64 pre[] = {-1, 0, 1}, post[] = {-3, 0, 4};
  int32 code = -1;
  uInt64 nth = 1;
  for (; nth < 200; ++nth) {
    nQOSEAM100::failAllocation(nth);
    code = UlvixCreateTableScale("seamTable", pre, 3, post, 3, Ulvix_Val_Volts, "units");
    nQOSEAM100::reset();
    if (code == 0) break;
    EXPECT_EQ(code, -50352) << "allocation " << nth << ": " << lastErrorText();
  }
  EXPECT_EQ(code, 0);
  EXPECT_GT(nth, 3u) << "the seam made some allocation fail";
}

}  // namespace

// The default and range queries of channel, timing and trigger attributes, through the exports.
#include <functional>
#include <string>

#include "api/fixture.h"
#include "platform/win32.h"

namespace {

using testing_support::lastErrorText;

// Channel attributes that the header does not name yet.
constexpr int32 kAITermCfg = 0x1097, kAIMax = 0x17DD, kPhysicalChanName = 0x18F5,
                kAICustomScaleName = 0x17E0;
constexpr int32 kValueNotAccepted = -300005;

template <class T>
using tChanScalar = int32(ULVIX_CALL*)(TaskHandle, const char*, int32, T*);
template <class T>
using tTimingScalar = int32(ULVIX_CALL*)(TaskHandle, int32, T*);
using tChanText = int32(ULVIX_CALL*)(TaskHandle, const char*, int32, char*, uInt32);
using tTimingText = int32(ULVIX_CALL*)(TaskHandle, int32, char*, uInt32);

// A query of one attribute of a task, with its answer as text.
using tQuery = std::function<int32(TaskHandle, std::string&)>;

template <class T>
tQuery chan(tChanScalar<T> function, const char* channel, int32 id) {
  return [=](TaskHandle task, std::string& value) {
    T data{};
    int32 code = function(task, channel, id, &data);
    value = std::to_string(data);
    return code;
  };
}
template <class T>
tQuery timing(tTimingScalar<T> function, int32 id) {
  return [=](TaskHandle task, std::string& value) {
    T data{};
    int32 code = function(task, id, &data);
    value = std::to_string(data);
    return code;
  };
}
tQuery text(std::function<int32(TaskHandle, char*, uInt32)> function) {
  return [=](TaskHandle task, std::string& value) {
    char data[512] = "unwritten";
    int32 code = function(task, data, sizeof data);
    value = data;
    return code;
  };
}
tQuery chanText(tChanText function, const char* channel, int32 id) {
  return text([=](TaskHandle task, char* data, uInt32 size) {
    return function(task, channel, id, data, size);
  });
}
tQuery timingText(tTimingText function, int32 id) {
  return text(
      [=](TaskHandle task, char* data, uInt32 size) { return function(task, id, data, size); });
}

class AttributeDefaults : public testing_support::Tasks {
 protected:
  // Sim1/in0:1, "a" and "b", whose settings all differ from the defaults.
  TaskHandle changedTask() {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0:1", "a, b", Ulvix_Val_Diff, -5, 5,
                                       Ulvix_Val_Volts, nullptr),
              0)
        << lastErrorText();
    EXPECT_EQ(UlvixCfgSampClkTiming(task, "/Sim1/term1", 2500, Ulvix_Val_FallingEdge,
                                    Ulvix_Val_ContinuousSamples, 50),
              0);
    EXPECT_EQ(UlvixSetSampClkTimebaseDiv(task, 7), 0);
    EXPECT_EQ(UlvixCfgDigEdgeAdvTrig(task, "/Sim1/term2", Ulvix_Val_FallingEdge), 0);
    return task;
  }
};

TEST_F(AttributeDefaults, EachValueTypeGivesTheDefaultNotTheValueSet) {
  TaskHandle task = changedTask();
  struct {
    const char* what;
    tQuery query;
    std::string expected;
  } rows[] = {
      {"I32 channel", chan<int32>(UlvixInternalGetChanAttributeDefaultI32, "", kAITermCfg),
       std::to_string(Ulvix_Val_RSE)},
      {"F64 channel", chan<float64>(UlvixInternalGetChanAttributeDefaultF64, "a, b", kAIMax),
       std::to_string(10.0)},
      {"String channel",
       chanText(UlvixInternalGetChanAttributeDefaultString, " b ", kPhysicalChanName), "Sim1/in1"},
      {"String channel, a scale name",
       chanText(UlvixInternalGetChanAttributeDefaultString, "a", kAICustomScaleName), ""},
      {"I32 timing",
       timing<int32>(UlvixInternalGetTimingAttributeDefaultI32, Ulvix_Attr_SampQuantSampMode),
       std::to_string(Ulvix_Val_FiniteSamples)},
      {"U32 timing",
       timing<uInt32>(UlvixInternalGetTimingAttributeDefaultU32, Ulvix_Attr_SampClkTimebaseDiv),
       "0"},
      {"U64 timing",
       timing<uInt64>(UlvixInternalGetTimingAttributeDefaultU64, Ulvix_Attr_SampQuantSampPerChan),
       "1000"},
      {"F64 timing",
       timing<float64>(UlvixInternalGetTimingAttributeDefaultF64, Ulvix_Attr_SampClkRate),
       std::to_string(1000.0)},
      {"String timing",
       timingText(UlvixInternalGetTimingAttributeDefaultString, Ulvix_Attr_SampClkSrc), ""},
      {"I32 trigger",
       timing<int32>(UlvixInternalGetTrigAttributeDefaultI32, Ulvix_Attr_AdvTrigType),
       std::to_string(Ulvix_Val_Trigger_Off)},
      {"String trigger",
       timingText(UlvixInternalGetTrigAttributeDefaultString, Ulvix_Attr_DigEdgeAdvTrigSrc), ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string value;
    ASSERT_EQ(row.query(task, value), 0) << lastErrorText();
    EXPECT_EQ(value, row.expected);
  }
  float64 rate = 0;
  EXPECT_EQ(UlvixGetSampClkRate(task, &rate), 0);
  EXPECT_EQ(rate, 2500) << "the value set stays";
}

TEST_F(AttributeDefaults, ChannelDefaultsMustAgree) {
  TaskHandle task = inputTask("Sim1/in0:1");
  struct {
    const char* channel;
    int32 code;
    std::string value;
  } rows[] = {
      {"sim1/in1", 0, "Sim1/in1"}, {nullptr, -200658, ""},    {"", -200658, ""},
      {"Sim1/in0:1", -200657, ""}, {"Sim1/in5", -300029, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.channel ? row.channel : "NULL");
    char data[64] = "";
    EXPECT_EQ(UlvixInternalGetChanAttributeDefaultString(task, row.channel, kPhysicalChanName, data,
                                                         sizeof data),
              row.code);
    EXPECT_EQ(data, row.value);
    if (row.code == -200658 || row.code == -200657) {
      EXPECT_NE(lastErrorText().find("Property: PhysicalChanName"), std::string::npos)
          << lastErrorText();
    }
  }
}

TEST_F(AttributeDefaults, FailedScalarKeepsItsPresetAndNullIsRefused) {
  TaskHandle cleared = newTask();
  clear(cleared);
  TaskHandle task = inputTask("Sim1/in0");
  int32 i32 = 5;
  uInt32 u32 = 5;
  uInt64 u64 = 5;
  float64 f64 = 5;
  EXPECT_LT(UlvixInternalGetChanAttributeDefaultI32(cleared, "", kAITermCfg, &i32), 0);
  EXPECT_LT(UlvixInternalGetChanAttributeDefaultU32(cleared, "", kAITermCfg, &u32), 0);
  EXPECT_LT(
      UlvixInternalGetTimingAttributeDefaultU64(cleared, Ulvix_Attr_SampQuantSampPerChan, &u64), 0);
  EXPECT_EQ(UlvixInternalGetChanAttributeDefaultF64(task, "", kAITermCfg, &f64), -89000)
      << "an int32 attribute is not read as float64";
  EXPECT_EQ(i32, -1);
  EXPECT_EQ(u32, 0u);
  EXPECT_EQ(u64, 0u);
  EXPECT_EQ(f64, 0.0);
  EXPECT_EQ(UlvixInternalGetChanAttributeDefaultI32(task, "", kAITermCfg, nullptr), -200604);
  EXPECT_EQ(
      UlvixInternalGetTimingAttributeDefaultU64(task, Ulvix_Attr_SampQuantSampPerChan, nullptr),
      -200604);
  EXPECT_EQ(UlvixInternalGetTrigAttributeDefaultF64(task, Ulvix_Attr_SampClkRate, nullptr),
            -200604);
}

TEST_F(AttributeDefaults, TimingAndTriggerQueriesAreOneEntryPoint) {
  HMODULE library = LoadLibraryA(QOZKA_LIBRARY);
  ASSERT_NE(library, nullptr);
  for (const char* query : {"DefaultI32", "DefaultU32", "DefaultU64", "DefaultF64", "DefaultString",
                            "RangeI32", "RangeU32", "RangeU64", "RangeF64", "RangeString"}) {
    SCOPED_TRACE(query);
    std::string suffix = std::string("Attribute") + query;
    FARPROC timingEntry = GetProcAddress(library, ("UlvixInternalGetTiming" + suffix).c_str());
    ASSERT_NE(timingEntry, nullptr);
    EXPECT_EQ(timingEntry, GetProcAddress(library, ("UlvixInternalGetTrig" + suffix).c_str()));
  }
  FreeLibrary(library);
}

class AttributeRanges : public testing_support::Tasks {};

TEST_F(AttributeRanges, RangeIsTheCoercersDescriptionAsJson) {
  TaskHandle task = inputTask("Sim1/in0:1");
  const std::string interval = R"({"code":0,"component":"","file":"","line":0,"items":[)"
                               R"({"id":320,"label":"2:320","value":"%min"},)"
                               R"({"id":321,"label":"2:321","value":"%max"}]})";
  auto bounds = [&](const char* minimum, const char* maximum) {
    std::string json = interval;
    json.replace(json.find("%min"), 4, minimum);
    json.replace(json.find("%max"), 4, maximum);
    return json;
  };
  struct {
    const char* what;
    tQuery query;
    std::string expected;
  } rows[] = {
      {"sample rate", timingText(UlvixInternalGetTimingAttributeRangeF64, Ulvix_Attr_SampClkRate),
       bounds("0.1", "1000000")},
      {"sample rate, trigger name",
       timingText(UlvixInternalGetTrigAttributeRangeF64, Ulvix_Attr_SampClkRate),
       bounds("0.1", "1000000")},
      {"input maximum", chanText(UlvixInternalGetChanAttributeRangeF64, "Sim1/in1", kAIMax),
       bounds("-10", "10")},
      {"terminal configuration",
       chanText(UlvixInternalGetChanAttributeRangeI32, "Sim1/in0", kAITermCfg),
       R"({"code":0,"component":"","file":"","line":0,"items":[)"
       R"({"id":19,"label":"2:19","value":"10083, 10078, 10106, 12529"}]})"},
      {"sample mode",
       timingText(UlvixInternalGetTimingAttributeRangeI32, Ulvix_Attr_SampQuantSampMode),
       R"({"code":0,"component":"","file":"","line":0,"items":[)"
       R"({"id":19,"label":"2:19","value":"20008, 20009, 20010"}]})"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string json;
    ASSERT_EQ(row.query(task, json), 0) << lastErrorText();
    EXPECT_EQ(json, row.expected);
  }
}

TEST_F(AttributeRanges, RangeNeedsOneAttributeThatDescribesIt) {
  TaskHandle task = inputTask("Sim1/in0:1");
  struct {
    const char* what;
    tQuery query;
    int32 code;
  } rows[] = {
      {"two channels with equal ranges",
       chanText(UlvixInternalGetChanAttributeRangeF64, "", kAIMax), -50256},
      {"a channel text without a range",
       chanText(UlvixInternalGetChanAttributeRangeString, "Sim1/in0", kPhysicalChanName), -50256},
      {"a timing count without a range",
       timingText(UlvixInternalGetTimingAttributeRangeU64, Ulvix_Attr_SampQuantSampPerChan),
       -50256},
      {"a scale name, which takes any name",
       chanText(UlvixInternalGetChanAttributeRangeString, "Sim1/in0", kAICustomScaleName), -50256},
      {"another value type", chanText(UlvixInternalGetChanAttributeRangeI32, "Sim1/in0", kAIMax),
       -89000},
      {"another value type, unsigned",
       chanText(UlvixInternalGetChanAttributeRangeU32, "Sim1/in0", kAIMax), -89000},
      {"an unknown attribute", timingText(UlvixInternalGetTimingAttributeRangeI32, 0x7777),
       -300028},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string json;
    EXPECT_EQ(row.query(task, json), row.code);
    EXPECT_EQ(json, "unwritten");
  }
}

TEST_F(AttributeRanges, TextsAnswerSizeQueriesAndRefuseSmallBuffers) {
  TaskHandle task = inputTask("Sim1/in0");
  std::string json;
  ASSERT_EQ(timingText(UlvixInternalGetTimingAttributeRangeF64, Ulvix_Attr_SampClkRate)(task, json),
            0);
  const int32 needed = static_cast<int32>(json.size()) + 1;
  EXPECT_EQ(UlvixInternalGetTimingAttributeRangeF64(task, Ulvix_Attr_SampClkRate, nullptr, 0),
            needed);
  EXPECT_EQ(UlvixInternalGetChanAttributeRangeF64(task, "", kAIMax, nullptr, 0), needed - 5)
      << "-10 and 10 in place of 0.1 and 1000000";

  std::string small(needed - 1, 'x');
  EXPECT_EQ(UlvixInternalGetTimingAttributeRangeF64(task, Ulvix_Attr_SampClkRate, small.data(),
                                                    needed - 1),
            -200228);
  EXPECT_EQ(small, std::string(needed - 1, 'x')) << "nothing is copied";
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Bytes Needed: " + std::to_string(needed)), std::string::npos) << report;
  EXPECT_NE(report.find("Size Given: " + std::to_string(needed - 1)), std::string::npos);

  char empty[4] = "xyz";
  EXPECT_EQ(UlvixInternalGetTimingAttributeDefaultString(task, Ulvix_Attr_SampClkSrc, nullptr, 0),
            0);
  EXPECT_EQ(UlvixInternalGetTimingAttributeDefaultString(task, Ulvix_Attr_SampClkSrc, empty,
                                                         sizeof empty),
            0);
  EXPECT_STREQ(empty, "");
  char name[8] = "";
  EXPECT_EQ(UlvixInternalGetChanAttributeDefaultString(task, "", kPhysicalChanName, nullptr, 0), 9);
  EXPECT_EQ(
      UlvixInternalGetChanAttributeDefaultString(task, "", kPhysicalChanName, name, sizeof name),
      -200228);
}

TEST_F(AttributeRanges, ValuesOutsideTheRangeAreRefused) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixSetSampClkRate(task, 1e6), 0);
  for (float64 rate : {2e6, 0.05, -1.0}) {
    SCOPED_TRACE(rate);
    EXPECT_EQ(UlvixSetSampClkRate(task, rate), kValueNotAccepted);
    EXPECT_EQ(
        UlvixCfgSampClkTiming(task, "", rate, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 10),
        kValueNotAccepted);
  }
  float64 rate = 0;
  EXPECT_EQ(UlvixGetSampClkRate(task, &rate), 0);
  EXPECT_EQ(rate, 1e6) << "a refused value leaves the one before";

  // A sample mode or clock edge that no device has is refused when it is set, not at start.
  int32 mode = 0, edge = 0;
  EXPECT_EQ(UlvixSetSampQuantSampMode(task, Ulvix_Val_RisingEdge), kValueNotAccepted);
  EXPECT_EQ(UlvixSetSampClkActiveEdge(task, Ulvix_Val_FiniteSamples), kValueNotAccepted);
  EXPECT_EQ(UlvixGetSampQuantSampMode(task, &mode), 0);
  EXPECT_EQ(UlvixGetSampClkActiveEdge(task, &edge), 0);
  EXPECT_EQ(mode, Ulvix_Val_FiniteSamples);
  EXPECT_EQ(edge, Ulvix_Val_RisingEdge);
}

}  // namespace

// Every catalogued attribute through its real exports, found by name in the loaded library: a
// Get, then a Set of a value of its type that a Get reads back, then a Reset to the first value;
// and every setting of a task through the task's saved forms.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "api/saved_forms.h"

namespace {

using testing_support::lastErrorText;
using testing_support::loadedCopies;
using testing_support::serialised;

// What an accessor takes besides the task: nothing, the devices (its Ex form), the lines or the
// channels; or, in place of the task, a name (a device's for its calibration information, a
// device's, a physical channel's, a scale's), or nothing at all (the system).
enum class tKey {
  task,
  devices,
  lines,
  channel,
  system,
  deviceName,
  device,
  physicalChannel,
  scaleName,
  savedChannel,
  taskName,
  switchChannelName,
  switchDevice
};

bool keyedByName(tKey key) {
  return key == tKey::deviceName || key == tKey::device || key == tKey::physicalChannel ||
         key == tKey::scaleName || key == tKey::savedChannel || key == tKey::taskName ||
         key == tKey::switchChannelName || key == tKey::switchDevice;
}

struct tCatalogueRow {
  const char* name;
  const char* type;
  bool set, reset;
  int32 id;
  tKey key;
  bool output;       // read on an output task
  const char* kind;  // of a channel attribute that one kind of channel has: "AI", "AO", ...
  // Of an attribute whose values the devices check against a list, one of them other than its
  // default where the list has another; else 0.
  int32 accepted;
  // Of a float64 setting that the devices judge by a range: its least and greatest value, whether
  // the least itself is refused, and the one value taken besides; NAN where there is none.
  float64 least = NAN, greatest = NAN;
  bool above = false;
  float64 special = NAN;

  bool ranged() const { return !std::isnan(least); }
  bool accepts(float64 value) const {
    return std::isfinite(value) &&
           (value == special || ((above ? value > least : value >= least) && value <= greatest));
  }
};

const tCatalogueRow catalogue[] = {
#include "catalogue_rows.inc"
};

HMODULE library() {
  static HMODULE module = LoadLibraryA(QOZKA_LIBRARY);
  return module;
}

template <class F>
F exported(const std::string& name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(library(), name.c_str())));
}

// Calls a Get, Set or Reset of any type through a value held as text, so that one table can drive
// them all: numbers as decimal text, arrays as numbers separated by blanks.
class tAccessor {
 public:
  // `names` is the devices or lines text of a row keyed so; nullptr for the plain form.
  tAccessor(const tCatalogueRow& row, TaskHandle task, const char* names)
      : row_(row), task_(task), names_(names) {}

  std::string name(const char* operation) const {
    bool ex = names_ && row_.key == tKey::devices;
    return std::string("Ulvix") + operation + row_.name + (ex ? "Ex" : "");
  }
  bool exists(const char* operation) const {
    return GetProcAddress(library(), name(operation).c_str()) != nullptr;
  }

  int32 get(std::string& value) const {
    std::string type = row_.type;
    if (type == "string" || type == "stringList") return getText(value);
    if (type == "int32[]") return getArray<int32>(value);
    if (type == "uInt32[]") return getArray<uInt32>(value);
    if (type == "uInt8[]") return getArray<uInt8>(value);
    if (type == "float64[]") return getArray<float64>(value);
    if (type == "float64") return getScalar<float64>(value);
    if (type == "uInt64") return getScalar<uInt64>(value);
    if (type == "int32") return getScalar<int32>(value);
    return getScalar<uInt32>(value);
  }
  int32 set(const std::string& value) const {
    std::string type = row_.type;
    if (type == "string" || type == "stringList") return call<const char*>("Set", value.c_str());
    if (type == "int32[]") return setArray<int32>(value);
    if (type == "float64[]") return setArray<float64>(value);
    // strtod, which reads the smallest numbers too, where stod throws.
    if (type == "float64") return call<float64>("Set", std::strtod(value.c_str(), nullptr));
    if (type == "uInt64") return call<uInt64>("Set", std::stoull(value));
    if (type == "int32") return call<int32>("Set", std::stoi(value));
    return call<uInt32>("Set", static_cast<uInt32>(std::stoul(value)));
  }
  int32 reset() const { return call<>("Reset"); }

 private:
  template <class... A>
  int32 call(const char* operation, A... arguments) const {
    if (keyedByName(row_.key)) {
      using tNamed = int32(ULVIX_CALL*)(const char*, A...);
      return exported<tNamed>(name(operation))(names_, arguments...);
    }
    if (row_.key == tKey::system) {
      using tSystem = int32(ULVIX_CALL*)(A...);
      return exported<tSystem>(name(operation))(arguments...);
    }
    if (names_) {
      using tKeyed = int32(ULVIX_CALL*)(TaskHandle, const char*, A...);
      return exported<tKeyed>(name(operation))(task_, names_, arguments...);
    }
    using tPlain = int32(ULVIX_CALL*)(TaskHandle, A...);
    return exported<tPlain>(name(operation))(task_, arguments...);
  }
  template <class T>
  int32 getScalar(std::string& value) const {
    T data{};
    int32 code = call<T*>("Get", &data);
    value = std::to_string(data);
    return code;
  }
  int32 getText(std::string& value) const {
    char text[4096] = "";
    int32 code = call<char*, uInt32>("Get", text, sizeof text);
    value = text;
    return code;
  }
  template <class T>
  int32 getArray(std::string& value) const {
    T data[64] = {};
    int32 code = call<T*, uInt32>("Get", data, 64);
    int32 size = call<T*, uInt32>("Get", nullptr, 0);
    value.clear();
    for (int32 at = 0; code == 0 && at < size && at < 64; ++at)
      value += std::to_string(data[at]) + " ";
    return code;
  }
  template <class T>
  int32 setArray(const std::string& value) const {
    std::vector<T> data;
    for (size_t at = 0; at < value.size();) {
      size_t used = 0;
      data.push_back(static_cast<T>(std::stod(value.substr(at), &used)));
      at += used + 1;
    }
    // An empty array is still an array: a NULL one is refused whatever the count.
    const T none{};
    const T* values = data.empty() ? &none : data.data();
    return call<const T*, uInt32>("Set", values, static_cast<uInt32>(data.size()));
  }

  const tCatalogueRow& row_;
  TaskHandle task_;
  const char* names_;
};

// A value of the type that differs from every default, but for the settings whose values the
// simulated devices judge. A minimum lies below the maximum, so that the values set together
// still make a range.
std::string sampleValue(const tCatalogueRow& row) {
  const std::string type = row.type, name = row.name;
  if (row.accepted) return std::to_string(row.accepted);
  if (name == "PwrCurrentSetpoint") return "0.500000";  // within the supply's 2 A
  if (name == "COPulseDutyCyc") return "0.250000";      // a pulse's part, between 0 and 1
  if (name == "PhysicalChanName") return "Sim1/in5";
  // A scale must exist to be named, and the simulated devices have none until one is made.
  if (type == "string" && name.ends_with("ScaleName")) return "";
  // A counter counts a terminal of its own device.
  if (name.ends_with("CtrTimebaseSrc")) return "/Sim1/100MHzTimebase";
  // A source or a terminal names a terminal of the device.
  bool terminal = name.find("Src") != std::string::npos || name.ends_with("Term");
  if (type == "string") return terminal ? "/Sim1/term3" : "Text";
  if (type == "stringList") return "Sim1/in0, Sim1/in1";
  if (type == "int32[]") return "3 1 2 ";
  if (type == "float64[]") return "0.500000 2.250000 ";
  if (type == "float64") {
    float64 value = name.ends_with("Min") ? -2.5 : 2.5;
    if (row.ranged() && !row.accepts(value)) value = row.above ? row.least + 0.25 : row.least;
    if (row.ranged() && !row.accepts(value)) value = (row.least + row.greatest) / 2;
    return std::to_string(value);
  }
  if (type == "uInt64") return "1099511627776";
  if (type == "bool32") return "1";
  return "7";
}

// A physical channel of the kind that the attribute's name gives.
const char* physicalChannelFor(std::string name) {
  if (name.starts_with("PhysicalChan")) name = name.substr(12);
  if (name.starts_with("AO")) return "Sim1/out0";
  if (name.starts_with("DI") || name.starts_with("DO")) return " Sim1/port1 ";
  if (name.starts_with("CI") || name.starts_with("CO")) return "Sim1/ctr2";
  return "Sim1/in0";
}

// A scale of the type that the attribute's name gives, made once.
const char* scaleFor(const std::string& name) {
  static const bool made = [] {
    const float64 forward[] = {0, 2}, reverse[] = {0, 0.5}, points[] = {-10, 10};
    return UlvixCreateLinScale("CatalogueLin", 2, 1, Ulvix_Val_Volts, "mm") == 0 &&
           UlvixCreateMapScale("CatalogueMap", -10, 10, -5, 5, Ulvix_Val_Volts, "mm") == 0 &&
           UlvixCreatePolynomialScale("CataloguePoly", forward, 2, reverse, 2, Ulvix_Val_Volts,
                                      "mm") == 0 &&
           UlvixCreateTableScale("CatalogueTable", points, 2, points, 2, Ulvix_Val_Volts, "mm") ==
               0;
  }();
  EXPECT_TRUE(made) << lastErrorText();
  if (name.starts_with("ScaleMap")) return "CatalogueMap";
  if (name.starts_with("ScalePoly")) return "CataloguePoly";
  if (name.starts_with("ScaleTable")) return "CatalogueTable";
  return " CatalogueLin ";
}

// A saved task, global channel and scale, saved once (the tests' data folder is their own).
const char* savedFor(tKey key, const std::string& name) {
  static const bool saved = [] {
    TaskHandle task = nullptr;
    bool made = UlvixCreateTask("CatalogueSaved", &task) == 0 &&
                UlvixCreateAIVoltageChan(task, "Sim1/in0", "CatalogueChan", Ulvix_Val_Cfg_Default,
                                         -10, 10, Ulvix_Val_Volts, nullptr) == 0 &&
                UlvixSaveTask(task, "", "Catalogue", Ulvix_Val_Save_Overwrite) == 0 &&
                UlvixSaveGlobalChan(task, "CatalogueChan", "", "", Ulvix_Val_Save_Overwrite) == 0 &&
                UlvixSaveScale(scaleFor("ScaleLin"), "", "", Ulvix_Val_Save_Overwrite) == 0;
    UlvixClearTask(task);
    return made;
  }();
  EXPECT_TRUE(saved) << lastErrorText();
  if (key == tKey::taskName) return "CatalogueSaved";
  if (key == tKey::savedChannel) return "CatalogueChan";
  return name.starts_with("Persisted") ? scaleFor("ScaleLin") : scaleFor(name);
}

// The texts a row is tried with: the plain form, and each way its key can name things.
std::vector<const char*> keyTexts(const tCatalogueRow& row) {
  if (row.key == tKey::devices) return {nullptr, "", "Sim1", "Sim2"};
  if (row.key == tKey::lines) return {"Sim1/out0", "Sim1/out0:1"};
  if (row.key == tKey::deviceName || row.key == tKey::device) return {"Sim1", " sim2 "};
  if (row.key == tKey::switchChannelName) return {"SimSwitch1/r0", " simswitch1/C3 "};
  if (row.key == tKey::switchDevice) return {" SimSwitch1 "};
  if (row.key == tKey::physicalChannel) return {physicalChannelFor(row.name)};
  if (row.key == tKey::scaleName || row.key == tKey::savedChannel || row.key == tKey::taskName)
    return {savedFor(row.key, row.name)};
  // A channel moves onto another physical channel alone.
  if (std::string(row.name) == "PhysicalChanName") return {"Sim1/in0"};
  if (row.key == tKey::channel && std::string(row.kind) == "AO") return {"", "Sim1/out0"};
  if (row.key == tKey::channel && std::string(row.kind) == "DI") return {"", "Sim1/port0/line1"};
  if (row.key == tKey::channel && std::string(row.kind) == "DO") return {"", "Sim1/port1/line0"};
  if (row.key == tKey::channel && std::string(row.kind) == "CI") return {"", "Sim1/ctr0"};
  if (row.key == tKey::channel && std::string(row.kind) == "CO") return {"", "Sim1/ctr1"};
  if (row.key == tKey::channel && std::string(row.kind) == "Pwr") return {"", "Sim1/supply"};
  if (row.key == tKey::channel) return {"", "Sim1/in0"};
  return {nullptr};
}

// The tasks that the rows are tried on: one of each kind of channel, the analog output's also
// holding the writer's rows, and a switch scan task. At the attributes' defaults, which a reset
// brings back.
enum tTaskKind {
  kInput,
  kOutput,
  kDigitalInput,
  kDigitalOutput,
  kCounterInput,
  kCounterOutput,
  kPower,
  kScan,
  kTaskKinds
};

// The task that has channels of the row's kind.
tTaskKind taskKindOf(const tCatalogueRow& row) {
  std::string kind = row.kind;
  if (kind == "DI") return kDigitalInput;
  if (kind == "DO") return kDigitalOutput;
  if (kind == "CI") return kCounterInput;
  if (kind == "CO") return kCounterOutput;
  if (kind == "Pwr") return kPower;
  if (std::string(row.name).starts_with("SwitchScan")) return kScan;
  return row.output || kind == "AO" ? kOutput : kInput;
}

class Catalogue : public testing_support::Tasks {
 protected:
  void SetUp() override {
    ASSERT_NE(library(), nullptr);
    tasks_[kInput] = inputTask("Sim1/in0:1, Sim2/in0");
    tasks_[kOutput] = outputTask("Sim1/out0:1");
    for (int kind = kDigitalInput; kind < kScan; ++kind) tasks_[kind] = newTask();
    ASSERT_EQ(
        UlvixCreateDIChan(tasks_[kDigitalInput], "Sim1/port0/line0:1", "", Ulvix_Val_ChanPerLine),
        0);
    ASSERT_EQ(
        UlvixCreateDOChan(tasks_[kDigitalOutput], "Sim1/port1/line0:1", "", Ulvix_Val_ChanPerLine),
        0);
    ASSERT_EQ(UlvixCreateCICountEdgesChan(tasks_[kCounterInput], "Sim1/ctr0", "",
                                          Ulvix_Val_RisingEdge, 0, Ulvix_Val_CountingUp),
              0);
    ASSERT_EQ(UlvixCreateCOPulseChanFreq(tasks_[kCounterOutput], "Sim1/ctr1", "", Ulvix_Val_Hertz,
                                         Ulvix_Val_LevelLow, 0, 100, 0.5),
              0);
    ASSERT_EQ(UlvixCreateAIPowerChan(tasks_[kPower], "Sim1/supply", "", 0, 0, 0), 0)
        << lastErrorText();
    ASSERT_EQ(UlvixSwitchCreateScanList("SimSwitch1/r0->SimSwitch1/c0", &tasks_[kScan]), 0);
    adopt(tasks_[kScan]);
  }

  TaskHandle tasks_[kTaskKinds] = {};
};

TEST_F(Catalogue, EveryAttributeIsReadSetAndResetThroughItsExports) {
  for (const auto& row : catalogue) {
    for (const char* names : keyTexts(row)) {
      tAccessor accessor(row, tasks_[taskKindOf(row)], names);
      SCOPED_TRACE(accessor.name("Get") + (names ? std::string(" on '") + names + "'" : ""));
      ASSERT_TRUE(accessor.exists("Get"));
      EXPECT_EQ(accessor.exists("Set"), row.set);
      EXPECT_EQ(accessor.exists("Reset"), row.reset);
      std::string original, changed;
      int32 got = accessor.get(original);
      // What the simulated devices and channels lack, they say they do not support.
      if (keyedByName(row.key) && got == -200197) continue;
      ASSERT_EQ(got, 0) << lastErrorText();
      if (!row.set) continue;
      std::string value = sampleValue(row);
      ASSERT_EQ(accessor.set(value), 0) << lastErrorText();
      ASSERT_EQ(accessor.get(changed), 0) << lastErrorText();
      EXPECT_EQ(changed, value);
      // A value that the header does not name is refused, and the setting stays.
      if (row.accepted) {
        EXPECT_EQ(accessor.set("123456"), -300005);
        EXPECT_NE(lastErrorText().find("Accepted Values: "), std::string::npos) << lastErrorText();
        ASSERT_EQ(accessor.get(changed), 0) << lastErrorText();
        EXPECT_EQ(changed, value);
      }
      // Without a Reset, setting the first value back restores it.
      ASSERT_EQ(row.reset ? accessor.reset() : accessor.set(original), 0) << lastErrorText();
      ASSERT_EQ(accessor.get(changed), 0);
      EXPECT_EQ(changed, original) << "a reset returns the default";
    }
  }
}

// What a float64 setting that holds zero reads: +0, whichever zero it was given.
constexpr char kPositiveZero[] = "0.000000";

// A fresh task's or channel's setting takes back what it reads: every default is a value that
// its Set accepts.
TEST_F(Catalogue, EverySettingTakesTheValueItReadsFresh) {
  for (const auto& row : catalogue) {
    if (!row.set) continue;
    for (const char* names : keyTexts(row)) {
      tAccessor accessor(row, tasks_[taskKindOf(row)], names);
      SCOPED_TRACE(accessor.name("Set") + (names ? std::string(" on '") + names + "'" : ""));
      std::string fresh, again;
      int32 got = accessor.get(fresh);
      if (keyedByName(row.key) && got == -200197) continue;
      ASSERT_EQ(got, 0) << lastErrorText();
      EXPECT_EQ(accessor.set(fresh), 0) << fresh << ": " << lastErrorText();
      ASSERT_EQ(accessor.get(again), 0) << lastErrorText();
      // A default just below 0, as an RTD's C coefficient, reads as the text of -0, which a
      // setting holds as +0.
      EXPECT_EQ(again, fresh == "-0.000000" ? kPositiveZero : fresh);
    }
  }
}

// A number as text that reads back as the same number.
std::string exactText(float64 value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// The values that each float64 setting is tried with: NaN and both infinities, each end of its
// range and the number just beyond it, and its one value besides.
std::vector<float64> numbersToTry(const tCatalogueRow& row) {
  std::vector<float64> values = {NAN, INFINITY, -INFINITY};
  if (!row.ranged()) return values;
  for (float64 end : {row.least, row.greatest}) {
    float64 outward = end == row.least ? -INFINITY : INFINITY;
    if (std::isfinite(end)) values.insert(values.end(), {end, std::nextafter(end, outward)});
  }
  if (std::isfinite(row.special)) values.push_back(row.special);
  return values;
}

// Every float64 setting refuses NaN and infinity at its Set, and whatever lies outside its range,
// with -300005 naming the setting and keeping the value it had; each end of its range, and its
// one value besides, it takes and reads back.
TEST_F(Catalogue, EveryNumberSettingTakesItsRangeAndNothingElse) {
  size_t ranged = 0, settings = 0;
  for (const auto& row : catalogue) {
    if (!row.set || std::string(row.type) != "float64") continue;
    ++settings;
    ranged += row.ranged();
    for (const char* names : keyTexts(row)) {
      tAccessor accessor(row, tasks_[taskKindOf(row)], names);
      SCOPED_TRACE(accessor.name("Set") + (names ? std::string(" on '") + names + "'" : ""));
      std::string original, kept, after;
      int32 got = accessor.get(original);
      if (keyedByName(row.key) && got == -200197) continue;
      ASSERT_EQ(got, 0) << lastErrorText();
      ASSERT_EQ(accessor.set(sampleValue(row)), 0) << lastErrorText();
      ASSERT_EQ(accessor.get(kept), 0);
      for (float64 value : numbersToTry(row)) {
        SCOPED_TRACE(exactText(value));
        bool accepted = row.ranged() ? row.accepts(value) : std::isfinite(value);
        int32 code = accessor.set(exactText(value));
        if (accepted) {
          EXPECT_EQ(code, 0) << lastErrorText();
          std::string read;
          EXPECT_EQ(accessor.get(read), 0);
          EXPECT_EQ(read, std::to_string(value));
          EXPECT_EQ(accessor.set(kept), 0) << lastErrorText();
          continue;
        }
        EXPECT_NE(code, 0);
        if (row.ranged()) {
          EXPECT_EQ(code, -300005);
          EXPECT_NE(lastErrorText().find("Property: " + std::string(row.name) + "\n"),
                    std::string::npos)
              << lastErrorText();
        }
        ASSERT_EQ(accessor.get(after), 0);
        EXPECT_EQ(after, kept) << "a refused Set leaves the value as it was";
      }
      ASSERT_EQ(row.reset ? accessor.reset() : accessor.set(original), 0) << lastErrorText();
    }
  }
  EXPECT_GT(settings, 230u);
  EXPECT_GT(ranged, 220u) << "every float64 setting that the devices keep";
}

// What a save keeps: every setting of a task, its devices, output lines and channels. Left out:
// - values without a Set, such as the task's state, live counts and what the devices are: they
//   follow from the settings, the run and the devices, and no save keeps them;
// - what a name keys in place of a task (a device, physical channel, scale, saved object, the
//   switch, a device's calibration information, the system), which outlives any task;
// - the settings whose accessors are written by hand, which have no rows here: the absolute
//   times and ReadChannelsToRead.
bool keptBySave(const tCatalogueRow& row) {
  return row.set && !keyedByName(row.key) && row.key != tKey::system;
}

// Every setting of the tasks, each away from its default, reads back the same from the tasks
// loaded from each saved form.
TEST_F(Catalogue, EverySettingOfATaskSurvivesEachSavedForm) {
  for (const auto& row : catalogue) {
    for (const char* names : keptBySave(row) ? keyTexts(row) : std::vector<const char*>{}) {
      tAccessor accessor(row, tasks_[taskKindOf(row)], names);
      SCOPED_TRACE(accessor.name("Set") + (names ? std::string(" on '") + names + "'" : ""));
      EXPECT_EQ(accessor.set(sampleValue(row)), 0) << lastErrorText();
    }
  }
  std::array<TaskHandle, 3> copies[kTaskKinds];
  for (int kind = 0; kind < kTaskKinds; ++kind) {
    std::string name = "CatalogueKept" + std::to_string(kind);
    ASSERT_EQ(UlvixSaveTask(tasks_[kind], name.c_str(), "", Ulvix_Val_Save_Overwrite), 0)
        << lastErrorText();
    copies[kind] = loadedCopies(tasks_[kind], name.c_str());
    EXPECT_EQ(UlvixDeleteSavedTask(name.c_str()), 0);
    for (TaskHandle copy : copies[kind]) ASSERT_NE(adopt(copy), nullptr);
  }
  const char* forms[] = {"file", "text", "INI text"};
  for (const auto& row : catalogue) {
    for (const char* names : keptBySave(row) ? keyTexts(row) : std::vector<const char*>{}) {
      tTaskKind kind = taskKindOf(row);
      tAccessor original(row, tasks_[kind], names);
      SCOPED_TRACE(original.name("Get") + (names ? std::string(" on '") + names + "'" : ""));
      std::string expected;
      EXPECT_EQ(original.get(expected), 0) << lastErrorText();
      for (int form = 0; form < 3; ++form) {
        std::string value;
        EXPECT_EQ(tAccessor(row, copies[kind][form], names).get(value), 0) << lastErrorText();
        EXPECT_EQ(value, expected) << "from the " << forms[form];
      }
    }
  }
}

// Every float64[] setting refuses at its Set an array that holds NaN or an infinity, with -300005
// naming the setting and keeping the values it had.
TEST_F(Catalogue, EveryArraySettingRefusesANumberThatIsNotFinite) {
  size_t settings = 0;
  for (const auto& row : catalogue) {
    if (!keptBySave(row) || std::string(row.type) != "float64[]") continue;
    ++settings;
    for (const char* names : keyTexts(row)) {
      tAccessor accessor(row, tasks_[taskKindOf(row)], names);
      SCOPED_TRACE(accessor.name("Set") + (names ? std::string(" on '") + names + "'" : ""));
      std::string kept, after;
      ASSERT_EQ(accessor.set(sampleValue(row)), 0) << lastErrorText();
      ASSERT_EQ(accessor.get(kept), 0) << lastErrorText();
      for (float64 value : {NAN, INFINITY, -INFINITY}) {
        SCOPED_TRACE(exactText(value));
        EXPECT_EQ(accessor.set("0.5 " + exactText(value) + " "), -300005);
        EXPECT_NE(lastErrorText().find("Property: " + std::string(row.name) + "\n"),
                  std::string::npos)
            << lastErrorText();
        ASSERT_EQ(accessor.get(after), 0);
        EXPECT_EQ(after, kept) << "a refused Set leaves the values as they were";
      }
      ASSERT_EQ(accessor.set("-0 0.5 "), 0) << lastErrorText();
      ASSERT_EQ(accessor.get(after), 0);
      EXPECT_EQ(after, "0.000000 0.500000 ") << "an element given -0 holds +0";
      ASSERT_EQ(accessor.reset(), 0) << lastErrorText();
    }
  }
  EXPECT_EQ(settings, 15u) << "every float64[] setting of a task and its channels";
}

bool takesZero(const tCatalogueRow& row) {
  return std::string(row.type) == "float64" && keptBySave(row) && (!row.ranged() || row.accepts(0));
}

// A float64 setting given -0.0 holds +0.0, whether it held zero before (a Set finds -0.0 equal to
// it) or another value, reads it back, and a task saved in each form and loaded, or loaded from a
// text that gives it -0, holds +0 too.
TEST_F(Catalogue, EveryNumberSettingHoldsZeroWithoutItsSign) {
  size_t settings = 0;
  for (const auto& row : catalogue) {
    if (!takesZero(row)) continue;
    ++settings;
    for (const char* names : keyTexts(row)) {
      tAccessor accessor(row, tasks_[taskKindOf(row)], names);
      SCOPED_TRACE(accessor.name("Set") + (names ? std::string(" on '") + names + "'" : ""));
      std::string other = row.ranged() && !row.accepts(1) ? sampleValue(row) : "1", read;
      for (const std::string& before : {std::string(), other}) {
        if (!before.empty()) {
          ASSERT_EQ(accessor.set(before), 0) << before << lastErrorText();
        }
        ASSERT_EQ(accessor.set("-0"), 0) << lastErrorText();
        ASSERT_EQ(accessor.get(read), 0) << lastErrorText();
        EXPECT_EQ(read, kPositiveZero) << "after " << (before.empty() ? "none" : before);
      }
    }
  }
  EXPECT_GT(settings, 200u);
  for (int kind = 0; kind < kTaskKinds; ++kind) {
    std::string name = "CatalogueZero" + std::to_string(kind), text = serialised(tasks_[kind]);
    ASSERT_EQ(UlvixSaveTask(tasks_[kind], name.c_str(), "", Ulvix_Val_Save_Overwrite), 0)
        << lastErrorText();
    std::array<TaskHandle, 4> copies{};
    std::copy_n(loadedCopies(tasks_[kind], name.c_str()).begin(), 3, copies.begin());
    EXPECT_EQ(UlvixDeleteSavedTask(name.c_str()), 0);
    for (size_t at = 0; (at = text.find(" = set 0\n", at)) != std::string::npos; at += 9)
      text.replace(at, 9, " = set -0\n");
    EXPECT_EQ(UlvixInternalCreateTaskFromString(text.c_str(), 0, "", &copies[3]), 0)
        << lastErrorText();
    for (TaskHandle copy : copies) ASSERT_NE(adopt(copy), nullptr);
    for (const auto& row : catalogue) {
      if (!takesZero(row) || taskKindOf(row) != kind) continue;
      for (const char* names : keyTexts(row)) {
        SCOPED_TRACE(std::string(row.name) + (names ? std::string(" on '") + names + "'" : ""));
        for (size_t form = 0; form < copies.size(); ++form) {
          std::string read;
          EXPECT_EQ(tAccessor(row, copies[form], names).get(read), 0) << lastErrorText();
          EXPECT_EQ(read, kPositiveZero) << "from form " << form;
        }
      }
    }
  }
}

// The attributes whose texts name terminals, or lists of them.
constexpr int32 terminalAttributes[] = {
#include "terminal_attributes.inc"
};

// Every text that names a terminal takes a terminal of the device of its channel, or of its task,
// and refuses at its Set any other name with -300140, giving the attribute and the terminals
// accepted, and keeping the value it had; a terminal of another device is refused naming the
// device it must be on.
TEST_F(Catalogue, EveryTextThatNamesATerminalTakesOnlyATerminalOfItsDevice) {
  size_t judged = 0;
  for (const auto& row : catalogue) {
    if (std::find(std::begin(terminalAttributes), std::end(terminalAttributes), row.id) ==
        std::end(terminalAttributes))
      continue;
    ++judged;
    bool ofChannel = *row.kind != 0;  // on a channel of Sim1; a task's span Sim1 and Sim2
    for (const char* names : keyTexts(row)) {
      tAccessor accessor(row, tasks_[taskKindOf(row)], names);
      SCOPED_TRACE(accessor.name("Set") + (names ? std::string(" on '") + names + "'" : ""));
      ASSERT_EQ(accessor.set(" /sim1/TERM3 "), 0) << lastErrorText();
      std::string kept;
      ASSERT_EQ(accessor.get(kept), 0);
      struct {
        const char* given;
        const char* reported;
      } const refusals[] = {
          {"/Nowhere/xyz", "Value Given: /Nowhere/xyz\n"},
          {"not a terminal at all", "Value Given: notaterminalatall\n"},
          {"/Sim1/term3, /Sim1/term16", "Value Given: /Sim1/term16\n"},
          {ofChannel ? "/Sim2/term3" : "/Sim1/Ctr4InternalOutput", nullptr},
      };
      for (const auto& refusal : refusals) {
        int32 code = accessor.set(refusal.given);
        if (code == -200098) continue;  // a list given where one terminal is taken
        EXPECT_EQ(code, -300140) << refusal.given;
        std::string report = lastErrorText();
        EXPECT_NE(report.find("Property: " + std::string(row.name) + "\n"), std::string::npos)
            << report;
        if (refusal.reported) {
          EXPECT_NE(report.find(refusal.reported), std::string::npos) << report;
        }
        EXPECT_NE(report.find("/Sim1/100MHzTimebase, /Sim1/term0:15, /Sim1/Ctr0InternalOutput, "
                              "/Sim1/Ctr1InternalOutput"),
                  std::string::npos)
            << report;
        if (ofChannel) {
          EXPECT_NE(report.find("Device Name: Sim1\n"), std::string::npos) << report;
          EXPECT_EQ(report.find("/Sim2/"), report.find("/Sim2/term3")) << report;
        }
        std::string after;
        ASSERT_EQ(accessor.get(after), 0);
        EXPECT_EQ(after, kept) << "a refused Set leaves the terminal as it was";
      }
    }
  }
  EXPECT_GT(judged, 80u) << "every source, terminal and export of the catalogue";
}

}  // namespace

// Saved tasks, global channels and scales, and tasks as text. The tests run in a data folder of
// their own (QOULV_DATA_DIR, set by the test's environment).
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "api/saved_forms.h"
#include "platform/win32.h"
#include "qo/seam.h"
#include "ulvix_attributes.h"

namespace {

using testing_support::lastErrorText;
using testing_support::loadedCopies;
using testing_support::serialised;
using testing_support::Tasks;
using testing_support::tIniFunctions;

std::filesystem::path dataFolder() {
  const char* folder = std::getenv("QOULV_DATA_DIR");
  return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int32 reportItem(const std::string& error, const char* label) {
  size_t at = error.find(label);
  return at == std::string::npos ? -1 : std::atoi(error.c_str() + error.find(':', at) + 1);
}

class Saved : public Tasks {
 protected:
  // Without its data folder a test would write into the working directory.
  void SetUp() override {
    ASSERT_FALSE(dataFolder().empty()) << "QOULV_DATA_DIR names the tests' data folder";
    deleteObjects();
  }
  void TearDown() override {
    nQOSEAM100::reset();
    Tasks::TearDown();
    deleteObjects();
  }
  void deleteObjects() {
    for (const char* name : {"Prüfung", "Other", "../x", "a/b", "CON", "Wettlauf", "keep"})
      UlvixDeleteSavedTask(name);
    UlvixDeleteSavedScale("Skala_Ω");
    UlvixDeleteSavedScale("Gespeichert");
    UlvixDeleteSavedGlobalChan("Global_ü");
    UlvixDeleteSavedGlobalChan("keep");
  }

  // Two channels, one on a custom scale, a finite clock and a start trigger at a time already
  // past, so that the task starts at once.
  TaskHandle measurement() {
    static const int32 scaleMade = UlvixCreateLinScale("Skala_Ω", 2, 1, Ulvix_Val_Volts, "Ω");
    EXPECT_EQ(scaleMade, 0) << lastErrorText();
    TaskHandle task = newTask("Prüfung");
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "Spannung_ü", Ulvix_Val_Cfg_Default, -5, 5,
                                       Ulvix_Val_Volts, nullptr),
              0);
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in1", "Skaliert", Ulvix_Val_Cfg_Default, -9, 11,
                                       Ulvix_Val_FromCustomScale, "Skala_Ω"),
              0)
        << lastErrorText();
    EXPECT_EQ(
        UlvixCfgSampClkTiming(task, "", 2000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100),
        0);
    UlvixAbsoluteTime past{};
    past.word[2] = 3'000'000'000u;  // 1999
    EXPECT_EQ(UlvixCfgTimeStartTrig(task, past, Ulvix_Val_Timescale_Host), 0) << lastErrorText();
    return task;
  }

  // The loaded task acquires its samples, each within its channel's range.
  void acquires(TaskHandle task) {
    float64 samples[200];
    int32 read = 0;
    ASSERT_EQ(
        UlvixReadAnalogF64(task, 100, 10, Ulvix_Val_GroupByChannel, samples, 200, &read, nullptr),
        0)
        << lastErrorText();
    EXPECT_EQ(read, 100);
    for (int k = 0; k < 100; ++k) EXPECT_TRUE(samples[k] >= -5 && samples[k] <= 5);
    for (int k = 100; k < 200; ++k) EXPECT_TRUE(samples[k] >= -9 && samples[k] <= 11);
  }
};

// Every way out and back in gives a task whose text, and so every attribute set, is the
// original's, and which acquires.
TEST_F(Saved, EachFormGivesBackTheTask) {
  TaskHandle original = measurement();
  std::string expected = serialised(original);
  ASSERT_EQ(UlvixSaveScale("Skala_Ω", "", "", 0), 0) << lastErrorText();
  ASSERT_EQ(UlvixSaveTask(original, nullptr, " Ann Lee ", 0), 0) << lastErrorText();
  for (TaskHandle task : loadedCopies(original, "prüfung")) {
    ASSERT_NE(task, nullptr);
    adopt(task);
    EXPECT_EQ(serialised(task), expected);
    char name[32];
    EXPECT_EQ(UlvixGetTaskName(task, name, sizeof name), 0);
    EXPECT_STREQ(name, "Prüfung");
    float64 rate = 0;
    EXPECT_EQ(UlvixGetSampClkRate(task, &rate), 0);
    EXPECT_EQ(rate, 2000);
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    acquires(task);
    UlvixStopTask(task);
  }
  std::string file = fileText(dataFolder() / std::filesystem::path("task-pr%u00FCfung.ini"));
  EXPECT_NE(file.find("author = \"AnnLee\""), std::string::npos) << file;
}

// The timeout of the last read or write, and whether that write started the task, are the call's
// and no setting of the task: no form holds them, and an earlier text that holds them loads.
TEST_F(Saved, WhatACallHandsOverIsNoSettingOfTheTask) {
  TaskHandle input = inputTask("Sim1/in0");
  float64 value = 0;
  ASSERT_EQ(UlvixReadAnalogScalarF64(input, 2.5, &value, nullptr), 0) << lastErrorText();
  TaskHandle output = outputTask("Sim1/out0");
  ASSERT_EQ(UlvixWriteAnalogScalarF64(output, 1, 2.5, 1.0, nullptr), 0) << lastErrorText();
  for (TaskHandle task : {input, output}) {
    std::string text = serialised(task);
    for (const char* line : {"0x1224 =", "0x1461 =", "0x10000 ="})
      EXPECT_EQ(text.find(line), std::string::npos) << text;
  }
  std::string earlier = serialised(input);
  earlier.insert(earlier.find("[read]\n") + 7, "0x1224 = set 2.5\n");
  TaskHandle loaded = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(earlier.c_str(), 0, "", &loaded), 0)
      << lastErrorText();
  adopt(loaded);
  EXPECT_EQ(UlvixReadAnalogScalarF64(loaded, 10, &value, nullptr), 0) << lastErrorText();
}

TEST_F(Saved, ATextCanRenameTheTask) {
  TaskHandle original = measurement();
  TaskHandle copy = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(serialised(original).c_str(), 0, "Kopie", &copy), 0)
      << lastErrorText();
  adopt(copy);
  char name[32];
  UlvixGetTaskName(copy, name, sizeof name);
  EXPECT_STREQ(name, "Kopie");
}

// The Get of an int32 setting of the task, or of a channel or line, as the table of kept values
// reads it.
std::function<int32(TaskHandle, float64&)> heldInt32(std::function<int32(TaskHandle, int32*)> get) {
  return [get](TaskHandle task, float64& value) {
    int32 held = 0;
    int32 code = get(task, &held);
    value = held;
    return code;
  };
}
std::function<int32(TaskHandle, float64&)> heldInt32(int32(ULVIX_CALL* get)(TaskHandle,
                                                                            const char[], int32*),
                                                     std::string key) {
  return heldInt32(
      [get, key](TaskHandle task, int32* held) { return get(task, key.c_str(), held); });
}

// Values are taken as kept: a loaded value that the devices refuse reads back as it was saved,
// however often it is read, and the start refuses it, naming it, in every store of the task.
TEST_F(Saved, AKeptValueBeyondTheDevicesIsReadAndRefusedByTheStart) {
  const std::string channel =
      "[task]\nname = \"kept\"\n[channel]\nname = \"a\"\nkind = analogInput\n"
      "physical = \"Sim1/in2\"\n";
  const std::string output =
      "[task]\nname = \"kept\"\n[channel]\nname = \"o\"\nkind = analogOutput\n"
      "physical = \"Sim1/out0\"\n";
  TaskHandle scan = nullptr;
  ASSERT_EQ(UlvixSwitchCreateScanList("SimSwitch1/r0->SimSwitch1/c0", &scan), 0) << lastErrorText();
  const std::string scanText = serialised(adopt(scan));
  struct {
    const char* what;
    std::string text;
    std::function<int32(TaskHandle, float64&)> get;
    float64 kept;
    const char* refused;
  } cases[] = {
      {"a sample clock too fast",
       channel + "[timing]\n0x1347 = set 20011\n0x1300 = set 20009\n0x1344 = set 2000000\n",
       [](TaskHandle t, float64& v) { return UlvixGetSampClkRate(t, &v); }, 2e6,
       "Property: SampClkRate\nValue Given: 2000000\n"},
      {"an input range too wide", channel + "0x17DD = set 20\n",
       [](TaskHandle t, float64& v) { return UlvixGetAIMax(t, "", &v); }, 20,
       "Property: AIMax\nValue Given: 20\n"},
      {"a terminal configuration that is none", channel + "0x1097 = set 7\n",
       heldInt32(UlvixGetAITermCfg, ""), 7, "Property: AITermCfg\nValue Given: 7\n"},
      {"a transfer mechanism that is none", channel + "0x1821 = set 12345\n",
       heldInt32(UlvixGetAIDataXferMech, ""), 12345,
       "Property: AIDataXferMech\nValue Given: 12345\n"},
      {"an overrun behaviour of the task's timing that is none",
       channel + "[timing]\n0x2EFC = set 12345\n", heldInt32(UlvixGetSampClkOverrunBehavior), 12345,
       "Property: SampClkOverrunBehavior\nValue Given: 12345\n"},
      {"a wait of the device's reads that is none",
       channel + "[device \"Sim1\"]\n0x2232 = set 12345\n", heldInt32(UlvixGetReadWaitMode), 12345,
       "Property: ReadWaitMode\nValue Given: 12345\n"},
      {"an expiration state of a line that is none",
       channel + "[line \"Sim1/port0/line0\"]\n0x21A7 = set 12345\n",
       heldInt32(UlvixGetWatchdogDOExpirState, "Sim1/port0/line0"), 12345,
       "Property: WatchdogDOExpirState\nValue Given: 12345\n"},
      {"a place that reads start at that is none", channel + "[read]\n0x190A = set 12345\n",
       heldInt32(UlvixGetReadRelativeTo), 12345, "Property: ReadRelativeTo\nValue Given: 12345\n"},
      {"a place that writes start at that is none", output + "[write]\n0x190C = set 12345\n",
       heldInt32(UlvixGetWriteRelativeTo), 12345,
       "Property: WriteRelativeTo\nValue Given: 12345\n"},
      {"a break of the switch scan that is none", scanText + "0x1247 = set 12345\n",
       heldInt32(UlvixGetSwitchScanBreakMode), 12345,
       "Property: SwitchScanBreakMode\nValue Given: 12345\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TaskHandle task = nullptr;
    ASSERT_EQ(UlvixInternalCreateTaskFromString(c.text.c_str(), 0, "", &task), 0)
        << lastErrorText() << c.text;
    adopt(task);
    for (int read = 0; read < 2; ++read) {
      float64 value = 0;
      EXPECT_EQ(c.get(task, value), 0) << lastErrorText();
      EXPECT_EQ(value, c.kept);
    }
    EXPECT_EQ(UlvixStartTask(task), -300005);
    EXPECT_NE(lastErrorText().find(c.refused), std::string::npos) << lastErrorText();
  }
}

// A digital channel of several lines is written as the name list of its lines, and read back
// with all of them: a run of one port, and lines of two ports.
TEST_F(Saved, ADigitalChannelKeepsItsLines) {
  struct {
    const char* lines;
    uInt32 count;
  } const channels[] = {{"Sim1/port0/line0:3", 4}, {"Sim2/port0/line7, Sim2/port1/line2:3", 3}};
  for (const auto& each : channels) {
    TaskHandle original = newTask();
    ASSERT_EQ(UlvixCreateDIChan(original, each.lines, "", Ulvix_Val_ChanForAllLines), 0)
        << lastErrorText();
    TaskHandle copy = nullptr;
    ASSERT_EQ(UlvixInternalCreateTaskFromString(serialised(original).c_str(), 0, "Kopie", &copy), 0)
        << each.lines << ": " << lastErrorText();
    adopt(copy);
    uInt32 count = 0;
    EXPECT_EQ(UlvixGetDINumLines(copy, "", &count), 0);
    EXPECT_EQ(count, each.count) << each.lines;
    char physical[64] = "";
    EXPECT_EQ(UlvixGetPhysicalChanName(copy, "", physical, sizeof physical), 0);
    EXPECT_STREQ(physical, each.lines);
    clear(copy);
  }
}

// Damaged, cut or foreign texts create nothing, and the report names the line.
TEST_F(Saved, ADamagedTextIsRefusedAtItsLine) {
  struct tCase {
    const char* text;
    int32 line;
  } cases[] = {
      {"", 0},
      {"name = \"x\"\n", 1},
      {"[task]\nname = \"x\"\n[channel]\nname = \"a\"\nkind = analogInput\n", 5},
      {"[task]\nname = \"x\n", 2},
      {"[task]\nname = \"x\"\n[channel]\nname = \"a\"\nkind = analogInput\nphysical = "
       "\"Sim9/in0\"\n",
       6},
      {"[task]\nname = \"x\"\n[channel]\nname = \"a\"\nkind = analogInput\nphysical = "
       "\"Sim1/in0\"\n0x17DD = set \"ten\"\n",
       7},
      {"[task]\nname = \"x\"\n[channel]\nname = \"a\"\nkind = analogInput\nphysical = "
       "\"Sim1/in0\"\n0x7FFF = set 1\n",
       7},
      {"[task]\nname = \"x\"\n[channel]\nname = \"a\"\nkind = analogInput\nphysical = "
       "\"Sim1/in0\"\n[channel]\nname = \"A\"\nkind = analogInput\nphysical = \"Sim1/in1\"\n",
       10},
      {"[task]\nname = \"x\"\n[timing]\n0x1344 = set [1]\n", 4},
      {"[task]\nname = \"x\"\n[timing]\n0x1310 = set -1\n", 4},
      {"[task]\nname = \"x\"\n[timing]\n[channel]\n", 4},
      {"[task]\nname = \"x\"\n[device \"Sim1\"]\n", 3},
      // Names that no caller could give, which would not name the task or channel again.
      {"[task]\nname = \"x\\u0000y\"\n", 2},
      {"[task]\nname = \"x\"\n[channel]\nname = \"a, b\"\nkind = analogInput\n", 4},
      {"[task]\nname = \"x\"\n[channel]\nname = \"a0:1\"\nkind = analogInput\n", 4},
      {"[task]\nname = \"x\"\n[channel]\nname = \" a\"\nkind = analogInput\n", 4},
      {"[task]\nname = \"x\"\n[channel]\nname = \"a\\uD800\"\nkind = analogInput\n", 4},
  };
  for (const tCase& each : cases) {
    TaskHandle task = nullptr;
    int32 code = UlvixInternalCreateTaskFromString(each.text, 0, "", &task);
    std::string error = lastErrorText();
    EXPECT_EQ(task, nullptr) << each.text;
    if (each.line == 0) {
      EXPECT_EQ(code, -300063) << each.text;
      continue;
    }
    EXPECT_EQ(code, -300063) << each.text << error;
    EXPECT_EQ(reportItem(error, "Line"), each.line) << each.text << error;
  }
  TaskHandle task = nullptr;
  std::string huge(1u << 21, '#');
  EXPECT_EQ(UlvixInternalCreateTaskFromString(huge.c_str(), 0, "", &task), -300067);
  EXPECT_EQ(UlvixInternalCreateTaskFromString("[task]\nname = \"x\"\n", 1, "", &task), -300069);
  EXPECT_EQ(task, nullptr);
}

// What a save writes, its load takes: a task or channel too large to be read back is refused
// before the earlier version is touched, as is its text, and the refusal names the object and
// the limit. A channel's description of 2^20 bytes makes such a task; one of 1,048,000 does not.
TEST_F(Saved, AnObjectTooLargeToLoadIsNeitherSavedNorSerialised) {
  TaskHandle task = newTask("keep");
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "Kanal", Ulvix_Val_Cfg_Default, -5, 5,
                                     Ulvix_Val_Volts, nullptr),
            0);
  std::string largest(1048000, 'd'), tooLarge(1u << 20, 'd');
  ASSERT_EQ(UlvixSetChanDescr(task, "", largest.c_str()), 0);
  ASSERT_EQ(UlvixSaveTask(task, "keep", "", 0), 0) << lastErrorText();
  ASSERT_EQ(UlvixSaveGlobalChan(task, "Kanal", "keep", "", 0), 0) << lastErrorText();
  const std::filesystem::path files[] = {dataFolder() / "task-keep.ini",
                                         dataFolder() / "chan-keep.ini"};
  const std::string before[] = {fileText(files[0]), fileText(files[1])};
  ASSERT_EQ(UlvixSetChanDescr(task, "", tooLarge.c_str()), 0);
  char text[16];
  const struct {
    const char* save;
    int32 code;
  } refusals[] = {
      {"UlvixSaveTask", UlvixSaveTask(task, "keep", "", Ulvix_Val_Save_Overwrite)},
      {"UlvixSaveGlobalChan",
       UlvixSaveGlobalChan(task, "Kanal", "keep", "", Ulvix_Val_Save_Overwrite)},
      {"UlvixInternalSaveTaskToString",
       UlvixInternalSaveTaskToString(task, "", 0, text, sizeof text)},
  };
  for (const auto& refusal : refusals) {
    EXPECT_EQ(refusal.code, -300067) << refusal.save;
  }
  std::string report = lastErrorText();
  for (const char* item : {"Saved Object: keep\n", "Most UTF-16 Units Taken: 1048576\n"})
    EXPECT_NE(report.find(item), std::string::npos) << report;
  EXPECT_EQ(report.find("Channel Name"), std::string::npos) << report;
  EXPECT_EQ(fileText(files[0]), before[0]) << "the earlier version is whole";
  EXPECT_EQ(fileText(files[1]), before[1]);
  TaskHandle loaded = nullptr;
  ASSERT_EQ(UlvixLoadTask("keep", &loaded), 0) << lastErrorText();
  adopt(loaded);
  EXPECT_EQ(UlvixAddGlobalChansToTask(newTask(), "keep"), 0) << lastErrorText();
}

// A file too large to be a saved object is refused by its load, which names the task as a task.
TEST_F(Saved, AFileTooLargeIsRefusedNamingTheObject) {
  {
    std::ofstream out(dataFolder() / "task-keep.ini", std::ios::binary);
    out << "[saved]\nname = \"keep\"\n" << std::string((1u << 20) + 1, '#');
  }
  TaskHandle loaded = nullptr;
  EXPECT_EQ(UlvixLoadTask("keep", &loaded), -300067);
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Saved Object: keep\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("Channel Name"), std::string::npos) << report;
  EXPECT_EQ(report.find("not written by"), std::string::npos) << report;
}

// The clean-up of what cut-off saves left, which a listing makes, takes only files of the form
// that saves write, "<file>.<thread>-<count>.new", and nothing else that ends in ".new".
TEST_F(Saved, OnlyWhatSavesLeftIsCleared) {
  const char* kept[] = {"task-keep.ini.new", "task-keep.ini.x-1.new", "task-keep.ini.1a2b-.new",
                        "task-keep.ini.1a2b-0.new.old", "keep-task.ini.1a2b-0.new"};
  const char* left[] = {"task-keep.ini.1a2b-0.new", "scale-keepsake.ini.c-3f.new"};
  for (const char* name : kept) std::ofstream(dataFolder() / name) << "not ours";
  for (const char* name : left) std::ofstream(dataFolder() / name) << "left by a save";
  EXPECT_GE(UlvixGetSysTasks(nullptr, 0), 0) << lastErrorText();
  for (const char* name : left) EXPECT_FALSE(std::filesystem::exists(dataFolder() / name)) << name;
  for (const char* name : kept) {
    EXPECT_EQ(fileText(dataFolder() / name), "not ours") << name;
    std::filesystem::remove(dataFolder() / name);
  }
}

// A file that cannot be read, and that has no first line to tell that it changed since it was
// saved, is refused naming the object, the file and the line: in UTF-16, with a value that is
// none, an author in Latin-1. Each kind alike.
TEST_F(Saved, EveryRefusalOfAFileNamesTheFile) {
  TaskHandle source = newTask();
  ASSERT_EQ(UlvixCreateAIVoltageChan(source, "Sim1/in0", "keep", Ulvix_Val_Cfg_Default, -5, 5,
                                     Ulvix_Val_Volts, nullptr),
            0);
  ASSERT_EQ(UlvixCreateLinScale("GespeichertQuelle", 2, 1, Ulvix_Val_Volts, "V"), 0);
  const struct {
    const char* object;
    const char* file;
    int32 saved;
    std::function<int32()> load;
  } kinds[] = {
      {"keep", "task-keep.ini", UlvixSaveTask(source, "keep", "", Ulvix_Val_Save_Overwrite),
       [] {
         TaskHandle loaded = nullptr;
         int32 code = UlvixLoadTask("keep", &loaded);
         if (loaded) UlvixClearTask(loaded);
         return code;
       }},
      {"keep", "chan-keep.ini",
       UlvixSaveGlobalChan(source, "keep", "keep", "", Ulvix_Val_Save_Overwrite),
       [this] { return UlvixAddGlobalChansToTask(newTask(), "keep"); }},
      {"Gespeichert", "scale-gespeichert.ini",
       UlvixSaveScale("GespeichertQuelle", "Gespeichert", "", Ulvix_Val_Save_Overwrite),
       [] {
         float64 slope = 0;
         return UlvixGetScaleLinSlope("Gespeichert", &slope);
       }},
  };
  auto utf16 = [](const std::string& text) {
    std::string wide = "\xFF\xFE";
    for (char unit : text) wide += std::string{unit, '\0'};
    return wide;
  };
  auto replaced = [](std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
  };
  for (const auto& kind : kinds) {
    ASSERT_EQ(kind.saved, 0) << kind.file;
    const std::filesystem::path path = dataFolder() / kind.file;
    const std::string saved = fileText(path), unmarked = saved.substr(saved.find('\n') + 1);
    const struct {
      const char* what;
      std::string text;
      const char* line;
    } damages[] = {
        {"in UTF-16", utf16(unmarked), "Line: 1\n"},
        {"a value that is none",
         replaced(unmarked, "allowInteractiveEditing = 0", "allowInteractiveEditing = x"),
         "Line: 5\n"},
        {"an author in Latin-1", replaced(unmarked, "author = \"\"", "author = \"J\xF6rg\""),
         "Line: 4\n"},
    };
    for (const auto& damage : damages) {
      SCOPED_TRACE(std::string(kind.file) + ", " + damage.what);
      std::ofstream(path, std::ios::binary | std::ios::trunc) << damage.text;
      EXPECT_EQ(kind.load(), -300063);
      const std::string report = lastErrorText();
      EXPECT_NE(report.find(std::string("Saved Object: ") + kind.object + "\n"), std::string::npos)
          << report;
      const size_t at = report.find("File Path: ");
      const std::string named =
          at == std::string::npos ? "" : report.substr(at, report.find('\n', at) - at);
      EXPECT_TRUE(named.ends_with(kind.file)) << report;
      EXPECT_NE(report.find(damage.line), std::string::npos) << report;
    }
    std::filesystem::remove(path);
  }
}

// A global channel that a task has already, by its name or by its physical channel, is refused as
// a creator refuses it, naming it, and the task keeps its channels; a fresh task adds it.
TEST_F(Saved, AGlobalChannelThatTheTaskHasIsADuplicate) {
  TaskHandle source = newTask();
  ASSERT_EQ(UlvixCreateAIVoltageChan(source, "Sim1/in0", "keep", Ulvix_Val_Cfg_Default, -5, 5,
                                     Ulvix_Val_Volts, nullptr),
            0);
  ASSERT_EQ(UlvixSaveGlobalChan(source, "keep", "keep", "", Ulvix_Val_Save_Overwrite), 0)
      << lastErrorText();
  auto added = [this](const char* physical, const char* name) {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, physical, name, Ulvix_Val_Cfg_Default, -5, 5,
                                       Ulvix_Val_Volts, nullptr),
              0);
    return task;
  };
  TaskHandle again = newTask();
  ASSERT_EQ(UlvixAddGlobalChansToTask(again, "keep"), 0) << lastErrorText();
  const struct {
    const char* what;
    TaskHandle task;
    const char* names;
    uInt32 channels;
  } cases[] = {
      {"added before", again, "keep", 1},
      {"a channel of its name", added("Sim1/in5", "keep"), "keep", 1},
      {"its physical channel through a creator", added("Sim1/in0", "other"), "keep", 1},
      {"named twice", newTask(), "keep, keep", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(UlvixAddGlobalChansToTask(c.task, c.names), -300008);
    EXPECT_NE(lastErrorText().find("keep"), std::string::npos) << lastErrorText();
    uInt32 channels = 99;
    EXPECT_EQ(UlvixGetTaskNumChans(c.task, &channels), 0);
    EXPECT_EQ(channels, c.channels);
  }
  EXPECT_EQ(UlvixCreateAIVoltageChan(again, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                     Ulvix_Val_Volts, nullptr),
            -300008)
      << "as a creator refuses it";
}

TEST_F(Saved, ADamagedFileIsRefusedAndTheOthersStay) {
  TaskHandle task = measurement();
  ASSERT_EQ(UlvixSaveTask(task, "Other", "", 0), 0);
  std::string text = fileText(dataFolder() / "task-other.ini");
  {
    std::ofstream out(dataFolder() / std::filesystem::path("task-pr%u00FCfung.ini"),
                      std::ios::binary);
    out << text.substr(0, text.size() / 2) << "\xC3(";  // cut short, and not UTF-8
  }
  TaskHandle loaded = nullptr;
  EXPECT_EQ(UlvixLoadTask("Prüfung", &loaded), -300063);
  EXPECT_EQ(loaded, nullptr);
  EXPECT_NE(lastErrorText().find("Prüfung"), std::string::npos) << lastErrorText();
  ASSERT_EQ(UlvixLoadTask("Other", &loaded), 0);
  adopt(loaded);
  EXPECT_EQ(fileText(dataFolder() / "task-other.ini"), text);
}

// A saved file cut short, or changed in any one byte, is refused naming the object, and
// never loads as other settings; a file of an earlier version, which lacks the first line that
// marks the whole, loads as it did.
TEST_F(Saved, AFileCutShortOrChangedIsRefused) {
  ASSERT_EQ(UlvixSaveTask(measurement(), nullptr, "", 0), 0) << lastErrorText();
  const std::filesystem::path path = dataFolder() / "task-pr%u00FCfung.ini";
  const std::string whole = fileText(path);
  auto load = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    TaskHandle loaded = nullptr;
    int32 code = UlvixLoadTask("Prüfung", &loaded);
    if (loaded) UlvixClearTask(loaded);
    return code;
  };
  // Cut of its last line break alone, the file is the same text (ATouchedFileIsTheSameFile).
  for (size_t length = 0; length + 1 < whole.size(); ++length)
    EXPECT_EQ(load(whole.substr(0, length)), -300063) << "cut at " << length;
  EXPECT_NE(lastErrorText().find("Saved Object: Prüfung\n"), std::string::npos) << lastErrorText();
  for (size_t at = 0; at < whole.size(); ++at) {
    std::string changed = whole;
    changed[at] = static_cast<char>(changed[at] ^ 1);
    EXPECT_EQ(load(changed), -300063) << "byte " << at << " changed";
  }
  EXPECT_EQ(load(whole), 0) << lastErrorText();
  EXPECT_EQ(load(whole.substr(whole.find('\n') + 1)), 0) << lastErrorText();
}

// What the store cannot use is reported at once as such, -300068 naming the object, and not as a
// file held open by another program after a wait: a folder in the place of an object's file, and
// a file that the process may not read (which a process of the administrator reads, so that the
// case is left out there).
TEST_F(Saved, AnObjectsFileThatCannotBeUsedIsNamed) {
  TaskHandle task = newTask("keep");
  const std::filesystem::path file = dataFolder() / "task-keep.ini";
  auto refusals = [&](const char* what) {
    TaskHandle loaded = nullptr;
    char author[16];
    const struct {
      const char* call;
      int32 code;
    } calls[] = {
        {"load", UlvixLoadTask("keep", &loaded)},
        {"author", UlvixGetPersistedTaskAuthor("keep", author, sizeof author)},
        {"save", UlvixSaveTask(task, "keep", "", Ulvix_Val_Save_Overwrite)},
    };
    for (const auto& each : calls) {
      EXPECT_EQ(each.code, -300068) << what << ", " << each.call;
      EXPECT_NE(lastErrorText().find("Saved Object: keep\n"), std::string::npos) << lastErrorText();
    }
    EXPECT_EQ(loaded, nullptr);
  };
  std::filesystem::create_directory(file);
  refusals("a folder");
  std::filesystem::remove(file);
  ASSERT_EQ(UlvixSaveTask(task, "keep", "", 0), 0) << lastErrorText();
  std::filesystem::permissions(file, std::filesystem::perms::none);
  if (std::ifstream(file).is_open())
    std::printf("a file of mode 000 is readable to this process: that case is left out\n");
  else
    refusals("a file that may not be read");
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// A data folder that cannot be used is reported by every call on the store, -300068 naming it,
// and no other folder is used in its place: here a plain file of that name.
TEST_F(Saved, ADataFolderThatCannotBeUsedIsNamed) {
  const std::filesystem::path folder = dataFolder(), plain = folder / "plain";
  std::ofstream(plain) << "not a folder";
  ASSERT_TRUE(SetEnvironmentVariableW(platform::asWCHAR(u"QOULV_DATA_DIR"),
                                      platform::asWCHAR(plain.u16string().c_str())));
  TaskHandle task = newTask("keep"), loaded = nullptr;
  const struct {
    const char* call;
    int32 code;
  } calls[] = {
      {"list", UlvixGetSysTasks(nullptr, 0)},
      {"load", UlvixLoadTask("keep", &loaded)},
      {"delete", UlvixDeleteSavedTask("keep")},
      {"save", UlvixSaveTask(task, "keep", "", 0)},
  };
  std::string report = lastErrorText();
  ASSERT_TRUE(SetEnvironmentVariableW(platform::asWCHAR(u"QOULV_DATA_DIR"),
                                      platform::asWCHAR(folder.u16string().c_str())));
  for (const auto& each : calls) EXPECT_EQ(each.code, -300068) << each.call;
  EXPECT_NE(report.find("plain"), std::string::npos) << report;
  EXPECT_EQ(fileText(plain), "not a folder");
  std::filesystem::remove(plain);
}

// A data folder serves under each spelling a user may write: with a separator after it, and in
// Windows' long form ("\\?\Z:\..."), whose paths take no '/', with or without a backslash after
// it. The host has no long form: there those rows have nothing to do.
TEST_F(Saved, ADataFolderServesUnderEachSpelling) {
  std::u16string folder = dataFolder().u16string();
  bool windows = folder.size() >= 2 && folder[1] == u':';
  std::u16string longForm = u"\\\\?\\" + folder;
  std::replace(longForm.begin() + 4, longForm.end(), u'/', u'\\');
  const struct {
    const char* what;
    std::u16string spelling;
    bool here;
  } spellings[] = {{"a separator after it", folder + u"/", true},
                   {"the long form", longForm, windows},
                   {"the long form with a backslash after it", longForm + u"\\", windows}};
  for (const auto& each : spellings) {
    if (!each.here) continue;
    SCOPED_TRACE(each.what);
    ASSERT_TRUE(SetEnvironmentVariableW(platform::asWCHAR(u"QOULV_DATA_DIR"),
                                        platform::asWCHAR(each.spelling.c_str())));
    TaskHandle loaded = nullptr;
    char names[256] = "";
    int32 saved = UlvixSaveTask(newTask("keep"), "keep", "", 0);
    int32 listed = UlvixGetSysTasks(names, sizeof names);
    int32 load = UlvixLoadTask("keep", &loaded);
    if (loaded) adopt(loaded);
    int32 deleted = UlvixDeleteSavedTask("keep");
    ASSERT_TRUE(SetEnvironmentVariableW(platform::asWCHAR(u"QOULV_DATA_DIR"),
                                        platform::asWCHAR(folder.c_str())));
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(listed, 0);
    EXPECT_NE(std::string(names).find("keep"), std::string::npos) << names;
    EXPECT_EQ(load, 0);
    EXPECT_EQ(deleted, 0);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "task-keep.ini"));
  }
}

// A delete that answers 0 has removed the object, also while another holds its file open as a
// load does, sharing it for deletion: Windows then keeps the name until that handle is closed,
// and the delete waits for it as a save does, and fails naming the object if it stays.
TEST_F(Saved, ADeleteThatAnswersZeroHasRemovedTheObject) {
  ASSERT_EQ(UlvixSaveTask(newTask("keep"), "keep", "", 0), 0) << lastErrorText();
  const std::filesystem::path file = dataFolder() / "task-keep.ini";
  HANDLE held = CreateFileW(platform::asWCHAR(file.u16string().c_str()), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  int32 code = UlvixDeleteSavedTask("keep");
  bool left = std::filesystem::exists(file);
  CloseHandle(held);
  if (code == 0) {
    EXPECT_FALSE(left) << "the delete answered 0 and left the object";
  } else {
    EXPECT_EQ(code, -300070);
    EXPECT_NE(lastErrorText().find("Saved Object: keep\n"), std::string::npos) << lastErrorText();
  }
}

// The report of a damaged task names it, on every route: by the task's name in its text once
// that was read, else by the name the caller asked for.
TEST_F(Saved, ADamagedTaskIsNamedInTheReport) {
  const std::string named = "[task]\nname = \"Innen\"\n[channel]\nname = \"a\"\nkind = 7\n";
  const std::string unnamed = "[task]\nname = Innen\n";
  struct tCase {
    const char* route;
    const std::string& text;
    const char* asked;
    const char* reported;
  } const cases[] = {
      {"file", named, "PRÜFUNG", "Innen"}, {"file", unnamed, "PRÜFUNG", "PRÜFUNG"},
      {"text", named, "Kopie", "Innen"},   {"text", named, "", "Innen"},
      {"text", unnamed, "Kopie", "Kopie"}, {"ini", named, "", "Innen"},
      {"ini", unnamed, "Kopie", "Kopie"},
  };
  tIniFunctions ini;
  for (const tCase& each : cases) {
    SCOPED_TRACE(std::string(each.route) + " " + each.asked + "\n" + each.text);
    TaskHandle task = nullptr;
    int32 code = 0;
    if (std::string(each.route) == "file") {
      std::ofstream(dataFolder() / std::filesystem::path("task-pr%u00FCfung.ini"), std::ios::binary)
          << "[saved]\nname = \"Prüfung\"\n"
          << each.text;
      code = UlvixLoadTask(each.asked, &task);
    } else if (std::string(each.route) == "text") {
      code = UlvixInternalCreateTaskFromString(each.text.c_str(), 0, each.asked, &task);
    } else {
      std::string asked = each.asked;  // both texts are ASCII
      std::u16string wideText(each.text.begin(), each.text.end()),
          wideAsked(asked.begin(), asked.end());
      code = ini.create(reinterpret_cast<const UlvixWideChar*>(wideText.c_str()),
                        reinterpret_cast<const UlvixWideChar*>(wideAsked.c_str()), &task);
    }
    EXPECT_EQ(code, -300063);
    EXPECT_EQ(task, nullptr);
    std::string error = lastErrorText();
    EXPECT_NE(error.find(std::string("Saved Object: ") + each.reported + "\n"), std::string::npos)
        << error;
  }
}

// A name is a key, never a path: it stays inside the data folder, and loads back.
TEST_F(Saved, NamesStayInsideTheDataFolder) {
  TaskHandle task = newTask("T");
  for (const char* name : {"../x", "a/b", "CON"}) {
    ASSERT_EQ(UlvixSaveTask(task, name, "", 0), 0) << name << lastErrorText();
    TaskHandle loaded = nullptr;
    ASSERT_EQ(UlvixLoadTask(name, &loaded), 0) << name;
    adopt(loaded);
    char got[16];
    UlvixGetTaskName(loaded, got, sizeof got);
    EXPECT_STREQ(got, name);
  }
  EXPECT_FALSE(std::filesystem::exists(dataFolder().parent_path() / "x"));
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
  EXPECT_EQ(UlvixSaveTask(task, std::string(200, 'n').c_str(), "", 0), -300066);
}

std::string savedTasks() {
  int32 size = UlvixGetSysTasks(nullptr, 0);
  std::string names(size > 0 ? size : 1, '\0');
  EXPECT_EQ(UlvixGetSysTasks(names.data(), static_cast<uInt32>(names.size())), 0);
  return ", " + std::string(names.c_str()) + ", ";
}

std::string savedTaskAuthor(const char* name) {
  char author[16] = "?";
  int32 code = UlvixGetPersistedTaskAuthor(name, author, sizeof author);
  return code ? std::to_string(code) : author;
}

// Two names are one object exactly when the names compare equal, whatever the file system
// folds: the comparison folds ASCII, "ß" and "É", not Cyrillic, Greek, "ẞ" or the Kelvin sign,
// while Windows' file system folds them all.
TEST_F(Saved, NamesThatCompareApartAreObjectsApart) {
  struct tCase {
    const char* first;
    const char* second;
    bool same;
  } const cases[] = {
      {"Zähler", "ZÄHLER", true}, {"Maß", "MASS", true},     {"Étage", "étage", true},
      {"Жа", "жа", false},        {"Ωmega", "ωmega", false}, {"ẞ", "ß", false},
      {"\u212A", "k", false},     {"ΣΑ", "σα", false},
  };
  TaskHandle task = newTask("T");
  for (const tCase& each : cases) {
    SCOPED_TRACE(std::string(each.first) + " " + each.second);
    ASSERT_EQ(UlvixSaveTask(task, each.first, "first", Ulvix_Val_Save_Overwrite), 0)
        << lastErrorText();
    ASSERT_EQ(UlvixSaveTask(task, each.second, "second", Ulvix_Val_Save_Overwrite), 0);
    EXPECT_EQ(savedTaskAuthor(each.first), each.same ? "second" : "first");
    EXPECT_EQ(savedTaskAuthor(each.second), "second");
    std::string list = savedTasks();
    bool firstListed = list.find(std::string(", ") + each.first + ", ") != std::string::npos;
    EXPECT_EQ(firstListed, !each.same) << list;
    EXPECT_NE(list.find(std::string(", ") + each.second + ", "), std::string::npos) << list;
    EXPECT_EQ(UlvixDeleteSavedTask(each.second), 0);
    EXPECT_EQ(UlvixDeleteSavedTask(each.first), each.same ? -300064 : 0);
  }
}

// Every name of up to 160 UTF-16 units is an object of its own, of any script; two long names
// that differ in their last character alone are two objects.
TEST_F(Saved, EveryNameWithinTheLimitIsAnObjectOfItsOwn) {
  std::string cjk;
  for (int k = 0; k < 80; ++k) cjk += "漢";
  std::string clef;
  for (int k = 0; k < 80; ++k) clef += "\xF0\x9D\x84\x9E";  // two units each
  const std::string names[] = {cjk + "A", cjk + "B", clef, std::string(160, 'n'),
                               std::string(159, '.') + "Ж"};
  TaskHandle task = newTask("T");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_EQ(UlvixSaveTask(task, name.c_str(), name.c_str(), 0), 0) << lastErrorText();
    EXPECT_NE(savedTasks().find(", " + name + ", "), std::string::npos);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TaskHandle loaded = nullptr;
    ASSERT_EQ(UlvixLoadTask(name.c_str(), &loaded), 0) << lastErrorText();
    adopt(loaded);
    std::string got(1000, '\0');
    ASSERT_EQ(UlvixGetTaskName(loaded, got.data(), 1000), 0);
    EXPECT_EQ(got.c_str(), name);
    ASSERT_EQ(UlvixDeleteSavedTask(name.c_str()), 0);
    EXPECT_EQ(savedTasks().find(", " + name + ", "), std::string::npos);
    EXPECT_EQ(UlvixDeleteSavedTask(name.c_str()), -300064);
  }
  EXPECT_EQ(UlvixSaveTask(task, (cjk + cjk + "A").c_str(), "", 0), -300066);
}

// A save refuses, as the creators of scales refuse it, a name that the calls which load, add or
// delete its object could not give again.
TEST_F(Saved, ANameThatCouldNotBeGivenAgainIsNotSaved) {
  static const int32 scaleMade = UlvixCreateLinScale("Namen_ok", 2, 1, Ulvix_Val_Volts, "");
  ASSERT_EQ(scaleMade, 0);
  TaskHandle task = newTask("T");
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "v", Ulvix_Val_Cfg_Default, -5, 5,
                                     Ulvix_Val_Volts, nullptr),
            0);
  for (const char* name : {"QZTa:b", "C:\\QZTx", "w,y", "z0:3"}) {
    EXPECT_EQ(UlvixSaveGlobalChan(task, "v", name, "", Ulvix_Val_Save_Overwrite), -300033) << name;
    EXPECT_NE(lastErrorText().find(name), std::string::npos) << lastErrorText();
    EXPECT_EQ(UlvixSaveScale("Namen_ok", name, "", Ulvix_Val_Save_Overwrite), -300033) << name;
    EXPECT_EQ(UlvixCreateLinScale(name, 1, 0, Ulvix_Val_Volts, ""), -300033) << name;
  }
  EXPECT_EQ(UlvixSaveTask(task, "w,y", "", Ulvix_Val_Save_Overwrite), 0)
      << "a task's name is no list";
  EXPECT_EQ(UlvixDeleteSavedTask("w,y"), 0);
  tIniFunctions ini;
  const std::u16string text = u"[task]\nname = \"T\"\n";
  for (const std::u16string name : {u"x\xD800y", u"x\xDC00", u"x y", u"x\x3000y"}) {
    TaskHandle made = nullptr;
    ASSERT_EQ(ini.create(reinterpret_cast<const UlvixWideChar*>(text.c_str()),
                         reinterpret_cast<const UlvixWideChar*>(name.c_str()), &made),
              0)
        << lastErrorText();
    adopt(made);
    EXPECT_EQ(UlvixSaveTask(made, nullptr, "", Ulvix_Val_Save_Overwrite), -300033);
  }
  EXPECT_EQ(savedTasks().find("\xEF\xBF\xBD"), std::string::npos) << savedTasks();
}

// A data folder that cannot be made is named as a path, apart from the object that needed it.
TEST_F(Saved, AFolderThatCannotBeMadeIsNamedApartFromTheObject) {
  TaskHandle task = measurement();
  const WCHAR* variable = platform::asWCHAR(u"QOULV_DATA_DIR");
  std::u16string kept = dataFolder().u16string();
  std::u16string missing = kept + u"/missing/deeper";
  ASSERT_TRUE(SetEnvironmentVariableW(variable, platform::asWCHAR(missing.c_str())));
  int32 saved = UlvixSaveTask(task, "", "", 0);
  std::string report = lastErrorText();
  ASSERT_TRUE(SetEnvironmentVariableW(variable, platform::asWCHAR(kept.c_str())));
  EXPECT_EQ(saved, -300068);
  EXPECT_NE(report.find("Saved Object: Prüfung\n"), std::string::npos) << report;
  EXPECT_NE(report.find("File Path: " + dataFolder().string() + "/missing/deeper\n"),
            std::string::npos)
      << report;
}

TEST_F(Saved, ASaveReplacesOnlyWhenAskedAndNeverHalfway) {
  TaskHandle first = newTask("Prüfung");
  ASSERT_EQ(UlvixSaveTask(first, nullptr, "", 0), 0);
  std::string before = fileText(dataFolder() / std::filesystem::path("task-pr%u00FCfung.ini"));
  TaskHandle second = measurement();
  EXPECT_EQ(UlvixSaveTask(second, nullptr, "", Ulvix_Val_Save_AllowInteractiveEditing), -300065);
  nQOSEAM100::raiseOnOperation("replaceSavedFile", -300068);
  EXPECT_EQ(UlvixSaveTask(second, nullptr, "", Ulvix_Val_Save_Overwrite), -300068);
  nQOSEAM100::reset();
  EXPECT_EQ(fileText(dataFolder() / std::filesystem::path("task-pr%u00FCfung.ini")), before);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
    files += entry.path().extension() == ".new";
  EXPECT_EQ(files, 0u);

  ASSERT_EQ(UlvixSaveTask(second, nullptr, "", 5), 0);
  std::string after = fileText(dataFolder() / std::filesystem::path("task-pr%u00FCfung.ini"));
  EXPECT_NE(after.find("allowInteractiveEditing = 0"), std::string::npos) << after;
  EXPECT_NE(after.find("allowInteractiveDeletion = 1"), std::string::npos) << after;
  EXPECT_NE(after.find("[channel]"), std::string::npos) << after;
}

// Of two saves of one new name at once, neither with leave to replace, exactly one makes the
// object and the other is refused as existing: the file is the winner's.
TEST_F(Saved, OfTwoSavesOfANewNameOneWins) {
  const char* authors[] = {"Erster", "Zweiter"};
  TaskHandle tasks[] = {newTask(), newTask()};
  for (int round = 0; round < 100; ++round) {
    UlvixDeleteSavedTask("Wettlauf");
    std::atomic<int> ready = 0;
    int32 codes[2] = {};
    std::thread racers[2];
    for (int k = 0; k < 2; ++k)
      racers[k] = std::thread([&, k] {
        for (++ready; ready < 2;) std::this_thread::yield();
        codes[k] = UlvixSaveTask(tasks[k], "Wettlauf", authors[k], 0);
      });
    for (std::thread& racer : racers) racer.join();
    ASSERT_TRUE((codes[0] == 0) != (codes[1] == 0)) << codes[0] << " " << codes[1];
    ASSERT_EQ(codes[0] + codes[1], -300065) << "round " << round;
    char author[16] = "";
    ASSERT_EQ(UlvixGetPersistedTaskAuthor("Wettlauf", author, sizeof author), 0);
    ASSERT_STREQ(author, authors[codes[0] == 0 ? 0 : 1]) << "round " << round;
  }
}

// One thread saves a task over itself while another loads it: every save and every load
// succeeds, each load reading one whole version. Under Windows' rules a load's open file holds
// a save's replace back, and a save holds its new file until just after the replace.
TEST_F(Saved, SavesAndLoadsOfOneObjectAtOnceAllSucceed) {
  TaskHandle task = measurement();
  ASSERT_EQ(UlvixSaveTask(task, "Wettlauf", "", 0), 0) << lastErrorText();
  std::atomic<bool> saving{true};
  std::atomic<int> loads{0};
  int loadFailures = 0;
  std::string firstFailure;
  std::thread loader([&] {
    for (bool last = false; !last; ++loads) {
      last = !saving;
      TaskHandle loaded = nullptr;
      int32 code = UlvixLoadTask("Wettlauf", &loaded);
      if (code != 0 && loadFailures++ == 0) firstFailure = lastErrorText();
      if (loaded) UlvixClearTask(loaded);
    }
  });
  while (loads == 0) std::this_thread::yield();
  int saveFailures = 0;
  for (int k = 0; k < 400; ++k)
    if (UlvixSaveTask(task, "Wettlauf", "", Ulvix_Val_Save_Overwrite) != 0 && saveFailures++ == 0)
      ADD_FAILURE() << "save " << k << ": " << lastErrorText();
  saving = false;
  loader.join();
  EXPECT_EQ(saveFailures, 0);
  EXPECT_EQ(loadFailures, 0) << "of " << loads << " loads; the first: " << firstFailure;
}

TEST_F(Saved, GlobalChannelsJoinTasksAllOrNone) {
  TaskHandle source = measurement();
  ASSERT_EQ(UlvixSaveGlobalChan(source, "Spannung_ü", "Global_ü", "", 0), 0) << lastErrorText();
  TaskHandle task = newTask();
  EXPECT_EQ(UlvixAddGlobalChansToTask(task, "Global_ü, Missing"), -300064);
  EXPECT_NE(lastErrorText().find("Saved Object: Missing"), std::string::npos) << lastErrorText();
  uInt32 count = 9;
  UlvixGetTaskNumChans(task, &count);
  EXPECT_EQ(count, 0u);
  ASSERT_EQ(UlvixAddGlobalChansToTask(task, "global_Ü"), 0) << lastErrorText();
  char channels[64];
  ASSERT_EQ(UlvixGetTaskChannels(task, channels, sizeof channels), 0);
  EXPECT_STREQ(channels, "Global_ü");
  bool32 global = 0;
  EXPECT_EQ(UlvixGetChanIsGlobal(task, "Global_ü", &global), 0);
  EXPECT_EQ(global, 1u);
  float64 maximum = 0;
  EXPECT_EQ(UlvixGetAIMax(task, "Global_ü", &maximum), 0);
  EXPECT_EQ(maximum, 5);
  EXPECT_EQ(UlvixAddGlobalChansToTask(task, "Global_ü"), -300008);  // the name is taken
  EXPECT_EQ(UlvixDeleteSavedGlobalChan("Global_ü"), 0);
  EXPECT_EQ(UlvixDeleteSavedGlobalChan("Global_ü"), -300064);
}

// A saved scale keeps what it was made of, and a channel of a process that did not make it
// finds it among the saved ones.
TEST_F(Saved, ASavedScaleServesChannelsByItsName) {
  static const int32 made = UlvixCreateMapScale("Karte", -10, 10, 0, 100, Ulvix_Val_Volts, "%");
  ASSERT_EQ(made, 0) << lastErrorText();
  ASSERT_EQ(UlvixSetScaleDescr("Karte", " Füllstand  in % "), 0);
  ASSERT_EQ(UlvixSaveScale("Karte", "Gespeichert", "", Ulvix_Val_Save_Overwrite), 0)
      << lastErrorText();
  std::string file = fileText(dataFolder() / "scale-gespeichert.ini");
  EXPECT_NE(file.find("description = \"Füllstand  in %\""), std::string::npos) << file;
  EXPECT_NE(file.find("prescaledMax = 10"), std::string::npos) << file;
  TaskHandle task = newTask();
  EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, 0, 100,
                                     Ulvix_Val_FromCustomScale, "gespeichert"),
            0)
      << lastErrorText();
  EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in1", "", Ulvix_Val_Cfg_Default, 0, 101,
                                     Ulvix_Val_FromCustomScale, "gespeichert"),
            -300005)
      << "101 % lies beyond 10 V";
}

// What a save recorded is read back by the saved object's name, and the system lists the saved
// objects under the names they were saved with; a file that cannot be read is listed by the
// name its file name gives, so that it can be deleted.
TEST_F(Saved, TheSavedObjectsAreListedAndDescribed) {
  TaskHandle task = measurement();
  ASSERT_EQ(UlvixSaveTask(task, nullptr, " Ann Lee ", 6), 0);
  ASSERT_EQ(UlvixSaveTask(task, "Other", "", 0), 0);
  char author[16] = "?";
  bool32 editing = 9, deletion = 9;
  EXPECT_EQ(UlvixGetPersistedTaskAuthor("PRÜFUNG", author, sizeof author), 0) << lastErrorText();
  EXPECT_STREQ(author, "AnnLee");
  EXPECT_EQ(UlvixGetPersistedTaskAllowInteractiveEditing("Prüfung", &editing), 0);
  EXPECT_EQ(UlvixGetPersistedTaskAllowInteractiveDeletion("Other", &deletion), 0);
  EXPECT_EQ(editing, 1u);
  EXPECT_EQ(deletion, 0u);
  EXPECT_EQ(UlvixGetPersistedTaskAuthor("Missing", author, sizeof author), -300064);

  std::string damaged = "[saved]\nname = \"Broken";
  std::ofstream(dataFolder() / "task-a%2Fb.ini", std::ios::binary) << damaged;
  int32 size = UlvixGetSysTasks(nullptr, 0);
  ASSERT_GT(size, 0) << lastErrorText();
  std::string names(size, '\0');
  ASSERT_EQ(UlvixGetSysTasks(names.data(), size), 0);
  std::string list = names.c_str();  // other tests of the folder may have saved tasks too
  size_t first = list.find("a/b, "), second = list.find("Other, "), third = list.find("Prüfung");
  EXPECT_TRUE(first == 0 && first < second && second < third && third != std::string::npos) << list;
}

TEST_F(Saved, TheIniFunctionsMeasureAndRefuse) {
  tIniFunctions ini;
  TaskHandle task = newTask("T");
  int32 needed = ini.get(nullptr, &task, nullptr, 0);
  ASSERT_GT(needed, 1);
  std::vector<UlvixWideChar> buffer(needed, u'?');
  EXPECT_EQ(ini.get(nullptr, &task, buffer.data(), needed - 1), -200228);
  EXPECT_EQ(buffer[0], u'?');
  EXPECT_EQ(ini.get(nullptr, &task, buffer.data(), needed), 0);
  EXPECT_EQ(buffer[needed - 1], 0);
  EXPECT_EQ(ini.get(nullptr, nullptr, buffer.data(), needed), -200604);
  EXPECT_EQ(ini.create(buffer.data(), nullptr, nullptr), -200604);
  TaskHandle created = nullptr;
  EXPECT_EQ(ini.create(nullptr, nullptr, &created), -300063);
  EXPECT_EQ(created, nullptr);
  EXPECT_EQ(UlvixInternalCreateTaskFromString("", 0, "", nullptr), -200604);
}

// A slot that held a task before must not show that task's channels to its next one.
TEST_F(Saved, AReusedHandleStartsEmpty) {
  TaskHandle first = inputTask("Sim1/in0");
  clear(first);
  for (int made = 0; made < 4096; ++made) {
    TaskHandle task = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &task), 0);
    bool reused = task == first;
    if (reused) {
      char channels[16] = "?";
      EXPECT_EQ(UlvixGetTaskChannels(task, channels, sizeof channels), 0);
      EXPECT_STREQ(channels, "");
    }
    UlvixClearTask(task);
    if (reused) return;
  }
  GTEST_SKIP() << "the first handle was not given out again";
}

}  // namespace

// A scale that this process knows only as saved reads by its name as one it made does, and a
// global channel whose scale the process cannot find is refused when it joins a task.
TEST_F(Saved, AScaleKnownOnlyAsSavedIsReadByNameAndNeededAtOnce) {
  static const int32 made = UlvixCreateLinScale("Quelle", 2, 1, Ulvix_Val_Volts, "Ω");
  ASSERT_EQ(made, 0) << lastErrorText();
  ASSERT_EQ(UlvixSetScaleDescr("Quelle", "Kraft"), 0);
  ASSERT_EQ(UlvixSaveScale("Quelle", "Gespeichert", "", Ulvix_Val_Save_Overwrite), 0);
  char units[8] = "?", description[8] = "?";
  int32 type = 0;
  float64 slope = 0;
  EXPECT_EQ(UlvixGetScaleScaledUnits("gespeichert", units, sizeof units), 0) << lastErrorText();
  EXPECT_STREQ(units, "Ω");
  EXPECT_EQ(UlvixGetScaleDescr("Gespeichert", description, sizeof description), 0);
  EXPECT_STREQ(description, "Kraft");
  EXPECT_EQ(UlvixGetScaleType("Gespeichert", &type), 0);
  EXPECT_EQ(type, Ulvix_Val_Scale_Linear);
  EXPECT_EQ(UlvixGetScaleLinSlope("Gespeichert", &slope), 0);
  EXPECT_EQ(slope, 2);
  EXPECT_EQ(UlvixGetScaleMapScaledMax("Gespeichert", &slope), -300200);  // not a map scale
  EXPECT_EQ(UlvixSetScaleLinSlope("Gespeichert", 3), -300011);  // changed only where it is made
  EXPECT_NE(lastErrorText().find("make it in this process, change it and save it again"),
            std::string::npos)
      << lastErrorText();

  TaskHandle source = newTask();
  ASSERT_EQ(UlvixCreateAIVoltageChan(source, "Sim1/in0", "Global_ü", Ulvix_Val_Cfg_Default, -9, 11,
                                     Ulvix_Val_FromCustomScale, "Gespeichert"),
            0)
      << lastErrorText();
  ASSERT_EQ(UlvixSaveGlobalChan(source, "Global_ü", "Global_ü", "", 0), 0) << lastErrorText();
  ASSERT_EQ(UlvixDeleteSavedScale("Gespeichert"), 0);
  EXPECT_EQ(UlvixTaskControl(source, Ulvix_Val_Task_Verify), -300011);
  TaskHandle task = newTask();
  EXPECT_EQ(UlvixAddGlobalChansToTask(task, "Global_ü"), -300011);
  EXPECT_NE(lastErrorText().find("Gespeichert"), std::string::npos) << lastErrorText();
  uInt32 count = 9;
  UlvixGetTaskNumChans(task, &count);
  EXPECT_EQ(count, 0u);
  ASSERT_EQ(UlvixSaveScale("Quelle", "Gespeichert", "", 0), 0);
  EXPECT_EQ(UlvixAddGlobalChansToTask(task, "Global_ü"), 0) << lastErrorText();
  float64 samples[10];
  EXPECT_EQ(UlvixReadAnalogF64(task, 10, 1, 0, samples, 10, nullptr, nullptr), 0);
}

// Feeds one input to the library's exports. Its first byte picks the entry point ('a' the first,
// any byte counts, wrapping round); the rest is the entry's argument. Texts are split at NUL bytes
// into the fields of a call; a field that is missing is "". Each entry clears every task it made
// and deletes every file it saved, so that inputs stay independent, and checks what the exports
// promise beyond not crashing: the caller-buffer rule of each text read back, a save that adds
// one file to the data folder and no other, and a task whose text form survives being read back.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ulvix.h"

namespace {

namespace fs = std::filesystem;

// An input that the library handled against its promise: the fuzzer sees the abort as a crash.
// The thread's last error goes with it, for the reason of a refusal.
void check(bool promise, const char* what) {
  if (promise) return;
  char error[4096] = "";
  UlvixGetExtendedErrorInfo(error, sizeof error);
  std::fprintf(stderr, "broken promise: %s\nlast error: %s\n", what, error);
  std::abort();
}

struct tFields {
  std::vector<std::string> texts;
  const char* operator[](size_t index) const {
    return index < texts.size() ? texts[index].c_str() : "";
  }
};

tFields splitAtNul(const uint8_t* data, size_t size) {
  tFields fields;
  fields.texts.emplace_back();
  for (size_t at = 0; at < size; ++at) {
    if (data[at] == 0)
      fields.texts.emplace_back();
    else
      fields.texts.back().push_back(static_cast<char>(data[at]));
  }
  return fields;
}

// The tasks of one input, cleared when it ends, whatever the calls answered. A slot stays where it
// is while more are made.
class tTasks {
 public:
  ~tTasks() {
    for (TaskHandle task : tasks_) UlvixClearTask(task);
  }
  TaskHandle* slot() {
    tasks_.push_back(nullptr);
    return &tasks_.back();
  }
  TaskHandle make() {
    TaskHandle* task = slot();
    check(UlvixCreateTask("", task) == 0, "a task");
    return *task;
  }
  // A task of voltage inputs on the physical channels.
  TaskHandle inputs(const char* physical) {
    TaskHandle task = make();
    check(UlvixCreateAIVoltageChan(task, physical, "", Ulvix_Val_Cfg_Default, -10, 10,
                                   Ulvix_Val_Volts, nullptr) == 0,
          "inputs on fixed channels");
    return task;
  }
  void clear(TaskHandle task) {
    for (TaskHandle& kept : tasks_)
      if (kept == task) kept = nullptr;
    UlvixClearTask(task);
  }

 private:
  std::deque<TaskHandle> tasks_;
};

// What a too small buffer gets: nothing and -200228 (the getters), or the text cut short and
// warning 200026 (the error texts).
enum class tTooSmall { refuse, truncate };

using tTextGetter = std::function<int32(char* buffer, uInt32 size)>;

// Reads a text by the caller-buffer rule: the size asked for must hold it exactly, its NUL in the
// last byte of a heap buffer of that size, where the sanitizer sees a write beyond; a buffer one
// byte short gets what `tooSmall` says. Gives "" when the getter refuses the size query.
std::string readText(const tTextGetter& get, tTooSmall tooSmall = tTooSmall::refuse) {
  int32 size = get(nullptr, 0);
  if (size <= 0) return {};
  std::vector<char> exact(static_cast<size_t>(size), 'x');
  check(get(exact.data(), static_cast<uInt32>(size)) >= 0, "a read into the size it asked for");
  check(std::memchr(exact.data(), 0, exact.size()) == &exact.back(), "a text of the size asked");
  if (size > 1) {
    std::vector<char> short_(static_cast<size_t>(size - 1), 'x');
    int32 result = get(short_.data(), static_cast<uInt32>(short_.size()));
    if (tooSmall == tTooSmall::refuse) {
      check(result == -200228, "a buffer one byte short refused");
      check(short_ == std::vector<char>(short_.size(), 'x'), "a refused buffer left untouched");
    } else {
      check(result == 200026, "a buffer one byte short truncated");
      check(short_.back() == 0, "a truncated text ended by its NUL");
    }
  }
  return exact.data();
}

// The calling thread's last error, by the truncating rule: it holds the names of the last
// failed call, so it carries the input's texts back out.
void readLastError() {
  readText([](char* buffer, uInt32 size) { return UlvixGetExtendedErrorInfo(buffer, size); },
           tTooSmall::truncate);
}

std::string taskText(TaskHandle task) {
  return readText([task](char* buffer, uInt32 size) {
    return UlvixInternalSaveTaskToString(task, "FuzzRound", 0, buffer, size);
  });
}

std::u16string taskIni(TaskHandle task) {
  int32 units = UlvixGetTaskAsINI(u"FuzzRound", &task, nullptr, 0);
  check(units > 0, "the INI form's size");
  std::u16string text(static_cast<size_t>(units), u'x');
  check(UlvixGetTaskAsINI(u"FuzzRound", &task, text.data(), static_cast<uInt32>(units)) == 0,
        "the INI form");
  check(text.back() == 0 && text.find(u'\0') == text.size() - 1, "an INI form of its size");
  text.pop_back();
  return text;
}

// A task as its text set it up starts, or refuses to, and gives what samples it has at once.
void run(TaskHandle task) {
  if (UlvixStartTask(task) < 0) return readLastError();
  float64 samples[256];
  int32 read = -1;
  UlvixReadAnalogF64(task, 4, 0, Ulvix_Val_GroupByChannel, samples, 256, &read, nullptr);
  check(read >= 0 && read <= 4, "a read of four samples at most");
  UlvixStopTask(task);
}

// Each channel of a task answers to the name that the task gives it, and so does the task.
void checkNames(TaskHandle task) {
  readText([task](char* buffer, uInt32 size) { return UlvixGetTaskName(task, buffer, size); });
  for (uInt32 index = 1;; ++index) {
    std::string name = readText([task, index](char* buffer, uInt32 size) {
      return UlvixGetNthTaskChannel(task, index, buffer, static_cast<int32>(size));
    });
    if (name.empty()) return;
    int32 type = 0;  // -300029: no channel of that name (a missing custom scale may also fail)
    check(UlvixGetChanType(task, name.c_str(), &type) != -300029, "a channel found by its name");
  }
}

// A task made from an input must give a text that makes a task of that same text, in both forms.
void checkTextForms(tTasks& tasks, TaskHandle task) {
  checkNames(task);
  std::string text = taskText(task);
  std::u16string ini = taskIni(task);
  tasks.clear(task);
  TaskHandle* copy = tasks.slot();
  check(UlvixInternalCreateTaskFromString(text.c_str(), 0, "FuzzCopy", copy) == 0,
        "a task from its own text");
  check(taskText(*copy) == text, "the text of a task made from it");
  tasks.clear(*copy);
  copy = tasks.slot();
  check(UlvixCreateTaskFromINI(ini.c_str(), u"FuzzCopy", copy) == 0, "a task from its INI form");
  check(taskIni(*copy) == ini, "the INI form of a task made from it");
  run(*copy);
}

// ---- Data folder

fs::path dataFolder;

std::set<fs::path> folderEntries() {
  std::set<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(dataFolder)) entries.insert(entry.path());
  return entries;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  check(out.good(), "a file of the data folder written");
}

// A save under a name of the input adds one plain file to the folder, and its delete takes the
// same file away again.
void checkSave(const std::function<int32()>& save, const std::function<int32()>& remove) {
  std::set<fs::path> before = folderEntries();
  if (save() < 0) {
    readLastError();
    check(folderEntries() == before, "a refused save leaves the folder as it was");
    return;
  }
  std::set<fs::path> after = folderEntries();
  check(after.size() == before.size() + 1, "a save adds one file");
  for (const auto& path : after)
    if (!before.count(path)) check(fs::is_regular_file(path), "a save makes a plain file");
  check(remove() == 0, "a saved object deleted");
  check(folderEntries() == before, "a delete takes the saved file away");
}

// ---- Entries

// Name lists and channel names of the channel creators: fields physical channel, name to
// assign, custom scale.
void createChannels(const tFields& in) {
  tTasks tasks;
  TaskHandle task = tasks.make();
  int32 units = *in[2] ? Ulvix_Val_FromCustomScale : Ulvix_Val_Volts;
  UlvixCreateAIVoltageChan(task, in[0], in[1], Ulvix_Val_Cfg_Default, -5, 5, units, in[2]);
  readLastError();
  UlvixCreateDIChan(task, in[0], in[1], Ulvix_Val_ChanForAllLines);
  UlvixCreateCICountEdgesChan(task, in[0], in[1], Ulvix_Val_RisingEdge, 0, Ulvix_Val_CountingUp);
  std::string channels = readText(
      [task](char* buffer, uInt32 size) { return UlvixGetTaskChannels(task, buffer, size); });
  for (uInt32 index = 1; index <= 3; ++index)
    readText([task, index](char* buffer, uInt32 size) {
      return UlvixGetNthTaskChannel(task, index, buffer, static_cast<int32>(size));
    });
  if (!channels.empty()) checkTextForms(tasks, task);
}

// Channel names of the attribute accessors, on a task of four inputs.
void accessChannels(const tFields& in) {
  tTasks tasks;
  TaskHandle task = tasks.inputs("Sim1/in0:3");
  float64 value = 0;
  if (UlvixGetAIMax(task, in[0], &value) < 0) readLastError();
  UlvixSetAIMax(task, in[0], 5);
  UlvixResetAIMax(task, in[0]);
  readText([&](char* buffer, uInt32 size) { return UlvixGetChanDescr(task, in[0], buffer, size); });
  UlvixCfgDigEdgeStartTrig(task, in[1], Ulvix_Val_FallingEdge);
  readLastError();
}

// Names of devices and physical channels, read by name without a task.
void nameDevices(const tFields& in) {
  readText([&](char* buffer, uInt32 size) { return UlvixGetDevProductType(in[0], buffer, size); });
  readText(
      [&](char* buffer, uInt32 size) { return UlvixGetDevAIPhysicalChans(in[0], buffer, size); });
  readText([&](char* buffer, uInt32 size) {
    return UlvixGetPhysicalChanTEDSVersionLetter(in[0], buffer, size);
  });
  readLastError();
}

// A delete under the name to save as, or, when that name is blank and so kept the object's own,
// under that one (the framework's white space is wider than the caller's).
int32 deleteSaved(int32(ULVIX_CALL* remove)(const char*), const char* saveAs, const char* own) {
  int32 result = remove(saveAs);
  return result == -300066 ? remove(own) : result;
}

// Task names: fields name, name to save as, author.
void nameTasks(const tFields& in) {
  tTasks tasks;
  TaskHandle* task = tasks.slot();
  if (UlvixCreateTask(in[0], task) < 0) return readLastError();
  std::string name =
      readText([&](char* buffer, uInt32 size) { return UlvixGetTaskName(*task, buffer, size); });
  checkSave([&] { return UlvixSaveTask(*task, in[1], in[2], 0); },
            [&] { return deleteSaved(UlvixDeleteSavedTask, in[1], name.c_str()); });
}

// Scale names: fields name, name to save as, author, description. The scale the target made
// at start is read and saved under them; a new scale with a slope of 0 is refused and kept by
// nothing, so that no input adds to the process's scales.
void nameScales(const tFields& in) {
  UlvixCreateLinScale(in[0], 0, 1, Ulvix_Val_Volts, in[3]);
  readLastError();
  readText([&](char* buffer, uInt32 size) { return UlvixGetScaleDescr(in[0], buffer, size); });
  readText(
      [&](char* buffer, uInt32 size) { return UlvixGetScaleScaledUnits(in[0], buffer, size); });
  checkSave([&] { return UlvixSaveScale("FuzzScale", in[1], in[2], 0); },
            [&] { return deleteSaved(UlvixDeleteSavedScale, in[1], "FuzzScale"); });
}

// Free-text and path attributes: each text set and read back must read back the same once set
// again, and a channel keeps its description through the task's text form.
void setTexts(const tFields& in) {
  tTasks tasks;
  TaskHandle task = tasks.inputs("Sim1/in0");
  using tSet = std::function<int32(const char*)>;
  using tGet = std::function<int32(char*, uInt32)>;
  const std::pair<tSet, tGet> texts[] = {
      {[&](const char* text) { return UlvixSetChanDescr(task, "", text); },
       [&](char* buffer, uInt32 size) { return UlvixGetChanDescr(task, "", buffer, size); }},
      {[&](const char* text) { return UlvixSetAIChanCalOperatorName(task, "", text); },
       [&](char* buffer, uInt32 size) {
         return UlvixGetAIChanCalOperatorName(task, "", buffer, size);
       }},
      {[&](const char* text) { return UlvixSetLoggingFilePath(task, text); },
       [&](char* buffer, uInt32 size) { return UlvixGetLoggingFilePath(task, buffer, size); }},
      {[&](const char* text) { return UlvixSetLoggingXLDFGroupName(task, text); },
       [&](char* buffer, uInt32 size) { return UlvixGetLoggingXLDFGroupName(task, buffer, size); }},
      {[&](const char* text) { return UlvixSetScaleDescr("FuzzScale", text); },
       [&](char* buffer, uInt32 size) { return UlvixGetScaleDescr("FuzzScale", buffer, size); }},
  };
  size_t field = 0;
  for (const auto& [set, get] : texts) {
    if (set(in[field++]) < 0) {
      readLastError();
      continue;
    }
    std::string first = readText(get);
    check(set(first.c_str()) >= 0, "a text read back is taken again");
    check(readText(get) == first, "a text read back reads back the same");
  }
  UlvixSetScaleDescr("FuzzScale", "");  // the scale outlives the input
  checkTextForms(tasks, task);
}

// A serialised task: the text, then the name to give the task.
void createFromString(const tFields& in) {
  tTasks tasks;
  TaskHandle* task = tasks.slot();
  if (UlvixInternalCreateTaskFromString(in[0], 0, in[1], task) < 0) return readLastError();
  checkTextForms(tasks, *task);
}

// The same in UTF-16: the units of the input as they stand (a lone surrogate among them), up
// to a unit of 0, then the name.
void createFromIni(const uint8_t* data, size_t size) {
  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * 2);
  size_t end = units.find(u'\0');
  std::u16string text = units.substr(0, end);
  std::u16string name = end == std::u16string::npos ? u"" : units.substr(end + 1);
  tTasks tasks;
  TaskHandle* task = tasks.slot();
  if (UlvixCreateTaskFromINI(text.c_str(), name.c_str(), task) < 0) return readLastError();
  checkTextForms(tasks, *task);
}

// A saved file as the input gives it, loaded by name and removed again.
class tSavedFile {
 public:
  tSavedFile(const char* file, const uint8_t* data, size_t size) : path_(dataFolder / file) {
    writeFile(path_, std::string(reinterpret_cast<const char*>(data), size));
  }
  ~tSavedFile() { fs::remove(path_); }

 private:
  fs::path path_;
};

void loadTask(const uint8_t* data, size_t size) {
  tSavedFile file("task-fuzzload.ini", data, size);
  tTasks tasks;
  TaskHandle* task = tasks.slot();
  if (UlvixLoadTask("FuzzLoad", task) < 0) return readLastError();
  checkTextForms(tasks, *task);
}

void loadGlobalChannel(const uint8_t* data, size_t size) {
  tSavedFile file("chan-fuzzload.ini", data, size);
  tTasks tasks;
  TaskHandle task = tasks.make();
  if (UlvixAddGlobalChansToTask(task, "FuzzLoad") < 0) return readLastError();
  checkTextForms(tasks, task);
}

void loadScale(const uint8_t* data, size_t size) {
  tSavedFile file("scale-fuzzload.ini", data, size);
  tTasks tasks;
  TaskHandle task = tasks.make();
  if (UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -1, 1,
                               Ulvix_Val_FromCustomScale, "FuzzLoad") < 0)
    return readLastError();
  float64 samples[4];
  int32 read = 0;
  UlvixReadAnalogF64(task, 4, 1.0, Ulvix_Val_GroupByChannel, samples, 4, &read, nullptr);
  check(read >= 0 && read <= 4, "a read of four samples at most");
}

using tTextEntry = void (*)(const tFields&);
using tByteEntry = void (*)(const uint8_t*, size_t);

struct tEntry {
  tTextEntry text;
  tByteEntry bytes;
};

// 'a' for the first.
constexpr tEntry kEntries[] = {
    {createChannels, nullptr},    {accessChannels, nullptr}, {nameDevices, nullptr},
    {nameTasks, nullptr},         {nameScales, nullptr},     {setTexts, nullptr},
    {createFromString, nullptr},  {nullptr, createFromIni},  {nullptr, loadTask},
    {nullptr, loadGlobalChannel}, {nullptr, loadScale},
};
constexpr size_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

// Saved objects go to a folder of the target's own, made empty at start.
void makeDataFolder() {
  const char* given = std::getenv("QOULV_DATA_DIR");
  dataFolder = given && *given ? fs::path(given) : fs::temp_directory_path() / "qozka-fuzz";
  dataFolder /= std::to_string(getpid());
  fs::remove_all(dataFolder);
  fs::create_directories(dataFolder);
  setenv("QOULV_DATA_DIR", dataFolder.c_str(), 1);
  std::atexit([] { fs::remove_all(dataFolder); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  makeDataFolder();
  check(UlvixCreateLinScale("FuzzScale", 2, 1, Ulvix_Val_Volts, "Units") == 0, "the scale");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const tEntry& entry = kEntries[static_cast<uint8_t>(data[0] - 'a') % kEntryCount];
  if (entry.text)
    entry.text(splitAtNul(data + 1, size - 1));
  else
    entry.bytes(data + 1, size - 1);
  return 0;
}

// Saved files as a data folder's first use in the process finds them, written by earlier versions
// or touched by a user's tools, and what the store tells when it cannot keep a file as asked.
// Each test runs in a folder of its own beside the process's, which the process has not used
// before.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "api/fixture.h"
#include "platform/win32.h"
#include "qo/seam.h"

namespace {

namespace fs = std::filesystem;
using testing_support::lastErrorText;
using testing_support::Tasks;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void useDataFolder(const std::u16string& folder) {
  ASSERT_TRUE(SetEnvironmentVariableW(platform::asWCHAR(u"QOULV_DATA_DIR"),
                                      platform::asWCHAR(folder.c_str())));
}

std::string listedTasks() {
  int32 size = UlvixGetSysTasks(nullptr, 0);
  if (size <= 0) return "?";
  std::string names(size, '\0');
  if (UlvixGetSysTasks(names.data(), size) != 0) return "?";
  return names.c_str();
}

// The author of the saved task "Prüfung", or the code of the Get that failed.
std::string authorOfPruefung() {
  char author[32] = "";
  int32 code = UlvixGetPersistedTaskAuthor("Prüfung", author, sizeof author);
  return code == 0 ? std::string(author) : std::to_string(code);
}

// The file names of the task "Prüfung": today's, and that of earlier versions, which kept the "ü"
// as it is (composed, NFC); and a copy's whose name a file system decomposed (NFD, "u" and a
// combining diaeresis), which no version wrote.
const fs::path kToday = u"task-pr%u00FCfung.ini", kEarlier = u"task-pr\u00FCfung.ini",
               kDecomposedCopy = u"task-pru\u0308fung.ini";

// A saved object of each kind, "Alt", and how it loads by its name.
struct tKind {
  const char* what;
  const char* file;
  int32 (*save)(TaskHandle task);
  int32 (*load)(TaskHandle task);
};

const tKind kKinds[] = {
    {"a task", "task-alt.ini",
     [](TaskHandle task) { return UlvixSaveTask(task, "Alt", "", Ulvix_Val_Save_Overwrite); },
     [](TaskHandle) {
       TaskHandle loaded = nullptr;
       int32 code = UlvixLoadTask("Alt", &loaded);
       if (loaded) UlvixClearTask(loaded);
       return code;
     }},
    {"a global channel", "chan-alt.ini",
     [](TaskHandle task) {
       return UlvixSaveGlobalChan(task, "Alt", "Alt", "", Ulvix_Val_Save_Overwrite);
     },
     [](TaskHandle empty) { return UlvixAddGlobalChansToTask(empty, "Alt"); }},
    {"a scale", "scale-alt.ini",
     [](TaskHandle) {
       static const int32 made = UlvixCreateLinScale("AltQuelle", 2, 1, Ulvix_Val_Volts, "V");
       return made ? made : UlvixSaveScale("AltQuelle", "Alt", "", Ulvix_Val_Save_Overwrite);
     },
     [](TaskHandle) {
       float64 slope = 0;
       int32 code = UlvixGetScaleLinSlope("Alt", &slope);
       return code == 0 && slope != 2 ? -1 : code;
     }},
};

class FirstUse : public Tasks {
 protected:
  void SetUp() override {
    const char* home = std::getenv("QOULV_DATA_DIR");
    ASSERT_NE(home, nullptr);
    home_ = fs::path(home);
    // The process has used its own folder already: each folder has a first use of its own.
    ASSERT_GE(UlvixGetSysTasks(nullptr, 0), 0) << lastErrorText();
    folder_ =
        home_.parent_path() /
        ("first-use-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    useDataFolder(folder_.u16string());
  }
  void TearDown() override {
    nQOSEAM100::reset();
    Tasks::TearDown();
    useDataFolder(home_.u16string());
    fs::remove_all(folder_);
  }

  // The test's folder as a process that has not used it finds it: under another spelling, which
  // this process takes for a folder of its own.
  void useAsNextProcess() {
    spelling_ += u"/.";
    useDataFolder(folder_.u16string() + spelling_);
  }

  // The text that an earlier version wrote of the task "Prüfung" saved by `author`: today's file
  // without its first line, which earlier versions did not write.
  std::string earlierText(const char* author) {
    EXPECT_EQ(UlvixSaveTask(inputTask("Sim1/in0"), "Prüfung", author, Ulvix_Val_Save_Overwrite), 0)
        << lastErrorText();
    std::string text = fileText(folder_ / kToday);
    fs::remove(folder_ / kToday);
    return text.substr(text.find('\n') + 1);
  }

  void writeAged(const fs::path& name, const std::string& text, int hoursAgo) {
    writeFile(folder_ / name, text);
    fs::last_write_time(folder_ / name,
                        fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
  }

  // Saves "Alt" of the kind, from a task whose one channel is "Alt", and gives its file's text.
  std::string savedAlt(const tKind& kind) {
    if (!altSource_) {
      altSource_ = newTask();
      EXPECT_EQ(UlvixCreateAIVoltageChan(altSource_, "Sim1/in0", "Alt", Ulvix_Val_Cfg_Default, -5,
                                         5, Ulvix_Val_Volts, nullptr),
                0);
    }
    EXPECT_EQ(kind.save(altSource_), 0) << kind.what << ": " << lastErrorText();
    return fileText(folder_ / kind.file);
  }

  fs::path home_, folder_;
  std::u16string spelling_;
  TaskHandle altSource_ = nullptr;
};

// Of two files of one name, the newer by its time of last write is the object and the other is
// set aside under a name that no call reads; a delete that answers 0 leaves no version that a
// later process finds. Where the earlier file cannot be moved (the seam's "moveEarlierFile"
// stands for a folder that the process may read but not change, which a process of the
// administrator cannot have), it is read under its old name.
TEST_F(FirstUse, TwoFilesOfOneNameLeaveTheNewerAndADeleteLeavesNone) {
  struct tFile {
    const fs::path& name;  // today's is saved by this version, the others written as earlier ones
    const char* author;
    int hoursAgo;
  };
  const struct {
    const char* what;
    std::vector<tFile> files;
    bool movable;
    const char* object;
    bool setAside;
  } cases[] = {
      {"an earlier file newer than today's",
       {{kEarlier, "old", 1}, {kToday, "new", 2}},
       true,
       "old",
       true},
      {"today's file newer than an earlier one",
       {{kEarlier, "old", 2}, {kToday, "new", 1}},
       true,
       "new",
       true},
      {"an earlier file, and a newer copy whose name was decomposed",
       {{kEarlier, "nfc", 2}, {kDecomposedCopy, "nfd", 1}},
       true,
       "nfc",
       false},
      {"an earlier file alone", {{kEarlier, "old", 1}}, true, "old", false},
      {"an earlier file that cannot be moved", {{kEarlier, "old", 1}}, false, "old", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    for (const tFile& file : each.files) {
      if (&file.name != &kToday) {
        writeAged(file.name, earlierText(file.author), file.hoursAgo);
        continue;
      }
      ASSERT_EQ(UlvixSaveTask(inputTask("Sim1/in0"), "Prüfung", file.author, 0), 0)
          << lastErrorText();
      fs::last_write_time(folder_ / kToday,
                          fs::file_time_type::clock::now() - std::chrono::hours(file.hoursAgo));
    }
    if (!each.movable) nQOSEAM100::raiseOnOperation("moveEarlierFile", -300068);
    useAsNextProcess();
    EXPECT_EQ(authorOfPruefung(), each.object);
    std::string listed = listedTasks();
    EXPECT_NE(listed.find("Prüfung"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Prüfung"), listed.rfind("Prüfung")) << listed;
    TaskHandle loaded = nullptr;
    EXPECT_EQ(UlvixLoadTask("Prüfung", &loaded), 0) << lastErrorText();
    if (loaded) adopt(loaded);
    EXPECT_EQ(fs::exists(folder_ / kEarlier), !each.movable);
    EXPECT_EQ(fs::exists(folder_ / fs::path(kToday.u16string() + u".older-1")), each.setAside);
    EXPECT_EQ(UlvixDeleteSavedTask("Prüfung"), 0) << lastErrorText();
    useAsNextProcess();
    EXPECT_EQ(authorOfPruefung(), "-300064");
    EXPECT_EQ(listedTasks().find("Prüfung"), std::string::npos) << listedTasks();
    nQOSEAM100::reset();
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
  }
}

// A copy that a user's tools made of an object's file, as a file manager or a sync tool names it,
// is no earlier version's file, whatever it holds and however new: it stays where it is, unlisted,
// and the object stays the user's own file, which nothing sets aside.
TEST_F(FirstUse, AUsersCopyOfAFileStaysWhereItIsUnlisted) {
  const struct {
    const char* what;
    const char16_t* copy;
  } copies[] = {{"a file manager's copy", u"task-alpha - \u30B3\u30D4\u30FC.ini"},
                {"a sync tool's conflict copy", u"task-alpha (J\u00F6rgs Konfliktkopie).ini"}};
  for (const auto& [what, copy] : copies) {
    SCOPED_TRACE(what);
    TaskHandle task = inputTask("Sim1/in0");
    ASSERT_EQ(UlvixSaveTask(task, "alpha", "copy", Ulvix_Val_Save_Overwrite), 0) << lastErrorText();
    const std::string copied = fileText(folder_ / "task-alpha.ini");
    ASSERT_EQ(UlvixSaveTask(task, "alpha", "own", Ulvix_Val_Save_Overwrite), 0) << lastErrorText();
    const std::string own = fileText(folder_ / "task-alpha.ini");
    fs::last_write_time(folder_ / "task-alpha.ini",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    writeFile(folder_ / copy, copied);
    useAsNextProcess();
    char author[16] = "";
    EXPECT_EQ(UlvixGetPersistedTaskAuthor("alpha", author, sizeof author), 0) << lastErrorText();
    EXPECT_STREQ(author, "own");
    EXPECT_EQ(listedTasks(), "alpha");
    EXPECT_EQ(fileText(folder_ / "task-alpha.ini"), own);
    EXPECT_EQ(fileText(folder_ / copy), copied);
    EXPECT_FALSE(fs::exists(folder_ / "task-alpha.ini.older-1"));
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
  }
}

// A global channel that a version which kept the blanks inside the names of global channels saved
// as "My Chan", in "chan-my%20chan.ini", is the global channel "MyChan" once a process has used
// the folder: listed by that name, read, added and deleted by either spelling. Its file is moved
// as an earlier version's file is: of two files of the object the newer stays, the other set
// aside, and one that cannot be moved is read where it is. A copy under another name is left.
TEST_F(FirstUse, AGlobalChannelSavedWithBlanksInItsNameIsReachedWithout) {
  const fs::path kept = u"chan-my%20chan.ini", today = u"chan-mychan.ini",
                 copy = u"chan-my%20chan-2.ini";
  TaskHandle source = newTask();
  ASSERT_EQ(UlvixCreateAIVoltageChan(source, "Sim1/in0", "My Chan", Ulvix_Val_Cfg_Default, -5, 5,
                                     Ulvix_Val_Volts, nullptr),
            0);
  // The file of today without its first line, with the name as that version wrote it.
  auto keptText = [&](const char* author) {
    EXPECT_EQ(UlvixSaveGlobalChan(source, "My Chan", "", author, 0), 0) << lastErrorText();
    std::string text = fileText(folder_ / today);
    fs::remove(folder_ / today);
    text.erase(0, text.find('\n') + 1);
    for (size_t at = text.find("\"MyChan\""); at != std::string::npos; at = text.find("\"MyChan\""))
      text.replace(at, 8, "\"My Chan\"");
    return text;
  };
  const struct {
    const char* what;
    const fs::path& file;
    bool todayToo;
    int keptHoursAgo;
    bool movable;
    const char* object;
  } cases[] = {
      {"alone", kept, false, 1, true, "old"},
      {"newer than today's file", kept, true, 1, true, "old"},
      {"older than today's file", kept, true, 3, true, "new"},
      {"where it cannot be moved", kept, false, 1, false, "old"},
      {"a copy under another name", copy, false, 1, true, "-300064"},
  };
  auto authorOf = [](const char* name) {
    char author[16] = "";
    int32 code = UlvixGetPersistedChanAuthor(name, author, sizeof author);
    return code == 0 ? std::string(author) : std::to_string(code);
  };
  auto listed = [] {
    char names[256] = "?";
    UlvixGetSysGlobalChans(names, sizeof names);
    return std::string(names);
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    writeAged(each.file, keptText("old"), each.keptHoursAgo);
    if (each.todayToo) {
      ASSERT_EQ(UlvixSaveGlobalChan(source, "MyChan", "", "new", 0), 0) << lastErrorText();
      fs::last_write_time(folder_ / today,
                          fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    if (!each.movable) nQOSEAM100::raiseOnOperation("moveEarlierFile", -300068);
    useAsNextProcess();
    bool found = std::string(each.object) != "-300064";
    EXPECT_EQ(authorOf("MyChan"), each.object);
    EXPECT_EQ(authorOf("My Chan"), each.object);
    EXPECT_EQ(listed(), found ? "MyChan" : "");
    EXPECT_EQ(UlvixAddGlobalChansToTask(newTask(), "My Chan"), found ? 0 : -300064);
    EXPECT_EQ(fs::exists(folder_ / each.file), !each.movable || !found);
    EXPECT_EQ(fs::exists(folder_ / fs::path(today.u16string() + u".older-1")), each.todayToo);
    EXPECT_EQ(UlvixDeleteSavedGlobalChan("My Chan"), found ? 0 : -300064) << lastErrorText();
    useAsNextProcess();
    EXPECT_EQ(authorOf("MyChan"), "-300064");
    nQOSEAM100::reset();
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
  }
}

// An earlier version cut no long name: its file of a name that today's file name cuts moves to
// that name at the first use, and loads.
TEST_F(FirstUse, AnEarlierFileOfALongNameMovesToItsNameOfToday) {
  const std::string name(100, 'a');
  ASSERT_EQ(UlvixSaveTask(inputTask("Sim1/in0"), name.c_str(), "old", 0), 0) << lastErrorText();
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder_)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string text = fileText(files[0]);
  fs::remove(files[0]);
  writeFile(folder_ / ("task-" + name + ".ini"), text.substr(text.find('\n') + 1));
  useAsNextProcess();
  EXPECT_EQ(listedTasks(), name);
  TaskHandle loaded = nullptr;
  EXPECT_EQ(UlvixLoadTask(name.c_str(), &loaded), 0) << lastErrorText();
  if (loaded) adopt(loaded);
  EXPECT_TRUE(fs::exists(files[0]));
  EXPECT_FALSE(fs::exists(folder_ / ("task-" + name + ".ini")));
}

// Setting a file aside takes the first free name, however many are taken: with "<file>.older-1"
// to "-99" present, the newer earlier file is still the object, and a delete that answers 0
// leaves no version that a later process finds.
TEST_F(FirstUse, SettingAsideTakesTheFirstFreeNameHoweverManyAreTaken) {
  const fs::path older = folder_ / fs::path(kToday.u16string() + u".older-");
  for (int n = 1; n <= 99; ++n)
    writeFile(older.u16string() + fs::path(std::to_string(n)).u16string(), "kept");
  writeAged(kEarlier, earlierText("old"), 1);
  ASSERT_EQ(UlvixSaveTask(inputTask("Sim1/in0"), "Prüfung", "new", 0), 0) << lastErrorText();
  fs::last_write_time(folder_ / kToday, fs::file_time_type::clock::now() - std::chrono::hours(2));
  useAsNextProcess();
  EXPECT_EQ(authorOfPruefung(), "old");
  EXPECT_TRUE(fs::exists(older.u16string() + u"100"));
  EXPECT_EQ(fileText(older.u16string() + u"99"), "kept");
  EXPECT_EQ(UlvixDeleteSavedTask("Prüfung"), 0) << lastErrorText();
  useAsNextProcess();
  EXPECT_EQ(authorOfPruefung(), "-300064");
}

// A saved file that a user's tools touched loads as the file it was: its line endings made CRLF,
// a byte-order mark put before it, blank lines added at its end. A changed value is refused, and
// the report tells that the file changed since it was saved, how it loads as it stands, and
// where it is; without its first line it loads as it stands. Each kind alike.
TEST_F(FirstUse, ATouchedFileIsTheSameFile) {
  auto crlf = [](std::string text) {
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
      text.insert(at, 1, '\r');
    return text;
  };
  auto edited = [](std::string text) {
    text.replace(text.find("allowInteractiveEditing = 0"), 27, "allowInteractiveEditing = 1");
    return text;
  };
  const struct {
    const char* what;
    std::function<std::string(const std::string&)> touch;
    int32 code;
  } cases[] = {
      {"as saved", [](const std::string& text) { return text; }, 0},
      {"CRLF line endings", crlf, 0},
      {"a byte-order mark", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }, 0},
      {"blank lines at the end", [](const std::string& text) { return text + "\n \n"; }, 0},
      {"all three", [&](const std::string& text) { return "\xEF\xBB\xBF" + crlf(text) + "\r\n"; },
       0},
      {"a value edited", edited, -300063},
      {"a value edited, CRLF", [&](const std::string& text) { return crlf(edited(text)); },
       -300063},
      {"a value edited, its first line deleted",
       [&](const std::string& text) { return edited(text).substr(text.find('\n') + 1); }, 0},
  };
  for (const tKind& kind : kKinds) {
    const std::string saved = savedAlt(kind);
    const fs::path path = folder_ / kind.file;
    for (const auto& each : cases) {
      writeFile(path, each.touch(saved));
      EXPECT_EQ(kind.load(newTask()), each.code) << kind.what << ", " << each.what;
      if (each.code == 0) continue;
      std::string report = lastErrorText();
      EXPECT_NE(report.find("Saved Object: Alt\n"), std::string::npos) << report;
      EXPECT_NE(report.find("File State: changed since it was saved"), std::string::npos) << report;
      EXPECT_NE(report.find("delete that line to load the file as it stands"), std::string::npos)
          << report;
      EXPECT_NE(report.find(kind.file), std::string::npos) << report;
      EXPECT_NE(report.find("File Path: "), std::string::npos) << report;
    }
  }
}

// Files that earlier versions wrote, which lack the first line that marks the whole, load as they
// did also when they begin with a byte-order mark, a comment line or a blank line.
TEST_F(FirstUse, AnEarlierFileThatBeginsWithAByteOrderMarkACommentOrABlankLineLoads) {
  for (const tKind& kind : kKinds) {
    const std::string saved = savedAlt(kind), earlier = saved.substr(saved.find('\n') + 1);
    const fs::path path = folder_ / kind.file;
    for (const char* start :
         {"", "\xEF\xBB\xBF", "# written by hand\n", "\n", "\xEF\xBB\xBF\r\n"}) {
      writeFile(path, start + earlier);
      EXPECT_EQ(kind.load(newTask()), 0) << kind.what << ", beginning \"" << start << "\"";
    }
  }
}

// A data folder that takes no flush (EINVAL on a folder, as the seam's code -87 stands for) is no
// failure of a save or a delete; any other failure of the flush after the move says what took
// effect: the object saved and loading, or deleted.
TEST_F(FirstUse, AFolderFlushTheFileSystemRefusesIsNoFailure) {
  TaskHandle task = inputTask("Sim1/in0");
  nQOSEAM100::raiseOnOperation("flushFolder", -87);  // ERROR_INVALID_PARAMETER
  EXPECT_EQ(UlvixSaveTask(task, "Alt", "", 0), 0) << lastErrorText();
  EXPECT_EQ(UlvixSaveTask(task, "Alt", "", Ulvix_Val_Save_Overwrite), 0) << lastErrorText();
  EXPECT_EQ(UlvixDeleteSavedTask("Alt"), 0) << lastErrorText();
  nQOSEAM100::raiseOnOperation("flushFolder", -50);  // ERROR_NOT_SUPPORTED
  EXPECT_EQ(UlvixSaveTask(task, "Alt", "", 0), 0) << lastErrorText();
  nQOSEAM100::raiseOnOperation("flushFolder", -31);  // ERROR_GEN_FAILURE: the disk failed
  EXPECT_EQ(UlvixSaveTask(task, "Alt", "", Ulvix_Val_Save_Overwrite), -300068);
  std::string saved = lastErrorText();
  EXPECT_EQ(UlvixDeleteSavedTask("Alt"), -300068);
  std::string deleted = lastErrorText();
  nQOSEAM100::reset();
  EXPECT_NE(saved.find("File State: saved, and loads;"), std::string::npos) << saved;
  EXPECT_NE(deleted.find("File State: deleted;"), std::string::npos) << deleted;
  EXPECT_EQ(UlvixGetPersistedTaskAuthor("Alt", nullptr, 0), -300064);
}

// A scale read by its name, for its Gets or a channel's creation, that the store cannot read is
// reported as the store reports it: naming the object, and the folder where that is at fault.
TEST_F(FirstUse, AScaleReadByNameNamesWhatFailed) {
  static const int32 made = UlvixCreateLinScale("SdmQuelle", 2, 1, Ulvix_Val_Volts, "V");
  ASSERT_EQ(made, 0) << lastErrorText();
  ASSERT_EQ(UlvixSaveScale("SdmQuelle", "Sdm", "", 0), 0) << lastErrorText();
  const fs::path file = folder_ / "scale-sdm.ini";
  std::string saved = fileText(file);
  auto reads = [&](const char* what, int32 code, const char* item) {
    float64 slope = 0;
    EXPECT_EQ(UlvixGetScaleLinSlope("Sdm", &slope), code) << what;
    EXPECT_NE(lastErrorText().find(item), std::string::npos) << what << ": " << lastErrorText();
    EXPECT_EQ(UlvixCreateAIVoltageChan(newTask(), "Sim1/in0", "", Ulvix_Val_Cfg_Default, -9, 11,
                                       Ulvix_Val_FromCustomScale, "Sdm"),
              code)
        << what;
    EXPECT_NE(lastErrorText().find(item), std::string::npos) << what << ": " << lastErrorText();
  };
  writeFile(file, saved.substr(0, saved.size() / 2));
  reads("a damaged file", -300063, "Saved Object: Sdm\n");
  fs::remove(file);
  fs::create_directory(file);
  reads("a folder in its place", -300068, "Saved Object: Sdm\n");
  fs::remove(file);
  const fs::path plain = folder_ / "plain";
  writeFile(plain, "not a folder");
  useDataFolder(plain.u16string());
  reads("a data folder that is a plain file", -300068, "File Path: ");
}

}  // namespace

/*
 * A task saved by one process and loaded by another. "saved_across save FOLDER" makes a task
 * with two channels, one on a custom scale, a clock and a start trigger, saves the scale and the
 * task, and writes the task's text and INI forms into FOLDER. "saved_across load FOLDER" loads
 * the task, and makes tasks of both texts; each must have the first process's text form, and
 * acquire. The saved scale's properties read by its name as in the process that made it. The
 * first process saves channels whose names hold blanks as global channels, which are named
 * without them, and is refused the save of one of two channels that differ only in blanks; the
 * second adds the channels to tasks, reads and deletes them, by either spelling of each name.
 * "saved_across earlier FOLDER" is a process's first use of the data folder FOLDER, which holds
 * the task "Prüfung" saved by "old" in an earlier version's file, whose name kept the "ü": the
 * task reads and loads by its name, and its file has moved to the name of today.
 * "saved_across blanks FOLDER" is a process's first use of the data folder FOLDER, which holds
 * the global channel "My Chan" saved by "Ann Lee" in the file that a version which kept the
 * blanks inside the names of global channels wrote: it is listed, read, added and deleted as
 * "MyChan", and its file has moved to that name's.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "failed.h"
#include "ulvix.h"

#define TEXT_BYTES 8192

static void pathOf(char* path, const char* folder, const char* file) {
  snprintf(path, 512, "%s/%s", folder, file);
}

static int writeFile(const char* folder, const char* file, const void* bytes, size_t count) {
  char path[512];
  FILE* out;
  pathOf(path, folder, file);
  out = fopen(path, "wb");
  if (!out || fwrite(bytes, 1, count, out) != count) return 1;
  return fclose(out) != 0;
}

static size_t readFile(const char* folder, const char* file, void* bytes, size_t capacity) {
  char path[512];
  size_t count;
  FILE* in;
  pathOf(path, folder, file);
  in = fopen(path, "rb");
  if (!in) return 0;
  count = fread(bytes, 1, capacity, in);
  fclose(in);
  return count;
}

/* Whether the last error's report holds the text. */
static int reportLacks(const char* text) {
  char error[1024] = "";
  UlvixGetExtendedErrorInfo(error, sizeof error);
  if (strstr(error, text)) return 0;
  fprintf(stderr, "the report lacks \"%s\":\n%s\n", text, error);
  return 1;
}

static int createVoltage(TaskHandle task, const char* physical, const char* name) {
  return failed(UlvixCreateAIVoltageChan(task, physical, name, Ulvix_Val_Cfg_Default, -5, 5,
                                         Ulvix_Val_Volts, NULL),
                name);
}

static int saveGlobals(void) {
  TaskHandle task = NULL, alike = NULL;
  if (failed(UlvixCreateTask("", &task), "task of the global channels") ||
      createVoltage(task, "Sim1/in2", "Druck-Kanal Ø") ||
      createVoltage(task, "Sim1/in3", "chan.v1.2 north") ||
      createVoltage(task, "Sim1/in4", "My Chan") ||
      failed(UlvixSaveGlobalChan(task, "Druck-Kanal Ø", "", "Ann Lee", Ulvix_Val_Save_Overwrite),
             "save global channel") ||
      failed(UlvixSaveGlobalChan(task, " chan.v1.2north", "chan.v1.2 north", "",
                                 Ulvix_Val_Save_Overwrite),
             "save global channel as") ||
      failed(UlvixSaveGlobalChan(task, "My Chan", "My Chan", "", Ulvix_Val_Save_Overwrite),
             "save global channel by its name") ||
      failed(UlvixClearTask(task), "clear the global channels' task"))
    return 1;
  if (failed(UlvixCreateTask("", &alike), "task of two names alike") ||
      createVoltage(alike, "Sim1/in5", "Zwei Namen") ||
      createVoltage(alike, "Sim1/in6", "ZweiNamen"))
    return 1;
  UlvixDeleteSavedGlobalChan("ZweiNamen"); /* what an earlier run may have left */
  if (UlvixSaveGlobalChan(alike, "Zwei Namen", "", "", Ulvix_Val_Save_Overwrite) != -300071)
    return fprintf(stderr, "one of two channels alike but for a blank was saved\n"), 1;
  return reportLacks("Channels Of That Name: Zwei Namen, ZweiNamen") ||
         failed(UlvixClearTask(alike), "clear the task of two names alike");
}

static int save(const char* folder) {
  TaskHandle task = NULL;
  UlvixAbsoluteTime past;
  char text[TEXT_BYTES];
  UlvixWideChar ini[TEXT_BYTES];
  int32 units;
  memset(&past, 0, sizeof past);
  past.word[2] = 3000000000u; /* 1999 */
  if (failed(UlvixCreateLinScale("Skala_Ω", 2, 1, Ulvix_Val_Volts, "Ω"), "scale") ||
      failed(UlvixCreateTask("Prüfung_quer", &task), "task") ||
      failed(UlvixCreateAIVoltageChan(task, "Sim1/in0", "Spannung_ü", Ulvix_Val_Cfg_Default, -5, 5,
                                      Ulvix_Val_Volts, NULL),
             "channel") ||
      failed(UlvixCreateAIVoltageChan(task, "Sim1/in1", "Skaliert", Ulvix_Val_Cfg_Default, -9, 11,
                                      Ulvix_Val_FromCustomScale, "Skala_Ω"),
             "scaled channel") ||
      failed(
          UlvixCfgSampClkTiming(task, "", 2000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 100),
          "timing") ||
      failed(UlvixCfgTimeStartTrig(task, past, Ulvix_Val_Timescale_Host), "trigger") ||
      failed(UlvixSaveScale("Skala_Ω", "", "", Ulvix_Val_Save_Overwrite), "save scale") ||
      failed(UlvixSaveTask(task, "", "", Ulvix_Val_Save_Overwrite), "save task") ||
      failed(UlvixInternalSaveTaskToString(task, "", 0, text, sizeof text), "text"))
    return 1;
  units = UlvixGetTaskAsINI(NULL, &task, ini, TEXT_BYTES);
  if (failed(units, "ini")) return 1;
  for (units = 0; ini[units]; ++units) continue;
  return saveGlobals() || writeFile(folder, "across.txt", text, strlen(text)) ||
         writeFile(folder, "across.ini", ini, (size_t)units * sizeof ini[0]) ||
         failed(UlvixClearTask(task), "clear");
}

/* The channels of a task to which the global channels are added by the names given. */
static int addedAs(const char* names, const char* expected) {
  TaskHandle task = NULL;
  char channels[64] = "";
  if (failed(UlvixCreateTask("", &task), "task") ||
      failed(UlvixAddGlobalChansToTask(task, names), names) ||
      failed(UlvixGetTaskChannels(task, channels, sizeof channels), "channels") ||
      failed(UlvixClearTask(task), "clear"))
    return 1;
  if (strcmp(channels, expected) == 0) return 0;
  fprintf(stderr, "\"%s\" added \"%s\"\n", names, channels);
  return 1;
}

static int authorIs(const char* channel, const char* expected) {
  char author[16] = "";
  if (failed(UlvixGetPersistedChanAuthor(channel, author, sizeof author), channel)) return 1;
  if (strcmp(author, expected) == 0) return 0;
  fprintf(stderr, "the author of \"%s\" is \"%s\"\n", channel, author);
  return 1;
}

static int globalsLoad(void) {
  const char* saved = "Druck-KanalØ, chan.v1.2north, MyChan";
  if (addedAs("Druck-Kanal Ø, chan.v1.2 north, My Chan", saved) ||
      addedAs("Druck-KanalØ, chan.v1.2north, MyChan", saved) ||
      authorIs("Druck-Kanal Ø", "AnnLee") || authorIs("Druck-KanalØ", "AnnLee"))
    return 1;
  if (UlvixGetPersistedChanAuthor("ZweiNamen", NULL, 0) != -300064)
    return fprintf(stderr, "a channel of two alike was saved\n"), 1;
  if (failed(UlvixDeleteSavedGlobalChan("Druck-Kanal Ø"), "delete global channel") ||
      failed(UlvixDeleteSavedGlobalChan("chan.v1.2north"), "delete second global channel") ||
      failed(UlvixDeleteSavedGlobalChan("My Chan"), "delete third global channel"))
    return 1;
  if (UlvixDeleteSavedGlobalChan("MyChan") == -300064) return 0;
  return fprintf(stderr, "\"MyChan\" is still saved\n"), 1;
}

/* The task's text is the first process's, and it acquires within its channels' ranges. */
static int matches(TaskHandle task, const char* expected, const char* form) {
  char text[TEXT_BYTES];
  float64 samples[200];
  int32 read = 0, k;
  if (failed(UlvixInternalSaveTaskToString(task, "", 0, text, sizeof text), form)) return 1;
  if (strcmp(text, expected) != 0) {
    fprintf(stderr, "%s: the task differs from the saved one:\n%s\n", form, text);
    return 1;
  }
  if (failed(UlvixStartTask(task), form) ||
      failed(UlvixReadAnalogF64(task, 100, 10, Ulvix_Val_GroupByChannel, samples, 200, &read, NULL),
             form))
    return 1;
  for (k = 0; k < 200; ++k)
    if (k < 100 ? samples[k] < -5 || samples[k] > 5 : samples[k] < -9 || samples[k] > 11) {
      fprintf(stderr, "%s: sample %d is %g\n", form, (int)k, samples[k]);
      return 1;
    }
  return read != 100 || failed(UlvixClearTask(task), form);
}

/* The scale that the first process saved, read by its name. */
static int scaleReads(void) {
  char units[8] = "";
  float64 slope = 0, intercept = 0;
  if (failed(UlvixGetScaleScaledUnits("skala_Ω", units, sizeof units), "scale units") ||
      failed(UlvixGetScaleLinSlope("Skala_Ω", &slope), "scale slope") ||
      failed(UlvixGetScaleLinYIntercept("Skala_Ω", &intercept), "scale y-intercept"))
    return 1;
  if (strcmp(units, "Ω") == 0 && slope == 2 && intercept == 1) return 0;
  fprintf(stderr, "the saved scale reads %s, %g, %g\n", units, slope, intercept);
  return 1;
}

static int load(const char* folder) {
  static char expected[TEXT_BYTES];
  static UlvixWideChar ini[TEXT_BYTES];
  TaskHandle task = NULL;
  size_t bytes = readFile(folder, "across.txt", expected, sizeof expected - 1);
  size_t iniBytes = readFile(folder, "across.ini", ini, sizeof ini - sizeof ini[0]);
  if (bytes == 0 || iniBytes == 0) return fprintf(stderr, "the first process left no texts\n"), 1;
  expected[bytes] = 0;
  ini[iniBytes / sizeof ini[0]] = 0;
  if (scaleReads() || globalsLoad()) return 1;
  if (failed(UlvixLoadTask("prüfung_quer", &task), "load") || matches(task, expected, "saved"))
    return 1;
  if (failed(UlvixInternalCreateTaskFromString(expected, 0, "", &task), "from text") ||
      matches(task, expected, "text"))
    return 1;
  if (failed(UlvixCreateTaskFromINI(ini, NULL, &task), "from ini") ||
      matches(task, expected, "ini"))
    return 1;
  return failed(UlvixDeleteSavedTask("Prüfung_quer"), "delete task") ||
         failed(UlvixDeleteSavedScale("Skala_Ω"), "delete scale");
}

static int earlier(const char* folder) {
  char author[16] = "", path[512];
  TaskHandle task = NULL;
  FILE* file;
  if (failed(UlvixGetPersistedTaskAuthor("Prüfung", author, sizeof author), "author") ||
      failed(UlvixLoadTask("Prüfung", &task), "load") || failed(UlvixClearTask(task), "clear"))
    return 1;
  if (strcmp(author, "old") != 0) return fprintf(stderr, "author \"%s\"\n", author), 1;
  pathOf(path, folder, "task-pr%u00FCfung.ini");
  file = fopen(path, "rb");
  if (!file) return fprintf(stderr, "the earlier version's file was not moved to %s\n", path), 1;
  fclose(file);
  return failed(UlvixDeleteSavedTask("Prüfung"), "delete"); /* so that the next run starts anew */
}

static int blanks(const char* folder) {
  char listed[64] = "", path[512];
  FILE* file;
  if (failed(UlvixGetSysGlobalChans(listed, sizeof listed), "list") ||
      addedAs("MyChan", "My Chan") || addedAs("My Chan", "My Chan") ||
      authorIs("MyChan", "Ann Lee"))
    return 1;
  if (strstr(listed, "MyChan") == NULL || strstr(listed, "My Chan") != NULL)
    return fprintf(stderr, "the global channels listed are \"%s\"\n", listed), 1;
  pathOf(path, folder, "chan-mychan.ini");
  file = fopen(path, "rb");
  if (!file) return fprintf(stderr, "the channel's file was not moved to %s\n", path), 1;
  fclose(file);
  return failed(UlvixDeleteSavedGlobalChan("MyChan"),
                "delete"); /* so that the next run starts anew */
}

int main(int argc, char** argv) {
  if (argc != 3) return fprintf(stderr, "usage: saved_across save|load|earlier|blanks FOLDER\n"), 2;
  if (strcmp(argv[1], "save") == 0) return save(argv[2]);
  if (strcmp(argv[1], "load") == 0) return load(argv[2]);
  if (strcmp(argv[1], "earlier") == 0) return earlier(argv[2]);
  if (strcmp(argv[1], "blanks") == 0) return blanks(argv[2]);
  return 2;
}

/*
 * What a save cut off before its replace leaves, seen from other processes.
 * "interrupted_save save NAME" saves a task of two channels as NAME, replacing it; the save stops
 * before its replace (held_replace.h), for the test that kills it there.
 * "interrupted_save start FILE" is a process's first use of the data folder, a list of its
 * saved tasks, after which FILE, left there by such a save, must be gone.
 */
#include <stdio.h>
#include <string.h>

#include "failed.h"
#include "held_replace.h"
#include "ulvix.h"

static int save(const char* name) {
  TaskHandle task = NULL;
  holdReplaces();
  return failed(UlvixCreateTask("", &task), "task") ||
         failed(UlvixCreateAIVoltageChan(task, "Sim1/in0:1", "", Ulvix_Val_Cfg_Default, -10, 10,
                                         Ulvix_Val_Volts, NULL),
                "channels") ||
         failed(UlvixSaveTask(task, name, "", Ulvix_Val_Save_Overwrite), "save");
}

static int start(const char* left) {
  FILE* file;
  if (failed(UlvixGetSysTasks(NULL, 0), "list")) return 1;
  file = fopen(left, "rb");
  if (!file) return 0;
  fclose(file);
  fprintf(stderr, "the first use of the data folder left %s\n", left);
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 3) return fprintf(stderr, "usage: interrupted_save save NAME | start FILE\n"), 2;
  if (strcmp(argv[1], "save") == 0) return save(argv[2]);
  if (strcmp(argv[1], "start") == 0) return start(argv[2]);
  return 2;
}

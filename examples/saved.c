/* A task saved by one program and run by another. "saved save" makes a task of four simulated
   inputs on a 1 kHz sample clock and saves it under its name; "saved load", run after it in
   another process, loads that task and acquires with it. The data folder is QOULV_DATA_DIR when
   set, else the user's own. */
#include <string.h>

#include "check.h"

enum { channels = 4, samples = 10 };
static const char taskName[] = "saved_example";

static void save(void) {
  TaskHandle task = NULL;
  CHECK(UlvixCreateTask(taskName, &task));
  CHECK(UlvixCreateAIVoltageChan(task, "Sim1/in0:3", "", Ulvix_Val_Cfg_Default, -10.0, 10.0,
                                 Ulvix_Val_Volts, NULL));
  CHECK(UlvixCfgSampClkTiming(task, NULL, 1000.0, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                              samples));
  CHECK(UlvixSaveTask(task, NULL, "", Ulvix_Val_Save_Overwrite));
  CHECK(UlvixClearTask(task));
  printf("saved the task %s: Sim1/in0:3, %d samples at 1 kHz\n", taskName, samples);
}

static void load(void) {
  TaskHandle task = NULL;
  float64 data[channels * samples];
  int32 read = 0;
  int scan;
  CHECK(UlvixLoadTask(taskName, &task));
  CHECK(UlvixStartTask(task));
  CHECK(UlvixReadAnalogF64(task, samples, 10.0, Ulvix_Val_GroupByScanNumber, data,
                           channels * samples, &read, NULL));
  CHECK(UlvixClearTask(task));
  printf("loaded the task %s and read %d samples per channel (volts)\n", taskName, (int)read);
  for (scan = 0; scan < read; ++scan)
    printf("%9.4f %9.4f %9.4f %9.4f\n", data[scan * channels], data[scan * channels + 1],
           data[scan * channels + 2], data[scan * channels + 3]);
}

int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "save") == 0)
    save();
  else if (argc == 2 && strcmp(argv[1], "load") == 0)
    load();
  else {
    fprintf(stderr, "usage: saved save, then saved load\n");
    return 2;
  }
  return 0;
}

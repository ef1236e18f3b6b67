/* Ends the process just after a callback has cleared its own task, while the task's event thread
   is still ending: the exit must neither race with that thread nor lose its exit code.

     exit_after_clear     a continuous task whose first every-N callback clears it; the main
                          thread waits for the clear and calls exit(7) at once */
#include <stdatomic.h>
#include <stdlib.h>

#include "failed.h"

enum { exitCode = 7 };

static atomic_int cleared;

static int32 ULVIX_CDECL clearItself(TaskHandle task, int32 type, uInt32 n, void* data) {
  (void)type, (void)n, (void)data;
  UlvixClearTask(task);
  atomic_store(&cleared, 1);
  return 0;
}

int main(void) {
  TaskHandle task = NULL;
  if (failed(UlvixCreateTask("", &task), "create") ||
      failed(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -10.0, 10.0,
                                      Ulvix_Val_Volts, NULL),
             "channel") ||
      failed(UlvixCfgSampClkTiming(task, "", 10000.0, Ulvix_Val_RisingEdge,
                                   Ulvix_Val_ContinuousSamples, 1000),
             "timing") ||
      failed(UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, 10, 0,
                                             clearItself, NULL),
             "callback") ||
      failed(UlvixStartTask(task), "start"))
    return 1;
  while (!atomic_load(&cleared)) continue;
  exit(exitCode);
}

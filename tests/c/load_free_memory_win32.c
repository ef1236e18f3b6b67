/* Loads the library at run time, makes a task, reads from it on demand, clears it and frees the
   library, 200 times: what each cycle keeps of the process's memory, over the last 150 cycles
   once the process has settled, must stay under 16 KB. */
#include <stdio.h>
#include <windows.h>
/* after windows.h, which it needs */
#include <psapi.h>

#include "ulvix.h"

enum { cycleCount = 200, settled = 50, samples = 10 };
static const double keptLimit = 16.0 * 1024;

typedef int32(ULVIX_CALL* tCreateTask)(const char*, TaskHandle*);
typedef int32(ULVIX_CALL* tCreateAIVoltageChan)(TaskHandle, const char*, const char*, int32,
                                                float64, float64, int32, const char*);
typedef int32(ULVIX_CALL* tReadAnalogF64)(TaskHandle, int32, float64, bool32, float64*, uInt32,
                                          int32*, bool32*);
typedef int32(ULVIX_CALL* tClearTask)(TaskHandle);

static SIZE_T committed(void) {
  PROCESS_MEMORY_COUNTERS counters;
  counters.cb = sizeof counters;
  return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)
             ? counters.PagefileUsage
             : 0;
}

/* One load, task and free; 0 when every call succeeded. */
static int cycle(const char* library) {
  HMODULE module = LoadLibraryA(library);
  tCreateTask createTask;
  tCreateAIVoltageChan createChannel;
  tReadAnalogF64 read;
  tClearTask clear;
  TaskHandle task = NULL;
  float64 data[samples];
  int32 got = 0;
  int failed;
  if (!module) return fprintf(stderr, "cannot load %s\n", library), 1;
  createTask = (tCreateTask)(void*)GetProcAddress(module, "UlvixCreateTask");
  createChannel = (tCreateAIVoltageChan)(void*)GetProcAddress(module, "UlvixCreateAIVoltageChan");
  read = (tReadAnalogF64)(void*)GetProcAddress(module, "UlvixReadAnalogF64");
  clear = (tClearTask)(void*)GetProcAddress(module, "UlvixClearTask");
  failed = !createTask || !createChannel || !read || !clear || createTask("", &task) != 0 ||
           createChannel(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -10.0, 10.0, Ulvix_Val_Volts,
                         NULL) != 0 ||
           read(task, samples, 10.0, Ulvix_Val_GroupByChannel, data, samples, &got, NULL) != 0 ||
           got != samples || clear(task) != 0;
  if (!FreeLibrary(module)) failed = 1;
  return failed;
}

int main(int argc, char** argv) {
  SIZE_T before = 0, after;
  double kept;
  int at;
  if (argc < 2) return 2;
  for (at = 0; at < cycleCount; ++at) {
    if (cycle(argv[1])) return fprintf(stderr, "cycle %d failed\n", at), 1;
    if (at + 1 == settled) before = committed();
  }
  after = committed();
  if (!before || !after) return fprintf(stderr, "no memory counters\n"), 1;
  kept = ((double)after - (double)before) / (cycleCount - settled);
  printf("each load and free kept %.1f KB\n", kept / 1024);
  return kept > keptLimit;
}

/* Unloads the library, loaded at run time, while tasks run with their callbacks due, without
   stopping or clearing them: no code of the library may run once it is gone.

     unload_running LIBRARY left     three continuous tasks left running, the library freed
                                     while a callback runs; their callbacks go on after it
     unload_running LIBRARY cycles [gone]
                                     200 times: a finite task with callbacks started and the
                                     library freed at once; with "gone", where the loader unmaps
                                     a freed library, each time it goes once its run has ended */
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>

#include "platform/win32.h"
#include "ulvix.h"

enum { taskCount = 3, everyN = 10, cycleCount = 200, finiteSamples = 40 };

typedef int32(ULVIX_CALL* tCreateTask)(const char*, TaskHandle*);
typedef int32(ULVIX_CALL* tCreateAIVoltageChan)(TaskHandle, const char*, const char*, int32,
                                                float64, float64, int32, const char*);
typedef int32(ULVIX_CALL* tCfgSampClkTiming)(TaskHandle, const char*, float64, int32, int32,
                                             uInt64);
typedef int32(ULVIX_CALL* tRegisterEveryN)(TaskHandle, int32, uInt32, uInt32,
                                           UlvixEveryNSamplesEventCallbackPtr, void*);
typedef int32(ULVIX_CALL* tRegisterDone)(TaskHandle, uInt32, UlvixDoneEventCallbackPtr, void*);
typedef int32(ULVIX_CALL* tStartTask)(TaskHandle);

static struct {
  tCreateTask createTask;
  tCreateAIVoltageChan createAIVoltageChan;
  tCfgSampClkTiming cfgSampClkTiming;
  tRegisterEveryN registerEveryN;
  tRegisterDone registerDone;
  tStartTask startTask;
} api;

/* What the callbacks saw, by task; `holding` while the first callback of task 0 waits for the
   library to be freed. */
static atomic_int everyNCalls[taskCount];
static atomic_int doneCalls;
static atomic_int holding, freed;

static int32 ULVIX_CDECL onSamples(TaskHandle task, int32 type, uInt32 n, void* data) {
  int at = (int)(intptr_t)data;
  (void)task, (void)type, (void)n;
  if (at == 0 && atomic_load(&everyNCalls[0]) == 0 && atomic_load(&holding) == 0) {
    atomic_store(&holding, 1);
    while (!atomic_load(&freed)) continue;
  }
  atomic_fetch_add(&everyNCalls[at], 1);
  return 0;
}

static int32 ULVIX_CDECL onDone(TaskHandle task, int32 status, void* data) {
  (void)task, (void)status, (void)data;
  atomic_fetch_add(&doneCalls, 1);
  return 0;
}

static HMODULE load(const char* library) {
  HMODULE module = LoadLibraryA(library);
  if (!module) return NULL;
  api.createTask = (tCreateTask)(void*)GetProcAddress(module, "UlvixCreateTask");
  api.createAIVoltageChan =
      (tCreateAIVoltageChan)(void*)GetProcAddress(module, "UlvixCreateAIVoltageChan");
  api.cfgSampClkTiming = (tCfgSampClkTiming)(void*)GetProcAddress(module, "UlvixCfgSampClkTiming");
  api.registerEveryN =
      (tRegisterEveryN)(void*)GetProcAddress(module, "UlvixRegisterEveryNSamplesEvent");
  api.registerDone = (tRegisterDone)(void*)GetProcAddress(module, "UlvixRegisterDoneEvent");
  api.startTask = (tStartTask)(void*)GetProcAddress(module, "UlvixStartTask");
  if (api.createTask && api.createAIVoltageChan && api.cfgSampClkTiming && api.registerEveryN &&
      api.registerDone && api.startTask)
    return module;
  FreeLibrary(module);
  return NULL;
}

/* A task on in<at> of Sim1 at 1 kHz, with an every-N and a done callback, started. */
static int started(int at, int32 sampleMode, uInt64 samples) {
  TaskHandle task = NULL;
  char input[16];
  snprintf(input, sizeof input, "Sim1/in%d", at);
  return api.createTask("", &task) == 0 &&
         api.createAIVoltageChan(task, input, "", Ulvix_Val_Cfg_Default, -10.0, 10.0,
                                 Ulvix_Val_Volts, NULL) == 0 &&
         api.cfgSampClkTiming(task, NULL, 1000.0, Ulvix_Val_RisingEdge, sampleMode, samples) == 0 &&
         api.registerEveryN(task, Ulvix_Val_Acquired_Into_Buffer, everyN, 0, onSamples,
                            (void*)(intptr_t)at) == 0 &&
         api.registerDone(task, 0, onDone, NULL) == 0 && api.startTask(task) == 0;
}

static int leftRunning(const char* library) {
  HMODULE module = load(library);
  int at;
  if (!module) return fprintf(stderr, "cannot load %s\n", library), 1;
  for (at = 0; at < taskCount; ++at)
    if (!started(at, Ulvix_Val_ContinuousSamples, 1000)) return fprintf(stderr, "task %d\n", at), 1;
  while (!atomic_load(&holding)) continue;
  if (!FreeLibrary(module)) return fprintf(stderr, "FreeLibrary failed\n"), 1;
  atomic_store(&freed, 1);
  for (at = 0; at < taskCount; ++at)
    while (atomic_load(&everyNCalls[at]) < 3) continue;
  printf("freed while a callback ran; the tasks' callbacks went on after it\n");
  return 0;
}

static int cycles(const char* library, int unmapped) {
  int cycle;
  for (cycle = 0; cycle < cycleCount; ++cycle) {
    HMODULE module = load(library);
    if (!module) return fprintf(stderr, "cycle %d: cannot load %s\n", cycle, library), 1;
    if (!started(1, Ulvix_Val_FiniteSamples, finiteSamples))
      return fprintf(stderr, "cycle %d: cannot start\n", cycle), 1;
    if (!FreeLibrary(module)) return fprintf(stderr, "cycle %d: FreeLibrary failed\n", cycle), 1;
    while (atomic_load(&doneCalls) <= cycle) continue;
    /* The run's event thread keeps the library until it has ended. */
    while (unmapped && GetModuleHandleA(library)) continue;
  }
  if (atomic_load(&doneCalls) != cycleCount ||
      atomic_load(&everyNCalls[1]) != cycleCount * finiteSamples / everyN)
    return fprintf(stderr, "callbacks: %d done, %d every %d\n", atomic_load(&doneCalls),
                   atomic_load(&everyNCalls[1]), everyN),
           1;
  printf("loaded, started and freed %d times, each unloaded after its run\n", cycleCount);
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  if (strcmp(argv[2], "left") == 0) return leftRunning(argv[1]);
  if (strcmp(argv[2], "cycles") == 0) return cycles(argv[1], argc > 3 && !strcmp(argv[3], "gone"));
  return 2;
}

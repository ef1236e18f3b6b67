/* Unloads the library, loaded at run time, while tasks run with their callbacks due, and in the
   ways the guide gives for ending such tasks: no code of the library may run once it is gone.

     unload_running LIBRARY left     three continuous tasks left running, the library freed
                                     while a callback runs; their callbacks go on after it
     unload_running LIBRARY cycles [FRAMEWORK]
                                     200 times: a finite task with callbacks started and the
                                     library freed at once; with the framework's name, where the
                                     loader unmaps a freed library, each time both DLLs go
                                     together once its run has ended
     unload_running LIBRARY reloaded [FRAMEWORK]
                                     three continuous tasks left running and the library freed;
                                     loaded again, which gives the same module, the tasks stopped
                                     and cleared through that load's functions, and freed: no
                                     callback comes after the stops, and with the framework's
                                     name both DLLs have gone when the free returns
     unload_running LIBRARY held FRAMEWORK
                                     three times, with the framework held loaded throughout:
                                     the library loaded, a continuous task's callbacks counted
                                     against the samples read, the task cleared and the library
                                     freed; each load's task gets its callbacks
     unload_running LIBRARY cleared [FRAMEWORK]
                                     20 times with synchronous callbacks and 20 with
                                     asynchronous ones: a callback clears its task, and the
                                     library is freed once it has returned; with the framework's
                                     name both DLLs go each time */
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>

#include "platform/win32.h"
#include "ulvix.h"

enum { taskCount = 3, everyN = 10, cycleCount = 200, finiteSamples = 40, clearedCycles = 20 };

typedef int32(ULVIX_CALL* tCreateTask)(const char*, TaskHandle*);
typedef int32(ULVIX_CALL* tCreateAIVoltageChan)(TaskHandle, const char*, const char*, int32,
                                                float64, float64, int32, const char*);
typedef int32(ULVIX_CALL* tCfgSampClkTiming)(TaskHandle, const char*, float64, int32, int32,
                                             uInt64);
typedef int32(ULVIX_CALL* tRegisterEveryN)(TaskHandle, int32, uInt32, uInt32,
                                           UlvixEveryNSamplesEventCallbackPtr, void*);
typedef int32(ULVIX_CALL* tRegisterDone)(TaskHandle, uInt32, UlvixDoneEventCallbackPtr, void*);
typedef int32(ULVIX_CALL* tTaskCall)(TaskHandle);
typedef int32(ULVIX_CALL* tReadAnalogF64)(TaskHandle, int32, float64, int32, float64*, uInt32,
                                          int32*, bool32*);

static struct {
  tCreateTask createTask;
  tCreateAIVoltageChan createAIVoltageChan;
  tCfgSampClkTiming cfgSampClkTiming;
  tRegisterEveryN registerEveryN;
  tRegisterDone registerDone;
  tTaskCall startTask;
  tTaskCall stopTask;
  tTaskCall clearTask;
  tReadAnalogF64 readAnalogF64;
} api;

/* What the callbacks saw, by task; with `holdFirst`, `holding` while the first callback of task 0
   waits for the library to be freed. */
static atomic_int everyNCalls[taskCount];
static atomic_int doneCalls;
static atomic_int holdFirst, holding, freed;

static int32 ULVIX_CDECL onSamples(TaskHandle task, int32 type, uInt32 n, void* data) {
  int at = (int)(intptr_t)data;
  (void)task, (void)type, (void)n;
  if (at == 0 && atomic_load(&holdFirst) && atomic_load(&everyNCalls[0]) == 0 &&
      atomic_load(&holding) == 0) {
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
  api.startTask = (tTaskCall)(void*)GetProcAddress(module, "UlvixStartTask");
  api.stopTask = (tTaskCall)(void*)GetProcAddress(module, "UlvixStopTask");
  api.clearTask = (tTaskCall)(void*)GetProcAddress(module, "UlvixClearTask");
  api.readAnalogF64 = (tReadAnalogF64)(void*)GetProcAddress(module, "UlvixReadAnalogF64");
  if (api.createTask && api.createAIVoltageChan && api.cfgSampClkTiming && api.registerEveryN &&
      api.registerDone && api.startTask && api.stopTask && api.clearTask && api.readAnalogF64)
    return module;
  FreeLibrary(module);
  return NULL;
}

/* A task on in<at> of Sim1 at 1 kHz, made and clocked; NULL when a call failed. */
static TaskHandle clocked(int at, int32 sampleMode, uInt64 samples) {
  TaskHandle task = NULL;
  char input[16];
  snprintf(input, sizeof input, "Sim1/in%d", at);
  if (api.createTask("", &task) == 0 &&
      api.createAIVoltageChan(task, input, "", Ulvix_Val_Cfg_Default, -10.0, 10.0, Ulvix_Val_Volts,
                              NULL) == 0 &&
      api.cfgSampClkTiming(task, NULL, 1000.0, Ulvix_Val_RisingEdge, sampleMode, samples) == 0)
    return task;
  return NULL;
}

/* The same with an every-N and a done callback, started. */
static TaskHandle started(int at, int32 sampleMode, uInt64 samples) {
  TaskHandle task = clocked(at, sampleMode, samples);
  if (task &&
      api.registerEveryN(task, Ulvix_Val_Acquired_Into_Buffer, everyN, 0, onSamples,
                         (void*)(intptr_t)at) == 0 &&
      api.registerDone(task, 0, onDone, NULL) == 0 && api.startTask(task) == 0)
    return task;
  return NULL;
}

static int leftRunning(const char* library) {
  HMODULE module = load(library);
  int at;
  if (!module) return fprintf(stderr, "cannot load %s\n", library), 1;
  atomic_store(&holdFirst, 1);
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

/* Whether both DLLs have been unmapped; always, without the framework's name. */
static int gone(const char* library, const char* framework) {
  return !framework || (!GetModuleHandleA(library) && !GetModuleHandleA(framework));
}

static int cycles(const char* library, const char* framework) {
  int cycle;
  for (cycle = 0; cycle < cycleCount; ++cycle) {
    HMODULE module = load(library);
    if (!module) return fprintf(stderr, "cycle %d: cannot load %s\n", cycle, library), 1;
    if (!started(1, Ulvix_Val_FiniteSamples, finiteSamples))
      return fprintf(stderr, "cycle %d: cannot start\n", cycle), 1;
    if (!FreeLibrary(module)) return fprintf(stderr, "cycle %d: FreeLibrary failed\n", cycle), 1;
    while (atomic_load(&doneCalls) <= cycle) continue;
    /* The run's event thread keeps both DLLs until it has ended, and they go together: a load
       while the framework stayed would find the tasks of the library that went. */
    while (framework && GetModuleHandleA(library)) continue;
    if (!gone(library, framework))
      return fprintf(stderr, "cycle %d: the framework outlived the library\n", cycle), 1;
  }
  if (atomic_load(&doneCalls) != cycleCount ||
      atomic_load(&everyNCalls[1]) != cycleCount * finiteSamples / everyN)
    return fprintf(stderr, "callbacks: %d done, %d every %d\n", atomic_load(&doneCalls),
                   atomic_load(&everyNCalls[1]), everyN),
           1;
  printf("loaded, started and freed %d times, each unloaded after its run\n", cycleCount);
  return 0;
}

static int reloaded(const char* library, const char* framework) {
  TaskHandle tasks[taskCount];
  HMODULE module = load(library), again;
  int at, seen[taskCount];
  if (!module) return fprintf(stderr, "cannot load %s\n", library), 1;
  for (at = 0; at < taskCount; ++at)
    if (!(tasks[at] = started(at, Ulvix_Val_ContinuousSamples, 1000)))
      return fprintf(stderr, "task %d\n", at), 1;
  if (!FreeLibrary(module)) return fprintf(stderr, "FreeLibrary failed\n"), 1;
  for (at = 0; at < taskCount; ++at)
    while (atomic_load(&everyNCalls[at]) < 2) continue;
  again = load(library);
  if (again != module) return fprintf(stderr, "the second load gave another module\n"), 1;
  for (at = 0; at < taskCount; ++at) {
    if (api.stopTask(tasks[at]) != 0 || api.clearTask(tasks[at]) != 0)
      return fprintf(stderr, "task %d: no stop or clear\n", at), 1;
    seen[at] = atomic_load(&everyNCalls[at]);
  }
  if (!FreeLibrary(again)) return fprintf(stderr, "FreeLibrary failed\n"), 1;
  if (!gone(library, framework)) return fprintf(stderr, "the DLLs are still loaded\n"), 1;
  for (at = 0; at < taskCount; ++at)
    if (atomic_load(&everyNCalls[at]) != seen[at])
      return fprintf(stderr, "task %d: a callback after its stop\n", at), 1;
  printf("loaded again, stopped, cleared and freed: the DLLs went with the free\n");
  return 0;
}

/* A free of the library while the program holds the framework is no end of the process: the
   framework goes on firing events for the next load. Each round reads up to heldSamples samples,
   everyN at a time, and expects a tenth of their events' callbacks by then. */
enum { heldRounds = 3, heldSamples = 2000, heldCallbacks = heldSamples / everyN / 10 };

static int heldRound(const char* library, int round) {
  HMODULE module = load(library);
  TaskHandle task;
  float64 samples[everyN];
  int32 read = 0;
  int total = 0;
  if (!module) return fprintf(stderr, "round %d: cannot load %s\n", round, library), 1;
  atomic_store(&everyNCalls[0], 0);
  if (!(task = started(0, Ulvix_Val_ContinuousSamples, 1000)))
    return fprintf(stderr, "round %d: cannot start\n", round), 1;
  while (atomic_load(&everyNCalls[0]) < heldCallbacks && total < heldSamples) {
    if (api.readAnalogF64(task, everyN, 10.0, 0, samples, everyN, &read, NULL) != 0)
      return fprintf(stderr, "round %d: the read failed\n", round), 1;
    total += read;
  }
  if (api.clearTask(task) != 0 || !FreeLibrary(module))
    return fprintf(stderr, "round %d: no clear or free\n", round), 1;
  if (atomic_load(&everyNCalls[0]) < heldCallbacks)
    return fprintf(stderr, "round %d: %d callbacks for %d samples read\n", round,
                   atomic_load(&everyNCalls[0]), total),
           1;
  return 0;
}

static int heldFramework(const char* library, const char* framework) {
  HMODULE held = framework ? LoadLibraryA(framework) : NULL;
  int round;
  if (!held) return fprintf(stderr, "cannot load the framework\n"), 1;
  for (round = 0; round < heldRounds; ++round)
    if (heldRound(library, round)) return 1;
  FreeLibrary(held);
  printf("loaded, run and freed %d times with the framework held\n", heldRounds);
  return 0;
}

/* 1 once the callback has cleared its task, -1 when the clear failed. */
static atomic_int cleared;

static int32 ULVIX_CDECL onClearing(TaskHandle task, int32 type, uInt32 n, void* data) {
  (void)type, (void)n, (void)data;
  if (atomic_load(&cleared) == 0) atomic_store(&cleared, api.clearTask(task) == 0 ? 1 : -1);
  return 0;
}

/* One load: a continuous task whose first callback clears it, and the free once that callback
   has returned, by the registering thread for a synchronous callback. */
static int clearedByCallback(const char* library, const char* framework, uInt32 options) {
  HMODULE module = load(library);
  TaskHandle task;
  MSG message;
  if (!module) return fprintf(stderr, "cannot load %s\n", library), 1;
  atomic_store(&cleared, 0);
  task = clocked(0, Ulvix_Val_ContinuousSamples, 1000);
  if (!task ||
      api.registerEveryN(task, Ulvix_Val_Acquired_Into_Buffer, everyN, options, onClearing, NULL) !=
          0 ||
      api.startTask(task) != 0)
    return fprintf(stderr, "cannot start\n"), 1;
  while (atomic_load(&cleared) == 0)
    if ((options & Ulvix_Val_SynchronousEventCallbacks) && GetMessageA(&message, NULL, 0, 0) > 0)
      DispatchMessageA(&message);
  if (atomic_load(&cleared) < 0) return fprintf(stderr, "the callback's clear failed\n"), 1;
  if (!FreeLibrary(module)) return fprintf(stderr, "FreeLibrary failed\n"), 1;
  /* An asynchronous callback's event thread keeps both DLLs until it has ended. */
  while (!gone(library, framework)) continue;
  return 0;
}

static int clearedCallbacks(const char* library, const char* framework) {
  static const uInt32 options[] = {Ulvix_Val_SynchronousEventCallbacks, 0};
  int kind, cycle;
  for (kind = 0; kind < 2; ++kind)
    for (cycle = 0; cycle < clearedCycles; ++cycle)
      if (clearedByCallback(library, framework, options[kind]))
        return fprintf(stderr, "options %u, cycle %d\n", options[kind], cycle), 1;
  printf("cleared by a callback and freed after it, %d times each way\n", clearedCycles);
  return 0;
}

int main(int argc, char** argv) {
  const char* framework = argc > 3 && *argv[3] ? argv[3] : NULL;
  if (argc < 3) return 2;
  if (strcmp(argv[2], "left") == 0) return leftRunning(argv[1]);
  if (strcmp(argv[2], "cycles") == 0) return cycles(argv[1], framework);
  if (strcmp(argv[2], "reloaded") == 0) return reloaded(argv[1], framework);
  if (strcmp(argv[2], "held") == 0) return heldFramework(argv[1], framework);
  if (strcmp(argv[2], "cleared") == 0) return clearedCallbacks(argv[1], framework);
  return 2;
}

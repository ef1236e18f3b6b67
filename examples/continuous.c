/* Acquires continuously from two simulated inputs, with a callback every 250 samples that
   reads them. The callbacks are synchronous: they run on this thread, from its message loop.
   Stops after eight of them. */
#include <windows.h>

#include "check.h"

enum { channels = 2, everyN = 250, callbacks = 8 };

static int calls;

static int32 ULVIX_CDECL onSamples(TaskHandle task, int32 type, uInt32 n, void* data) {
  float64 buffer[channels * everyN];
  int32 read = 0;
  (void)type, (void)data;
  CHECK(UlvixReadAnalogF64(task, (int32)n, 10.0, Ulvix_Val_GroupByChannel, buffer,
                           channels * everyN, &read, NULL));
  ++calls;
  printf("callback %d: %d samples; in0 from %8.4f V, in1 from %8.4f V\n", calls, (int)read,
         buffer[0], buffer[read]);
  return 0;
}

int main(void) {
  TaskHandle task = NULL;
  MSG message;

  CHECK(UlvixCreateTask("continuous", &task));
  CHECK(UlvixCreateAIVoltageChan(task, "Sim1/in0:1", "", Ulvix_Val_Cfg_Default, -10.0, 10.0,
                                 Ulvix_Val_Volts, NULL));
  CHECK(UlvixCfgSampClkTiming(task, NULL, 5000.0, Ulvix_Val_RisingEdge, Ulvix_Val_ContinuousSamples,
                              5000));
  CHECK(UlvixRegisterEveryNSamplesEvent(task, Ulvix_Val_Acquired_Into_Buffer, everyN,
                                        Ulvix_Val_SynchronousEventCallbacks, onSamples, NULL));
  CHECK(UlvixStartTask(task));
  while (calls < callbacks && GetMessageA(&message, NULL, 0, 0)) DispatchMessageA(&message);
  CHECK(UlvixStopTask(task));
  CHECK(UlvixClearTask(task));
  printf("stopped after %d callbacks\n", calls);
  return 0;
}

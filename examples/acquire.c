/* Acquires 100 samples from each of four simulated inputs on a 1 kHz sample clock and prints
   every tenth scan. */
#include "check.h"

/* Enum constants are constant expressions in C, so the data array below has a fixed size of 400
   values. */
enum { channels = 4, samples = 100 };

int main(void) {
  TaskHandle task = NULL;
  float64 data[channels * samples];
  int32 read = 0;
  int scan, channel;

  CHECK(UlvixCreateTask("acquire", &task));
  CHECK(UlvixCreateAIVoltageChan(task, "Sim1/in0:3", "", Ulvix_Val_Cfg_Default, -10.0, 10.0,
                                 Ulvix_Val_Volts, NULL));
  CHECK(UlvixCfgSampClkTiming(task, "", 1000.0, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                              samples));
  CHECK(UlvixStartTask(task));
  /* Grouping by scan sets the layout that the print loop indexes: channel 2 of scan 10 is data[10
     * 4 + 2], element 42. The size passed counts elements, not bytes. */
  CHECK(UlvixReadAnalogF64(task, samples, 10.0, Ulvix_Val_GroupByScanNumber, data,
                           channels * samples, &read, NULL));
  CHECK(UlvixClearTask(task));

  printf("%d samples per channel from Sim1/in0:3 at 1 kHz (volts)\n\n", (int)read);
  printf("  scan       in0       in1       in2       in3\n");
  /* Bounded by the count read, since later elements are uninitialized; 100 scans give ten rows, 0
     to 90. */
  for (scan = 0; scan < read; scan += 10) {
    printf("%6d", scan);
    for (channel = 0; channel < channels; ++channel)
      printf("  %8.4f", data[scan * channels + channel]);
    printf("\n");
  }
  return 0;
}

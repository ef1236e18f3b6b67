/* Generates a period of a triangle on the simulated output Sim1/out0 on a 10 kHz sample clock and
   acquires it back through the input Sim1/in28, which is wired to it, on a clock of the same
   rate. A start trigger at one time starts both tasks together, so that input sample k reads
   output sample k; the program prints the largest difference, which is within a code step. */
#include <string.h>

#include "check.h"

enum { samples = 1000 };
static const float64 rate = 10000.0;

/* The time `sixteenths` sixteenths of a second after `time`. */
static UlvixAbsoluteTime later(UlvixAbsoluteTime time, uInt32 sixteenths) {
  uInt32 fraction = time.word[1] + (sixteenths % 16) * 0x10000000u;
  time.word[2] += sixteenths / 16 + (fraction < time.word[1]);
  time.word[1] = fraction;
  return time;
}

/* The devices' time now: the time that a task without a trigger starts at. */
static UlvixAbsoluteTime now(TaskHandle task) {
  UlvixAbsoluteTime time;
  CHECK(UlvixDisableStartTrig(task));
  CHECK(UlvixStartTask(task));
  CHECK(UlvixGetStartTrigTimestampVal(task, &time));
  CHECK(UlvixStopTask(task));
  return time;
}

/* Starts both tasks by a start trigger at one time ahead. A task started after that time starts
   at once, and its start timestamp is then its own: both stop, and try again with twice the
   lead. Returns 0 once they started together. */
static int startTogether(TaskHandle output, TaskHandle input) {
  uInt32 lead;
  for (lead = 1; lead <= 1024; lead *= 2) {
    TaskHandle tasks[2];
    UlvixAbsoluteTime when = later(now(input), lead), started;
    int together = 1, at;
    tasks[0] = output;
    tasks[1] = input;
    for (at = 0; at < 2; ++at) {
      CHECK(UlvixCfgTimeStartTrig(tasks[at], when, Ulvix_Val_Timescale_Host));
      CHECK(UlvixStartTask(tasks[at]));
      CHECK(UlvixGetStartTrigTimestampVal(tasks[at], &started));
      together = together && memcmp(&started, &when, sizeof when) == 0;
    }
    if (together) return 0;
    CHECK(UlvixStopTask(output));
    CHECK(UlvixStopTask(input));
  }
  return 1;
}

int main(void) {
  static float64 written[samples], read[samples];
  const float64 codeStep = 20.0 / 65535;
  TaskHandle output = NULL, input = NULL;
  float64 largest = 0;
  int32 count = 0;
  int s;

  for (s = 0; s < samples; ++s)
    written[s] = s < samples / 2 ? 5.0 * (4.0 * s / samples - 1) : 5.0 * (3 - 4.0 * s / samples);
  CHECK(UlvixCreateTask("output", &output));
  CHECK(UlvixCreateAOVoltageChan(output, "Sim1/out0", "", -10.0, 10.0, Ulvix_Val_Volts, NULL));
  CHECK(UlvixCfgSampClkTiming(output, NULL, rate, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                              samples));
  CHECK(UlvixWriteAnalogF64(output, samples, 0, 10.0, Ulvix_Val_GroupByChannel, written, &count,
                            NULL));
  CHECK(UlvixCreateTask("input", &input));
  CHECK(UlvixCreateAIVoltageChan(input, "Sim1/in28", "", Ulvix_Val_Cfg_Default, -10.0, 10.0,
                                 Ulvix_Val_Volts, NULL));
  CHECK(UlvixCfgSampClkTiming(input, NULL, rate, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                              samples));
  if (startTogether(output, input)) {
    fprintf(stderr, "the two tasks never started together\n");
    return 1;
  }
  CHECK(UlvixReadAnalogF64(input, samples, 10.0, Ulvix_Val_GroupByChannel, read, samples, &count,
                           NULL));
  CHECK(UlvixClearTask(input));
  CHECK(UlvixClearTask(output));

  for (s = 0; s < count; ++s) {
    float64 difference = read[s] > written[s] ? read[s] - written[s] : written[s] - read[s];
    if (difference > largest) largest = difference;
  }
  printf("%d samples of a 5 V triangle at 10 kHz, written to Sim1/out0, read back from Sim1/in28\n",
         (int)count);
  printf("largest difference: %.6f V (a code step is %.6f V)\n", largest, codeStep);
  return count == samples && largest <= codeStep ? 0 : 1;
}

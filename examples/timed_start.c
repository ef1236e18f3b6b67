/* Acquires 100 samples from Sim1/in0 on a 1 kHz sample clock that a start trigger at a time holds
   until half a second from now, and prints the trigger's timestamp and the first sample's. */
#include "check.h"

enum { samples = 100 };

/* The devices' time now: the start timestamp of a task started without a trigger. */
static UlvixAbsoluteTime now(TaskHandle task) {
  UlvixAbsoluteTime time;
  CHECK(UlvixStartTask(task));
  CHECK(UlvixGetStartTrigTimestampVal(task, &time));
  CHECK(UlvixStopTask(task));
  return time;
}

/* The time half a second after `time`: 2^63 in its fraction, words 0 and 1. */
static UlvixAbsoluteTime halfSecondAfter(UlvixAbsoluteTime time) {
  uInt32 fraction = time.word[1] + 0x80000000u;
  if (fraction < time.word[1] && ++time.word[2] == 0) ++time.word[3];
  time.word[1] = fraction;
  return time;
}

/* Seconds since 1904-01-01 00:00 UTC, to the microsecond. */
static void printTime(const char* what, UlvixAbsoluteTime time) {
  uInt64 seconds = ((uInt64)time.word[3] << 32) | time.word[2];
  printf("%-22s %llu.%06u s\n", what, (unsigned long long)seconds,
         (unsigned)(time.word[1] / 4294.967296));
}

int main(void) {
  TaskHandle task = NULL;
  UlvixAbsoluteTime when, triggered, firstSample;
  float64 data[samples];
  int32 read = 0;

  CHECK(UlvixCreateTask("timed_start", &task));
  CHECK(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -10.0, 10.0,
                                 Ulvix_Val_Volts, NULL));
  CHECK(UlvixCfgSampClkTiming(task, NULL, 1000.0, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples,
                              samples));
  when = halfSecondAfter(now(task));
  CHECK(UlvixCfgTimeStartTrig(task, when, Ulvix_Val_Timescale_Host));
  CHECK(UlvixStartTask(task));
  CHECK(UlvixReadAnalogF64(task, samples, 10.0, Ulvix_Val_GroupByChannel, data, samples, &read,
                           NULL));
  CHECK(UlvixGetStartTrigTimestampVal(task, &triggered));
  CHECK(UlvixGetFirstSampTimestampVal(task, &firstSample));
  CHECK(UlvixClearTask(task));

  printf("%d samples from Sim1/in0 at 1 kHz, started by a trigger at a time\n", (int)read);
  printTime("trigger set for", when);
  printTime("start trigger fired", triggered);
  printTime("first sample taken", firstSample);
  return 0;
}

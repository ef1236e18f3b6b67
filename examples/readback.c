/* Writes a few voltages to the simulated output Sim1/out0 and reads each back through the
   input Sim1/in28, which is wired to it. */
#include "check.h"

int main(void) {
  static const float64 voltages[] = {-7.5, -1.25, 0.0, 2.5, 9.0};
  TaskHandle output = NULL, input = NULL;
  size_t at;

  CHECK(UlvixCreateTask("output", &output));
  CHECK(UlvixCreateAOVoltageChan(output, "Sim1/out0", "", -10.0, 10.0, Ulvix_Val_Volts, NULL));
  CHECK(UlvixCreateTask("input", &input));
  CHECK(UlvixCreateAIVoltageChan(input, "Sim1/in28", "", Ulvix_Val_Cfg_Default, -10.0, 10.0,
                                 Ulvix_Val_Volts, NULL));
  printf("  written     read back\n");
  for (at = 0; at < sizeof voltages / sizeof voltages[0]; ++at) {
    float64 value = 0;
    CHECK(UlvixWriteAnalogScalarF64(output, 1, 10.0, voltages[at], NULL));
    CHECK(UlvixReadAnalogScalarF64(input, 10.0, &value, NULL));
    printf("%9.4f V  %9.4f V\n", voltages[at], value);
  }
  CHECK(UlvixClearTask(input));
  CHECK(UlvixClearTask(output));
  return 0;
}

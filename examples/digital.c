/* Drives the eight lines of Sim1/port0 as one port and reads them back line by line: each line
   of a port reads what an output last drove it to. */
#include "check.h"

int main(void) {
  static const uInt8 patterns[] = {0x01, 0xA5, 0x3C, 0xFF};
  TaskHandle output = NULL, input = NULL;
  size_t at;
  int line;

  CHECK(UlvixCreateTask("port", &output));
  CHECK(UlvixCreateDOChan(output, "Sim1/port0", "", Ulvix_Val_ChanForAllLines));
  CHECK(UlvixCreateTask("lines", &input));
  CHECK(UlvixCreateDIChan(input, "Sim1/port0/line0:7", "", Ulvix_Val_ChanPerLine));
  printf("  written   lines 0 to 7\n");
  for (at = 0; at < sizeof patterns / sizeof patterns[0]; ++at) {
    uInt8 levels[8] = {0};
    int32 read = 0, bytesPerLine = 0;
    CHECK(UlvixWriteDigitalU8(output, 1, 1, 10.0, Ulvix_Val_GroupByScanNumber, &patterns[at], NULL,
                              NULL));
    CHECK(UlvixReadDigitalLines(input, 1, 10.0, Ulvix_Val_GroupByScanNumber, levels, sizeof levels,
                                &read, &bytesPerLine, NULL));
    printf("     0x%02X   ", patterns[at]);
    for (line = 0; line < 8; ++line) printf(" %d", levels[line]);
    printf("\n");
  }
  CHECK(UlvixClearTask(input));
  CHECK(UlvixClearTask(output));
  return 0;
}

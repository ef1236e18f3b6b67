/* What every example does with a failed call: print the driver's full report and stop. */
#ifndef EXAMPLES_CHECK_H
#define EXAMPLES_CHECK_H

#include <stdio.h>
#include <stdlib.h>

#include "ulvix.h"

static void check(int32 status, const char* call) {
  char report[2048];
  if (status >= 0) return;
  UlvixGetExtendedErrorInfo(report, sizeof report);
  fprintf(stderr, "%s failed with %d:\n%s\n", call, (int)status, report);
  exit(1);
}

#define CHECK(call) check((call), #call)

#endif

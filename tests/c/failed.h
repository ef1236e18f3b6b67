/* For the C test programs: a status code of the library that is an error is written to standard
   error with what was being done and the extended error information, and gives 1; else 0. */
#ifndef TESTS_C_FAILED_H
#define TESTS_C_FAILED_H

#include <stdio.h>

#include "ulvix.h"

static int failed(int32 code, const char* what) {
  char error[1024];
  if (code >= 0) return 0;
  UlvixGetExtendedErrorInfo(error, sizeof error);
  fprintf(stderr, "%s: %d\n%s\n", what, (int)code, error);
  return 1;
}

#endif

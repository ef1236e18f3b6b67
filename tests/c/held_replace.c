/* On the host the dynamic linker looks in the program first, so the program's own MoveFileExW
   stands before the platform library's for the framework's call, from the start. */
#include "held_replace.h"

#include <stdio.h>
#include <unistd.h>

#include "platform/win32.h"

void holdReplaces(void) {}

BOOL WINAPI MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  (void)from;
  (void)to;
  (void)flags;
  puts("replacing");
  fflush(stdout);
  for (;;) pause();
}

/* Loads the library at run time, asks it for an error text from several threads, unloads it,
   and does so again: the library must load, unload and load again cleanly while threads come
   and go. The library's file name is the first argument. */
#include <stdio.h>
#include <string.h>

#include "platform/win32.h"
#include "ulvix.h"

typedef int32(ULVIX_CALL* tGetErrorString)(int32, char*, uInt32);

enum { rounds = 3, threadCount = 4 };

static tGetErrorString getErrorString;
static int threadFailed[threadCount];

static int describes(void) {
  char text[256];
  return getErrorString(-200604, text, sizeof text) == 0 && strlen(text) > 20;
}

static DWORD WINAPI worker(LPVOID slot) {
  *(int*)slot = !describes();
  return 0;
}

/* Each round loads the library twice, as a program and a plug-in of its own might: the second
   load gives the same module, and each load is freed once. */
static int oneRound(const char* library) {
  HMODULE module = LoadLibraryA(library);
  HMODULE again = LoadLibraryA(library);
  HANDLE threads[threadCount];
  int at, failed = 0;
  if (!module) return fprintf(stderr, "cannot load %s\n", library), 1;
  if (again != module) return fprintf(stderr, "a second load gave another module\n"), 1;
  getErrorString = (tGetErrorString)(void*)GetProcAddress(module, "UlvixGetErrorString");
  if (!getErrorString || !describes()) failed = 1;
  for (at = 0; !failed && at < threadCount; ++at)
    threads[at] = CreateThread(NULL, 0, worker, &threadFailed[at], 0, NULL);
  for (at = 0; !failed && at < threadCount; ++at) {
    WaitForSingleObject(threads[at], INFINITE);
    CloseHandle(threads[at]);
    failed |= threadFailed[at];
  }
  if (!FreeLibrary(again) || !FreeLibrary(module)) failed = 1;
  return failed;
}

int main(int argc, char** argv) {
  int round;
  if (argc < 2) return 2;
  for (round = 0; round < rounds; ++round) {
    if (oneRound(argv[1])) {
      fprintf(stderr, "round %d failed\n", round);
      return 1;
    }
  }
  printf("loaded, used from %d threads and unloaded %d times\n", threadCount, rounds);
  return 0;
}

/* Windows binds the framework's call of MoveFileExW when it loads qoulvfu.dll, to the address in
   the DLL's import table; that entry is pointed at the program's own function. */
#include "held_replace.h"

#include <stdio.h>
#include <windows.h>

static BOOL WINAPI heldMove(LPCWSTR from, LPCWSTR to, DWORD flags) {
  (void)from;
  (void)to;
  (void)flags;
  puts("replacing");
  fflush(stdout);
  Sleep(INFINITE); /* until the process is killed */
  return FALSE;
}

void holdReplaces(void) {
  char* base = (char*)GetModuleHandleA("qoulvfu.dll");
  FARPROC system = GetProcAddress(GetModuleHandleA("kernel32.dll"), "MoveFileExW");
  IMAGE_NT_HEADERS* headers = (IMAGE_NT_HEADERS*)(base + ((IMAGE_DOS_HEADER*)base)->e_lfanew);
  IMAGE_DATA_DIRECTORY table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  IMAGE_IMPORT_DESCRIPTOR* module = (IMAGE_IMPORT_DESCRIPTOR*)(base + table.VirtualAddress);
  for (; module->Name; ++module) {
    FARPROC* entry = (FARPROC*)(base + module->FirstThunk);
    for (; *entry; ++entry) {
      DWORD protection;
      if (*entry != system) continue;
      VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
      *entry = (FARPROC)heldMove;
      VirtualProtect(entry, sizeof *entry, protection, &protection);
    }
  }
}

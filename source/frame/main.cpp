// The module entry: the loader's notifications become the numbered module phases.
//
//   process attach: phase 0 (nothing), then phase 2 (thread slots, instance handle, window class,
//                   the module that event threads keep loaded)
//   thread attach:  phase 4 (nothing)
//   thread detach:  phase 5 (the thread's window and records; the event registry's records
//                   that name it name no thread from then on)
//   process detach: phase 3 (the calling thread's window, the class, all records and slots),
//                   then phase 1 (nothing)
//
// An event thread of the framework holds this module and the framework until it has ended, so
// the detach comes only once no task's events can fire.
//
// The process-wide objects are built by their static initialisers before the first phase.
#include <cstdio>
#include <cstring>

#include "eventwindow.h"
#include "platform/win32.h"
#include "qo/events.h"
#include "tTlsManager.h"

namespace nQOZKA100 {
namespace {

HMODULE libraryModule = nullptr;
bool phase0Done = false;
bool phase2Done = false;

void attachThreadStorageAndWindows(tStatus2& status) {
  tTlsManager::instance().allocateThreadSlots(status);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!instance) raise(status, kThreadDataNotStored);
  if (!registerEventWindowClass(instance)) raise(status, kThreadDataNotStored);
  nQOMSAI100::setEventActionModule(&libraryModule);
}

void detachThreadStorageAndWindows(tStatus2& status) {
  nQOMSAI100::setEventActionModule(nullptr);
  unregisterEventWindowClass();
  tTlsManager::instance().freeThreadSlots(status);
}

void releaseThread(tStatus2& status) {
  destroyThreadEventWindow();
  retireEndingThread();
  tTlsManager::instance().releaseThreadRecords(status);
}

int32 handleModulePhase(int phase) {
  tStatus2 status;
  if (phase == 2) attachThreadStorageAndWindows(status);
  if (phase == 3) detachThreadStorageAndWindows(status);
  if (phase == 5) releaseThread(status);
  return status.code();
}

// A failed attach is written where a developer looks for it: the debugger's output stream.
void logAttachFailure(int32 code) {
  char name[MAX_PATH];
  if (!GetModuleFileNameA(libraryModule, name, sizeof name))
    std::strncpy(name, "Unknown", sizeof name);
  name[sizeof name - 1] = '\0';
  std::fprintf(stderr, "DllMain(DLL_PROCESS_ATTACH) of %s failed with status %d\n", name,
               static_cast<int>(code));
}

BOOL processAttach() {
  phase0Done = phase2Done = false;
  int32 code = handleModulePhase(0);
  if (code >= 0) {
    phase0Done = true;
    code = handleModulePhase(2);
  }
  if (code < 0) {
    logAttachFailure(code);
    return FALSE;
  }
  phase2Done = true;
  return TRUE;
}

void processDetach() {
  if (phase2Done) handleModulePhase(3);
  if (phase0Done) handleModulePhase(1);
  phase0Done = phase2Done = false;
}

}  // namespace
}  // namespace nQOZKA100

// At the end of the process Windows has ended the other threads before the modules detach; the
// host's exit lets them run on while the static objects go, so there the event threads end
// first, and with them what they use.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, [[maybe_unused]] LPVOID reserved) {
  using namespace nQOZKA100;
  switch (reason) {
    case DLL_PROCESS_ATTACH:
      libraryModule = module;
      return processAttach();
    case DLL_PROCESS_DETACH:
      PLATFORM_HOST_ONLY(if (reserved) nQOMSAI100::endEventThreadsForExit());
      processDetach();
      return TRUE;
    case DLL_THREAD_ATTACH:
      handleModulePhase(4);
      return TRUE;
    case DLL_THREAD_DETACH:
      handleModulePhase(5);
      return TRUE;
    default:
      return TRUE;
  }
}

PLATFORM_MODULE_ENTRY(DllMain);

// Per-thread storage: the thread's last error, the results of its two chassis-synchronisation
// searches, and its hidden event window, in four thread-local slots. The records belong to the
// manager; a thread's records go when it detaches, all others when the process detaches.
#pragma once

#include "platform/win32.h"
#include "qo/tasks.h"
#include "text.h"

namespace nQOZKA100 {

struct tLastErrorRecord {
  tStatus2 status;
  tCaseInsensitiveBasicString name{tCaseInsensitiveBasicString::firstBuffer};
};

// What every export hands to recordLastError at its end.
struct tLastErrorScope {
  tStatus2* status;
  nQOMSAI100::tTask* task;  // or nullptr
  const char* name;         // UTF-8, or nullptr
};

enum class tThreadSlot { lastError, autoConfigResult, disconnectedPortsResult, eventWindow };

class tTlsManager {
 public:
  static tTlsManager& instance();
  tTlsManager();
  ~tTlsManager();

  void allocateThreadSlots(tStatus2& status);
  void freeThreadSlots(tStatus2& status);
  void releaseThreadRecords(tStatus2& status);

  // The calling thread's value of a slot, nullptr when it holds nothing.
  void* slotValue(tThreadSlot slot) const;
  bool setSlotValue(tThreadSlot slot, void* value);

  tLastErrorRecord* getOrCreateLastErrorRecord(tStatus2& status);
  tCaseInsensitiveBasicString* getOrCreateAutoConfigResult(tStatus2& status);
  tCaseInsensitiveBasicString* getOrCreateDisconnectedPortsResult(tStatus2& status);

 private:
  template <class T>
  T* getOrCreate(tThreadSlot slot, tVector<T*>& list, tStatus2& status);
  template <class T>
  void releaseSlot(tThreadSlot slot, tVector<T*>& list, tStatus2& status);

  CRITICAL_SECTION lock_;  // guards both lists
  tVector<tLastErrorRecord*> lastErrors_;
  tVector<tCaseInsensitiveBasicString*> results_;
  DWORD slots_[4] = {TLS_OUT_OF_INDEXES, TLS_OUT_OF_INDEXES, TLS_OUT_OF_INDEXES,
                     TLS_OUT_OF_INDEXES};
};

// Keeps an error as the calling thread's last error, with the task's name or the scope's name.
// Successes and warnings leave it as it was. Never fails the call.
void recordLastError(const tLastErrorScope& scope);

}  // namespace nQOZKA100

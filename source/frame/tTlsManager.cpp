/*
 * Gives each thread its own records through four thread-local slots, and lists the records
 * process-wide so that one thread can free what others left. A record is made on a thread's first
 * request and found through its slot afterwards. allocateThreadSlots has to come first, since an
 * unallocated slot reads as empty and refuses a value. releaseThreadRecords serves the calling
 * thread alone, while freeThreadSlots releases whatever is still listed and gives the slots back.
 */
#include "tTlsManager.h"

namespace nQOZKA100 {
namespace {

tTlsManager manager;

template <class T>
void erase(tVector<T*>& list, T* item) {
  for (size_t at = 0; at < list.size(); ++at) {
    if (list[at] != item) continue;
    // The last item fills the gap, so order is lost: removing a from {a, b, c} leaves {c, b}.
    list[at] = list[list.size() - 1];
    list.resize(list.size() - 1);
    return;
  }
}

}  // namespace

tTlsManager& tTlsManager::instance() {
  return manager;
}

tTlsManager::tTlsManager() {
  InitializeCriticalSection(&lock_);
}

tTlsManager::~tTlsManager() {
  DeleteCriticalSection(&lock_);
}

void tTlsManager::allocateThreadSlots(tStatus2& status) {
  for (size_t at = 0; at < 4; ++at) {
    slots_[at] = TlsAlloc();
    if (slots_[at] != TLS_OUT_OF_INDEXES) continue;
    // A failure in the first three slots ends the loop, leaving the later ones at
    // TLS_OUT_OF_INDEXES; the event window's slot has its own code.
    raise(status, at < 3 ? kSlotsNotAllocated : kThreadDataNotStored);
    if (at < 3) return;
  }
}

void tTlsManager::freeThreadSlots(tStatus2& status) {
  for (auto* record : lastErrors_) nQOPAL100::release(record);
  for (auto* result : results_) nQOPAL100::release(result);
  lastErrors_.clear();
  results_.clear();
  for (DWORD& slot : slots_) {
    if (slot != TLS_OUT_OF_INDEXES && !TlsFree(slot)) raise(status, kSlotNotFreed);
    // With the index reset, later lookups return nullptr and a second call frees nothing.
    slot = TLS_OUT_OF_INDEXES;
  }
}

void* tTlsManager::slotValue(tThreadSlot slot) const {
  DWORD index = slots_[static_cast<size_t>(slot)];
  return index == TLS_OUT_OF_INDEXES ? nullptr : TlsGetValue(index);
}

bool tTlsManager::setSlotValue(tThreadSlot slot, void* value) {
  DWORD index = slots_[static_cast<size_t>(slot)];
  return index != TLS_OUT_OF_INDEXES && TlsSetValue(index, value);
}

template <class T>
void tTlsManager::releaseSlot(tThreadSlot slot, tVector<T*>& list, tStatus2& status) {
  if (auto* item = static_cast<T*>(slotValue(slot))) {
    EnterCriticalSection(&lock_);
    // Unlisted before its release, or freeThreadSlots would release it again.
    erase(list, item);
    LeaveCriticalSection(&lock_);
    nQOPAL100::release(item);
  }
  if (!setSlotValue(slot, nullptr)) raise(status, kSlotNotCleared);
}

void tTlsManager::releaseThreadRecords(tStatus2& status) {
  releaseSlot(tThreadSlot::lastError, lastErrors_, status);
  releaseSlot(tThreadSlot::autoConfigResult, results_, status);
  releaseSlot(tThreadSlot::disconnectedPortsResult, results_, status);
  // The window value is in no list, so it is cleared but not released.
  if (!setSlotValue(tThreadSlot::eventWindow, nullptr)) raise(status, kSlotNotCleared);
}

// A record that could not be listed is still used; its thread's detach frees it.
template <class T>
T* tTlsManager::getOrCreate(tThreadSlot slot, tVector<T*>& list, tStatus2& status) {
  if (auto* existing = static_cast<T*>(slotValue(slot))) return existing;
  T* created = nQOPAL100::allocate<T>();
  if (!created) {
    raise(status, kRecordOutOfMemory);
    return nullptr;
  }
  EnterCriticalSection(&lock_);
  list.push_back(created);
  LeaveCriticalSection(&lock_);
  // If the slot refuses the record, it stays listed for freeThreadSlots, and the thread's next
  // request makes another.
  if (!setSlotValue(slot, created)) raise(status, kThreadDataNotStored);
  return created;
}

tLastErrorRecord* tTlsManager::getOrCreateLastErrorRecord(tStatus2& status) {
  return getOrCreate(tThreadSlot::lastError, lastErrors_, status);
}

tCaseInsensitiveBasicString* tTlsManager::getOrCreateAutoConfigResult(tStatus2& status) {
  return getOrCreate(tThreadSlot::autoConfigResult, results_, status);
}

tCaseInsensitiveBasicString* tTlsManager::getOrCreateDisconnectedPortsResult(tStatus2& status) {
  return getOrCreate(tThreadSlot::disconnectedPortsResult, results_, status);
}

void recordLastError(const tLastErrorScope& scope) {
  if (!scope.status->isError()) return;
  // Takes the failures of the recording itself, so the caller's status keeps its own error.
  tStatus2 local;
  tLastErrorRecord* record = tTlsManager::instance().getOrCreateLastErrorRecord(local);
  if (!record) return;
  record->status.assign(*scope.status);
  // The record is reused: without this, an earlier name would remain when the scope gives neither
  // task nor name.
  record->name.clear();
  if (scope.task) {
    nQOMSAI100::tTaskSyncManager::getInstance()->getTaskName(scope.task, record->name, local);
  } else if (scope.name) {
    utf8ToWideString(scope.name, record->name, local);
  }
}

}  // namespace nQOZKA100

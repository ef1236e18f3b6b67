// Task handles: slots in segments that are never freed, so that any address can be tested
// against them without a lock, and a free list that reuses the oldest freed slot last.
#include <cstdio>
#include <mutex>

#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/seam.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr size_t slotsPerSegment = 1024;
// Caps the table at 256 * 1024 = 262144 slots; past that takeFreeSlot returns nullptr.
constexpr size_t maximumSegments = 256;

struct tSegment {
  tTask slots[slotsPerSegment];
};

// segments[0, segmentCount) are published; a new segment is stored before the count grows.
std::atomic<tSegment*> segments[maximumSegments];
std::atomic<size_t> segmentCount{0};

// A queue: slots leave at head and freed ones join at tail, so the slot freed longest ago is
// reused first. head and tail are null together when it is empty.
struct tFreeList {
  std::mutex lock;  // guards head, tail and the slots' nextFree
  tTask* head = nullptr;
  tTask* tail = nullptr;
};
tFreeList& freeList() {
  static tFreeList list;
  return list;
}

}  // namespace

tTaskTable& tTaskTable::instance() {
  static tTaskTable table;
  return table;
}

// Compares addresses without dereferencing task, so NULL or a stray pointer just gives false. An
// address inside a segment must also fall on a slot boundary: one byte past a slot's start leaves
// remainder 1 and is refused.
bool tTaskTable::isSlot(const tTask* task) const {
  auto address = reinterpret_cast<uintptr_t>(task);
  // Pairs with the release store in takeFreeSlot, which is why the segment pointers below can be
  // read relaxed.
  size_t count = segmentCount.load(std::memory_order_acquire);
  for (size_t at = 0; at < count; ++at) {
    auto first = reinterpret_cast<uintptr_t>(segments[at].load(std::memory_order_relaxed)->slots);
    if (address >= first && address < first + sizeof(tSegment))
      return (address - first) % sizeof(tTask) == 0;
  }
  return false;
}

// The caller must hold the free list's lock. An empty list is refilled with a whole new segment;
// if that fails, nothing has changed.
tTask* tTaskTable::takeFreeSlot() {
  auto& list = freeList();
  if (!list.head) {
    size_t count = segmentCount.load();
    if (count == maximumSegments) return nullptr;
    auto* segment = nQOPAL100::allocate<tSegment>();
    if (!segment) return nullptr;
    for (auto& slot : segment->slots) {
      (list.tail ? list.tail->nextFree_ : list.head) = &slot;
      list.tail = &slot;
    }
    segments[count].store(segment, std::memory_order_relaxed);
    segmentCount.store(count + 1, std::memory_order_release);
  }
  tTask* slot = list.head;
  list.head = slot->nextFree_;
  if (!list.head) list.tail = nullptr;
  slot->nextFree_ = nullptr;
  return slot;
}

// On success the table owns body and freeSlot releases it; on nullptr the caller still owns it.
tTask* tTaskTable::add(tTaskBody* body) {
  std::lock_guard guard(freeList().lock);
  tTask* slot = takeFreeSlot();
  if (!slot) return nullptr;
  slot->body_ = body;
  // Bit 0 marks a live task and each holder adds 2. The release order makes body_ visible to
  // whoever then takes a reference.
  slot->references_.store(1, std::memory_order_release);
  return slot;
}

// A compare-and-swap loop, since a plain add could revive a task removed between the test and the
// add.
bool tTaskTable::addReference(tTask* task) {
  if (!isSlot(task)) return false;
  int32 references = task->references_.load(std::memory_order_acquire);
  do {
    if (!(references & 1)) return false;  // free, or cleared and waiting for its holders
  } while (!task->references_.compare_exchange_weak(references, references + 2,
                                                    std::memory_order_acquire));
  return true;
}

void tTaskTable::dropReference(tTask* task) {
  // An old value of 2 means the last holder left after remove cleared bit 0.
  if (task->references_.fetch_sub(2, std::memory_order_acq_rel) == 2) freeSlot(task);
}

// Ends the task once; a repeat finds bit 0 clear and returns false. With one holder the count goes
// 3, then 2 here, then 0 in dropReference, which frees the slot.
bool tTaskTable::remove(tTask* task) {
  if (!isSlot(task)) return false;
  int32 before = task->references_.fetch_and(~1, std::memory_order_acq_rel);
  if (before == 1) freeSlot(task);
  return before & 1;
}

void tTaskTable::freeSlot(tTask* task) {
  // Runs before the lock is taken: at count 0 nobody can gain a reference, and the slot is not yet
  // in the list.
  nQOPAL100::release(task->body_);
  std::lock_guard guard(freeList().lock);
  task->body_ = nullptr;
  (freeList().tail ? freeList().tail->nextFree_ : freeList().head) = task;
  freeList().tail = task;
}

tTaskSyncManager* tTaskSyncManager::getInstance() {
  static tTaskSyncManager manager;
  return &manager;
}

// A non-null result holds a reference that releaseTaskMutex must give back, or the slot is never
// freed.
tMutexWrapper* tTaskSyncManager::getTaskMutex(tTask* task, tStatus2& status) {
  if (status.isError()) return nullptr;
  if (!tTaskTable::instance().addReference(task)) {
    status.raise(kInvalidTaskHandle, "qoulvfu", "tasktable", __LINE__);
    return nullptr;
  }
  return &task->mutex();
}

void tTaskSyncManager::releaseTaskMutex(tTask* task) {
  tTaskTable::instance().dropReference(task);
}

void tTaskSyncManager::getTaskName(tTask* task, tCaseInsensitiveBasicString& name,
                                   tStatus2& status) {
  // Cleared first, so an invalid handle yields an empty name, without an error.
  name.clear();
  if (status.isError() || !tTaskTable::instance().addReference(task)) return;
  name = task->body()->name();
  if (name.allocationFailed()) status.setCode(-50352);
  tTaskTable::instance().dropReference(task);
}

}  // namespace nQOMSAI100

namespace nQOMSAI100 {
namespace {

std::atomic<uInt32> unnamedTasks{0};

}  // namespace

void MAPICreateTask(const tCaseInsensitiveBasicString& name, void*, tTask** task,
                    tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICreateTask", "", status)) return;
  tCaseInsensitiveBasicString chosen(name);
  if (chosen.empty()) {
    char text[32];
    int length = std::snprintf(text, sizeof text, "_unnamedTask<%u>", unnamedTasks++);
    for (int at = 0; at < length; ++at) chosen.append(static_cast<char16_t>(text[at]));
  }
  auto* body = nQOPAL100::allocate<tTaskBody>(chosen);
  // A missing body, a failed name allocation and a full table share one failure path, which leaves
  // *task unwritten.
  tTask* created = body && !body->allocationFailed() ? tTaskTable::instance().add(body) : nullptr;
  if (!created) {
    nQOPAL100::release(body);
    status.setCode(-50352);
    return;
  }
  *task = created;
}

// Calls still holding a reference keep the body alive until they drop it.
void MAPIDestroyTask(tTask* task, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPIDestroyTask", "", status)) return;
  if (!tTaskTable::instance().remove(task))
    status.raise(kInvalidTaskHandle, "qoulvfu", "tasktable", __LINE__);
}

}  // namespace nQOMSAI100

// The allocator and the test seam, which share the allocation counter.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include "qo/codes.h"
#include "qo/seam.h"

namespace nQOSEAM100 {
namespace {

std::atomic<uInt64> allocations{0};
std::atomic<uInt64> failingAllocation{0};
std::atomic<uInt64> live{0};
// Set while anything is armed or journalled, so that an operation's entry costs one load.
std::atomic<bool> active{false};

struct tArmed {
  std::mutex lock;  // guards every field
  std::string operation;
  int32 code = 0;
  uInt32 times = 0;  // how many more calls raise `code`; 0 for every one
  bool journalOn = false;
  std::deque<std::string> journal;
};
tArmed& armed() {
  static tArmed state;
  return state;
}
constexpr size_t journalLength = 64;

void updateActive() {
  active = armed().code != 0 || armed().journalOn;
}

}  // namespace

void failAllocation(uInt64 nth) {
  failingAllocation = nth ? allocations.load() + nth : 0;
}
uInt64 allocationCount() {
  return allocations;
}
uInt64 liveAllocations() {
  return live;
}

void raiseOnOperationTimes(const char* operation, int32 code, uInt32 times) {
  std::lock_guard guard(armed().lock);
  armed().operation = operation ? operation : "";
  armed().code = code;
  armed().times = times;
  updateActive();
}

void raiseOnOperation(const char* operation, int32 code) {
  raiseOnOperationTimes(operation, code, 0);
}

void keepJournal(bool on) {
  std::lock_guard guard(armed().lock);
  armed().journalOn = on;
  updateActive();
}

void reset() {
  failingAllocation = 0;
  std::lock_guard guard(armed().lock);
  armed().operation.clear();
  armed().code = 0;
  armed().journalOn = false;
  armed().journal.clear();
  updateActive();
}

size_t journal(char* buffer, size_t size) {
  std::string text;
  {
    std::lock_guard guard(armed().lock);
    for (const auto& line : armed().journal) text += line + "\n";
  }
  if (buffer && size) {
    size_t copied = std::min(size - 1, text.size());
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
  }
  return text.size() + 1;
}

bool enterOperation(const char* operation, const char* arguments, tStatus2& status) {
  if (!active.load(std::memory_order_relaxed)) return false;
  std::lock_guard guard(armed().lock);
  if (armed().journalOn) {
    armed().journal.push_back(std::string(operation) + (*arguments ? " " : "") + arguments);
    if (armed().journal.size() > journalLength) armed().journal.pop_front();
  }
  if (armed().code == 0 || armed().operation != operation) return false;
  status.raise(armed().code, "qoulvfu", "seam", __LINE__);
  if (armed().times != 0 && --armed().times == 0) {
    armed().code = 0;
    updateActive();
  }
  return true;
}

}  // namespace nQOSEAM100

namespace nQOPAL100 {

void* _memNewUsingCRT(size_t size, uInt32) {
  uInt64 nth = nQOSEAM100::allocations.fetch_add(1, std::memory_order_relaxed) + 1;
  if (nth == nQOSEAM100::failingAllocation.load(std::memory_order_relaxed)) return nullptr;
  void* memory = std::malloc(size ? size : 1);
  if (memory) nQOSEAM100::live.fetch_add(1, std::memory_order_relaxed);
  return memory;
}

void _memDelete(void* memory) {
  if (!memory) return;
  nQOSEAM100::live.fetch_sub(1, std::memory_order_relaxed);
  std::free(memory);
}

}  // namespace nQOPAL100

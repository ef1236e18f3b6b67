// Task handles: slots in segments that are freed only at unload, so that any value can be tested
// against them without a lock, and a free list that reuses the oldest freed slot last. A handle is
// (uses << kIndexBits | index) << 1 | 1: odd, unlike a slot's address, and given again only
// when a slot's count of uses has gone round, after 2^kUseBits uses of it.
#include <cstdio>
#include <mutex>
#include <utility>

#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/seam.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr size_t slotsPerSegment = 1024;
constexpr size_t maximumSegments = 256;
constexpr size_t cacheLine = 64;
constexpr unsigned kIndexBits = 18;  // slotsPerSegment * maximumSegments slots
constexpr unsigned kUseBits = sizeof(uintptr_t) * 8 - 1 - kIndexBits;
static_assert(size_t{1} << kIndexBits == slotsPerSegment * maximumSegments);
constexpr uintptr_t kIndexMask = (uintptr_t{1} << kIndexBits) - 1;
constexpr uintptr_t kUseMask = (uintptr_t{1} << kUseBits) - 1;

// A task in cache lines of its own: every call writes its task's reference count and lock, and
// a neighbour sharing a line would make calls on different tasks stall each other.
struct alignas(cacheLine) tSlot {
  tTask task;
};

struct tSegment {
  tSlot slots[slotsPerSegment];
};

// segments[0, segmentCount) are published; a new segment is stored before the count grows.
// Each segment's memory, which it starts within, is kept for the unload.
std::atomic<tSegment*> segments[maximumSegments];
std::atomic<size_t> segmentCount{0};
void* segmentMemory[maximumSegments];

// Segment `at`, at a cache-line boundary, which the allocator does not promise.
tSegment* newSegment(size_t at) {
  void* memory = nQOPAL100::_memNewUsingCRT(sizeof(tSegment) + cacheLine - 1);
  if (!memory) return nullptr;
  segmentMemory[at] = memory;
  auto address = (reinterpret_cast<uintptr_t>(memory) + cacheLine - 1) & ~(cacheLine - 1);
  return new (reinterpret_cast<void*>(address)) tSegment;
}

// The slot index that a handle holds, and the slot of an index whose segment is published.
size_t indexOf(uintptr_t handle) {
  return (handle >> 1) & kIndexMask;
}
tTask* slotAt(size_t index) {
  return &segments[index / slotsPerSegment]
              .load(std::memory_order_relaxed)
              ->slots[index % slotsPerSegment]
              .task;
}

struct tFreeList {
  std::mutex lock;  // guards head, tail, count and the slots' nextFree
  tTask* head = nullptr;
  tTask* tail = nullptr;
  size_t count = 0;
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

namespace {

// Its destructor runs at unload; the table's own must stay trivial, or every look-up of the
// table would test a guard.
struct tSegmentsAtUnload {
  tSegmentsAtUnload() = default;
  tSegmentsAtUnload(const tSegmentsAtUnload&) = delete;
  tSegmentsAtUnload& operator=(const tSegmentsAtUnload&) = delete;
  ~tSegmentsAtUnload() { tTaskTable::releaseSegments(); }
} segmentsAtUnload;

}  // namespace

// Segments are never freed while the framework is loaded, so that any value can be tested
// against them without a lock. At the unload no slot may be in use: a task left alive keeps its
// body and so the segments, and so does a reference that a thread still holds, as when the
// process ends with calls or event threads running, whose static objects go while they run.
void tTaskTable::releaseSegments() {
  size_t count = segmentCount.load(std::memory_order_acquire);
  for (size_t at = 0; at < count; ++at)
    for (tSlot& slot : segments[at].load(std::memory_order_relaxed)->slots)
      if (slot.task.references_.load(std::memory_order_acquire) != 0) return;
  segmentCount.store(0, std::memory_order_release);
  for (size_t at = 0; at < count; ++at) {
    segments[at].exchange(nullptr, std::memory_order_relaxed)->~tSegment();
    nQOPAL100::_memDelete(std::exchange(segmentMemory[at], nullptr));
  }
}

bool tTaskTable::isSlot(const tTask* task) const {
  auto address = reinterpret_cast<uintptr_t>(task);
  size_t count = segmentCount.load(std::memory_order_acquire);
  for (size_t at = 0; at < count; ++at) {
    auto first = reinterpret_cast<uintptr_t>(segments[at].load(std::memory_order_relaxed)->slots);
    if (address >= first && address < first + sizeof(tSegment))
      return (address - first) % sizeof(tSlot) == 0;
  }
  return false;
}

// Puts a new segment's slots at the end of the free list; without memory, or with every segment
// made, the list stays as it is.
void tTaskTable::appendSegment() {
  auto& list = freeList();
  size_t count = segmentCount.load();
  tSegment* segment = count == maximumSegments ? nullptr : newSegment(count);
  if (!segment) return;
  for (size_t at = 0; at < slotsPerSegment; ++at) {
    tTask& slot = segment->slots[at].task;
    slot.index_ = static_cast<uInt32>(count * slotsPerSegment + at);
    (list.tail ? list.tail->nextFree_ : list.head) = &slot;
    list.tail = &slot;
  }
  list.count += slotsPerSegment;
  segments[count].store(segment, std::memory_order_relaxed);
  segmentCount.store(count + 1, std::memory_order_release);
}

tTask* tTaskTable::takeFreeSlot() {
  auto& list = freeList();
  // A segment's worth of free slots at least, so that a slot is used again only after as many
  // others: with its count of uses, that bounds how soon a handle comes back.
  if (list.count < slotsPerSegment) appendSegment();
  tTask* slot = list.head;
  if (!slot) return nullptr;
  list.head = slot->nextFree_;
  if (!list.head) list.tail = nullptr;
  slot->nextFree_ = nullptr;
  --list.count;
  return slot;
}

tTask* tTaskTable::add(tTaskBody* body) {
  std::lock_guard guard(freeList().lock);
  tTask* slot = takeFreeSlot();
  if (!slot) return nullptr;
  // A reused slot must not show the library's copies of its last task's values.
  slot->readTimeoutCache = slot->writeTimeoutCache = 10.0;
  slot->readAllAvailSampCache = 0;
  slot->body_ = body;
  body->slot = slot;  // before the release below, so that a visit of the live tasks sees it
  ++slot->uses_;
  slot->handle_.store((((slot->uses_ & kUseMask) << kIndexBits) | slot->index_) << 1 | 1,
                      std::memory_order_relaxed);
  slot->references_.store(1, std::memory_order_release);
  return slot;
}

tTask* tTaskTable::handleOf(const tTask* slot) {
  return reinterpret_cast<tTask*>(slot->handle_.load(std::memory_order_relaxed));
}

tTask* tTaskTable::slotOf(const tTask* task) const {
  auto value = reinterpret_cast<uintptr_t>(task);
  if (!(value & 1)) return isSlot(task) ? const_cast<tTask*>(task) : nullptr;
  size_t index = indexOf(value);
  if (index / slotsPerSegment >= segmentCount.load(std::memory_order_acquire)) return nullptr;
  return slotAt(index);
}

// The reference comes first: held, it keeps the slot's task, whose handle is then compared.
tTask* tTaskTable::addReference(tTask* task) {
  tTask* slot = slotOf(task);
  if (!slot) return nullptr;
  int32 references = slot->references_.load(std::memory_order_acquire);
  do {
    if (!(references & 1)) return nullptr;  // free, or cleared and waiting for its holders
  } while (!slot->references_.compare_exchange_weak(references, references + 2,
                                                    std::memory_order_acquire));
  auto value = reinterpret_cast<uintptr_t>(task);
  if ((value & 1) && slot->handle_.load(std::memory_order_relaxed) != value) {
    dropReference(slot);  // a later task of the slot
    return nullptr;
  }
  return slot;
}

void tTaskTable::dropReference(tTask* task) {
  tTask* slot = heldSlotOf(task);
  if (slot->references_.fetch_sub(2, std::memory_order_acq_rel) == 2) freeSlot(slot);
}

// The caller holds a reference: an even value is the slot itself, and a handle's index is in range.
tTask* tTaskTable::heldSlotOf(tTask* task) {
  auto value = reinterpret_cast<uintptr_t>(task);
  return value & 1 ? slotAt(indexOf(value)) : task;
}

bool tTaskTable::remove(tTask* slot) {
  int32 before = slot->references_.fetch_and(~1, std::memory_order_acq_rel);
  if (before == 1) freeSlot(slot);
  return before & 1;
}

void tTaskTable::visitLiveTasks(void (*visit)(tTaskBody& body, void* context), void* context) {
  size_t count = segmentCount.load(std::memory_order_acquire);
  for (size_t at = 0; at < count; ++at)
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): the segments below the count are stored
    for (tSlot& slot : segments[at].load(std::memory_order_relaxed)->slots)
      if (addReference(&slot.task)) {
        visit(*slot.task.body(), context);
        dropReference(&slot.task);
      }
}

// No reference is left, so nothing reads the slot: its channel list goes with the body, rather
// than staying allocated until the slot is reused.
void tTaskTable::freeSlot(tTask* task) {
  nQOPAL100::release(task->body_);
  task->channelListCache_ = tChannelListCache();
  std::lock_guard guard(freeList().lock);
  task->body_ = nullptr;
  (freeList().tail ? freeList().tail->nextFree_ : freeList().head) = task;
  freeList().tail = task;
  ++freeList().count;
}

tTaskSyncManager* tTaskSyncManager::getInstance() {
  static tTaskSyncManager manager;
  return &manager;
}

tTask* tTaskSyncManager::referenceTask(tTask* task, tStatus2& status) {
  if (status.isError()) return nullptr;
  tTask* slot = tTaskTable::instance().addReference(task);
  if (!slot) status.raise(kInvalidTaskHandle, "qoulvfu", "tasktable", __LINE__);
  return slot;
}

tMutexWrapper* tTaskSyncManager::getTaskMutex(tTask* task, tStatus2& status) {
  tTask* slot = referenceTask(task, status);
  return slot ? &slot->mutex() : nullptr;
}

void tTaskSyncManager::releaseTaskMutex(tTask* task) {
  tTaskTable::instance().dropReference(task);
}

void tTaskSyncManager::getTaskName(tTask* task, tCaseInsensitiveBasicString& name,
                                   tStatus2& status) {
  name.clear();
  tTask* slot = status.isError() ? nullptr : tTaskTable::instance().addReference(task);
  if (!slot) return;
  name = slot->body()->name;
  if (name.allocationFailed()) status.setCode(kOutOfMemory);
  tTaskTable::instance().dropReference(slot);
}

tTaskAccess::tTaskAccess(tTask* task, tStatus2& status) {
  if (status.isError()) return;
  task_ = tTaskTable::instance().addReference(task);
  if (task_)
    body_ = task_->body();
  else
    status.raise(kInvalidTaskHandle, "qoulvfu", "tasktable", __LINE__);
}

tTaskAccess::~tTaskAccess() {
  if (body_) tTaskTable::instance().dropReference(task_);
}

namespace {

// The timing attributes whose values the body hands out: the timestamps of the last start. The
// reference trigger's stays zero, as no reference trigger is simulated.
bool hasTimestamp(int32 id) {
  return id == Ulvix_Attr_StartTrigTimestampVal || id == Ulvix_Attr_FirstSampTimestampVal;
}

}  // namespace

tTaskBody::tTaskBody(const tCaseInsensitiveBasicString& taskName) : name(taskName) {
  taskAttributes.bind(this, nullptr);
  scanSettings.bind(this, nullptr);
  timing.bind(this, nullptr, {this, hasTimestamp}, &judge);
  for (tDeviceAttributes& device : devices) {
    device.timing.bind(this, nullptr, {this, hasTimestamp}, &judge);
    device.properties.bind(this, nullptr, {this, isWatchdogLive}, &judge);
  }
}

// The last reference has gone: no call and no event thread uses the body any more. What a
// start that raced with MAPIDestroyTask left published or reserved goes here.
tTaskBody::~tTaskBody() {
  for (uInt32 k = 0; k < outputLineCount; ++k) {
    unpublishGenerator(outputLines[k], std::chrono::steady_clock::now());
    releaseOutput(outputLines[k], this);
  }
  forgetGenerator(generator);
  closeReadBack(readBack);
  releaseDigitalOutputs(*this);
  for (tChannel* channel : channels) nQOPAL100::release(channel);
  for (tLineAttributes* line : lines) nQOPAL100::release(line);
  if (watchdog) clearExpiration(*watchdog);
  nQOPAL100::release(watchdog);
  for (tFaultReport* fault : faults) nQOPAL100::release(fault);
}

namespace {

// The same spelling. A task's channels mostly share their device's prefix and differ in their
// last characters, so the comparison runs from the end.
bool spelledAlike(const tCaseInsensitiveBasicString& a, const tCaseInsensitiveBasicString& b) {
  if (a.size() != b.size()) return false;
  const char16_t *first = a.data(), *second = b.data();
  for (size_t at = a.size(); at-- > 0;)
    if (first[at] != second[at]) return false;
  return true;
}

}  // namespace

// Channel names are unique within a task. Callers mostly write a name as the task does, so the
// exact spelling is looked for first and letter case is set aside only when that fails.
tChannel* findChannel(const tTaskBody& body, const tCaseInsensitiveBasicString& name) {
  for (tChannel* channel : body.channels)
    if (spelledAlike(channel->name, name)) return channel;
  for (tChannel* channel : body.channels)
    if (channel->name == name) return channel;
  return nullptr;
}

tAttributeStore& timingOf(tTaskBody& body, uInt32 device) {
  bool first = body.channels.empty() || body.channels[0]->physical.device == device;
  return first ? body.timing : body.devices[device].timing;
}

tAttributeStore* lineAttributes(tTaskBody& body, const tPhysicalChannel& line, tStatus2& status) {
  for (tTaskBody::tLineAttributes* held : body.lines)
    if (held->line.device == line.device && held->line.kind == line.kind &&
        held->line.index == line.index)
      return &held->attributes;
  auto* made = nQOPAL100::allocate<tTaskBody::tLineAttributes>();
  if (!made || !body.lines.push_back(made)) {
    if (made) nQOPAL100::release(made);
    status.setCode(kOutOfMemory);
    return nullptr;
  }
  made->line = line;
  made->attributes.bind(&body, nullptr, {}, &body.judge);
  return &made->attributes;
}

template <class Interface>
tStream<Interface>::tStream(tTaskBody& body, tScope scope, tLiveValues live)
    : attributes(scope), body_(body) {
  attributes.bind(&body, this, live);
}
template tStream<nQOMSRL100::iReader>::tStream(tTaskBody&, tScope, tLiveValues);
template tStream<nQOMSRL100::iWriter>::tStream(tTaskBody&, tScope, tLiveValues);

nQOMSRL100::iReader* tTask::reader() {
  return body_ && body_->isInput() ? &body_->reader : nullptr;
}

nQOMSRL100::iWriter* tTask::writer() {
  return body_ && body_->isOutput() ? &body_->writer : nullptr;
}

nQOMEL200::tAttributeI32* tTask::autoStartAttribute() {
  tStatus2 status;
  return body_ ? body_->writer.attributes.typed<nQOMEL200::tAttributeI32>(kAttrAutoStart, status)
               : nullptr;
}

iWaitForNextSampleClock* tTask::waitForNextSampleClockInterface() {
  return body_ && body_->waiterReady ? &body_->waiter : nullptr;
}

void tTask::initializeWaitForNextSampleClockExperttInterface(tStatus2& status) {
  if (status.isError() ||
      nQOSEAM100::enterOperation("initializeWaitForNextSampleClockExperttInterface", "", status))
    return;
  if (tTaskAccess body{this, status}) body->waiterReady = true;
}

iAttribute* findTaskAttribute(tTask* task, const tCaseInsensitiveBasicString& channel, int32 id,
                              tStatus2& status) {
  tTaskAccess body(task, status);
  if (!body) return nullptr;
  if (findAttributeRow(id, tScope::channel)) {
    for (tChannel* each : body->channels)
      if (each->name == channel) return each->attributes.find(id, status);
    return nullptr;
  }
  for (tAttributeStore* store :
       {&body->taskAttributes, &body->timing, &body->reader.attributes, &body->writer.attributes})
    if (tAttributeBase* attribute = store->find(id, status)) return attribute;
  return nullptr;
}

namespace {

std::atomic<uInt32> unnamedTasks{0};

void appendNumber(tCaseInsensitiveBasicString& name, const char* format, uInt32 number) {
  char text[32];
  int length = std::snprintf(text, sizeof text, format, number);
  for (int at = 0; at < length; ++at) name.append(static_cast<char16_t>(text[at]));
}

}  // namespace

void raiseRunFailure(tStatus2& status, const char* unit, uInt32 line, const tRun& run) {
  if (run.failure != kOverrun) return raiseCode(status, run.failure, unit, line);
  if (!nQOMDBG100::statusTakes(status.code(), kOverrun)) return;
  nQOMDBG100::tStatus2Description description;
  describeNumber(description, kReportBufferSize, static_cast<float64>(run.bufferSize));
  describeNumber(description, kReportSamplesAcquired, static_cast<float64>(run.endTicks));
  describeNumber(description, kReportSamplesRead,
                 static_cast<float64>(run.endTicks - run.bufferSize - 1));
  status.raise(kOverrun, "qoulvfu", unit, line, &description);
}

void raiseLineHeld(tStatus2& status, const char* unit, uInt32 line,
                   const tCaseInsensitiveBasicString& channel, const void* holder) {
  raiseForName(status, kOutputLineInUse, unit, line, channel);
  // The holder is looked for among the live tasks, each held by a reference while it is read.
  forEachLiveTask([&](tTaskBody& body) {
    if (&body == holder) addNameToReport(status, kReportHoldingTask, body.name);
  });
}

namespace {

// A loaded task's channel list, and the library's copies of its timeouts and of its
// read-all-available flag, start from what it was loaded with.
void describeLoadedTask(tTask& slot, tTaskBody& body, tStatus2& status) {
  tNameVector& list = slot.channelListCache().getChannelListForInitialization();
  if (!list.reserve(body.channels.size())) return status.setCode(kOutOfMemory);
  for (const tChannel* channel : body.channels) list.push_back(channel->name);
  tCaseInsensitiveBasicString joined;
  cpListToStringW(list, joined, status);
  slot.channelListCache().initializeChannelString(joined, status);
  if (anyAllocationFailed(list) && !status.isError()) status.setCode(kOutOfMemory);
  slot.readTimeoutCache = body.reader.attributes.get<tAttributeF64>(kAttrReadTimeout, status);
  slot.writeTimeoutCache = body.writer.attributes.get<tAttributeF64>(kAttrWriteTimeout, status);
  slot.readAllAvailSampCache =
      body.reader.attributes.get<tAttributeU32>(Ulvix_Attr_ReadReadAllAvailSamp, status) != 0;
}

}  // namespace

void publishTask(tTaskBody* body, tTask** task, tStatus2& status) {
  tTask* created = status.isError() ? nullptr : tTaskTable::instance().add(body);
  if (created) {
    describeLoadedTask(*created, *body, status);
    if (!status.isError()) {
      *task = tTaskTable::handleOf(created);
      return;
    }
    tTaskTable::instance().remove(created);  // frees the body with the slot
    return;
  }
  nQOPAL100::release(body);
  if (!status.isError()) status.setCode(kOutOfMemory);
}

void MAPICreateTask(tTask** task, tCaseInsensitiveBasicString& name,
                    const tCaseInsensitiveBasicString&, const tCaseInsensitiveBasicString&, void*,
                    tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICreateTask", "", status)) return;
  if (name.empty()) appendNumber(name, "_unnamedTask<%u>", unnamedTasks++);
  auto* body = nQOPAL100::allocate<tTaskBody>(name);
  if (!body || body->allocationFailed() || name.allocationFailed()) {
    nQOPAL100::release(body);
    return status.setCode(kOutOfMemory);
  }
  publishTask(body, task, status);
}

}  // namespace nQOMSAI100

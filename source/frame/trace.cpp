// The start-up of call tracing and the records of one call.
//
// Tracing starts with the first traced call of the process, once, under its critical section:
// the tracing library is loaded by name and kept loaded for as long as this library is, since its
// mode word is read at every call. A library that is missing, or lacks any of its entry points,
// turns tracing off for good. From version 2.7 on, the library's own mode word switches tracing;
// before that, the built-in word stays on and the library answers each call with a cookie or 0.
#include "trace.h"

#include <atomic>

#include "platform/win32.h"
#include "status.h"

namespace nQOZKA100 {
namespace {

using tGetVersion = void(WINAPI*)(int32* major, int32* minor);
using tModeLocation = uInt32* (*)();
using tGetCookie = uInt32(WINAPI*)(int32, int32, int32, const char* name);
using tSetElement = void(WINAPI*)(uInt32 cookie, int32 position, const void* address,
                                  uInt32 elementSize, uInt32 totalSize, const char* name,
                                  int32 code);
using tEndParams = void(WINAPI*)(uInt32 cookie, uInt32 count);
using tSetResult = void(WINAPI*)(uInt32 cookie, int32 position, const void* address,
                                 uInt32 elementSize, uInt32 totalSize, const char* name, int32 code,
                                 bool32 success);
using tEndReturns = void(WINAPI*)(uInt32* cookie, uInt32 count);

struct tTraceLibrary {
  tGetVersion getVersion;
  tModeLocation modeLocation;
  tGetCookie getCookie;
  tSetElement setParameter;
  tEndParams endParameters;
  tSetElement setReturn;
  tSetResult setResult;
  tEndReturns endReturns;
};

template <class F>
bool resolve(HMODULE module, const char* name, F& function) {
  function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return function != nullptr;
}

bool resolveAll(HMODULE module, tTraceLibrary& library) {
  return resolve(module, "_QoTraceGetVersion@8", library.getVersion) &&
         resolve(module, "QoTraceModeLocation", library.modeLocation) &&
         resolve(module, "_QoTraceGetCookie@16", library.getCookie) &&
         resolve(module, "_QoTraceSetParamElementSize_generic@28", library.setParameter) &&
         resolve(module, "_QoTraceEndParams@8", library.endParameters) &&
         resolve(module, "_QoTraceSetReturnElementSize_generic@28", library.setReturn) &&
         resolve(module, "_QoTraceSetFuncReturnElementSize_generic@32", library.setResult) &&
         resolve(module, "_QoTraceEndReturns@8", library.endReturns);
}

// The process-wide start state. The critical section guards the start-up; `done` and the mode
// pointer are read without it, and written only inside it, the pointer before `done`.
class tTraceStartup {
 public:
  tTraceStartup() { InitializeCriticalSection(&lock_); }
  // The tracing library goes with this library, when no call can read its mode word any more.
  ~tTraceStartup() {
    if (module_) FreeLibrary(module_);
    DeleteCriticalSection(&lock_);
  }

  bool done() const { return done_.load(std::memory_order_acquire); }
  bool modeOn() const {
    return __atomic_load_n(mode_.load(std::memory_order_acquire), __ATOMIC_RELAXED) != 0;
  }
  const tTraceLibrary& library() const { return library_; }
  void start(const tLocalStatus& callerRecord);

 private:
  void probe(tLocalStatus& record);

  static inline uInt32 onWord = 1;
  static inline uInt32 offWord = 0;
  CRITICAL_SECTION lock_;
  std::atomic<bool> done_{false};
  std::atomic<uInt32*> mode_{&onWord};
  tTraceLibrary library_{};
  HMODULE module_ = nullptr;
};

tTraceStartup startup;

void tTraceStartup::start(const tLocalStatus& callerRecord) {
  if (callerRecord.code < 0) return;
  EnterCriticalSection(&lock_);
  if (!done()) {
    tLocalStatus record = initLocalStatus();
    copyLocalStatus(record, callerRecord);  // nothing of the start-up reaches the caller
    probe(record);
    done_.store(true, std::memory_order_release);
  }
  LeaveCriticalSection(&lock_);
}

void tTraceStartup::probe(tLocalStatus& record) {
  HMODULE module = LoadLibraryExA("QoTraceLog", nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module || !resolveAll(module, library_)) {
    if (!module) raiseStatusPlain(record, kTextTooLong, componentName, "library", __LINE__);
    if (module) FreeLibrary(module);
    mode_.store(&offWord, std::memory_order_release);
    return;
  }
  module_ = module;
  int32 major = 0, minor = 0;
  library_.getVersion(&major, &minor);
  if (major > 2 || (major == 2 && minor >= 7)) {
    uInt32* word = library_.modeLocation();
    mode_.store(word ? word : &offWord, std::memory_order_release);
  }
}

}  // namespace

bool tracingMayBeOn() {
  return startup.modeOn();
}

bool tTraceRecord::begin(const char* functionName) {
  if (!startup.modeOn()) return false;
  if (!startup.done()) startup.start(initLocalStatus());
  if (!startup.modeOn()) return false;
  cookie_ = startup.library().getCookie(5, 0, 1, functionName);
  return cookie_ != 0;
}

void tTraceRecord::parameters(const tTraced* const* values, uInt32 count) {
  uInt32 position = 0;
  auto record = [&](const char* name, const tTraced::tPart& part) {
    startup.library().setParameter(cookie_, static_cast<int32>(position++), part.address,
                                   part.elementSize, part.totalSize, name, part.code);
  };
  for (uInt32 at = 0; at < count; ++at) {
    record(values[at]->name(), values[at]->first());
    if (const tTraced::tPart* elements = values[at]->elements())
      record(values[at]->name(), *elements);
  }
  startup.library().endParameters(cookie_, position);
}

void tTraceRecord::returns(const tTraced* const* values, uInt32 count, const char* resultName,
                           int32 result, bool success) {
  for (uInt32 at = 0; at < count; ++at) {
    const tTraced::tPart& part = values[at]->first();
    startup.library().setReturn(cookie_, static_cast<int32>(at), part.address, part.elementSize,
                                part.totalSize, values[at]->name(), part.code);
  }
  startup.library().setResult(cookie_, static_cast<int32>(count), &result, 4, 4, resultName,
                              kTraceInt32, success ? 1 : 0);
  startup.library().endReturns(&cookie_, count + 1);
}

void tTraceRecord::close() {
  if (cookie_ != 0) startup.library().endReturns(&cookie_, 0);
}

}  // namespace nQOZKA100

// Every export, called with 0 for each number and, for each pointer, NULL or a buffer of its own
// (an input text empty or malformed): with no task or calibration session, with handles that are
// none (a foreign address, a handle already cleared), and with live tasks of every kind. None may
// crash or hang, none may use a buffer past the room it was given, each error must become the
// thread's last error, a traced call must close its record and record what it returned, and none
// may answer anything but an error for a handle that is no task or session: no function that
// takes one has a reason to. The rows come from the public headers at build time (surface.py).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "surface/arguments.h"
#include "tracelog/recorder.h"

namespace surface {

void* tArguments::allocate(size_t size) const {
  if (pointers_ == ePointers::null) return nullptr;
  void* buffer = size ? std::calloc(1, size) : std::malloc(0);
  allocated_.push_back(buffer);
  return buffer;
}

void tArguments::release() const {
  for (TaskHandle* made : madeTasks_)
    if (made && *made) UlvixClearTask(*made);
  for (void* buffer : allocated_) std::free(buffer);
  madeTasks_.clear();
  allocated_.clear();
}

namespace {

const tExport everyExport[] = {
#include "surface_rows.inc"
};

// With a live task and session these end them, so they come after every other export.
bool endsItsHandle(const tExport& row) {
  return std::strcmp(row.name, "UlvixClearTask") == 0 ||
         std::strcmp(row.name, "UlvixCloseExtCal") == 0;
}

// Memory that is no task, laid with a pattern that is no pointer the process can follow.
unsigned char foreignMemory[256];

const char* password() {
  const char* set = std::getenv("QOULV_CAL_PASSWORD");
  return set ? set : "";
}

enum class eHandles { none, live };

// The code of the calling thread's last error.
int32 lastErrorCode() {
  char description[1024] = {};
  UlvixInternalGetLastErrorDescription(0, -1, description, sizeof description);
  const char* code = std::strstr(description, "\"code\":");
  return code ? static_cast<int32>(std::strtol(code + 7, nullptr, 10)) : 0;
}

// Before each call the thread's last error is the obsolete-function error, which no export but
// the obsolete ones gives: a call that fails must replace it with its own code, one that
// succeeds or warns must leave it.
constexpr int32 kObsolete = -209823;

// The bytes of a value as the recording tracing library writes them.
std::string hexOf(int32 value) {
  char hex[9];
  const auto bits = static_cast<uInt32>(value);
  std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", bits & 0xFF, (bits >> 8) & 0xFF,
                (bits >> 16) & 0xFF, bits >> 24);
  return hex;
}

// The records of the calls that one export traced: each opens once and closes its parameters and
// its outputs once, and the first records the code that the export returned, if it records one.
void expectClosedTrace(const tExport& row, int32 result) {
  std::string text(QoTraceRecorderRead(nullptr, 0), '\0');
  QoTraceRecorderRead(text.data(), text.size());
  QoTraceRecorderClear();
  std::map<std::string, std::array<int, 3>> steps;  // per cookie: opened, parameters, outputs
  std::string first, recorded;
  std::istringstream records(text.c_str());
  for (std::string line; std::getline(records, line);) {
    std::istringstream fields(line);
    std::string kind, cookie, position, name, code, element, total;
    fields >> kind >> cookie;
    if (kind == "call" && first.empty()) first = cookie;
    if (kind == "call") ++steps[cookie][0];
    if (kind == "endparams") ++steps[cookie][1];
    if (kind == "endreturns") ++steps[cookie][2];
    if (kind == "result" && cookie == first)
      fields >> position >> name >> code >> element >> total >> recorded;
  }
  for (const auto& [cookie, counts] : steps)
    EXPECT_EQ(counts, (std::array{1, 1, 1})) << row.name << ": the trace of cookie " << cookie;
  if (!recorded.empty()) {
    EXPECT_EQ(recorded, hexOf(result)) << row.name << ": the traced result";
  }
}

int32 callAndCheckTheLastError(const tExport& row, const tArguments& arguments) {
  EXPECT_EQ(UlvixGetTimingSyncPulseForce(nullptr, nullptr), kObsolete);
  QoTraceRecorderClear();
  const int32 result = row.call(arguments);
  EXPECT_EQ(lastErrorCode(), result < 0 ? result : kObsolete)
      << row.name << " returned " << result << " for task " << arguments.task << ", session "
      << arguments.session;
  expectClosedTrace(row, result);
  arguments.release();  // after the checks, so that the clear of a task made is not seen
  return result;
}

// Calls the exports that take a handle with `arguments`; with `all`, every other one too. When
// its handles are none, an export that takes one must fail: a success, a warning or a size
// answered is a fault.
void callEach(const tArguments& arguments, bool all, eHandles handles) {
  std::vector<const tExport*> last;
  for (const tExport& row : everyExport) {
    if (!all && !*row.handles) continue;
    if (handles == eHandles::live && endsItsHandle(row)) {
      last.push_back(&row);
      continue;
    }
    const int32 result = callAndCheckTheLastError(row, arguments);
    if (result >= 0 && *row.handles && handles == eHandles::none)
      ADD_FAILURE() << row.name << " answered " << result << " for task " << arguments.task
                    << ", session " << arguments.session;
  }
  for (const tExport* row : last) callAndCheckTheLastError(*row, arguments);
}

// What the calls leave behind still works.
void expectAnAcquisition() {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0:1", "", Ulvix_Val_Cfg_Default, -10, 10,
                                     Ulvix_Val_Volts, nullptr),
            0);
  float64 samples[2] = {};
  int32 read = 0;
  EXPECT_EQ(
      UlvixReadAnalogF64(task, 1, 1.0, Ulvix_Val_GroupByScanNumber, samples, 2, &read, nullptr), 0);
  EXPECT_EQ(read, 1);
  EXPECT_EQ(UlvixClearTask(task), 0);
}

// A live task of each kind of channel, and a switch scan task.
int32 withChannel(TaskHandle* task, int32 (*add)(TaskHandle)) {
  const int32 made = UlvixCreateTask("", task);
  return made ? made : add(*task);
}

struct tLiveTask {
  const char* what;
  int32 (*make)(TaskHandle*);
};
const tLiveTask liveTasks[] = {
    {"analog input",
     [](TaskHandle* task) {
       return withChannel(task, [](TaskHandle live) {
         return UlvixCreateAIVoltageChan(live, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -10, 10,
                                         Ulvix_Val_Volts, nullptr);
       });
     }},
    {"analog output",
     [](TaskHandle* task) {
       return withChannel(task, [](TaskHandle live) {
         return UlvixCreateAOVoltageChan(live, "Sim1/out0", "", -10, 10, Ulvix_Val_Volts, nullptr);
       });
     }},
    {"digital input",
     [](TaskHandle* task) {
       return withChannel(task, [](TaskHandle live) {
         return UlvixCreateDIChan(live, "Sim1/port0/line0:1", "", Ulvix_Val_ChanPerLine);
       });
     }},
    {"digital output",
     [](TaskHandle* task) {
       return withChannel(task, [](TaskHandle live) {
         return UlvixCreateDOChan(live, "Sim1/port1/line0:1", "", Ulvix_Val_ChanForAllLines);
       });
     }},
    {"counter input",
     [](TaskHandle* task) {
       return withChannel(task, [](TaskHandle live) {
         return UlvixCreateCICountEdgesChan(live, "Sim1/ctr0", "", Ulvix_Val_RisingEdge, 0,
                                            Ulvix_Val_CountingUp);
       });
     }},
    {"counter output",
     [](TaskHandle* task) {
       return withChannel(task, [](TaskHandle live) {
         return UlvixCreateCOPulseChanFreq(live, "Sim1/ctr1", "", Ulvix_Val_Hertz,
                                           Ulvix_Val_LevelLow, 0, 100, 0.5);
       });
     }},
    {"power",
     [](TaskHandle* task) {
       return withChannel(task, [](TaskHandle live) {
         return UlvixCreateAIPowerChan(live, "Sim1/supply", "", 0, 0, 0);
       });
     }},
    {"switch scan",
     [](TaskHandle* task) {
       return UlvixSwitchCreateScanList("SimSwitch1/r0->SimSwitch1/c0", task);
     }},
};

// Calls every export in each round, with each kind of pointers.
void callEveryExport() {
  std::memset(foreignMemory, 0xA5, sizeof foreignMemory);
  TaskHandle cleared = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &cleared), 0);
  ASSERT_EQ(UlvixClearTask(cleared), 0);
  uInt32 closed = 0;
  ASSERT_EQ(UlvixInitExtCal("Sim1", password(), &closed), 0);
  ASSERT_EQ(UlvixCloseExtCal(closed, Ulvix_Val_Action_Cancel), 0);
  const ePointers everyKind[] = {ePointers::null, ePointers::emptyTexts, ePointers::malformedTexts};
  for (ePointers pointers : everyKind) {
    callEach(tArguments(nullptr, 0, pointers), true, eHandles::none);
    callEach(tArguments(foreignMemory, closed + 1000, pointers), false, eHandles::none);
    callEach(tArguments(cleared, closed, pointers), false, eHandles::none);
  }
  for (const tLiveTask& kind : liveTasks) {
    for (ePointers pointers : everyKind) {
      TaskHandle live = nullptr;
      ASSERT_EQ(kind.make(&live), 0) << kind.what;
      uInt32 session = 0;
      ASSERT_EQ(UlvixInitExtCal("Sim1", password(), &session), 0);
      callEach(tArguments(live, session, pointers), false, eHandles::live);
      UlvixClearTask(live);  // in case the clear of the round was refused
      UlvixCloseExtCal(session, Ulvix_Val_Action_Cancel);
    }
  }
  expectAnAcquisition();
}

TEST(Surface, EveryExportWithTracingOff) {
  callEveryExport();
}

TEST(Surface, EveryExportWithTracingOn) {
  QoTraceRecorderSetMode(1);
  const uInt32 before = QoTraceRecorderCookieRequests();
  callEveryExport();
  EXPECT_GT(QoTraceRecorderCookieRequests(), before) << "no call was traced";
  QoTraceRecorderSetMode(0);
  QoTraceRecorderClear();
}

}  // namespace
}  // namespace surface

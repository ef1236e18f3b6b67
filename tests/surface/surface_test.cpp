// Every export, called with NULL for each pointer and 0 for each number: once with no task or
// calibration session, then with handles that are none (a foreign address, a handle already
// cleared), then with a live task and session. None may crash or hang, and none may answer
// success for a handle that is no task or session: no function that takes one has a reason to.
// The rows come from the public headers at build time (surface.py).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "surface/arguments.h"
#include "tracelog/recorder.h"

namespace surface {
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

class Surface : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(foreignMemory, 0xA5, sizeof foreignMemory);
    TaskHandle cleared = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &cleared), 0);
    ASSERT_EQ(UlvixClearTask(cleared), 0);
    uInt32 closed = 0;
    ASSERT_EQ(UlvixInitExtCal("Sim1", password(), &closed), 0);
    ASSERT_EQ(UlvixCloseExtCal(closed, Ulvix_Val_Action_Cancel), 0);
    noTask_ = {{nullptr, 0}, {foreignMemory, closed + 1000}, {cleared, closed}};
  }

  static const char* password() {
    const char* set = std::getenv("QOULV_CAL_PASSWORD");
    return set ? set : "";
  }

  // Calls the exports that take a handle with `handles`; with `all`, every other one too.
  // Fails on a success when the handles are no task or session.
  void callEach(const tArguments& handles, bool all, bool live) {
    std::vector<const tExport*> last;
    for (const tExport& row : everyExport) {
      if (!all && !*row.handles) continue;
      if (live && endsItsHandle(row)) {
        last.push_back(&row);
        continue;
      }
      if (row.call(handles) == 0 && *row.handles && !live)
        ADD_FAILURE() << row.name << " answered success for task " << handles.task << ", session "
                      << handles.session;
    }
    for (const tExport* row : last) row->call(handles);
  }

  void callEveryExport() {
    for (const tArguments& handles : noTask_) callEach(handles, &handles == &noTask_[0], false);
    TaskHandle live = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &live), 0);
    ASSERT_EQ(UlvixCreateAIVoltageChan(live, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -10, 10,
                                       Ulvix_Val_Volts, nullptr),
              0);
    uInt32 session = 0;
    ASSERT_EQ(UlvixInitExtCal("Sim1", password(), &session), 0);
    callEach({live, session}, false, true);
    UlvixClearTask(live);  // in case the clear of the round was refused
    UlvixCloseExtCal(session, Ulvix_Val_Action_Cancel);
    expectAnAcquisition();
  }

  // What the calls leave behind still works.
  static void expectAnAcquisition() {
    TaskHandle task = nullptr;
    ASSERT_EQ(UlvixCreateTask("", &task), 0);
    EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0:1", "", Ulvix_Val_Cfg_Default, -10, 10,
                                       Ulvix_Val_Volts, nullptr),
              0);
    float64 samples[2] = {};
    int32 read = 0;
    EXPECT_EQ(
        UlvixReadAnalogF64(task, 1, 1.0, Ulvix_Val_GroupByScanNumber, samples, 2, &read, nullptr),
        0);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(UlvixClearTask(task), 0);
  }

  std::vector<tArguments> noTask_;
};

TEST_F(Surface, EveryExportWithTracingOff) {
  callEveryExport();
}

TEST_F(Surface, EveryExportWithTracingOn) {
  QoTraceRecorderSetMode(1);
  const uInt32 before = QoTraceRecorderCookieRequests();
  callEveryExport();
  EXPECT_GT(QoTraceRecorderCookieRequests(), before) << "no call was traced";
  QoTraceRecorderSetMode(0);
  QoTraceRecorderClear();
}

}  // namespace
}  // namespace surface

// Timing: each configuration checks its values and then sets the timing attributes; the
// forms that the simulator lacks are stored, and start refuses them.
#include "timing.h"

#include <cmath>

#include "control.h"
#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "simulated.h"
#include "task.h"
#include "terminals.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "timing";

// What setMode and setClock set. All are made on every device before the first is set, so that
// one that cannot be made leaves the timing as it was.
constexpr int32 kModeAttributes[] = {Ulvix_Attr_SampTimingType, Ulvix_Attr_SampQuantSampMode,
                                     Ulvix_Attr_SampQuantSampPerChan};
constexpr int32 kClockAttributes[] = {Ulvix_Attr_SampClkSrc, Ulvix_Attr_SampClkRate,
                                      Ulvix_Attr_SampClkActiveEdge};

template <size_t N>
bool madeOnEveryDevice(tTaskBody& body, const int32 (&ids)[N], tStatus2& status) {
  auto make = [&](tAttributeStore& store) {
    for (int32 id : ids) store.find(id, status);
  };
  if (body.channels.empty()) make(body.timing);
  forEachDevice(body, [&](uInt32 device) { make(timingOf(body, device)); });
  return !status.isError();
}

// Every device of the task takes the timing alike, as it takes the triggers, so that the task's
// timing attributes have one value.
void setMode(tTaskBody& body, int32 type, int32 mode, uInt64 sampsPerChan, tStatus2& status) {
  setOnEveryDevice<tAttributeI32>(body, Ulvix_Attr_SampTimingType, type, status);
  setOnEveryDevice<tAttributeI32>(body, Ulvix_Attr_SampQuantSampMode, mode, status);
  setOnEveryDevice<tAttributeU64>(body, Ulvix_Attr_SampQuantSampPerChan, sampsPerChan, status);
  settingsChanged(body);
}

void setClock(tTaskBody& body, const tCaseInsensitiveBasicString& source, float64 rate,
              int32 activeEdge, tStatus2& status) {
  setOnEveryDevice<tAttributeString>(body, Ulvix_Attr_SampClkSrc, source, status);
  setOnEveryDevice<tAttributeF64>(body, Ulvix_Attr_SampClkRate, rate, status);
  setOnEveryDevice<tAttributeI32>(body, Ulvix_Attr_SampClkActiveEdge, activeEdge, status);
}

// A form's own settings beyond the clock and the mode, set once its values were accepted.
struct tNothingMore {
  void operator()(tTaskBody&) const {}
};

// A running task refuses a timing form, sample mode or clock source that is not simulated as
// such, any other as a change of a running task (configurable).
void judgeNewTiming(tTaskAccess& access, int32 type, int32 sampleMode,
                    const tCaseInsensitiveBasicString* source, tStatus2& status) {
  if (!access) return;
  judgeNewValue<tAttributeI32>(*access, tSettingPlace::timing, Ulvix_Attr_SampTimingType, type,
                               status);
  judgeNewValue<tAttributeI32>(*access, tSettingPlace::timing, Ulvix_Attr_SampQuantSampMode,
                               sampleMode, status);
  if (source)
    judgeNewValue<tAttributeString>(*access, tSettingPlace::timing, Ulvix_Attr_SampClkSrc, *source,
                                    status);
}

template <class More = tNothingMore>
void configureSampleClock(const char* operation, tTask* task, int32 type,
                          const tCaseInsensitiveBasicString& source, float64 rate, int32 activeEdge,
                          int32 sampleMode, uInt64 sampsPerChan, tStatus2& status, More more = {}) {
  tTaskAccess access(task, status);
  judgeNewTiming(access, type, sampleMode, &source, status);
  tTaskBody* body = configurable(access, operation, status);
  checkSampleClock(rate, activeEdge, status);
  checkSampleMode(sampleMode, sampsPerChan, status);
  if (!body || status.isError() || !madeOnEveryDevice(*body, kClockAttributes, status) ||
      !madeOnEveryDevice(*body, kModeAttributes, status))
    return;
  setClock(*body, source, rate, activeEdge, status);
  more(*body);
  setMode(*body, type, sampleMode, sampsPerChan, status);
}

template <class More = tNothingMore>
void configureMode(const char* operation, tTask* task, int32 type, int32 sampleMode,
                   uInt64 sampsPerChan, tStatus2& status, More more = {}) {
  tTaskAccess access(task, status);
  judgeNewTiming(access, type, sampleMode, nullptr, status);
  tTaskBody* body = configurable(access, operation, status);
  checkSampleMode(sampleMode, sampsPerChan, status);
  if (!body || status.isError() || !madeOnEveryDevice(*body, kModeAttributes, status)) return;
  more(*body);
  setMode(*body, type, sampleMode, sampsPerChan, status);
}

// The handshake levels of a burst, judged as their Sets judge them and kept for their getters.
void checkBurstLevels(int32 pauseWhen, int32 readyEventActiveLevel, tStatus2& status) {
  checkAccepted(Ulvix_Attr_DigLvlPauseTrigWhen, tScope::timing, pauseWhen, status);
  checkAccepted(Ulvix_Attr_InterlockedHshkTrigAssertedLvl, tScope::timing, readyEventActiveLevel,
                status);
}
void setBurstLevels(tTaskBody& body, int32 pauseWhen, int32 readyEventActiveLevel,
                    tStatus2& status) {
  setOnEveryDevice<tAttributeI32>(body, Ulvix_Attr_DigLvlPauseTrigWhen, pauseWhen, status);
  setOnEveryDevice<tAttributeI32>(body, Ulvix_Attr_InterlockedHshkTrigAssertedLvl,
                                  readyEventActiveLevel, status);
}

}  // namespace

tTaskBody* configurable(tTaskAccess& body, const char* operation, tStatus2& status) {
  if (!body || refusedWhileStarted(*body, operation, status)) return nullptr;
  return &*body;
}

void checkSampleMode(int32 mode, uInt64 sampsPerChan, tStatus2& status) {
  checkAccepted(Ulvix_Attr_SampQuantSampMode, tScope::timing, mode, status);
  if (status.isError()) return;
  if (mode == Ulvix_Val_FiniteSamples && sampsPerChan == 0)
    raiseOutsideRange(status, kUnit, __LINE__,
                      {Ulvix_Attr_SampQuantSampPerChan, 0, 1, HUGE_VAL});  // any count above
}

void checkInputBufferSize(tTaskBody& body, uInt64 size, tStatus2& status) {
  if (size == 0 && body.isInput() &&
      isClockedTiming(body.timing.get<tAttributeI32>(Ulvix_Attr_SampTimingType, status)))
    raiseOutsideRange(status, kUnit, __LINE__,
                      {Ulvix_Attr_BufInputBufSize, 0, 1, static_cast<float64>(UINT32_MAX)});
}

void checkSampleClock(float64 rate, int32 activeEdge, tStatus2& status) {
  checkAccepted(Ulvix_Attr_SampClkRate, tScope::timing, rate, status);
  if (status.isError()) return;
  checkAccepted(Ulvix_Attr_SampClkActiveEdge, tScope::timing, activeEdge, status);
}

void MAPICfgSampClkTiming(tTask* task, const tCaseInsensitiveBasicString& source, float64 rate,
                          int32 activeEdge, int32 sampleMode, uInt64 sampsPerChan,
                          tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICfgSampClkTiming", "", status)) return;
  configureSampleClock("UlvixCfgSampClkTiming", task, Ulvix_Val_Timing_SampleClock, source, rate,
                       activeEdge, sampleMode, sampsPerChan, status);
}

void MAPICfgPipelinedSampClkTiming(tTask* task, const tCaseInsensitiveBasicString& source,
                                   float64 rate, int32 activeEdge, int32 sampleMode,
                                   uInt64 sampsPerChan, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICfgPipelinedSampClkTiming", "", status))
    return;
  configureSampleClock("UlvixCfgPipelinedSampClkTiming", task,
                       Ulvix_Val_Timing_PipelinedSampleClock, source, rate, activeEdge, sampleMode,
                       sampsPerChan, status);
}

void MAPICfgHandshakingTiming(tTask* task, int32 sampleMode, uInt64 sampsPerChan,
                              tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICfgHandshakingTiming", "", status))
    return;
  configureMode("UlvixCfgHandshakingTiming", task, Ulvix_Val_Timing_Handshake, sampleMode,
                sampsPerChan, status);
}

void MAPICfgImplicitTiming(tTask* task, int32 sampleMode, uInt64 sampsPerChan, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICfgImplicitTiming", "", status)) return;
  configureMode("UlvixCfgImplicitTiming", task, Ulvix_Val_Timing_Implicit, sampleMode, sampsPerChan,
                status);
}

// The lines are kept for their getters; the timing type alone makes start refuse.
void MAPICfgChangeDetectionTiming(tTask* task, const tNameVector& risingEdgeChannels,
                                  const tNameVector& fallingEdgeChannels, int32 sampleMode,
                                  uInt64 sampsPerChan, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICfgChangeDetectionTiming", "", status))
    return;
  configureMode(
      "UlvixCfgChangeDetectionTiming", task, Ulvix_Val_Timing_ChangeDetection, sampleMode,
      sampsPerChan, status, [&](tTaskBody& body) {
        setOnEveryDevice<tAttributeStringVector>(
            body, Ulvix_Attr_ChangeDetectDIRisingEdgePhysicalChans, risingEdgeChannels, status);
        setOnEveryDevice<tAttributeStringVector>(
            body, Ulvix_Attr_ChangeDetectDIFallingEdgePhysicalChans, fallingEdgeChannels, status);
      });
}

void MAPICfgBurstHandshakingTimingImportClock(tTask* task, int32 sampleMode, uInt64 sampsPerChan,
                                              float64 sampleClkRate,
                                              const tCaseInsensitiveBasicString& sampleClkSrc,
                                              int32 sampleClkActiveEdge, int32 pauseWhen,
                                              int32 readyEventActiveLevel, tStatus2& status) {
  if (status.isError() ||
      nQOSEAM100::enterOperation("MAPICfgBurstHandshakingTimingImportClock", "", status))
    return;
  checkBurstLevels(pauseWhen, readyEventActiveLevel, status);
  configureSampleClock(
      "UlvixCfgBurstHandshakingTimingImportClock", task, Ulvix_Val_Timing_BurstHandshake,
      sampleClkSrc, sampleClkRate, sampleClkActiveEdge, sampleMode, sampsPerChan, status,
      [&](tTaskBody& body) { setBurstLevels(body, pauseWhen, readyEventActiveLevel, status); });
}

// The device's own clock drives the burst and leaves on the terminals named.
void MAPICfgBurstHandshakingTimingExportClock(tTask* task, int32 sampleMode, uInt64 sampsPerChan,
                                              float64 sampleClkRate,
                                              const tNameVector& sampleClkOutpTerm,
                                              int32 sampleClkPulsePolarity, int32 pauseWhen,
                                              int32 readyEventActiveLevel, tStatus2& status) {
  if (status.isError() ||
      nQOSEAM100::enterOperation("MAPICfgBurstHandshakingTimingExportClock", "", status))
    return;
  checkBurstLevels(pauseWhen, readyEventActiveLevel, status);
  checkAccepted(Ulvix_Attr_ExportedHshkEventInterlockedAssertedLvl, tScope::timing,
                sampleClkPulsePolarity, status);
  configureSampleClock(
      "UlvixCfgBurstHandshakingTimingExportClock", task, Ulvix_Val_Timing_BurstHandshake,
      tCaseInsensitiveBasicString(), sampleClkRate, Ulvix_Val_RisingEdge, sampleMode, sampsPerChan,
      status, [&](tTaskBody& body) {
        setBurstLevels(body, pauseWhen, readyEventActiveLevel, status);
        setOnEveryDevice<tAttributeStringVector>(body, Ulvix_Attr_ExportedSampClkOutputTerm,
                                                 sampleClkOutpTerm, status);
        setOnEveryDevice<tAttributeI32>(body, Ulvix_Attr_ExportedHshkEventInterlockedAssertedLvl,
                                        sampleClkPulsePolarity, status);
      });
}

}  // namespace nQOMSAI100

// Timing configuration: each function passes its values to one framework operation under the
// task lock. Source terminals are white-space filtered; lists of channels or terminals are
// filtered and expanded. The framework judges every value.
#include "qo/mapi.h"
#include "terminals.h"

namespace nQOZKA100 {
namespace {

// The shape of a sample-clock configuration, shared by its two forms.
template <class Operation>
int32 sampleClockTiming(const char* function, TaskHandle taskHandle, const char* source,
                        float64 rate, int32 activeEdge, int32 sampleMode, uInt64 sampsPerChan,
                        Operation operation) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("source", source), traced("rate", rate, kTraceFloat64),
                  tracedEnum("activeEdge", Ulvix_Attr_SampClkActiveEdge, activeEdge),
                  tracedEnum("sampleMode", Ulvix_Attr_SampQuantSampMode, sampleMode),
                  traced("sampsPerChan", sampsPerChan, kTraceUInt64));
  tTask* task = call.lockTask(taskHandle);
  tTerminal clock(source, call.status());  // converts nothing after a bad handle
  operation(task, clock.name, rate, activeEdge, sampleMode, sampsPerChan, call.status());
  return call.finish();
}

// The timing types that take only a sample mode and count.
template <class Operation>
int32 modeTiming(const char* function, TaskHandle taskHandle, int32 sampleMode, uInt64 sampsPerChan,
                 Operation operation) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedEnum("sampleMode", Ulvix_Attr_SampQuantSampMode, sampleMode),
                  traced("sampsPerChan", sampsPerChan, kTraceUInt64));
  tTask* task = call.lockTask(taskHandle);
  operation(task, sampleMode, sampsPerChan, call.status());
  return call.finish();
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixCfgSampClkTiming(TaskHandle taskHandle, const char source[], float64 rate,
                                       int32 activeEdge, int32 sampleMode, uInt64 sampsPerChan) {
  return sampleClockTiming(__func__, taskHandle, source, rate, activeEdge, sampleMode, sampsPerChan,
                           nQOMSAI100::MAPICfgSampClkTiming);
}

int32 ULVIX_CALL UlvixCfgPipelinedSampClkTiming(TaskHandle taskHandle, const char source[],
                                                float64 rate, int32 activeEdge, int32 sampleMode,
                                                uInt64 sampsPerChan) {
  return sampleClockTiming(__func__, taskHandle, source, rate, activeEdge, sampleMode, sampsPerChan,
                           nQOMSAI100::MAPICfgPipelinedSampClkTiming);
}

int32 ULVIX_CALL UlvixCfgHandshakingTiming(TaskHandle taskHandle, int32 sampleMode,
                                           uInt64 sampsPerChan) {
  return modeTiming(__func__, taskHandle, sampleMode, sampsPerChan,
                    nQOMSAI100::MAPICfgHandshakingTiming);
}

int32 ULVIX_CALL UlvixCfgImplicitTiming(TaskHandle taskHandle, int32 sampleMode,
                                        uInt64 sampsPerChan) {
  return modeTiming(__func__, taskHandle, sampleMode, sampsPerChan,
                    nQOMSAI100::MAPICfgImplicitTiming);
}

int32 ULVIX_CALL UlvixCfgChangeDetectionTiming(TaskHandle taskHandle, const char risingEdgeChan[],
                                               const char fallingEdgeChan[], int32 sampleMode,
                                               uInt64 sampsPerChan) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("risingEdgeChan", risingEdgeChan),
                  tracedText("fallingEdgeChan", fallingEdgeChan),
                  tracedEnum("sampleMode", Ulvix_Attr_SampQuantSampMode, sampleMode),
                  traced("sampsPerChan", sampsPerChan, kTraceUInt64));
  tTask* task = call.lockTask(taskHandle);
  tNameList rising(risingEdgeChan, call.status());
  tNameList falling(fallingEdgeChan, call.status());
  nQOMSAI100::MAPICfgChangeDetectionTiming(task, rising.names, falling.names, sampleMode,
                                           sampsPerChan, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgBurstHandshakingTimingImportClock(
    TaskHandle taskHandle, int32 sampleMode, uInt64 sampsPerChan, float64 sampleClkRate,
    const char sampleClkSrc[], int32 sampleClkActiveEdge, int32 pauseWhen,
    int32 readyEventActiveLevel) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer),
      tracedEnum("sampleMode", Ulvix_Attr_SampQuantSampMode, sampleMode),
      traced("sampsPerChan", sampsPerChan, kTraceUInt64),
      traced("sampleClkRate", sampleClkRate, kTraceFloat64),
      tracedText("sampleClkSrc", sampleClkSrc),
      tracedEnum("sampleClkActiveEdge", Ulvix_Attr_SampClkActiveEdge, sampleClkActiveEdge),
      tracedEnum("pauseWhen", Ulvix_Attr_DigLvlPauseTrigWhen, pauseWhen),
      tracedEnum("readyEventActiveLevel", Ulvix_Attr_InterlockedHshkTrigAssertedLvl,
                 readyEventActiveLevel));
  tTask* task = call.lockTask(taskHandle);
  tTerminal clock(sampleClkSrc, call.status());
  nQOMSAI100::MAPICfgBurstHandshakingTimingImportClock(
      task, sampleMode, sampsPerChan, sampleClkRate, clock.name, sampleClkActiveEdge, pauseWhen,
      readyEventActiveLevel, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgBurstHandshakingTimingExportClock(
    TaskHandle taskHandle, int32 sampleMode, uInt64 sampsPerChan, float64 sampleClkRate,
    const char sampleClkOutpTerm[], int32 sampleClkPulsePolarity, int32 pauseWhen,
    int32 readyEventActiveLevel) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer),
      tracedEnum("sampleMode", Ulvix_Attr_SampQuantSampMode, sampleMode),
      traced("sampsPerChan", sampsPerChan, kTraceUInt64),
      traced("sampleClkRate", sampleClkRate, kTraceFloat64),
      tracedText("sampleClkOutpTerm", sampleClkOutpTerm),
      tracedEnum("sampleClkPulsePolarity", Ulvix_Attr_ExportedHshkEventInterlockedAssertedLvl,
                 sampleClkPulsePolarity),
      tracedEnum("pauseWhen", Ulvix_Attr_DigLvlPauseTrigWhen, pauseWhen),
      tracedEnum("readyEventActiveLevel", Ulvix_Attr_InterlockedHshkTrigAssertedLvl,
                 readyEventActiveLevel));
  tTask* task = call.lockTask(taskHandle);
  tNameList terminals(sampleClkOutpTerm, call.status());
  nQOMSAI100::MAPICfgBurstHandshakingTimingExportClock(
      task, sampleMode, sampsPerChan, sampleClkRate, terminals.names, sampleClkPulsePolarity,
      pauseWhen, readyEventActiveLevel, call.status());
  return call.finish();
}

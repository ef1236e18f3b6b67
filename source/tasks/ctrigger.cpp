// Trigger configuration. The advance trigger is a sequence of its exported setters, each of which
// runs its own frame and records its own error; the start and reference triggers pass their
// values to one framework operation under the task lock, which judges them. A digital-edge
// source must name one terminal, and the multi-edge arrays must be given.
#include <cstring>

#include "buffers.h"
#include "cutility.h"
#include "qo/mapi.h"
#include "terminals.h"

namespace nQOZKA100 {
namespace {

// A digital-edge source: converted, filtered and refused when it names several terminals.
struct tSingleTerminal {
  tSingleTerminal(int32 attributeID, const char* text, tStatus2& status) {
    checkAllocation(name, status);
    checkSingleName(attributeID, text, name, status);
  }
  tCaseInsensitiveBasicString name{tCaseInsensitiveBasicString::firstBuffer};
};

// The multi-edge arguments: the sources as converted, unfiltered and unexpanded, then the slopes,
// then the levels, `count` of each; a NULL array is refused whatever the count.
struct tMultiEdge {
  tMultiEdge(const char* sourceList, const int32* slopeArray, const float64* levelArray,
             uInt32 count, tStatus2& status) {
    checkAllocation(sources, status);
    utf8ToWideString(sourceList, sources, status);
    copyArrayToVector(slopeArray, count, slopes, status);
    copyArrayToVector(levelArray, count, levels, status);
  }
  tCaseInsensitiveBasicString sources{tCaseInsensitiveBasicString::firstBuffer};
  tVector<int32> slopes;
  tVector<float64> levels;
};

// The digital-pattern arguments: the source list finished before the pattern is converted.
struct tPattern {
  tPattern(const char* sourceList, const char* patternText, tStatus2& status)
      : sources(sourceList, status), pattern(patternText, status) {}
  tNameList sources;
  tTerminal pattern;
};

template <class Operation>
int32 disableTrigger(const char* function, TaskHandle taskHandle, Operation operation) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer));
  tTask* task = call.lockTask(taskHandle);
  operation(task, call.status());
  return call.finish();
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixDisableAdvTrig(TaskHandle taskHandle) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer));
  return call.finishWithNamed("error", UlvixSetAdvTrigType(taskHandle, Ulvix_Val_Trigger_Off));
}

// A warning does not stop the sequence; the first error does, and what was set stays set.
int32 ULVIX_CALL UlvixCfgDigEdgeAdvTrig(TaskHandle taskHandle, const char triggerSource[],
                                        int32 triggerEdge) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedEnum("triggerEdge", Ulvix_Attr_DigEdgeAdvTrigEdge, triggerEdge));
  int32 result = UlvixSetAdvTrigType(taskHandle, Ulvix_Val_Trigger_DigitalEdge);
  if (result >= 0) result = UlvixSetDigEdgeAdvTrigSrc(taskHandle, triggerSource);
  if (result >= 0) result = UlvixSetDigEdgeAdvTrigEdge(taskHandle, triggerEdge);
  return call.finishWithNamed("error", result);
}

int32 ULVIX_CALL UlvixDisableStartTrig(TaskHandle taskHandle) {
  return disableTrigger(__func__, taskHandle, nQOMSAI100::MAPIDisableStartTrig);
}

int32 ULVIX_CALL UlvixCfgDigEdgeStartTrig(TaskHandle taskHandle, const char triggerSource[],
                                          int32 triggerEdge) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedEnum("triggerEdge", Ulvix_Attr_DigEdgeStartTrigEdge, triggerEdge));
  tTask* task = call.lockTask(taskHandle);
  tSingleTerminal source(Ulvix_Attr_DigEdgeStartTrigSrc, triggerSource, call.status());
  nQOMSAI100::MAPICfgDigEdgeStartTrig(task, source.name, triggerEdge, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgAnlgEdgeStartTrig(TaskHandle taskHandle, const char triggerSource[],
                                           int32 triggerSlope, float64 triggerLevel) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedEnum("triggerSlope", Ulvix_Attr_AnlgEdgeStartTrigSlope, triggerSlope),
                  traced("triggerLevel", triggerLevel, kTraceFloat64));
  tTask* task = call.lockTask(taskHandle);
  tTerminal source(triggerSource, call.status());
  nQOMSAI100::MAPICfgAnlgEdgeStartTrig(task, source.name, triggerSlope, triggerLevel,
                                       call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgAnlgMultiEdgeStartTrig(TaskHandle taskHandle, const char triggerSources[],
                                                int32 triggerSlopeArray[],
                                                float64 triggerLevelArray[], uInt32 arraySize) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSources", triggerSources),
                  traced("triggerSlopeArray", triggerSlopeArray, kTraceInt32),
                  traced("triggerLevelArray", triggerLevelArray, kTraceFloat64Array),
                  traced("arraySize", arraySize, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  tMultiEdge edges(triggerSources, triggerSlopeArray, triggerLevelArray, arraySize, call.status());
  nQOMSAI100::MAPICfgAnlgMultiEdgeStartTrig(task, edges.sources, edges.slopes, edges.levels,
                                            call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgAnlgWindowStartTrig(TaskHandle taskHandle, const char triggerSource[],
                                             int32 triggerWhen, float64 windowTop,
                                             float64 windowBottom) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedEnum("triggerWhen", Ulvix_Attr_AnlgWinStartTrigWhen, triggerWhen),
                  traced("windowTop", windowTop, kTraceFloat64),
                  traced("windowBottom", windowBottom, kTraceFloat64));
  tTask* task = call.lockTask(taskHandle);
  tTerminal source(triggerSource, call.status());
  nQOMSAI100::MAPICfgAnlgWindowStartTrig(task, source.name, triggerWhen, windowTop, windowBottom,
                                         call.status());
  return call.finish();
}

// The caller's 16 bytes reach the framework word for word.
int32 ULVIX_CALL UlvixCfgTimeStartTrig(TaskHandle taskHandle, UlvixAbsoluteTime timestamp,
                                       int32 timescale) {
  static_assert(sizeof timestamp == sizeof(nQOMSAI100::tSSTimeAbsolute));
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tTraced("timestamp", &timestamp, 1, sizeof timestamp, kTraceAbsoluteTime),
                  tracedEnum("timescale", Ulvix_Attr_StartTrigTimescale, timescale));
  tTask* task = call.lockTask(taskHandle);
  nQOMSAI100::tSSTimeAbsolute when;
  std::memcpy(&when, &timestamp, sizeof when);
  nQOMSAI100::MAPICfgTimeStartTrig(task, when, timescale, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgDigPatternStartTrig(TaskHandle taskHandle, const char triggerSource[],
                                             const char triggerPattern[], int32 triggerWhen) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedText("triggerPattern", triggerPattern),
                  tracedEnum("triggerWhen", Ulvix_Attr_DigPatternStartTrigWhen, triggerWhen));
  tTask* task = call.lockTask(taskHandle);
  tPattern pattern(triggerSource, triggerPattern, call.status());
  nQOMSAI100::MAPICfgDigPatternStartTrig(task, pattern.sources.names, pattern.pattern.name,
                                         triggerWhen, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDisableRefTrig(TaskHandle taskHandle) {
  return disableTrigger(__func__, taskHandle, nQOMSAI100::MAPIDisableRefTrig);
}

int32 ULVIX_CALL UlvixCfgDigEdgeRefTrig(TaskHandle taskHandle, const char triggerSource[],
                                        int32 triggerEdge, uInt32 pretriggerSamples) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedEnum("triggerEdge", Ulvix_Attr_DigEdgeRefTrigEdge, triggerEdge),
                  traced("pretriggerSamples", pretriggerSamples, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  tSingleTerminal source(Ulvix_Attr_DigEdgeRefTrigSrc, triggerSource, call.status());
  nQOMSAI100::MAPICfgDigEdgeRefTrig(task, source.name, triggerEdge, pretriggerSamples,
                                    call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgAnlgEdgeRefTrig(TaskHandle taskHandle, const char triggerSource[],
                                         int32 triggerSlope, float64 triggerLevel,
                                         uInt32 pretriggerSamples) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedEnum("triggerSlope", Ulvix_Attr_AnlgEdgeRefTrigSlope, triggerSlope),
                  traced("triggerLevel", triggerLevel, kTraceFloat64),
                  traced("pretriggerSamples", pretriggerSamples, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  tTerminal source(triggerSource, call.status());
  nQOMSAI100::MAPICfgAnlgEdgeRefTrig(task, source.name, triggerSlope, triggerLevel,
                                     pretriggerSamples, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgAnlgMultiEdgeRefTrig(TaskHandle taskHandle, const char triggerSources[],
                                              int32 triggerSlopeArray[],
                                              float64 triggerLevelArray[], uInt32 pretriggerSamples,
                                              uInt32 arraySize) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSources", triggerSources),
                  traced("triggerSlopeArray", triggerSlopeArray, kTraceInt32),
                  traced("triggerLevelArray", triggerLevelArray, kTraceFloat64Array),
                  traced("pretriggerSamples", pretriggerSamples, kTraceUInt32),
                  traced("arraySize", arraySize, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  tMultiEdge edges(triggerSources, triggerSlopeArray, triggerLevelArray, arraySize, call.status());
  nQOMSAI100::MAPICfgAnlgMultiEdgeRefTrig(task, edges.sources, edges.slopes, edges.levels,
                                          pretriggerSamples, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgAnlgWindowRefTrig(TaskHandle taskHandle, const char triggerSource[],
                                           int32 triggerWhen, float64 windowTop,
                                           float64 windowBottom, uInt32 pretriggerSamples) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedEnum("triggerWhen", Ulvix_Attr_AnlgWinRefTrigWhen, triggerWhen),
                  traced("windowTop", windowTop, kTraceFloat64),
                  traced("windowBottom", windowBottom, kTraceFloat64),
                  traced("pretriggerSamples", pretriggerSamples, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  tTerminal source(triggerSource, call.status());
  nQOMSAI100::MAPICfgAnlgWindowRefTrig(task, source.name, triggerWhen, windowTop, windowBottom,
                                       pretriggerSamples, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixCfgDigPatternRefTrig(TaskHandle taskHandle, const char triggerSource[],
                                           const char triggerPattern[], int32 triggerWhen,
                                           uInt32 pretriggerSamples) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("triggerSource", triggerSource),
                  tracedText("triggerPattern", triggerPattern),
                  tracedEnum("triggerWhen", Ulvix_Attr_DigPatternRefTrigWhen, triggerWhen),
                  traced("pretriggerSamples", pretriggerSamples, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  tPattern pattern(triggerSource, triggerPattern, call.status());
  nQOMSAI100::MAPICfgDigPatternRefTrig(task, pattern.sources.names, pattern.pattern.name,
                                       triggerWhen, pretriggerSamples, call.status());
  return call.finish();
}

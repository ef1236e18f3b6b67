// Start and reference triggers: each configuration judges every value first, so that a refused
// one leaves the trigger as it was, then sets the trigger's type and the attributes of its form on
// every device of the task. The simulator stores triggers but does not wait for them, so start
// refuses a task with one.
#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "simulated.h"
#include "task.h"
#include "terminals.h"
#include "timing.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "triggers";

// The attributes of one trigger's forms: the start trigger's or the reference trigger's.
struct tTriggerAttributes {
  int32 type, digEdgeSrc, digEdgeEdge, patternSrc, pattern, patternWhen, edgeSrc, edgeSlope,
      edgeLvl, multiSrcs, multiSlopes, multiLvls, winSrc, winWhen, winTop, winBtm;
  const char* change;  // what a started task refuses, in its report
};
constexpr tTriggerAttributes kStart{
    .type = Ulvix_Attr_StartTrigType,
    .digEdgeSrc = Ulvix_Attr_DigEdgeStartTrigSrc,
    .digEdgeEdge = Ulvix_Attr_DigEdgeStartTrigEdge,
    .patternSrc = Ulvix_Attr_DigPatternStartTrigSrc,
    .pattern = Ulvix_Attr_DigPatternStartTrigPattern,
    .patternWhen = Ulvix_Attr_DigPatternStartTrigWhen,
    .edgeSrc = Ulvix_Attr_AnlgEdgeStartTrigSrc,
    .edgeSlope = Ulvix_Attr_AnlgEdgeStartTrigSlope,
    .edgeLvl = Ulvix_Attr_AnlgEdgeStartTrigLvl,
    .multiSrcs = Ulvix_Attr_AnlgMultiEdgeStartTrigSrcs,
    .multiSlopes = Ulvix_Attr_AnlgMultiEdgeStartTrigSlopes,
    .multiLvls = Ulvix_Attr_AnlgMultiEdgeStartTrigLvls,
    .winSrc = Ulvix_Attr_AnlgWinStartTrigSrc,
    .winWhen = Ulvix_Attr_AnlgWinStartTrigWhen,
    .winTop = Ulvix_Attr_AnlgWinStartTrigTop,
    .winBtm = Ulvix_Attr_AnlgWinStartTrigBtm,
    .change = "a change of the start trigger",
};
constexpr tTriggerAttributes kReference{
    .type = Ulvix_Attr_RefTrigType,
    .digEdgeSrc = Ulvix_Attr_DigEdgeRefTrigSrc,
    .digEdgeEdge = Ulvix_Attr_DigEdgeRefTrigEdge,
    .patternSrc = Ulvix_Attr_DigPatternRefTrigSrc,
    .pattern = Ulvix_Attr_DigPatternRefTrigPattern,
    .patternWhen = Ulvix_Attr_DigPatternRefTrigWhen,
    .edgeSrc = Ulvix_Attr_AnlgEdgeRefTrigSrc,
    .edgeSlope = Ulvix_Attr_AnlgEdgeRefTrigSlope,
    .edgeLvl = Ulvix_Attr_AnlgEdgeRefTrigLvl,
    .multiSrcs = Ulvix_Attr_AnlgMultiEdgeRefTrigSrcs,
    .multiSlopes = Ulvix_Attr_AnlgMultiEdgeRefTrigSlopes,
    .multiLvls = Ulvix_Attr_AnlgMultiEdgeRefTrigLvls,
    .winSrc = Ulvix_Attr_AnlgWinRefTrigSrc,
    .winWhen = Ulvix_Attr_AnlgWinRefTrigWhen,
    .winTop = Ulvix_Attr_AnlgWinRefTrigTop,
    .winBtm = Ulvix_Attr_AnlgWinRefTrigBtm,
    .change = "a change of the reference trigger",
};

// Raises kValueNotAccepted for the trigger attribute unless the devices accept the value, as a
// Set of it does.
void checkChoice(int32 attributeID, int32 value, tStatus2& status) {
  checkAccepted(attributeID, tScope::timing, value, status);
}

// A window whose bottom lies at or below its top.
void checkWindow(const tTriggerAttributes& trigger, int32 when, float64 top, float64 bottom,
                 tStatus2& status) {
  checkChoice(trigger.winWhen, when, status);
  checkAccepted(trigger.winTop, tScope::timing, top, status);
  checkAccepted(trigger.winBtm, tScope::timing, bottom, status);
  if (!status.isError() && !(bottom <= top))
    raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, trigger.winBtm, 0);
}

// One source channel for each slope and each level, and at least one.
void checkMultiEdge(const tTriggerAttributes& trigger, const tCaseInsensitiveBasicString& sources,
                    const tVector<int32>& slopes, const tVector<float64>& levels,
                    tStatus2& status) {
  tNameVector names;
  cpStringWcToVector(sources, names, status);
  if (status.isError()) return;
  if (names.empty() || names.size() != slopes.size() || names.size() != levels.size())
    return raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, trigger.multiSrcs,
                             static_cast<int32>(slopes.size()));
  for (int32 slope : slopes)
    requireOneOf(status, kUnit, __LINE__, trigger.multiSlopes, slope, kSlopes);
  for (float64 level : levels)  // each a level that the edge trigger of one source takes
    checkAccepted(trigger.edgeLvl, tScope::timing, level, status);
}

// A pattern of one character 0, 1 or X for each line, most significant first.
void checkPattern(int32 attributeID, const tNameVector& sources,
                  const tCaseInsensitiveBasicString& pattern, int32 when, tStatus2& status) {
  checkChoice(attributeID, when, status);
  if (status.isError()) return;
  bool wellFormed = !pattern.empty() && !sources.empty();
  for (char16_t symbol : pattern)
    if (symbol != u'0' && symbol != u'1' && symbol != u'X' && symbol != u'x') wellFormed = false;
  if (!wellFormed) raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, attributeID, 0);
}

// Sets the trigger's type and runs `change` on the task's body when the operation may go ahead
// and no check failed; the task's settings are then to be verified again. A running task refuses
// a type that is not simulated as such, any other as a change of a running task.
template <class Change>
void changeTrigger(const char* operation, tTask* task, const tTriggerAttributes& trigger,
                   int32 type, tStatus2& status, Change change) {
  if (status.isError() || nQOSEAM100::enterOperation(operation, "", status)) return;
  tTaskAccess access(task, status);
  if (access)
    judgeNewValue<tAttributeI32>(*access, tSettingPlace::timing, trigger.type, type, status);
  tTaskBody* body = configurable(access, trigger.change, status);
  if (!body || status.isError()) return;
  setOnEveryDevice<tAttributeI32>(*body, trigger.type, type, status);
  change(*body);
  settingsChanged(*body);
}

void setPretrigger(tTaskBody& body, uInt32 samples, tStatus2& status) {
  setOnEveryDevice<tAttributeU32>(body, Ulvix_Attr_RefTrigPretrigSamples, samples, status);
}

void digitalEdge(const char* operation, const tTriggerAttributes& trigger, tTask* task,
                 const tCaseInsensitiveBasicString& source, int32 edge, tStatus2& status,
                 uInt32 pretrigger = 0) {
  checkChoice(trigger.digEdgeEdge, edge, status);
  changeTrigger(operation, task, trigger, Ulvix_Val_Trigger_DigitalEdge, status,
                [&](tTaskBody& body) {
                  setOnEveryDevice<tAttributeString>(body, trigger.digEdgeSrc, source, status);
                  setOnEveryDevice<tAttributeI32>(body, trigger.digEdgeEdge, edge, status);
                  if (trigger.type == Ulvix_Attr_RefTrigType)
                    setPretrigger(body, pretrigger, status);
                });
}

void analogEdge(const char* operation, const tTriggerAttributes& trigger, tTask* task,
                const tCaseInsensitiveBasicString& source, int32 slope, float64 level,
                tStatus2& status, uInt32 pretrigger = 0) {
  checkChoice(trigger.edgeSlope, slope, status);
  checkAccepted(trigger.edgeLvl, tScope::timing, level, status);
  changeTrigger(operation, task, trigger, Ulvix_Val_Trigger_AnalogEdge, status,
                [&](tTaskBody& body) {
                  setOnEveryDevice<tAttributeChannelName>(body, trigger.edgeSrc, source, status);
                  setOnEveryDevice<tAttributeI32>(body, trigger.edgeSlope, slope, status);
                  setOnEveryDevice<tAttributeF64>(body, trigger.edgeLvl, level, status);
                  if (trigger.type == Ulvix_Attr_RefTrigType)
                    setPretrigger(body, pretrigger, status);
                });
}

void analogMultiEdge(const char* operation, const tTriggerAttributes& trigger, tTask* task,
                     const tCaseInsensitiveBasicString& sources, const tVector<int32>& slopes,
                     const tVector<float64>& levels, tStatus2& status, uInt32 pretrigger = 0) {
  checkMultiEdge(trigger, sources, slopes, levels, status);
  changeTrigger(operation, task, trigger, Ulvix_Val_Trigger_AnalogMultiEdge, status,
                [&](tTaskBody& body) {
                  setOnEveryDevice<tAttributeChannelName>(body, trigger.multiSrcs, sources, status);
                  setOnEveryDevice<tAttributeI32Vector>(body, trigger.multiSlopes, slopes, status);
                  setOnEveryDevice<tAttributeF64Vector>(body, trigger.multiLvls, levels, status);
                  if (trigger.type == Ulvix_Attr_RefTrigType)
                    setPretrigger(body, pretrigger, status);
                });
}

void analogWindow(const char* operation, const tTriggerAttributes& trigger, tTask* task,
                  const tCaseInsensitiveBasicString& source, int32 when, float64 top,
                  float64 bottom, tStatus2& status, uInt32 pretrigger = 0) {
  checkWindow(trigger, when, top, bottom, status);
  changeTrigger(operation, task, trigger, Ulvix_Val_Trigger_AnalogWindow, status,
                [&](tTaskBody& body) {
                  setOnEveryDevice<tAttributeChannelName>(body, trigger.winSrc, source, status);
                  setOnEveryDevice<tAttributeI32>(body, trigger.winWhen, when, status);
                  setOnEveryDevice<tAttributeF64>(body, trigger.winTop, top, status);
                  setOnEveryDevice<tAttributeF64>(body, trigger.winBtm, bottom, status);
                  if (trigger.type == Ulvix_Attr_RefTrigType)
                    setPretrigger(body, pretrigger, status);
                });
}

void digitalPattern(const char* operation, const tTriggerAttributes& trigger, tTask* task,
                    const tNameVector& sources, const tCaseInsensitiveBasicString& pattern,
                    int32 when, tStatus2& status, uInt32 pretrigger = 0) {
  checkPattern(trigger.patternWhen, sources, pattern, when, status);
  changeTrigger(
      operation, task, trigger, Ulvix_Val_Trigger_DigitalPattern, status, [&](tTaskBody& body) {
        setOnEveryDevice<tAttributeStringVector>(body, trigger.patternSrc, sources, status);
        setOnEveryDevice<tAttributeString>(body, trigger.pattern, pattern, status);
        setOnEveryDevice<tAttributeI32>(body, trigger.patternWhen, when, status);
        if (trigger.type == Ulvix_Attr_RefTrigType) setPretrigger(body, pretrigger, status);
      });
}

void disable(const char* operation, const tTriggerAttributes& trigger, tTask* task,
             tStatus2& status) {
  changeTrigger(operation, task, trigger, Ulvix_Val_Trigger_Off, status, [](tTaskBody&) {});
}

}  // namespace

void MAPIDisableStartTrig(tTask* task, tStatus2& status) {
  disable("MAPIDisableStartTrig", kStart, task, status);
}

void MAPICfgDigEdgeStartTrig(tTask* task, const tCaseInsensitiveBasicString& source, int32 edge,
                             tStatus2& status) {
  digitalEdge("MAPICfgDigEdgeStartTrig", kStart, task, source, edge, status);
}

void MAPICfgAnlgEdgeStartTrig(tTask* task, const tCaseInsensitiveBasicString& source, int32 slope,
                              float64 level, tStatus2& status) {
  analogEdge("MAPICfgAnlgEdgeStartTrig", kStart, task, source, slope, level, status);
}

void MAPICfgAnlgMultiEdgeStartTrig(tTask* task, const tCaseInsensitiveBasicString& sources,
                                   const tVector<int32>& slopes, const tVector<float64>& levels,
                                   tStatus2& status) {
  analogMultiEdge("MAPICfgAnlgMultiEdgeStartTrig", kStart, task, sources, slopes, levels, status);
}

void MAPICfgAnlgWindowStartTrig(tTask* task, const tCaseInsensitiveBasicString& source, int32 when,
                                float64 top, float64 bottom, tStatus2& status) {
  analogWindow("MAPICfgAnlgWindowStartTrig", kStart, task, source, when, top, bottom, status);
}

void MAPICfgTimeStartTrig(tTask* task, const tSSTimeAbsolute& when, int32 timescale,
                          tStatus2& status) {
  checkChoice(Ulvix_Attr_StartTrigTimescale, timescale, status);
  changeTrigger(
      "MAPICfgTimeStartTrig", task, kStart, Ulvix_Val_Trigger_Time, status, [&](tTaskBody& body) {
        setOnEveryDevice<tAttributeTime>(body, Ulvix_Attr_StartTrigTrigWhen, when, status);
        setOnEveryDevice<tAttributeI32>(body, Ulvix_Attr_StartTrigTimescale, timescale, status);
      });
}

void MAPICfgDigPatternStartTrig(tTask* task, const tNameVector& sources,
                                const tCaseInsensitiveBasicString& pattern, int32 when,
                                tStatus2& status) {
  digitalPattern("MAPICfgDigPatternStartTrig", kStart, task, sources, pattern, when, status);
}

void MAPIDisableRefTrig(tTask* task, tStatus2& status) {
  disable("MAPIDisableRefTrig", kReference, task, status);
}

void MAPICfgDigEdgeRefTrig(tTask* task, const tCaseInsensitiveBasicString& source, int32 edge,
                           uInt32 pretriggerSamples, tStatus2& status) {
  digitalEdge("MAPICfgDigEdgeRefTrig", kReference, task, source, edge, status, pretriggerSamples);
}

void MAPICfgAnlgEdgeRefTrig(tTask* task, const tCaseInsensitiveBasicString& source, int32 slope,
                            float64 level, uInt32 pretriggerSamples, tStatus2& status) {
  analogEdge("MAPICfgAnlgEdgeRefTrig", kReference, task, source, slope, level, status,
             pretriggerSamples);
}

void MAPICfgAnlgMultiEdgeRefTrig(tTask* task, const tCaseInsensitiveBasicString& sources,
                                 const tVector<int32>& slopes, const tVector<float64>& levels,
                                 uInt32 pretriggerSamples, tStatus2& status) {
  analogMultiEdge("MAPICfgAnlgMultiEdgeRefTrig", kReference, task, sources, slopes, levels, status,
                  pretriggerSamples);
}

void MAPICfgAnlgWindowRefTrig(tTask* task, const tCaseInsensitiveBasicString& source, int32 when,
                              float64 top, float64 bottom, uInt32 pretriggerSamples,
                              tStatus2& status) {
  analogWindow("MAPICfgAnlgWindowRefTrig", kReference, task, source, when, top, bottom, status,
               pretriggerSamples);
}

void MAPICfgDigPatternRefTrig(tTask* task, const tNameVector& sources,
                              const tCaseInsensitiveBasicString& pattern, int32 when,
                              uInt32 pretriggerSamples, tStatus2& status) {
  digitalPattern("MAPICfgDigPatternRefTrig", kReference, task, sources, pattern, when, status,
                 pretriggerSamples);
}

}  // namespace nQOMSAI100

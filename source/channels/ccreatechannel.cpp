// Channel creation: one export per channel kind around one framework operation, which creates
// the channels and appends their names to the task's channel list; the task's cached channel
// string is then refreshed from that list, whatever the creation reported, and a creation whose
// refresh fails is taken back. Nothing is validated here: the framework judges names, ranges,
// units and scales.
#include "buffers.h"
#include "callframe.h"
#include "cutility.h"
#include "qo/analogchannels.h"
#include "qo/counterchannels.h"
#include "qo/mapi.h"
#include "qo/names.h"

namespace nQOZKA100 {
namespace {

// Trace attributes that name the values of the channel enumerations.
enum : int32 {
  kTerminalConfigNames = 0x1097,
  kAIVoltageUnitNames = 0x1094,
  kAOVoltageUnitNames = 0x1184,
};

constexpr int32 defaultTerminalConfig = -1;

// The texts every creator converts: the physical channels and the names as given, the scale
// name white-space filtered.
struct tChannelTexts {
  tCaseInsensitiveBasicString physicalChannel{tCaseInsensitiveBasicString::firstBuffer};
  tCaseInsensitiveBasicString name{tCaseInsensitiveBasicString::firstBuffer};
  tCaseInsensitiveBasicString scale{tCaseInsensitiveBasicString::firstBuffer};
};

enum class tNameFirst { no, yes };

// How a kind takes its texts: which of the two names is converted first, whether the third text
// (the scale name, or the cold-junction channel) loses its white space, and whether the refresh
// reports a failed allocation with its unit.
struct tTextRules {
  tNameFirst nameFirst = tNameFirst::no;
  bool filterThirdText = true;
  bool describedRefresh = false;
};

// The caller's arrays, copied between the names and the third text; most kinds have none.
constexpr auto noArrays = [](tStatus2&) {};

template <class CopyArrays>
void convertTexts(const char* physicalChannel, const char* name, const char* scale,
                  const tTextRules& rules, CopyArrays copyArrays, tChannelTexts& texts,
                  tStatus2& status) {
  for (auto* text : {&texts.physicalChannel, &texts.name, &texts.scale})
    checkAllocation(*text, status);
  if (rules.nameFirst == tNameFirst::yes) utf8ToWideString(name, texts.name, status);
  utf8ToWideString(physicalChannel, texts.physicalChannel, status);
  if (rules.nameFirst == tNameFirst::no) utf8ToWideString(name, texts.name, status);
  copyArrays(status);
  utf8ToWideString(scale, texts.scale, status);
  if (rules.filterThirdText) nQOMSAI100::filterWhiteSpaceW(texts.scale, status);
}

// A failed allocation of the refresh: a bare code, or for some kinds a code with its unit.
void markAllocationFailed(bool described, tStatus2& status) {
  if (described)
    raise(status, kOutOfMemory);
  else if (!status.isError())
    status.setCode(kOutOfMemory);
}

// Stores the joined channel list as the task's channel string; after a failure of its own the
// earlier string stays. That failure is the call's error only when the creation itself did not
// fail. The list's mark is this call's to report: the task keeps the list, and a mark left on it
// would fail every later creation.
void refreshChannelString(tTask& task, bool described, tStatus2& status) {
  tCaseInsensitiveBasicString joined(tCaseInsensitiveBasicString::firstBuffer);
  tStatus2 local;
  if (joined.allocationFailed()) markAllocationFailed(described, local);
  tNameVector& list = task.channelListCache().getChannelListForInitialization();
  if (list.allocationFailed()) markAllocationFailed(described, local);
  list.forgetAllocationFailure();
  nQOMSAI100::cpListToStringW(list, joined, local);
  task.channelListCache().initializeChannelString(joined, local);
  mergeStatus(status, local);
}

// Takes back the channels that a creation made and whose refresh then failed, so that the
// call's error leaves the task as it was: they leave the task and its list, and the channel
// string, which a failed refresh keeps, names the channels that remain. When the names of the
// new channels cannot be had, the channels stay, as before the undoing.
void withdrawNewChannels(tTask& task, size_t listed) {
  tNameVector& list = task.channelListCache().getChannelListForInitialization();
  tCaseInsensitiveBasicString names;
  for (size_t at = listed; at < list.size(); ++at) {
    if (at > listed) names.append(u',');
    names.append(list[at]);
  }
  tStatus2 local;
  if (names.allocationFailed()) return;
  nQOMSAI100::MAPIRollbackFailedChannelCreations(&task, names, local);
  if (!local.isError()) list.resize(listed);
}

// The frame of every creator: lock, texts and arrays, the framework operation, the refresh.
template <class CopyArrays, class Create>
void createChannels(tCallFrame& call, TaskHandle taskHandle, const char* physicalChannel,
                    const char* name, const char* scale, const tTextRules& rules,
                    CopyArrays copyArrays, Create create) {
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  tChannelTexts texts;
  convertTexts(physicalChannel, name, scale, rules, copyArrays, texts, call.status());
  tNameVector& list = task->channelListCache().getChannelListForInitialization();
  size_t listed = list.size();
  create(*task, texts, list, call.status());
  bool created = !call.status().isError();
  refreshChannelString(*task, rules.describedRefresh, call.status());
  if (created && call.status().isError()) withdrawNewChannels(*task, listed);
}

template <class Create>
void createChannels(tCallFrame& call, TaskHandle taskHandle, const char* physicalChannel,
                    const char* name, const char* scale, tNameFirst nameFirst, Create create) {
  createChannels(call, taskHandle, physicalChannel, name, scale, tTextRules{.nameFirst = nameFirst},
                 noArrays, create);
}

constexpr tTraceName terminalConfigNames[] = {{-1, "Ulvix_Val_Cfg_Default"}};

// The terminal configuration by name for the default, else as an enumeration.
tTraced tracedTerminalConfig(const int32& terminalConfig) {
  if (terminalConfig == -1)
    return tracedNamed("terminalConfig", terminalConfig, terminalConfigNames, kTraceInt32);
  return tracedEnum("terminalConfig", kTerminalConfigNames, terminalConfig);
}

constexpr tTraceName lineGroupingNames[] = {{0, "Ulvix_Val_ChanPerLine"},
                                            {1, "Ulvix_Val_ChanForAllLines"}};

using tCreateDigital = void (*)(tTask*, const tCaseInsensitiveBasicString&,
                                const tCaseInsensitiveBasicString&, tNameVector&, tStatus2&);

// A digital creator: the grouping picks the framework operation, one channel per line for 0
// and one for all the lines for every other value, and is not passed on.
int32 createDigitalChannels(const char* function, TaskHandle taskHandle, const char* lines,
                            const char* nameToAssignToLines, int32 lineGrouping,
                            tCreateDigital perLine, tCreateDigital forAllLines) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("lines", lines),
                  tracedText("nameToAssignToLines", nameToAssignToLines),
                  tracedNamed("lineGrouping", lineGrouping, lineGroupingNames, kTraceInt32));
  tCreateDigital create = lineGrouping == 0 ? perLine : forAllLines;
  createChannels(call, taskHandle, lines, nameToAssignToLines, nullptr, tNameFirst::yes,
                 [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
                   create(&task, texts.physicalChannel, texts.name, list, status);
                 });
  return call.finishNamed("error");
}

// Trace attributes that name the values of the counter enumerations.
enum : int32 {
  kCIFreqUnitNames = 0x18A1,
  kCIFreqEdgeNames = 0x799,
  kCIFreqMethodNames = 0x144,
  kCIPeriodUnitNames = 0x18A3,
  kCIPeriodEdgeNames = 0x852,
  kCIPeriodMethodNames = 0x192C,
  kCICountEdgeNames = 0x697,
  kCICountDirectionNames = 0x696,
  kCIDutyCycleEdgeNames = 0x3092,
  kCIPulseWidthUnitNames = 0x823,
  kCIPulseWidthEdgeNames = 0x825,
  kCISemiPeriodUnitNames = 0x18AF,
  kCITwoEdgeSepUnitNames = 0x18AC,
  kCITwoEdgeSepFirstEdgeNames = 0x833,
  kCITwoEdgeSepSecondEdgeNames = 0x834,
  kCIEncoderDecodingNames = 0x21E6,
  kCIEncoderZIndexPhaseNames = 0x889,
  kCILinEncoderUnitNames = 0x18A9,
  kCIAngEncoderUnitNames = 0x18A6,
  kCIVelocityDecodingNames = 0x30DC,
  kCILinVelocityUnitNames = 0x30DA,
  kCIAngVelocityUnitNames = 0x30D8,
  kCITimestampUnitNames = 0x22B3,
  kCIGPSSyncMethodNames = 0x1092,
  kCIPulseFreqUnitNames = 0x2F0B,
  kCIPulseTimeUnitNames = 0x2F13,
  kCICtrTimebaseSrc = 0x143,
  kCOPulseFreqUnitNames = 0x18D5,
  kCOPulseIdleStateNames = 0x1170,
  kCOPulseTimeUnitNames = 0x18D6,
  kCOOutputStateNames = 0x294,
  kCOCtrTimebaseSrc = 0x339,
};

// The counter creators: the channel name converted before the counters, no scale name.
template <class Create>
void createCounterChannels(tCallFrame& call, TaskHandle taskHandle, const char* counter,
                           const char* name, const char* scale, Create create) {
  createChannels(call, taskHandle, counter, name, scale, tNameFirst::yes, create);
}

// The pulse kinds counted in ticks: the source terminal must name one terminal
// (kMoreThanOneTerminal).
template <class Create>
void createTickChannels(tCallFrame& call, TaskHandle taskHandle, const char* counter,
                        const char* name, const char* sourceTerminal, int32 sourceAttribute,
                        Create create) {
  createCounterChannels(
      call, taskHandle, counter, name, nullptr,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        tCaseInsensitiveBasicString source(tCaseInsensitiveBasicString::firstBuffer);
        checkAllocation(source, status);
        checkSingleName(sourceAttribute, sourceTerminal, source, status);
        create(task, texts, source, list, status);
      });
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixCreateDIChan(TaskHandle taskHandle, const char lines[],
                                   const char nameToAssignToLines[], int32 lineGrouping) {
  return createDigitalChannels(__func__, taskHandle, lines, nameToAssignToLines, lineGrouping,
                               nQOMSAI100::MAPICreateDILineChan, nQOMSAI100::MAPICreateDIPortChan);
}

int32 ULVIX_CALL UlvixCreateDOChan(TaskHandle taskHandle, const char lines[],
                                   const char nameToAssignToLines[], int32 lineGrouping) {
  return createDigitalChannels(__func__, taskHandle, lines, nameToAssignToLines, lineGrouping,
                               nQOMSAI100::MAPICreateDOLineChan, nQOMSAI100::MAPICreateDOPortChan);
}

int32 ULVIX_CALL UlvixCreateAIVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], int32 terminalConfig,
                                          float64 minVal, float64 maxVal, int32 units,
                                          const char customScaleName[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("physicalChannel", physicalChannel),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
                  traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("units", kAIVoltageUnitNames, units),
                  tracedText("customScaleName", customScaleName));
  createChannels(call, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName,
                 tNameFirst::no,
                 [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
                   nQOMSAI100::MAPICreateAIVoltageChan(&task, texts.physicalChannel, texts.name,
                                                       terminalConfig, minVal, maxVal, units,
                                                       texts.scale, list, status);
                 });
  return call.finish();
}

int32 ULVIX_CALL UlvixCreateAOVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal,
                                          float64 maxVal, int32 units,
                                          const char customScaleName[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("physicalChannel", physicalChannel),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("units", kAOVoltageUnitNames, units),
                  tracedText("customScaleName", customScaleName));
  createChannels(call, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName,
                 tNameFirst::yes,
                 [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
                   nQOMSAI100::MAPICreateAOVoltageChan(&task, texts.physicalChannel, texts.name,
                                                       defaultTerminalConfig, minVal, maxVal, units,
                                                       texts.scale, list, status);
                 });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIFreqChan(TaskHandle taskHandle, const char counter[],
                                       const char nameToAssignToChannel[], float64 minVal,
                                       float64 maxVal, int32 units, int32 startingEdge,
                                       int32 measMethod, float64 measTime, uInt32 divisor,
                                       const char customScaleName[]) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer), tracedText("counter", counter),
      tracedText("nameToAssignToChannel", nameToAssignToChannel),
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", kCIFreqUnitNames, units),
      tracedEnum("startingEdge", kCIFreqEdgeNames, startingEdge),
      tracedEnum("measMethod", kCIFreqMethodNames, measMethod),
      traced("measTime", measTime, kTraceFloat64), traced("divisor", divisor, kTraceUInt32),
      tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIFreqChan(&task, texts.physicalChannel, texts.name, minVal, maxVal,
                                         units, startingEdge, measMethod, measTime, divisor,
                                         texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIPeriodChan(TaskHandle taskHandle, const char counter[],
                                         const char nameToAssignToChannel[], float64 minVal,
                                         float64 maxVal, int32 units, int32 startingEdge,
                                         int32 measMethod, float64 measTime, uInt32 divisor,
                                         const char customScaleName[]) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer), tracedText("counter", counter),
      tracedText("nameToAssignToChannel", nameToAssignToChannel),
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", kCIPeriodUnitNames, units),
      tracedEnum("startingEdge", kCIPeriodEdgeNames, startingEdge),
      tracedEnum("measMethod", kCIPeriodMethodNames, measMethod),
      traced("measTime", measTime, kTraceFloat64), traced("divisor", divisor, kTraceUInt32),
      tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIPeriodChan(&task, texts.physicalChannel, texts.name, minVal, maxVal,
                                           units, startingEdge, measMethod, measTime, divisor,
                                           texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCICountEdgesChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], int32 edge,
                                             uInt32 initialCount, int32 countDirection) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  tracedEnum("edge", kCICountEdgeNames, edge),
                  traced("initialCount", initialCount, kTraceUInt32),
                  tracedEnum("countDirection", kCICountDirectionNames, countDirection));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, nullptr,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCICountEdgesChan(&task, texts.physicalChannel, texts.name, edge,
                                               initialCount, countDirection, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIDutyCycleChan(TaskHandle taskHandle, const char counter[],
                                            const char nameToAssignToChannel[], float64 minFreq,
                                            float64 maxFreq, int32 startingEdge,
                                            const char customScaleName[]) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer), tracedText("counter", counter),
      tracedText("nameToAssignToChannel", nameToAssignToChannel),
      traced("minFreq", minFreq, kTraceFloat64), traced("maxFreq", maxFreq, kTraceFloat64),
      tracedEnum("startingEdge", kCIDutyCycleEdgeNames, startingEdge),
      tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIDutyCycleChan(&task, texts.physicalChannel, texts.name, minFreq,
                                              maxFreq, startingEdge, texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIPulseWidthChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], float64 minVal,
                                             float64 maxVal, int32 units, int32 startingEdge,
                                             const char customScaleName[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("units", kCIPulseWidthUnitNames, units),
                  tracedEnum("startingEdge", kCIPulseWidthEdgeNames, startingEdge),
                  tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIPulseWidthChan(&task, texts.physicalChannel, texts.name, minVal,
                                               maxVal, units, startingEdge, texts.scale, list,
                                               status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCISemiPeriodChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], float64 minVal,
                                             float64 maxVal, int32 units,
                                             const char customScaleName[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("units", kCISemiPeriodUnitNames, units),
                  tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCISemiPeriodChan(&task, texts.physicalChannel, texts.name, minVal,
                                               maxVal, units, texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCITwoEdgeSepChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], float64 minVal,
                                             float64 maxVal, int32 units, int32 firstEdge,
                                             int32 secondEdge, const char customScaleName[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("units", kCITwoEdgeSepUnitNames, units),
                  tracedEnum("firstEdge", kCITwoEdgeSepFirstEdgeNames, firstEdge),
                  tracedEnum("secondEdge", kCITwoEdgeSepSecondEdgeNames, secondEdge),
                  tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCITwoEdgeSepChan(&task, texts.physicalChannel, texts.name, minVal,
                                               maxVal, units, firstEdge, secondEdge, texts.scale,
                                               list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCILinEncoderChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], int32 decodingType,
                                             bool32 ZidxEnable, float64 ZidxVal, int32 ZidxPhase,
                                             int32 units, float64 distPerPulse, float64 initialPos,
                                             const char customScaleName[]) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer), tracedText("counter", counter),
      tracedText("nameToAssignToChannel", nameToAssignToChannel),
      tracedEnum("decodingType", kCIEncoderDecodingNames, decodingType),
      traced("ZidxEnable", ZidxEnable, kTraceBool32), traced("ZidxVal", ZidxVal, kTraceFloat64),
      tracedEnum("ZidxPhase", kCIEncoderZIndexPhaseNames, ZidxPhase),
      tracedEnum("units", kCILinEncoderUnitNames, units),
      traced("distPerPulse", distPerPulse, kTraceFloat64),
      traced("initialPos", initialPos, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCILinEncoderChan(&task, texts.physicalChannel, texts.name,
                                               decodingType, ZidxEnable, ZidxVal, ZidxPhase, units,
                                               distPerPulse, initialPos, texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIAngEncoderChan(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[], int32 decodingType,
                                             bool32 ZidxEnable, float64 ZidxVal, int32 ZidxPhase,
                                             int32 units, uInt32 pulsesPerRev, float64 initialAngle,
                                             const char customScaleName[]) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer), tracedText("counter", counter),
      tracedText("nameToAssignToChannel", nameToAssignToChannel),
      tracedEnum("decodingType", kCIEncoderDecodingNames, decodingType),
      traced("ZidxEnable", ZidxEnable, kTraceBool32), traced("ZidxVal", ZidxVal, kTraceFloat64),
      tracedEnum("ZidxPhase", kCIEncoderZIndexPhaseNames, ZidxPhase),
      tracedEnum("units", kCIAngEncoderUnitNames, units),
      traced("pulsesPerRev", pulsesPerRev, kTraceUInt32),
      traced("initialAngle", initialAngle, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIAngEncoderChan(
            &task, texts.physicalChannel, texts.name, decodingType, ZidxEnable, ZidxVal, ZidxPhase,
            units, pulsesPerRev, initialAngle, texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCILinVelocityChan(TaskHandle taskHandle, const char counter[],
                                              const char nameToAssignToChannel[], float64 minVal,
                                              float64 maxVal, int32 decodingType, int32 units,
                                              float64 distPerPulse, const char customScaleName[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("decodingType", kCIVelocityDecodingNames, decodingType),
                  tracedEnum("units", kCILinVelocityUnitNames, units),
                  traced("distPerPulse", distPerPulse, kTraceFloat64),
                  tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCILinVelocityChan(&task, texts.physicalChannel, texts.name, minVal,
                                                maxVal, decodingType, units, distPerPulse,
                                                texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIAngVelocityChan(TaskHandle taskHandle, const char counter[],
                                              const char nameToAssignToChannel[], float64 minVal,
                                              float64 maxVal, int32 decodingType, int32 units,
                                              uInt32 pulsesPerRev, const char customScaleName[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("decodingType", kCIVelocityDecodingNames, decodingType),
                  tracedEnum("units", kCIAngVelocityUnitNames, units),
                  traced("pulsesPerRev", pulsesPerRev, kTraceUInt32),
                  tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIAngVelocityChan(&task, texts.physicalChannel, texts.name, minVal,
                                                maxVal, decodingType, units, pulsesPerRev,
                                                texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIGPSTimestampChan(TaskHandle taskHandle, const char counter[],
                                               const char nameToAssignToChannel[], int32 units,
                                               int32 syncMethod, const char customScaleName[]) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  tracedEnum("units", kCITimestampUnitNames, units),
                  tracedEnum("syncMethod", kCIGPSSyncMethodNames, syncMethod),
                  tracedText("customScaleName", customScaleName));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, customScaleName,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIGPSTimestampChan(&task, texts.physicalChannel, texts.name, units,
                                                 syncMethod, texts.scale, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIPulseChanFreq(TaskHandle taskHandle, const char counter[],
                                            const char nameToAssignToChannel[], float64 minVal,
                                            float64 maxVal, int32 units) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("units", kCIPulseFreqUnitNames, units));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, nullptr,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIPulseChanFreq(&task, texts.physicalChannel, texts.name, minVal,
                                              maxVal, units, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIPulseChanTime(TaskHandle taskHandle, const char counter[],
                                            const char nameToAssignToChannel[], float64 minVal,
                                            float64 maxVal, int32 units) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
                  tracedEnum("units", kCIPulseTimeUnitNames, units));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, nullptr,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCIPulseChanTime(&task, texts.physicalChannel, texts.name, minVal,
                                              maxVal, units, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCIPulseChanTicks(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[],
                                             const char sourceTerminal[], float64 minVal,
                                             float64 maxVal) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("counter", counter),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
                  tracedText("sourceTerminal", sourceTerminal),
                  traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64));
  createTickChannels(
      call, taskHandle, counter, nameToAssignToChannel, sourceTerminal, kCICtrTimebaseSrc,
      [&](tTask& task, tChannelTexts& texts, tCaseInsensitiveBasicString& source, tNameVector& list,
          tStatus2& status) {
        nQOMSAI100::MAPICreateCIPulseChanTicks(&task, texts.physicalChannel, texts.name, source,
                                               minVal, maxVal, list, status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCOPulseChanFreq(TaskHandle taskHandle, const char counter[],
                                            const char nameToAssignToChannel[], int32 units,
                                            int32 idleState, float64 initialDelay, float64 freq,
                                            float64 dutyCycle) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer), tracedText("counter", counter),
      tracedText("nameToAssignToChannel", nameToAssignToChannel),
      tracedEnum("units", kCOPulseFreqUnitNames, units),
      tracedEnum("idleState", kCOPulseIdleStateNames, idleState),
      traced("initialDelay", initialDelay, kTraceFloat64), traced("freq", freq, kTraceFloat64),
      traced("dutyCycle", dutyCycle, kTraceFloat64));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, nullptr,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCOPulseChanFreq(&task, texts.physicalChannel, texts.name, units,
                                              idleState, initialDelay, freq, dutyCycle, list,
                                              status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCOPulseChanTime(TaskHandle taskHandle, const char counter[],
                                            const char nameToAssignToChannel[], int32 units,
                                            int32 idleState, float64 initialDelay, float64 lowTime,
                                            float64 highTime) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer), tracedText("counter", counter),
      tracedText("nameToAssignToChannel", nameToAssignToChannel),
      tracedEnum("units", kCOPulseTimeUnitNames, units),
      tracedEnum("idleState", kCOOutputStateNames, idleState),
      traced("initialDelay", initialDelay, kTraceFloat64),
      traced("lowTime", lowTime, kTraceFloat64), traced("highTime", highTime, kTraceFloat64));
  createCounterChannels(
      call, taskHandle, counter, nameToAssignToChannel, nullptr,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateCOPulseChanTime(&task, texts.physicalChannel, texts.name, units,
                                              idleState, initialDelay, lowTime, highTime, list,
                                              status);
      });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateCOPulseChanTicks(TaskHandle taskHandle, const char counter[],
                                             const char nameToAssignToChannel[],
                                             const char sourceTerminal[], int32 idleState,
                                             int32 initialDelay, int32 lowTicks, int32 highTicks) {
  tCallFrame call(
      __func__, traced("taskHandle", taskHandle, kTracePointer), tracedText("counter", counter),
      tracedText("nameToAssignToChannel", nameToAssignToChannel),
      tracedText("sourceTerminal", sourceTerminal),
      tracedEnum("idleState", kCOOutputStateNames, idleState),
      traced("initialDelay", initialDelay, kTraceInt32), traced("lowTicks", lowTicks, kTraceInt32),
      traced("highTicks", highTicks, kTraceInt32));
  createTickChannels(call, taskHandle, counter, nameToAssignToChannel, sourceTerminal,
                     kCOCtrTimebaseSrc,
                     [&](tTask& task, tChannelTexts& texts, tCaseInsensitiveBasicString& source,
                         tNameVector& list, tStatus2& status) {
                       nQOMSAI100::MAPICreateCOPulseChanTicks(
                           &task, texts.physicalChannel, texts.name, source, idleState,
                           static_cast<uInt32>(initialDelay), static_cast<uInt32>(lowTicks),
                           static_cast<uInt32>(highTicks), list, status);
                     });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixInternalDisableChannel(TaskHandle taskHandle, const char channelNames[]) {
  tCallFrame call(tCallFrame::untraced);
  if (tTask* task = call.lockTask(taskHandle)) {
    tCaseInsensitiveBasicString names(tCaseInsensitiveBasicString::firstBuffer);
    checkAllocation(names, call.status());
    utf8ToWideString(channelNames, names, call.status());
    nQOMSAI100::MAPIRollbackFailedChannelCreations(task, names, call.status());
  }
  return call.finish();
}

// The analog-input, TEDS, power and further analog-output kinds.
namespace nQOZKA100 {
namespace {

// The TEDS units text, which names the values of the TEDS bridge kind's units in the trace.

// A creator's trace (the common three parameters, then the kind's own), its frame, and its
// result under `resultName`.
template <class CopyArrays, class Create, class... P>
int32 createTracedChannels(const char* resultName, const char* function, TaskHandle taskHandle,
                           const char* physicalChannel, const char* name, const char* third,
                           const tTextRules& rules, CopyArrays copyArrays, Create create,
                           const P&... parameters) {
  tCallFrame call(function, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("physicalChannel", physicalChannel),
                  tracedText("nameToAssignToChannel", name), parameters...);
  createChannels(call, taskHandle, physicalChannel, name, third, rules, copyArrays, create);
  return call.finishNamed(resultName);
}

// The kinds below that differ only in their framework operation and in the names of their
// units share one body each.
template <auto create>
int32 createCurrentInput(const char* function, int32 unitsNames, TaskHandle taskHandle,
                         const char physicalChannel[], const char nameToAssignToChannel[],
                         int32 terminalConfig, float64 minVal, float64 maxVal, int32 units,
                         int32 shuntResistorLoc, float64 extShuntResistorVal,
                         const char customScaleName[]) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, terminalConfig, minVal, maxVal, units,
               shuntResistorLoc, extShuntResistorVal, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64), tracedEnum("units", unitsNames, units),
      tracedEnum("shuntResistorLoc", Ulvix_Attr_AICurrentShuntLoc, shuntResistorLoc),
      traced("extShuntResistorVal", extShuntResistorVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

template <auto create>
int32 createVoltageInput(const char* function, int32 unitsNames, TaskHandle taskHandle,
                         const char physicalChannel[], const char nameToAssignToChannel[],
                         int32 terminalConfig, float64 minVal, float64 maxVal, int32 units,
                         const char customScaleName[]) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, terminalConfig, minVal, maxVal, units,
               texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64), tracedEnum("units", unitsNames, units),
      tracedText("customScaleName", customScaleName));
}

template <auto create>
int32 createResistanceInput(const char* function, int32 unitsNames, TaskHandle taskHandle,
                            const char physicalChannel[], const char nameToAssignToChannel[],
                            float64 minVal, float64 maxVal, int32 units, int32 resistanceConfig,
                            int32 currentExcitSource, float64 currentExcitVal,
                            const char customScaleName[]) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, minVal, maxVal, units, resistanceConfig,
               currentExcitSource, currentExcitVal, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", unitsNames, units),
      tracedEnum("resistanceConfig", Ulvix_Attr_AIResistanceCfg, resistanceConfig),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

template <auto create>
int32 createTwoPointLinBridge(const char* function, int32 unitsNames, TaskHandle taskHandle,
                              const char physicalChannel[], const char nameToAssignToChannel[],
                              float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig,
                              int32 voltageExcitSource, float64 voltageExcitVal,
                              float64 nominalGageResistance, float64 firstElectricalValue,
                              float64 secondElectricalValue, int32 electricalUnits,
                              float64 firstPhysicalValue, float64 secondPhysicalValue,
                              int32 physicalUnits, const char customScaleName[]) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, minVal, maxVal, units, bridgeConfig,
               voltageExcitSource, voltageExcitVal, nominalGageResistance, firstElectricalValue,
               secondElectricalValue, electricalUnits, firstPhysicalValue, secondPhysicalValue,
               physicalUnits, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", unitsNames, units),
      tracedEnum("bridgeConfig", Ulvix_Attr_AIBridgeCfg, bridgeConfig),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("nominalGageResistance", nominalGageResistance, kTraceFloat64),
      traced("firstElectricalValue", firstElectricalValue, kTraceFloat64),
      traced("secondElectricalValue", secondElectricalValue, kTraceFloat64),
      tracedEnum("electricalUnits", Ulvix_Attr_AIBridgeElectricalUnits, electricalUnits),
      traced("firstPhysicalValue", firstPhysicalValue, kTraceFloat64),
      traced("secondPhysicalValue", secondPhysicalValue, kTraceFloat64),
      tracedEnum("physicalUnits", Ulvix_Attr_AIBridgePhysicalUnits, physicalUnits),
      tracedText("customScaleName", customScaleName));
}

template <auto create>
int32 createTableBridge(const char* function, int32 unitsNames, TaskHandle taskHandle,
                        const char physicalChannel[], const char nameToAssignToChannel[],
                        float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig,
                        int32 voltageExcitSource, float64 voltageExcitVal,
                        float64 nominalGageResistance, const float64 electricalValues[],
                        uInt32 numElectricalValues, int32 electricalUnits,
                        const float64 physicalValues[], uInt32 numPhysicalValues,
                        int32 physicalUnits, const char customScaleName[]) {
  tVector<float64> electricalValuesVector;
  tVector<float64> physicalValuesVector;
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      [&](tStatus2& status) {
        copyArrayToVector(electricalValues, numElectricalValues, electricalValuesVector, status);
        copyArrayToVector(physicalValues, numPhysicalValues, physicalValuesVector, status);
      },
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, minVal, maxVal, units, bridgeConfig,
               voltageExcitSource, voltageExcitVal, nominalGageResistance, electricalValuesVector,
               electricalUnits, physicalValuesVector, physicalUnits, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", unitsNames, units),
      tracedEnum("bridgeConfig", Ulvix_Attr_AIBridgeCfg, bridgeConfig),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("nominalGageResistance", nominalGageResistance, kTraceFloat64),
      tracedArray("electricalValues", electricalValues, numElectricalValues, kTraceFloat64Array),
      tracedEnum("electricalUnits", Ulvix_Attr_AIBridgeElectricalUnits, electricalUnits),
      tracedArray("physicalValues", physicalValues, numPhysicalValues, kTraceFloat64Array),
      tracedEnum("physicalUnits", Ulvix_Attr_AIBridgePhysicalUnits, physicalUnits),
      tracedText("customScaleName", customScaleName));
}

template <auto create>
int32 createPolynomialBridge(const char* function, int32 unitsNames, TaskHandle taskHandle,
                             const char physicalChannel[], const char nameToAssignToChannel[],
                             float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig,
                             int32 voltageExcitSource, float64 voltageExcitVal,
                             float64 nominalGageResistance, const float64 forwardCoeffs[],
                             uInt32 numForwardCoeffs, const float64 reverseCoeffs[],
                             uInt32 numReverseCoeffs, int32 electricalUnits, int32 physicalUnits,
                             const char customScaleName[]) {
  tVector<float64> forwardCoeffsVector;
  tVector<float64> reverseCoeffsVector;
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      [&](tStatus2& status) {
        copyArrayToVector(forwardCoeffs, numForwardCoeffs, forwardCoeffsVector, status);
        copyArrayToVector(reverseCoeffs, numReverseCoeffs, reverseCoeffsVector, status);
      },
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, minVal, maxVal, units, bridgeConfig,
               voltageExcitSource, voltageExcitVal, nominalGageResistance, forwardCoeffsVector,
               reverseCoeffsVector, electricalUnits, physicalUnits, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", unitsNames, units),
      tracedEnum("bridgeConfig", Ulvix_Attr_AIBridgeCfg, bridgeConfig),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("nominalGageResistance", nominalGageResistance, kTraceFloat64),
      tracedArray("forwardCoeffs", forwardCoeffs, numForwardCoeffs, kTraceFloat64Array),
      tracedArray("reverseCoeffs", reverseCoeffs, numReverseCoeffs, kTraceFloat64Array),
      tracedEnum("electricalUnits", Ulvix_Attr_AIBridgeElectricalUnits, electricalUnits),
      tracedEnum("physicalUnits", Ulvix_Attr_AIBridgePhysicalUnits, physicalUnits),
      tracedText("customScaleName", customScaleName));
}

template <auto create>
int32 createBuiltInSensorInput(const char* function, int32 unitsNames, TaskHandle taskHandle,
                               const char physicalChannel[], const char nameToAssignToChannel[],
                               int32 units) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, units, list, status);
      },
      tracedEnum("units", unitsNames, units));
}

template <auto create>
int32 createTedsResistiveTemperatureInput(const char* function, int32 unitsNames,
                                          TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal,
                                          float64 maxVal, int32 units, int32 resistanceConfig,
                                          int32 currentExcitSource, float64 currentExcitVal) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, minVal, maxVal, units, resistanceConfig,
               currentExcitSource, currentExcitVal, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", unitsNames, units),
      tracedEnum("resistanceConfig", Ulvix_Attr_AIResistanceCfg, resistanceConfig),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64));
}

template <auto create>
int32 createTedsBridge(const char* function, int32 unitsNames, TaskHandle taskHandle,
                       const char physicalChannel[], const char nameToAssignToChannel[],
                       float64 minVal, float64 maxVal, int32 units, int32 voltageExcitSource,
                       float64 voltageExcitVal, const char customScaleName[]) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, minVal, maxVal, units, voltageExcitSource,
               voltageExcitVal, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", unitsNames, units),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

template <auto create>
int32 createTedsPositionInput(const char* function, int32 unitsNames, TaskHandle taskHandle,
                              const char physicalChannel[], const char nameToAssignToChannel[],
                              float64 minVal, float64 maxVal, int32 units, int32 voltageExcitSource,
                              float64 voltageExcitVal, float64 voltageExcitFreq,
                              int32 ACExcitWireMode, const char customScaleName[]) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, minVal, maxVal, units, voltageExcitSource,
               voltageExcitVal, voltageExcitFreq, ACExcitWireMode, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", unitsNames, units),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("voltageExcitFreq", voltageExcitFreq, kTraceFloat64),
      tracedEnum("ACExcitWireMode", Ulvix_Attr_AIACExcitWireMode, ACExcitWireMode),
      tracedText("customScaleName", customScaleName));
}

template <auto create>
int32 createTedsIEPEInput(const char* function, int32 unitsNames, TaskHandle taskHandle,
                          const char physicalChannel[], const char nameToAssignToChannel[],
                          int32 terminalConfig, float64 minVal, float64 maxVal, int32 units,
                          int32 currentExcitSource, float64 currentExcitVal,
                          const char customScaleName[]) {
  return createTracedChannels(
      "retval", function, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        create(&task, texts.physicalChannel, texts.name, terminalConfig, minVal, maxVal, units,
               currentExcitSource, currentExcitVal, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64), tracedEnum("units", unitsNames, units),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

}  // namespace
}  // namespace nQOZKA100

int32 ULVIX_CALL UlvixCreateAICurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], int32 terminalConfig,
                                          float64 minVal, float64 maxVal, int32 units,
                                          int32 shuntResistorLoc, float64 extShuntResistorVal,
                                          const char customScaleName[]) {
  return createCurrentInput<nQOMSAI100::MAPICreateAICurrentChan>(
      __func__, Ulvix_Attr_AICurrentUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      terminalConfig, minVal, maxVal, units, shuntResistorLoc, extShuntResistorVal,
      customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIVoltageRMSChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[],
                                             int32 terminalConfig, float64 minVal, float64 maxVal,
                                             int32 units, const char customScaleName[]) {
  return createVoltageInput<nQOMSAI100::MAPICreateAIVoltageRMSChan>(
      __func__, Ulvix_Attr_AIVoltageACRMSUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      terminalConfig, minVal, maxVal, units, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAICurrentRMSChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[],
                                             int32 terminalConfig, float64 minVal, float64 maxVal,
                                             int32 units, int32 shuntResistorLoc,
                                             float64 extShuntResistorVal,
                                             const char customScaleName[]) {
  return createCurrentInput<nQOMSAI100::MAPICreateAICurrentRMSChan>(
      __func__, Ulvix_Attr_AICurrentACRMSUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      terminalConfig, minVal, maxVal, units, shuntResistorLoc, extShuntResistorVal,
      customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIThrmcplChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal,
                                          float64 maxVal, int32 units, int32 thermocoupleType,
                                          int32 cjcSource, float64 cjcVal,
                                          const char cjcChannel[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, cjcChannel, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIThrmcplChan(&task, texts.physicalChannel, texts.name, minVal,
                                            maxVal, units, thermocoupleType, cjcSource, cjcVal,
                                            texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AITempUnits, units),
      tracedEnum("thermocoupleType", Ulvix_Attr_AIThrmcplType, thermocoupleType),
      tracedEnum("cjcSource", Ulvix_Attr_AIThrmcplCJCSrc, cjcSource),
      traced("cjcVal", cjcVal, kTraceFloat64), tracedText("cjcChannel", cjcChannel));
}

int32 ULVIX_CALL UlvixCreateAIRTDChan(TaskHandle taskHandle, const char physicalChannel[],
                                      const char nameToAssignToChannel[], float64 minVal,
                                      float64 maxVal, int32 units, int32 rtdType,
                                      int32 resistanceConfig, int32 currentExcitSource,
                                      float64 currentExcitVal, float64 r0) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIRTDChan(&task, texts.physicalChannel, texts.name, minVal, maxVal,
                                        units, rtdType, resistanceConfig, currentExcitSource,
                                        currentExcitVal, r0, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AITempUnits, units),
      tracedEnum("rtdType", Ulvix_Attr_AIRTDType, rtdType),
      tracedEnum("resistanceConfig", Ulvix_Attr_AIResistanceCfg, resistanceConfig),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64), traced("r0", r0, kTraceFloat64));
}

int32 ULVIX_CALL UlvixCreateAIThrmstrChanIex(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], float64 minVal,
                                             float64 maxVal, int32 units, int32 resistanceConfig,
                                             int32 currentExcitSource, float64 currentExcitVal,
                                             float64 a, float64 b, float64 c) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIThrmstrChanIex(&task, texts.physicalChannel, texts.name, minVal,
                                               maxVal, units, resistanceConfig, currentExcitSource,
                                               currentExcitVal, a, b, c, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AITempUnits, units),
      tracedEnum("resistanceConfig", Ulvix_Attr_AIResistanceCfg, resistanceConfig),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64), traced("a", a, kTraceFloat64),
      traced("b", b, kTraceFloat64), traced("c", c, kTraceFloat64));
}

int32 ULVIX_CALL UlvixCreateAIThrmstrChanVex(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], float64 minVal,
                                             float64 maxVal, int32 units, int32 resistanceConfig,
                                             int32 voltageExcitSource, float64 voltageExcitVal,
                                             float64 a, float64 b, float64 c, float64 r1) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIThrmstrChanVex(&task, texts.physicalChannel, texts.name, minVal,
                                               maxVal, units, resistanceConfig, voltageExcitSource,
                                               voltageExcitVal, a, b, c, r1, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AITempUnits, units),
      tracedEnum("resistanceConfig", Ulvix_Attr_AIResistanceCfg, resistanceConfig),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64), traced("a", a, kTraceFloat64),
      traced("b", b, kTraceFloat64), traced("c", c, kTraceFloat64),
      traced("r1", r1, kTraceFloat64));
}

int32 ULVIX_CALL UlvixCreateAIFreqVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal,
                                              float64 maxVal, int32 units, float64 thresholdLevel,
                                              float64 hysteresis, const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIFreqVoltageChan(&task, texts.physicalChannel, texts.name, minVal,
                                                maxVal, units, thresholdLevel, hysteresis,
                                                texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIFreqUnits, units),
      traced("thresholdLevel", thresholdLevel, kTraceFloat64),
      traced("hysteresis", hysteresis, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIResistanceChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], float64 minVal,
                                             float64 maxVal, int32 units, int32 resistanceConfig,
                                             int32 currentExcitSource, float64 currentExcitVal,
                                             const char customScaleName[]) {
  return createResistanceInput<nQOMSAI100::MAPICreateAIResistanceChan>(
      __func__, Ulvix_Attr_AIResistanceUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, resistanceConfig, currentExcitSource, currentExcitVal,
      customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIStrainGageChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], float64 minVal,
                                             float64 maxVal, int32 units, int32 strainConfig,
                                             int32 excitSource, float64 voltageExcitVal,
                                             float64 gageFactor, float64 initialBridgeVoltage,
                                             float64 nominalGageResistance, float64 poissonRatio,
                                             float64 leadWireResistance,
                                             const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIStrainGageChan(
            &task, texts.physicalChannel, texts.name, minVal, maxVal, units, strainConfig,
            leadWireResistance, initialBridgeVoltage, excitSource, voltageExcitVal, gageFactor,
            nominalGageResistance, poissonRatio, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIStrainUnits, units),
      tracedEnum("strainConfig", Ulvix_Attr_AIStrainGageCfg, strainConfig),
      tracedEnum("excitSource", Ulvix_Attr_AIExcitSrc, excitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("gageFactor", gageFactor, kTraceFloat64),
      traced("initialBridgeVoltage", initialBridgeVoltage, kTraceFloat64),
      traced("nominalGageResistance", nominalGageResistance, kTraceFloat64),
      traced("poissonRatio", poissonRatio, kTraceFloat64),
      traced("leadWireResistance", leadWireResistance, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIRosetteStrainGageChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 rosetteType, float64 gageOrientation, const int32 data[],
    uInt32 arraySizeInElements, int32 strainConfig, int32 excitSource, float64 voltageExcitVal,
    float64 gageFactor, float64 nominalGageResistance, float64 poissonRatio,
    float64 leadWireResistance) {
  tVector<int32> measurements;
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {},
      [&](tStatus2& status) { copyArrayToVector(data, arraySizeInElements, measurements, status); },
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        tNameVector strainChannels;  // the framework's, read by no one
        nQOMSAI100::MAPICreateAIRosetteStrainGageChan(
            &task, texts.physicalChannel, texts.name, minVal, maxVal, rosetteType, gageOrientation,
            measurements, strainConfig, leadWireResistance, excitSource, voltageExcitVal,
            gageFactor, nominalGageResistance, poissonRatio, nullptr, list, strainChannels, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("rosetteType", Ulvix_Attr_AIRosetteStrainGageRosetteType, rosetteType),
      traced("gageOrientation", gageOrientation, kTraceFloat64),
      tracedPointer("data", data, kTraceInt32ArrayGenerated),
      traced("arraySizeInElements", arraySizeInElements, kTraceUInt32),
      tracedEnum("strainConfig", Ulvix_Attr_AIStrainGageCfg, strainConfig),
      tracedEnum("excitSource", Ulvix_Attr_AIExcitSrc, excitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("gageFactor", gageFactor, kTraceFloat64),
      traced("nominalGageResistance", nominalGageResistance, kTraceFloat64),
      traced("poissonRatio", poissonRatio, kTraceFloat64),
      traced("leadWireResistance", leadWireResistance, kTraceFloat64));
}

int32 ULVIX_CALL UlvixCreateAIForceBridgeTwoPointLinChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, float64 firstElectricalValue,
    float64 secondElectricalValue, int32 electricalUnits, float64 firstPhysicalValue,
    float64 secondPhysicalValue, int32 physicalUnits, const char customScaleName[]) {
  return createTwoPointLinBridge<nQOMSAI100::MAPICreateAIForceBridgeTwoPointLinChan>(
      __func__, Ulvix_Attr_AIForceUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal, nominalGageResistance,
      firstElectricalValue, secondElectricalValue, electricalUnits, firstPhysicalValue,
      secondPhysicalValue, physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIForceBridgeTableChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, const float64 electricalValues[],
    uInt32 numElectricalValues, int32 electricalUnits, const float64 physicalValues[],
    uInt32 numPhysicalValues, int32 physicalUnits, const char customScaleName[]) {
  return createTableBridge<nQOMSAI100::MAPICreateAIForceBridgeTableChan>(
      __func__, Ulvix_Attr_AIForceUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal, nominalGageResistance,
      electricalValues, numElectricalValues, electricalUnits, physicalValues, numPhysicalValues,
      physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIForceBridgePolynomialChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, const float64 forwardCoeffs[],
    uInt32 numForwardCoeffs, const float64 reverseCoeffs[], uInt32 numReverseCoeffs,
    int32 electricalUnits, int32 physicalUnits, const char customScaleName[]) {
  return createPolynomialBridge<nQOMSAI100::MAPICreateAIForceBridgePolynomialChan>(
      __func__, Ulvix_Attr_AIForceUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal, nominalGageResistance,
      forwardCoeffs, numForwardCoeffs, reverseCoeffs, numReverseCoeffs, electricalUnits,
      physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIPressureBridgeTwoPointLinChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, float64 firstElectricalValue,
    float64 secondElectricalValue, int32 electricalUnits, float64 firstPhysicalValue,
    float64 secondPhysicalValue, int32 physicalUnits, const char customScaleName[]) {
  return createTwoPointLinBridge<nQOMSAI100::MAPICreateAIPressureBridgeTwoPointLinChan>(
      __func__, Ulvix_Attr_AIPressureUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal,
      nominalGageResistance, firstElectricalValue, secondElectricalValue, electricalUnits,
      firstPhysicalValue, secondPhysicalValue, physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIPressureBridgeTableChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, const float64 electricalValues[],
    uInt32 numElectricalValues, int32 electricalUnits, const float64 physicalValues[],
    uInt32 numPhysicalValues, int32 physicalUnits, const char customScaleName[]) {
  return createTableBridge<nQOMSAI100::MAPICreateAIPressureBridgeTableChan>(
      __func__, Ulvix_Attr_AIPressureUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal,
      nominalGageResistance, electricalValues, numElectricalValues, electricalUnits, physicalValues,
      numPhysicalValues, physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIPressureBridgePolynomialChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, const float64 forwardCoeffs[],
    uInt32 numForwardCoeffs, const float64 reverseCoeffs[], uInt32 numReverseCoeffs,
    int32 electricalUnits, int32 physicalUnits, const char customScaleName[]) {
  return createPolynomialBridge<nQOMSAI100::MAPICreateAIPressureBridgePolynomialChan>(
      __func__, Ulvix_Attr_AIPressureUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal,
      nominalGageResistance, forwardCoeffs, numForwardCoeffs, reverseCoeffs, numReverseCoeffs,
      electricalUnits, physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAITorqueBridgeTwoPointLinChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, float64 firstElectricalValue,
    float64 secondElectricalValue, int32 electricalUnits, float64 firstPhysicalValue,
    float64 secondPhysicalValue, int32 physicalUnits, const char customScaleName[]) {
  return createTwoPointLinBridge<nQOMSAI100::MAPICreateAITorqueBridgeTwoPointLinChan>(
      __func__, Ulvix_Attr_AITorqueUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal,
      nominalGageResistance, firstElectricalValue, secondElectricalValue, electricalUnits,
      firstPhysicalValue, secondPhysicalValue, physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAITorqueBridgeTableChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, const float64 electricalValues[],
    uInt32 numElectricalValues, int32 electricalUnits, const float64 physicalValues[],
    uInt32 numPhysicalValues, int32 physicalUnits, const char customScaleName[]) {
  return createTableBridge<nQOMSAI100::MAPICreateAITorqueBridgeTableChan>(
      __func__, Ulvix_Attr_AITorqueUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal,
      nominalGageResistance, electricalValues, numElectricalValues, electricalUnits, physicalValues,
      numPhysicalValues, physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAITorqueBridgePolynomialChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig, int32 voltageExcitSource,
    float64 voltageExcitVal, float64 nominalGageResistance, const float64 forwardCoeffs[],
    uInt32 numForwardCoeffs, const float64 reverseCoeffs[], uInt32 numReverseCoeffs,
    int32 electricalUnits, int32 physicalUnits, const char customScaleName[]) {
  return createPolynomialBridge<nQOMSAI100::MAPICreateAITorqueBridgePolynomialChan>(
      __func__, Ulvix_Attr_AITorqueUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, bridgeConfig, voltageExcitSource, voltageExcitVal,
      nominalGageResistance, forwardCoeffs, numForwardCoeffs, reverseCoeffs, numReverseCoeffs,
      electricalUnits, physicalUnits, customScaleName);
}

int32 ULVIX_CALL UlvixCreateAIBridgeChan(TaskHandle taskHandle, const char physicalChannel[],
                                         const char nameToAssignToChannel[], float64 minVal,
                                         float64 maxVal, int32 units, int32 bridgeConfig,
                                         int32 voltageExcitSource, float64 voltageExcitVal,
                                         float64 nominalBridgeResistance,
                                         const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIBridgeChan(&task, texts.physicalChannel, texts.name, minVal, maxVal,
                                           units, bridgeConfig, voltageExcitSource, voltageExcitVal,
                                           nominalBridgeResistance, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIBridgeUnits, units),
      tracedEnum("bridgeConfig", Ulvix_Attr_AIBridgeCfg, bridgeConfig),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("nominalBridgeResistance", nominalBridgeResistance, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIVoltageChanWithExcit(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    int32 terminalConfig, float64 minVal, float64 maxVal, int32 units, int32 bridgeConfig,
    int32 excitSource, float64 voltageExcitVal, bool32 useExcitForScaling,
    const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIVoltageChanWithExcit(&task, texts.physicalChannel, texts.name,
                                                     terminalConfig, minVal, maxVal, units,
                                                     bridgeConfig, excitSource, voltageExcitVal,
                                                     useExcitForScaling, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIVoltageUnits, units),
      tracedEnum("bridgeConfig", Ulvix_Attr_AIBridgeCfg, bridgeConfig),
      tracedEnum("excitSource", Ulvix_Attr_AIExcitSrc, excitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("useExcitForScaling", useExcitForScaling, kTraceBool32),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIDeviceTempChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], int32 units) {
  return createBuiltInSensorInput<nQOMSAI100::MAPICreateAITempBuiltInSensorChan>(
      __func__, Ulvix_Attr_AITempUnits, taskHandle, physicalChannel, nameToAssignToChannel, units);
}

int32 ULVIX_CALL UlvixCreateAITempBuiltInSensorChan(TaskHandle taskHandle,
                                                    const char physicalChannel[],
                                                    const char nameToAssignToChannel[],
                                                    int32 units) {
  return createBuiltInSensorInput<nQOMSAI100::MAPICreateAITempBuiltInSensorChan>(
      __func__, Ulvix_Attr_AITempUnits, taskHandle, physicalChannel, nameToAssignToChannel, units);
}

int32 ULVIX_CALL UlvixCreateAIPosLVDTChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal,
                                          float64 maxVal, int32 units, float64 sensitivity,
                                          int32 sensitivityUnits, int32 voltageExcitSource,
                                          float64 voltageExcitVal, float64 voltageExcitFreq,
                                          int32 ACExcitWireMode, const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIPosLVDTChan(&task, texts.physicalChannel, texts.name, minVal,
                                            maxVal, units, sensitivity, sensitivityUnits,
                                            voltageExcitSource, voltageExcitVal, voltageExcitFreq,
                                            ACExcitWireMode, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AILVDTUnits, units),
      traced("sensitivity", sensitivity, kTraceFloat64),
      tracedEnum("sensitivityUnits", Ulvix_Attr_AILVDTSensitivityUnits, sensitivityUnits),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("voltageExcitFreq", voltageExcitFreq, kTraceFloat64),
      tracedEnum("ACExcitWireMode", Ulvix_Attr_AIACExcitWireMode, ACExcitWireMode),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIPosRVDTChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal,
                                          float64 maxVal, int32 units, float64 sensitivity,
                                          int32 sensitivityUnits, int32 voltageExcitSource,
                                          float64 voltageExcitVal, float64 voltageExcitFreq,
                                          int32 ACExcitWireMode, const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIPosRVDTChan(&task, texts.physicalChannel, texts.name, minVal,
                                            maxVal, units, sensitivity, sensitivityUnits,
                                            voltageExcitSource, voltageExcitVal, voltageExcitFreq,
                                            ACExcitWireMode, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIRVDTUnits, units),
      traced("sensitivity", sensitivity, kTraceFloat64),
      tracedEnum("sensitivityUnits", Ulvix_Attr_AIRVDTSensitivityUnits, sensitivityUnits),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("voltageExcitFreq", voltageExcitFreq, kTraceFloat64),
      tracedEnum("ACExcitWireMode", Ulvix_Attr_AIACExcitWireMode, ACExcitWireMode),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIPosEddyCurrProxProbeChan(TaskHandle taskHandle,
                                                       const char physicalChannel[],
                                                       const char nameToAssignToChannel[],
                                                       float64 minVal, float64 maxVal, int32 units,
                                                       float64 sensitivity, int32 sensitivityUnits,
                                                       const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIPosEddyCurrProxProbeChan(
            &task, texts.physicalChannel, texts.name, minVal, maxVal, units, sensitivity,
            sensitivityUnits, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIEddyCurrentProxProbeUnits, units),
      traced("sensitivity", sensitivity, kTraceFloat64),
      tracedEnum("sensitivityUnits", Ulvix_Attr_AIEddyCurrentProxProbeSensitivityUnits,
                 sensitivityUnits),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIAccelChan(TaskHandle taskHandle, const char physicalChannel[],
                                        const char nameToAssignToChannel[], int32 terminalConfig,
                                        float64 minVal, float64 maxVal, int32 units,
                                        float64 sensitivity, int32 sensitivityUnits,
                                        int32 currentExcitSource, float64 currentExcitVal,
                                        const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIAccelChan(&task, texts.physicalChannel, texts.name, terminalConfig,
                                          minVal, maxVal, units, sensitivity, sensitivityUnits,
                                          currentExcitSource, currentExcitVal, texts.scale, list,
                                          status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64), tracedEnum("units", Ulvix_Attr_AIAccelUnits, units),
      traced("sensitivity", sensitivity, kTraceFloat64),
      tracedEnum("sensitivityUnits", Ulvix_Attr_AIAccelSensitivityUnits, sensitivityUnits),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIVelocityIEPEChan(TaskHandle taskHandle, const char physicalChannel[],
                                               const char nameToAssignToChannel[],
                                               int32 terminalConfig, float64 minVal, float64 maxVal,
                                               int32 units, float64 sensitivity,
                                               int32 sensitivityUnits, int32 currentExcitSource,
                                               float64 currentExcitVal,
                                               const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIVelocityIEPEChan(&task, texts.physicalChannel, texts.name,
                                                 terminalConfig, minVal, maxVal, units, sensitivity,
                                                 sensitivityUnits, currentExcitSource,
                                                 currentExcitVal, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIVelocityUnits, units),
      traced("sensitivity", sensitivity, kTraceFloat64),
      tracedEnum("sensitivityUnits", Ulvix_Attr_AIVelocityIEPESensorSensitivityUnits,
                 sensitivityUnits),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIForceIEPEChan(TaskHandle taskHandle, const char physicalChannel[],
                                            const char nameToAssignToChannel[],
                                            int32 terminalConfig, float64 minVal, float64 maxVal,
                                            int32 units, float64 sensitivity,
                                            int32 sensitivityUnits, int32 currentExcitSource,
                                            float64 currentExcitVal, const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIForceIEPEChan(&task, texts.physicalChannel, texts.name,
                                              terminalConfig, minVal, maxVal, units, sensitivity,
                                              sensitivityUnits, currentExcitSource, currentExcitVal,
                                              texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64), tracedEnum("units", Ulvix_Attr_AIForceUnits, units),
      traced("sensitivity", sensitivity, kTraceFloat64),
      tracedEnum("sensitivityUnits", Ulvix_Attr_AIForceIEPESensorSensitivityUnits,
                 sensitivityUnits),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIMicrophoneChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[],
                                             int32 terminalConfig, int32 units,
                                             float64 micSensitivity, float64 maxSndPressLevel,
                                             int32 currentExcitSource, float64 currentExcitVal,
                                             const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIMicrophoneChan(
            &task, texts.physicalChannel, texts.name, terminalConfig, units, micSensitivity,
            maxSndPressLevel, currentExcitSource, currentExcitVal, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig),
      tracedEnum("units", Ulvix_Attr_AISoundPressureUnits, units),
      traced("micSensitivity", micSensitivity, kTraceFloat64),
      traced("maxSndPressLevel", maxSndPressLevel, kTraceFloat64),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIChargeChan(TaskHandle taskHandle, const char physicalChannel[],
                                         const char nameToAssignToChannel[], int32 terminalConfig,
                                         float64 minVal, float64 maxVal, int32 units,
                                         const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName,
      {.nameFirst = tNameFirst::yes, .filterThirdText = false, .describedRefresh = true}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIChargeChan(&task, texts.physicalChannel, texts.name, terminalConfig,
                                           minVal, maxVal, units, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64), tracedEnum("units", Ulvix_Attr_AIChargeUnits, units),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIAccelChargeChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[],
                                              int32 terminalConfig, float64 minVal, float64 maxVal,
                                              int32 units, float64 sensitivity,
                                              int32 sensitivityUnits,
                                              const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName,
      {.nameFirst = tNameFirst::yes, .filterThirdText = false, .describedRefresh = true}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIAccelChargeChan(&task, texts.physicalChannel, texts.name,
                                                terminalConfig, minVal, maxVal, units, sensitivity,
                                                sensitivityUnits, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64), tracedEnum("units", Ulvix_Attr_AIAccelUnits, units),
      traced("sensitivity", sensitivity, kTraceFloat64),
      tracedEnum("sensitivityUnits", Ulvix_Attr_AIAccelChargeSensitivityUnits, sensitivityUnits),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIAccel4WireDCVoltageChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    int32 terminalConfig, float64 minVal, float64 maxVal, int32 units, float64 sensitivity,
    int32 sensitivityUnits, int32 voltageExcitSource, float64 voltageExcitVal,
    bool32 useExcitForScaling, const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName,
      {.nameFirst = tNameFirst::yes, .filterThirdText = false, .describedRefresh = true}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIAccel4WireDCVoltageChan(
            &task, texts.physicalChannel, texts.name, terminalConfig, minVal, maxVal, units,
            sensitivity, sensitivityUnits, voltageExcitSource, voltageExcitVal, useExcitForScaling,
            texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64), tracedEnum("units", Ulvix_Attr_AIAccelUnits, units),
      traced("sensitivity", sensitivity, kTraceFloat64),
      tracedEnum("sensitivityUnits", Ulvix_Attr_AIAccelSensitivityUnits, sensitivityUnits),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("useExcitForScaling", useExcitForScaling, kTraceBool32),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAIPowerChan(TaskHandle taskHandle, const char physicalChannel[],
                                        const char nameToAssignToChannel[], float64 voltageSetpoint,
                                        float64 currentSetpoint, bool32 outputEnable) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAIPowerChan(&task, texts.physicalChannel, texts.name, voltageSetpoint,
                                          currentSetpoint, outputEnable, list, status);
      },
      traced("voltageSetpoint", voltageSetpoint, kTraceFloat64),
      traced("currentSetpoint", currentSetpoint, kTraceFloat64),
      traced("outputEnable", outputEnable, kTraceBool32));
}

int32 ULVIX_CALL UlvixCreateTEDSAIVoltageChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[],
                                              int32 terminalConfig, float64 minVal, float64 maxVal,
                                              int32 units, const char customScaleName[]) {
  return createVoltageInput<nQOMSAI100::MAPICreateTEDSAIVoltageChan>(
      __func__, Ulvix_Attr_AIVoltageUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      terminalConfig, minVal, maxVal, units, customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAICurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[],
                                              int32 terminalConfig, float64 minVal, float64 maxVal,
                                              int32 units, int32 shuntResistorLoc,
                                              float64 extShuntResistorVal,
                                              const char customScaleName[]) {
  return createCurrentInput<nQOMSAI100::MAPICreateTEDSAICurrentChan>(
      __func__, Ulvix_Attr_AICurrentUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      terminalConfig, minVal, maxVal, units, shuntResistorLoc, extShuntResistorVal,
      customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIThrmcplChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal,
                                              float64 maxVal, int32 units, int32 cjcSource,
                                              float64 cjcVal, const char cjcChannel[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, cjcChannel,
      {.filterThirdText = false}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateTEDSAIThrmcplChan(&task, texts.physicalChannel, texts.name, minVal,
                                                maxVal, units, cjcSource, cjcVal, texts.scale, list,
                                                status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AITempUnits, units),
      tracedEnum("cjcSource", Ulvix_Attr_AIThrmcplCJCSrc, cjcSource),
      traced("cjcVal", cjcVal, kTraceFloat64), tracedText("cjcChannel", cjcChannel));
}

int32 ULVIX_CALL UlvixCreateTEDSAIRTDChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal,
                                          float64 maxVal, int32 units, int32 resistanceConfig,
                                          int32 currentExcitSource, float64 currentExcitVal) {
  return createTedsResistiveTemperatureInput<nQOMSAI100::MAPICreateTEDSAIRTDChan>(
      __func__, Ulvix_Attr_AITempUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, resistanceConfig, currentExcitSource, currentExcitVal);
}

int32 ULVIX_CALL UlvixCreateTEDSAIThrmstrChanIex(TaskHandle taskHandle,
                                                 const char physicalChannel[],
                                                 const char nameToAssignToChannel[], float64 minVal,
                                                 float64 maxVal, int32 units,
                                                 int32 resistanceConfig, int32 currentExcitSource,
                                                 float64 currentExcitVal) {
  return createTedsResistiveTemperatureInput<nQOMSAI100::MAPICreateTEDSAIThrmstrChanIex>(
      __func__, Ulvix_Attr_AITempUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, resistanceConfig, currentExcitSource, currentExcitVal);
}

int32 ULVIX_CALL UlvixCreateTEDSAIThrmstrChanVex(TaskHandle taskHandle,
                                                 const char physicalChannel[],
                                                 const char nameToAssignToChannel[], float64 minVal,
                                                 float64 maxVal, int32 units,
                                                 int32 resistanceConfig, int32 voltageExcitSource,
                                                 float64 voltageExcitVal, float64 r1) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateTEDSAIThrmstrChanVex(
            &task, texts.physicalChannel, texts.name, minVal, maxVal, units, resistanceConfig,
            voltageExcitSource, voltageExcitVal, r1, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AITempUnits, units),
      tracedEnum("resistanceConfig", Ulvix_Attr_AIResistanceCfg, resistanceConfig),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64), traced("r1", r1, kTraceFloat64));
}

int32 ULVIX_CALL UlvixCreateTEDSAIResistanceChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 resistanceConfig, int32 currentExcitSource,
    float64 currentExcitVal, const char customScaleName[]) {
  return createResistanceInput<nQOMSAI100::MAPICreateTEDSAIResistanceChan>(
      __func__, Ulvix_Attr_AIResistanceUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, resistanceConfig, currentExcitSource, currentExcitVal,
      customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIStrainGageChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 voltageExcitSource, float64 voltageExcitVal,
    float64 initialBridgeVoltage, float64 leadWireResistance, const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateTEDSAIStrainGageChan(
            &task, texts.physicalChannel, texts.name, minVal, maxVal, units, leadWireResistance,
            initialBridgeVoltage, voltageExcitSource, voltageExcitVal, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIStrainUnits, units),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      traced("initialBridgeVoltage", initialBridgeVoltage, kTraceFloat64),
      traced("leadWireResistance", leadWireResistance, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateTEDSAIForceBridgeChan(TaskHandle taskHandle,
                                                  const char physicalChannel[],
                                                  const char nameToAssignToChannel[],
                                                  float64 minVal, float64 maxVal, int32 units,
                                                  int32 voltageExcitSource, float64 voltageExcitVal,
                                                  const char customScaleName[]) {
  return createTedsBridge<nQOMSAI100::MAPICreateTEDSAIForceBridgeChan>(
      __func__, Ulvix_Attr_AIForceUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, voltageExcitSource, voltageExcitVal, customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIPressureBridgeChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 voltageExcitSource, float64 voltageExcitVal,
    const char customScaleName[]) {
  return createTedsBridge<nQOMSAI100::MAPICreateTEDSAIPressureBridgeChan>(
      __func__, Ulvix_Attr_AIPressureUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, voltageExcitSource, voltageExcitVal, customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAITorqueBridgeChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 units, int32 voltageExcitSource, float64 voltageExcitVal,
    const char customScaleName[]) {
  return createTedsBridge<nQOMSAI100::MAPICreateTEDSAITorqueBridgeChan>(
      __func__, Ulvix_Attr_AITorqueUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      minVal, maxVal, units, voltageExcitSource, voltageExcitVal, customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIBridgeChan(TaskHandle taskHandle, const char physicalChannel[],
                                             const char nameToAssignToChannel[], float64 minVal,
                                             float64 maxVal, int32 units, int32 voltageExcitSource,
                                             float64 voltageExcitVal,
                                             const char customScaleName[]) {
  return createTedsBridge<nQOMSAI100::MAPICreateTEDSAIBridgeChan>(
      __func__, Ulvix_Attr_AITEDSUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, voltageExcitSource, voltageExcitVal, customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIVoltageChanWithExcit(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    int32 terminalConfig, float64 minVal, float64 maxVal, int32 units, int32 voltageExcitSource,
    float64 voltageExcitVal, const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateTEDSAIVoltageChanWithExcit(
            &task, texts.physicalChannel, texts.name, terminalConfig, minVal, maxVal, units,
            voltageExcitSource, voltageExcitVal, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig), traced("minVal", minVal, kTraceFloat64),
      traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AIVoltageUnits, units),
      tracedEnum("voltageExcitSource", Ulvix_Attr_AIExcitSrc, voltageExcitSource),
      traced("voltageExcitVal", voltageExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateTEDSAIPosLVDTChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal,
                                              float64 maxVal, int32 units, int32 voltageExcitSource,
                                              float64 voltageExcitVal, float64 voltageExcitFreq,
                                              int32 ACExcitWireMode, const char customScaleName[]) {
  return createTedsPositionInput<nQOMSAI100::MAPICreateTEDSAIPosLVDTChan>(
      __func__, Ulvix_Attr_AILVDTUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, voltageExcitSource, voltageExcitVal, voltageExcitFreq, ACExcitWireMode,
      customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIPosRVDTChan(TaskHandle taskHandle, const char physicalChannel[],
                                              const char nameToAssignToChannel[], float64 minVal,
                                              float64 maxVal, int32 units, int32 voltageExcitSource,
                                              float64 voltageExcitVal, float64 voltageExcitFreq,
                                              int32 ACExcitWireMode, const char customScaleName[]) {
  return createTedsPositionInput<nQOMSAI100::MAPICreateTEDSAIPosRVDTChan>(
      __func__, Ulvix_Attr_AIRVDTUnits, taskHandle, physicalChannel, nameToAssignToChannel, minVal,
      maxVal, units, voltageExcitSource, voltageExcitVal, voltageExcitFreq, ACExcitWireMode,
      customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIAccelChan(TaskHandle taskHandle, const char physicalChannel[],
                                            const char nameToAssignToChannel[],
                                            int32 terminalConfig, float64 minVal, float64 maxVal,
                                            int32 units, int32 currentExcitSource,
                                            float64 currentExcitVal, const char customScaleName[]) {
  return createTedsIEPEInput<nQOMSAI100::MAPICreateTEDSAIAccelChan>(
      __func__, Ulvix_Attr_AIAccelUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      terminalConfig, minVal, maxVal, units, currentExcitSource, currentExcitVal, customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIForceIEPEChan(TaskHandle taskHandle, const char physicalChannel[],
                                                const char nameToAssignToChannel[],
                                                int32 terminalConfig, float64 minVal,
                                                float64 maxVal, int32 units,
                                                int32 currentExcitSource, float64 currentExcitVal,
                                                const char customScaleName[]) {
  return createTedsIEPEInput<nQOMSAI100::MAPICreateTEDSAIForceIEPEChan>(
      __func__, Ulvix_Attr_AIForceUnits, taskHandle, physicalChannel, nameToAssignToChannel,
      terminalConfig, minVal, maxVal, units, currentExcitSource, currentExcitVal, customScaleName);
}

int32 ULVIX_CALL UlvixCreateTEDSAIMicrophoneChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    int32 terminalConfig, int32 units, float64 maxSndPressLevel, int32 currentExcitSource,
    float64 currentExcitVal, const char customScaleName[]) {
  return createTracedChannels(
      "retval", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName, {},
      noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateTEDSAIMicrophoneChan(
            &task, texts.physicalChannel, texts.name, terminalConfig, units, maxSndPressLevel,
            currentExcitSource, currentExcitVal, texts.scale, list, status);
      },
      tracedTerminalConfig(terminalConfig),
      tracedEnum("units", Ulvix_Attr_AISoundPressureUnits, units),
      traced("maxSndPressLevel", maxSndPressLevel, kTraceFloat64),
      tracedEnum("currentExcitSource", Ulvix_Attr_AIExcitSrc, currentExcitSource),
      traced("currentExcitVal", currentExcitVal, kTraceFloat64),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAOCurrentChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], float64 minVal,
                                          float64 maxVal, int32 units,
                                          const char customScaleName[]) {
  return createTracedChannels(
      "error", __func__, taskHandle, physicalChannel, nameToAssignToChannel, customScaleName,
      {.nameFirst = tNameFirst::yes}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAOCurrentChan(&task, texts.physicalChannel, texts.name, minVal,
                                            maxVal, units, texts.scale, list, status);
      },
      traced("minVal", minVal, kTraceFloat64), traced("maxVal", maxVal, kTraceFloat64),
      tracedEnum("units", Ulvix_Attr_AOCurrentUnits, units),
      tracedText("customScaleName", customScaleName));
}

int32 ULVIX_CALL UlvixCreateAOFuncGenChan(TaskHandle taskHandle, const char physicalChannel[],
                                          const char nameToAssignToChannel[], int32 type,
                                          float64 freq, float64 amplitude, float64 offset) {
  return createTracedChannels(
      "error", __func__, taskHandle, physicalChannel, nameToAssignToChannel, nullptr,
      {.nameFirst = tNameFirst::yes}, noArrays,
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        nQOMSAI100::MAPICreateAOFuncGenChan(&task, texts.physicalChannel, texts.name, type, freq,
                                            amplitude, offset, list, status);
      },
      tracedEnum("type", Ulvix_Attr_AOFuncGenType, type), traced("freq", freq, kTraceFloat64),
      traced("amplitude", amplitude, kTraceFloat64), traced("offset", offset, kTraceFloat64));
}

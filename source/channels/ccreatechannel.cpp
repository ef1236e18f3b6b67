// Channel creation: one export per channel kind around one framework operation, which creates
// the channels and appends their names to the task's channel list; the task's cached channel
// string is then refreshed from that list, whatever the creation reported. Nothing is validated
// here: the framework judges names, ranges, units and scales.
#include "callframe.h"
#include "cutility.h"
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

void convertTexts(const char* physicalChannel, const char* name, const char* scale,
                  tNameFirst nameFirst, tChannelTexts& texts, tStatus2& status) {
  for (auto* text : {&texts.physicalChannel, &texts.name, &texts.scale})
    checkAllocation(*text, status);
  if (nameFirst == tNameFirst::yes) utf8ToWideString(name, texts.name, status);
  utf8ToWideString(physicalChannel, texts.physicalChannel, status);
  if (nameFirst == tNameFirst::no) utf8ToWideString(name, texts.name, status);
  utf8ToWideString(scale, texts.scale, status);
  nQOMSAI100::filterWhiteSpaceW(texts.scale, status);
}

// Stores the joined channel list as the task's channel string. Its own failure is the call's
// error only when the creation itself did not fail.
void refreshChannelString(tTask& task, tStatus2& status) {
  tCaseInsensitiveBasicString joined(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(joined, status);
  tStatus2 local;
  tNameVector& list = task.channelListCache().getChannelListForInitialization();
  if (list.allocationFailed()) local.setCode(-50352);
  nQOMSAI100::cpListToStringW(list, joined, local);
  task.channelListCache().initializeChannelString(joined, local);
  mergeStatus(status, local);
}

// The frame of every creator: lock, texts, the framework operation, the refresh.
template <class Create>
void createChannels(tCallFrame& call, TaskHandle taskHandle, const char* physicalChannel,
                    const char* name, const char* scale, tNameFirst nameFirst, Create create) {
  tTask* task = call.lockTask(taskHandle);
  if (!task) return;
  tChannelTexts texts;
  convertTexts(physicalChannel, name, scale, nameFirst, texts, call.status());
  create(*task, texts, task->channelListCache().getChannelListForInitialization(), call.status());
  refreshChannelString(*task, call.status());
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

// The pulse kinds counted in ticks: the source terminal must name one terminal (-200098).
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

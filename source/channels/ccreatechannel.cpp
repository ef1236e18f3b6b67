// Channel creation: one export per channel kind around one framework operation, which creates
// the channels and appends their names to the task's channel list; the task's cached channel
// string is then refreshed from that list, whatever the creation reported. Nothing is validated
// here: the framework judges names, ranges, units and scales.
#include "callframe.h"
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

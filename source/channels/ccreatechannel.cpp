// Channel creation: one export per channel kind around one framework operation, which creates
// the channels and appends their names to the task's channel list; the task's cached channel
// string is then refreshed from that list, whatever the creation reported, and a creation whose
// refresh fails is taken back. Nothing is validated here: the framework judges names, ranges,
// units and scales.
//
// The exports of the kinds are generated from the catalogue of channel kinds
// (codegen/channels/*.tsv) into channel_exports.inc, included at the end; the ones written here
// do more than a row says: the digital kinds choose their operation by the line grouping, the
// tick kinds check their source terminal, and the rosette kind keeps a list of its own.
#include "buffers.h"
#include "callframe.h"
#include "cutility.h"
#include "qo/analogchannels.h"
#include "qo/counterchannels.h"
#include "qo/mapi.h"
#include "qo/names.h"

namespace nQOZKA100 {
namespace {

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

// The rules of the kinds of outputs, digital lines and counters.
constexpr tTextRules kNamesFirst{.nameFirst = tNameFirst::yes};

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

constexpr tTraceName terminalConfigNames[] = {{-1, "Ulvix_Val_Cfg_Default"}};

// The terminal configuration by name for the default, else as an enumeration.
tTraced tracedTerminalConfig(const int32& terminalConfig) {
  if (terminalConfig == -1)
    return tracedNamed("terminalConfig", terminalConfig, terminalConfigNames, kTraceInt32);
  return tracedEnum("terminalConfig", Ulvix_Attr_AITermCfg, terminalConfig);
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
  createChannels(call, taskHandle, lines, nameToAssignToLines, nullptr, kNamesFirst, noArrays,
                 [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
                   create(&task, texts.physicalChannel, texts.name, list, status);
                 });
  return call.finishNamed("error");
}

// The pulse kinds counted in ticks: the source terminal must name one terminal
// (kMoreThanOneTerminal).
template <class Create>
void createTickChannels(tCallFrame& call, TaskHandle taskHandle, const char* counter,
                        const char* name, const char* sourceTerminal, int32 sourceAttribute,
                        Create create) {
  createChannels(call, taskHandle, counter, name, nullptr, kNamesFirst, noArrays,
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
      call, taskHandle, counter, nameToAssignToChannel, sourceTerminal, Ulvix_Attr_CICtrTimebaseSrc,
      [&](tTask& task, tChannelTexts& texts, tCaseInsensitiveBasicString& source, tNameVector& list,
          tStatus2& status) {
        nQOMSAI100::MAPICreateCIPulseChanTicks(&task, texts.physicalChannel, texts.name, source,
                                               minVal, maxVal, list, status);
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
      tracedEnum("idleState", Ulvix_Attr_COOutputState, idleState),
      traced("initialDelay", initialDelay, kTraceInt32), traced("lowTicks", lowTicks, kTraceInt32),
      traced("highTicks", highTicks, kTraceInt32));
  createTickChannels(call, taskHandle, counter, nameToAssignToChannel, sourceTerminal,
                     Ulvix_Attr_COCtrTimebaseSrc,
                     [&](tTask& task, tChannelTexts& texts, tCaseInsensitiveBasicString& source,
                         tNameVector& list, tStatus2& status) {
                       nQOMSAI100::MAPICreateCOPulseChanTicks(
                           &task, texts.physicalChannel, texts.name, source, idleState,
                           static_cast<uInt32>(initialDelay), static_cast<uInt32>(lowTicks),
                           static_cast<uInt32>(highTicks), list, status);
                     });
  return call.finishNamed("error");
}

int32 ULVIX_CALL UlvixCreateAIRosetteStrainGageChan(
    TaskHandle taskHandle, const char physicalChannel[], const char nameToAssignToChannel[],
    float64 minVal, float64 maxVal, int32 rosetteType, float64 gageOrientation, const int32 data[],
    uInt32 arraySizeInElements, int32 strainConfig, int32 excitSource, float64 voltageExcitVal,
    float64 gageFactor, float64 nominalGageResistance, float64 poissonRatio,
    float64 leadWireResistance) {
  tVector<int32> measurements;
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("physicalChannel", physicalChannel),
                  tracedText("nameToAssignToChannel", nameToAssignToChannel),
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
  createChannels(
      call, taskHandle, physicalChannel, nameToAssignToChannel, nullptr, {},
      [&](tStatus2& status) { copyArrayToVector(data, arraySizeInElements, measurements, status); },
      [&](tTask& task, tChannelTexts& texts, tNameVector& list, tStatus2& status) {
        tNameVector strainChannels;  // the framework's, read by no one
        nQOMSAI100::MAPICreateAIRosetteStrainGageChan(
            &task, texts.physicalChannel, texts.name, minVal, maxVal, rosetteType, gageOrientation,
            measurements, strainConfig, leadWireResistance, excitSource, voltageExcitVal,
            gageFactor, nominalGageResistance, poissonRatio, nullptr, list, strainChannels, status);
      });
  return call.finishNamed("retval");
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

#include "channel_exports.inc"

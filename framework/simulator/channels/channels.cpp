// Channel creation: the names are expanded and checked, every new channel is made, and only
// then are they added to the task, so that a refusal leaves the task as it was. And the live
// values that the channels' attributes hand out.
#include "channels.h"

#include <cstdio>

#include "analog.h"
#include "attributeform.h"
#include "counters.h"
#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "scales.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "channels";

// What a voltage channel creator was given.
class tVoltageRequest final : public tChannelRequest {
 public:
  tVoltageRequest(tChannelKind kind, int32 terminalConfig, float64 minimum, float64 maximum,
                  int32 units, const tCaseInsensitiveBasicString& customScale)
      : tChannelRequest(kind),
        terminalConfig(terminalConfig),
        minimum(minimum),
        maximum(maximum),
        units(units),
        customScale(customScale) {}
  void check(tStatus2& status) const override;
  void assign(tChannel& channel, const tCaseInsensitiveBasicString& physical,
              tStatus2& status) const override;

  int32 terminalConfig;
  float64 minimum, maximum;
  int32 units;
  const tCaseInsensitiveBasicString& customScale;
};

bool appendText(tCaseInsensitiveBasicString& text, const char* ascii) {
  for (; *ascii; ++ascii)
    if (!text.append(static_cast<char16_t>(*ascii))) return false;
  return true;
}

bool taken(const tVector<tChannel*>& channels, const tChannel& candidate) {
  for (const tChannel* channel : channels)
    if (channel->name == candidate.name || (channel->physical.device == candidate.physical.device &&
                                            channel->physical.kind == candidate.physical.kind &&
                                            channel->physical.index == candidate.physical.index))
      return true;
  return false;
}

// The polynomial, lowest power first, that turns the device's raw code into volts over its
// whole range.
tVector<float64> deviceScalingCoefficients(const tPhysicalChannel& physical) {
  const tChannelGroup& group = groupOf(physical.kind);
  tRawScale scale = tRawScale::over(group.minimum, group.maximum);
  tVector<float64> coefficients;
  const float64 terms[] = {scale.offset, scale.gain};
  coefficients.assign(terms, std::size(terms));
  return coefficients;
}

void tVoltageRequest::assign(tChannel& channel, const tCaseInsensitiveBasicString& physical,
                             tStatus2& status) const {
  tAttributeStore& store = channel.attributes;
  store.setDefault<tAttributeString>(Ulvix_Attr_PhysicalChanName, physical, status);
  if (kind == tChannelKind::analogInput) {
    store.set<tAttributeI32>(Ulvix_Attr_ChanType, channelTypeOf(kind), status);
    store.set<tAttributeF64>(Ulvix_Attr_AIMax, maximum, status);
    store.set<tAttributeF64>(Ulvix_Attr_AIMin, minimum, status);
    store.set<tAttributeI32>(Ulvix_Attr_AIVoltageUnits, units, status);
    store.set<tAttributeScaleName>(Ulvix_Attr_AICustomScaleName, customScale, status);
    if (terminalConfig != Ulvix_Val_Cfg_Default)
      store.set<tAttributeI32>(Ulvix_Attr_AITermCfg, terminalConfig, status);
  } else {
    store.set<tAttributeI32>(Ulvix_Attr_ChanType, channelTypeOf(kind), status);
    store.set<tAttributeF64>(Ulvix_Attr_AOMax, maximum, status);
    store.set<tAttributeF64>(Ulvix_Attr_AOMin, minimum, status);
    store.set<tAttributeI32>(Ulvix_Attr_AOVoltageUnits, units, status);
    store.setDefault<tAttributeF64Vector>(Ulvix_Attr_AODevScalingCoeff,
                                          deviceScalingCoefficients(channel.physical), status);
    store.set<tAttributeScaleName>(Ulvix_Attr_AOCustomScaleName, customScale, status);
  }
}

// One new channel, checked against the task's and the other new ones; nullptr after a refusal.
tChannel* newChannel(tTaskBody& body, const tVector<tChannel*>& made,
                     const tCaseInsensitiveBasicString& given, const tNameVector& assigned,
                     size_t at, size_t count, const tChannelRequest& request, tStatus2& status) {
  tPhysicalChannel physical;
  if (!findPhysicalChannel(given, request.kind, physical)) {
    raiseNoSuchChannel(status, kUnit, __LINE__, given, request.kind);
    return nullptr;
  }
  tCaseInsensitiveBasicString canonical;
  auto* channel = nQOPAL100::allocate<tChannel>();
  if (!channel || !physicalChannelName(physical, canonical) ||
      !nameNewChannel(assigned, at, count, canonical, channel->name)) {
    nQOPAL100::release(channel);
    status.setCode(kOutOfMemory);
    return nullptr;
  }
  channel->physical = physical;
  if (taken(body.channels, *channel) || taken(made, *channel)) {
    raiseForName(status, kDuplicateChannelName, kUnit, __LINE__, channel->name);
  } else {
    // The settings are the same for every new channel: judged with the first, which a refusal
    // names.
    if (made.empty()) request.check(status);
    bindChannelAttributes(body, *channel);
    request.assign(*channel, canonical, status);
    nameChannelInReport(status, channel->name);
  }
  if (!status.isError()) return channel;
  nQOPAL100::release(channel);
  return nullptr;
}

void tVoltageRequest::check(tStatus2& status) const {
  bool input = kind == tChannelKind::analogInput;
  tChannelScaling scaling;
  channelScaling(kind, units, customScale, minimum, maximum, scaling, status);
  if (input && terminalConfig != Ulvix_Val_Cfg_Default) checkTerminalConfig(terminalConfig, status);
}

}  // namespace

void createChannels(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                    const tCaseInsensitiveBasicString& nameToAssign, const tChannelRequest& request,
                    tNameVector& channels, tStatus2& status) {
  tTaskAccess body(task, status);
  if (!body) return;
  checkChannelKind(*body, request.kind, status);
  tNameVector physical, assigned;
  cpStringWcToVector(physicalChannel, physical, status);
  cpStringWcToVector(nameToAssign, assigned, status);
  if (status.isError()) return;
  if (physical.empty()) return raiseNoSuchChannel(status, kUnit, __LINE__, {}, request.kind);
  if (assigned.size() > 1 && assigned.size() != physical.size())
    return raiseForName(status, kChannelNameCountMismatch, kUnit, __LINE__, nameToAssign);
  tVector<tChannel*> made;
  for (size_t at = 0; at < physical.size() && !status.isError(); ++at) {
    tChannel* channel =
        newChannel(*body, made, physical[at], assigned, at, physical.size(), request, status);
    if (channel && !made.push_back(channel)) {
      nQOPAL100::release(channel);
      status.setCode(kOutOfMemory);
    }
  }
  addNewChannels(*body, made, channels, status);
}

void bindChannelAttributes(tTaskBody& body, tChannel& channel) {
  tAttributeStore& store = channel.attributes;
  store.bind(&body, nullptr, {&body, isChannelLive}, &body.judge);
  store.coerceWith({&channel.rangeEnds, tRangeEndCoercer::coerces});
  store.restrictTo(channel.physical.kind);
}

namespace {

// The excitation that today's creators of current- and AC-excited sensors set and those of the
// first numbering left at the table's default, by the measurement they make.
struct tEarlierExcitation {
  int32 measurement, attribute, value;
};
constexpr tEarlierExcitation earlierExcitations[] = {
    {Ulvix_Val_Measure_RTD, Ulvix_Attr_AIExcitVoltageOrCurrent, Ulvix_Val_Excitation_Current},
    {Ulvix_Val_Measure_Thermistor, Ulvix_Attr_AIExcitVoltageOrCurrent,
     Ulvix_Val_Excitation_Current},
    {Ulvix_Val_Measure_Resistance, Ulvix_Attr_AIExcitVoltageOrCurrent,
     Ulvix_Val_Excitation_Current},
    {Ulvix_Val_Measure_Acceleration, Ulvix_Attr_AIExcitVoltageOrCurrent,
     Ulvix_Val_Excitation_Current},
    {Ulvix_Val_Measure_IEPEVelocity, Ulvix_Attr_AIExcitVoltageOrCurrent,
     Ulvix_Val_Excitation_Current},
    {Ulvix_Val_Measure_IEPEForce, Ulvix_Attr_AIExcitVoltageOrCurrent, Ulvix_Val_Excitation_Current},
    {Ulvix_Val_Measure_SoundPressure, Ulvix_Attr_AIExcitVoltageOrCurrent,
     Ulvix_Val_Excitation_Current},
    {Ulvix_Val_Measure_LVDTPosition, Ulvix_Attr_AIExcitDCorAC, Ulvix_Val_Excitation_AC},
    {Ulvix_Val_Measure_RVDTPosition, Ulvix_Attr_AIExcitDCorAC, Ulvix_Val_Excitation_AC},
};

}  // namespace

// A thermistor excited by a voltage, whose creator alone gives it an R1, keeps the voltage.
void completeEarlierChannel(tChannel& channel, tStatus2& status) {
  if (isCounterKind(channel.physical.kind)) return assignCounterTerminals(channel, status);
  tAttributeStore& store = channel.attributes;
  if (channel.physical.kind != tChannelKind::analogInput) return;
  int32 measurement = store.get<tAttributeI32>(Ulvix_Attr_AIMeasType, status);
  if (measurement == Ulvix_Val_Measure_Thermistor && store.made(Ulvix_Attr_AIThrmstrR1)) return;
  for (const tEarlierExcitation& excitation : earlierExcitations)
    if (excitation.measurement == measurement && !store.made(excitation.attribute))
      store.set<tAttributeI32>(excitation.attribute, excitation.value, status);
}

bool nameNewChannel(const tNameVector& assigned, size_t at, size_t count,
                    const tCaseInsensitiveBasicString& physical,
                    tCaseInsensitiveBasicString& name) {
  if (assigned.empty()) return name.assign(physical.data(), physical.size());
  if (assigned.size() == count) return name.assign(assigned[at].data(), assigned[at].size());
  char number[16];
  std::snprintf(number, sizeof number, "%u", static_cast<uInt32>(at));
  return name.assign(assigned[0].data(), assigned[0].size()) && appendText(name, number);
}

// The names are copied first: a copy that gets no memory leaves the task without the channels.
void addNewChannels(tTaskBody& body, tVector<tChannel*>& made, tNameVector& channels,
                    tStatus2& status) {
  size_t listed = channels.size();
  if (!status.isError() && body.channels.reserve(body.channels.size() + made.size()) &&
      channels.reserve(listed + made.size())) {
    bool copied = true;
    for (tChannel* channel : made) {
      channels.push_back(channel->name);  // into the room reserved
      copied = copied && !channels[channels.size() - 1].allocationFailed();
    }
    if (copied) {
      bool used[kDeviceCount] = {};
      forEachDevice(body, [&](uInt32 device) { used[device] = true; });
      for (tChannel* channel : made) body.channels.push_back(channel);
      // A device that joins the task takes its timing and triggers, which then keep one value.
      forEachDevice(body, [&](uInt32 device) {
        tAttributeStore& timing = timingOf(body, device);
        if (!used[device] && &timing != &body.timing) takeValuesOf(timing, body.timing, status);
      });
      return settingsChanged(body);
    }
    channels.resize(listed);
  }
  if (!status.isError()) status.setCode(kOutOfMemory);
  for (tChannel* channel : made) nQOPAL100::release(channel);
}

void checkChannelKind(tTaskBody& body, tChannelKind kind, tStatus2& status) {
  if (refusedWhileStarted(body, "a new channel", status)) return;
  if (body.channels.empty() || body.channels[0]->physical.kind == kind) return;
  raiseCode(status,
            isInputKind(kind) == body.isInput() ? kMixedChannelKinds : kMixedChannelDirections,
            kUnit, __LINE__);
}

void checkTerminalConfig(int32 terminalConfig, tStatus2& status) {
  checkAccepted(Ulvix_Attr_AITermCfg, tScope::channel, terminalConfig, status);
}

bool isChannelLive(int32 id) {
  return id == Ulvix_Attr_AIDevScalingCoeff || id == Ulvix_Attr_COOutputState ||
         id == Ulvix_Attr_CICount;
}

void retrieveChannelValue(tTaskBody& body, iAttribute& attribute, tStatus2& status) {
  auto& asked = static_cast<tAttributeBase&>(attribute);
  for (size_t k = 0; k < body.channels.size(); ++k) {
    tChannel& channel = *body.channels[k];
    if (channel.attributes.find(asked.id, status) != &asked) continue;
    if (asked.id == Ulvix_Attr_COOutputState)
      return retrieveCounterOutputState(body, k, attribute, status);
    if (asked.id == Ulvix_Attr_CICount) return retrieveCounterCount(body, k, attribute, status);
    return retrieveInputScalingCoefficients(channel, attribute, status);
  }
}

void MAPICreateAIVoltageChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                             const tCaseInsensitiveBasicString& nameToAssign, int32 terminalConfig,
                             float64 minVal, float64 maxVal, int32 units,
                             const tCaseInsensitiveBasicString& customScale, tNameVector& channels,
                             tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICreateAIVoltageChan", "", status)) return;
  tVoltageRequest request{
      tChannelKind::analogInput, terminalConfig, minVal, maxVal, units, customScale};
  createChannels(task, physicalChannel, nameToAssign, request, channels, status);
}

// The terminal configuration of an output is fixed on the simulated devices, and ignored.
void MAPICreateAOVoltageChan(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                             const tCaseInsensitiveBasicString& nameToAssign, int32, float64 minVal,
                             float64 maxVal, int32 units,
                             const tCaseInsensitiveBasicString& customScale, tNameVector& channels,
                             tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("MAPICreateAOVoltageChan", "", status)) return;
  tVoltageRequest request{
      tChannelKind::analogOutput, Ulvix_Val_Cfg_Default, minVal, maxVal, units, customScale};
  createChannels(task, physicalChannel, nameToAssign, request, channels, status);
}

void MAPIRollbackFailedChannelCreations(tTask* task, const tCaseInsensitiveBasicString& names,
                                        tStatus2& status) {
  if (status.isError() ||
      nQOSEAM100::enterOperation("MAPIRollbackFailedChannelCreations", "", status))
    return;
  tTaskAccess body(task, status);
  tNameVector doomed;
  cpStringWcToVector(names, doomed, status);
  if (!body || status.isError()) return;
  if (refusedWhileStarted(*body, "a new channel", status)) return;
  tVector<tChannel*>& channels = body->channels;
  size_t kept = 0;
  for (tChannel* channel : channels) {
    bool named = false;
    for (const auto& name : doomed) named = named || channel->name == name;
    if (named)
      nQOPAL100::release(channel);
    else
      channels[kept++] = channel;
  }
  channels.resize(kept);
  settingsChanged(*body);
}

}  // namespace nQOMSAI100

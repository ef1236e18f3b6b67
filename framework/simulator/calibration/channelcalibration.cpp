// Nulling and shunt calibration of a task's analog-input channels. No measurement is made: the
// simulated inputs show a fixed offset at rest, which nulling records, and a shunt calibration
// records the shunt it was given (and the select, source and bridge resistance that its form
// takes) and finds the gain as designed, so the gain adjustment stays as it was.
#include "qo/calibrate.h"
#include "qo/codes.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "channelcalibration";
// The offset, in volts, that a simulated input shows with nothing applied.
constexpr float64 kRestOffset = 0.0005;

void calibrate(tChannel& channel, const tChannelCalibration& calibration, tStatus2& status) {
  tAttributeStore& store = channel.attributes;
  switch (calibration.kind) {
    case tChannelCalibration::tKind::bridgeOffsetNulling:
      return store.set<tAttributeF64>(Ulvix_Attr_AIBridgeInitialVoltage, kRestOffset, status);
    case tChannelCalibration::tKind::leadOffsetNulling:
      return store.set<tAttributeF64>(Ulvix_Attr_AIThrmcplLeadOffsetVoltage, kRestOffset, status);
    case tChannelCalibration::tKind::shunt:
      store.set<tAttributeF64>(Ulvix_Attr_AIBridgeShuntCalShuntCalAActualResistance,
                               calibration.shuntResistorValue, status);
      if (calibration.shuntResistorSelect)
        store.set<tAttributeI32>(Ulvix_Attr_AIBridgeShuntCalSelect,
                                 *calibration.shuntResistorSelect, status);
      if (calibration.shuntResistorSource)
        store.set<tAttributeI32>(Ulvix_Attr_AIBridgeShuntCalShuntCalASrc,
                                 *calibration.shuntResistorSource, status);
      if (calibration.bridgeResistance)
        store.set<tAttributeF64>(Ulvix_Attr_AIBridgeNomResistance, *calibration.bridgeResistance,
                                 status);
      return;
  }
}

// The channels named, or all of the task's for an empty list; nullptr entries never.
bool channelsNamed(tTaskBody& body, const tCaseInsensitiveBasicString& list,
                   tVector<tChannel*>& channels, tStatus2& status) {
  tNameVector names;
  cpStringWcToVector(list, names, status);
  if (status.isError()) return false;
  if (names.empty())
    return channels.assign(body.channels.data(), body.channels.size()) ||
           (status.setCode(kOutOfMemory), false);
  for (const auto& name : names) {
    tChannel* channel = findChannel(body, name);
    if (!channel) {
      raiseForName(status, kNotInTask, kUnit, __LINE__, name);
      return false;
    }
    if (!channels.push_back(channel)) {
      status.setCode(kOutOfMemory);
      return false;
    }
  }
  return true;
}

// Refuses a shunt's select or source that its attribute does not take, before any channel
// records it.
void judgeShunt(const tChannelCalibration& calibration, tStatus2& status) {
  if (calibration.shuntResistorSelect)
    checkAccepted(Ulvix_Attr_AIBridgeShuntCalSelect, tScope::channel,
                  *calibration.shuntResistorSelect, status);
  if (calibration.shuntResistorSource)
    checkAccepted(Ulvix_Attr_AIBridgeShuntCalShuntCalASrc, tScope::channel,
                  *calibration.shuntResistorSource, status);
}

}  // namespace

void performChannelCalibration(tTask* task, const tCaseInsensitiveBasicString& list,
                               const tChannelCalibration& calibration, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation(calibration.operation, "", status)) return;
  tTaskAccess access(task, status);
  tVector<tChannel*> channels;
  if (!access || !channelsNamed(*access, list, channels, status)) return;
  judgeShunt(calibration, status);
  if (status.isError()) return;
  // A refused channel leaves every channel as it was.
  for (tChannel* channel : channels)
    if (channel->physical.kind != tChannelKind::analogInput && !calibration.skipUnsupportedChannels)
      return raiseForName(status, kCalNotSupported, kUnit, __LINE__, channel->name);
  for (tChannel* channel : channels)
    if (channel->physical.kind == tChannelKind::analogInput)
      calibrate(*channel, calibration, status);
  settingsChanged(*access);
}

}  // namespace nQOMSAI100

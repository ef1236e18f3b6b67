// The power-up states of the simulated devices: for each digital line its state and its pull
// resistor, for each device its logic family, and for each analog output its output type and
// value. They take effect when the device is reset (applyPowerUpStates). The power-up lock
// comes before the device and digital-line locks, which applying the states takes.
#include <algorithm>
#include <iterator>
#include <mutex>

#include "accepted_values.h"
#include "qo/codes.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "services.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "powerup";
constexpr uInt32 kOutputsPerDevice = 4;
// The framework's output types: voltage, current and high impedance.
constexpr int32 kTypeVoltage = 10322, kTypeCurrent = 10134, kTypeHighImpedance = 12527;
constexpr float64 kMaximumVolts = 10.0, kMaximumAmps = 0.02;

struct tOutputState {
  int32 type = kTypeVoltage;
  float64 value = 0;
};

struct tDevicePowerUp {
  int32 lineStates[kPortCount][kMaximumLinesPerChannel];
  int32 pulls[kPortCount][kMaximumLinesPerChannel];
  int32 logicFamily = Ulvix_Val_LogicFamily_5V;
  tOutputState outputs[kOutputsPerDevice];
  tDevicePowerUp() {
    for (auto& port : lineStates)
      for (int32& state : port) state = Ulvix_Val_Tristate;
    for (auto& port : pulls)
      for (int32& pull : port) pull = Ulvix_Val_PullDown;
  }
};

struct tPowerUp {
  std::mutex lock;  // guards `devices`
  tDevicePowerUp devices[kDeviceCount];
};
tPowerUp& powerUp() {
  static tPowerUp state;
  return state;
}

bool enter(const char* operation, tStatus2& status) {
  return !status.isError() && !nQOSEAM100::enterOperation(operation, "", status);
}

// A channel of the device, named with the device ("Sim1/port0") or without it ("port0").
bool qualified(uInt32 device, const tCaseInsensitiveBasicString& name,
               tCaseInsensitiveBasicString& full) {
  if (afterDevice(name.begin(), name.end(), deviceNameOf(device)))
    return full.assign(name.data(), name.size());
  const char16_t* prefix = deviceNameOf(device);
  full.clear();
  return full.append(prefix, std::char_traits<char16_t>::length(prefix)) && full.append(u'/') &&
         full.append(name);
}

// Visits each name of an entry ("port0/line0:3, port1"), with the device's name before it;
// `find` visits what one name holds and is false when it is none of the device's channels of
// `kind`. False, raised, when a name is not.
template <class Find>
bool forEachName(uInt32 device, tChannelKind kind, const tCaseInsensitiveBasicString& entry,
                 tStatus2& status, Find find) {
  tNameVector names;
  cpStringWcToVector(entry, names, status);
  if (!status.isError() && names.empty()) raiseNoSuchChannel(status, kUnit, __LINE__, entry, kind);
  for (const auto& name : names) {
    tCaseInsensitiveBasicString full;
    if (!qualified(device, name, full)) status.setCode(kOutOfMemory);
    if (status.isError()) return false;
    if (!find(full)) {
      raiseNoSuchChannel(status, kUnit, __LINE__, name, kind);
      return false;
    }
  }
  return !status.isError();
}

// Visits every line of the device that an entry names, by port and line.
template <class Visit>
bool forEachLine(uInt32 device, const tCaseInsensitiveBasicString& entry, tStatus2& status,
                 Visit visit) {
  auto lineOf = [&](const tCaseInsensitiveBasicString& name) {
    tDigitalLines lines;
    uInt32 found = 0;
    if (!findDigitalLines(name, found, lines) || found != device) return false;
    for (uInt32 k = 0; k < lines.count; ++k) visit(lines.port[k], lines.line[k]);
    return true;
  };
  return forEachName(device, tChannelKind::digitalOutput, entry, status, lineOf);
}

// Visits every analog output of the device that an entry names ("out0:1"), by its index.
template <class Visit>
bool forEachOutput(uInt32 device, const tCaseInsensitiveBasicString& entry, tStatus2& status,
                   Visit visit) {
  auto outputOf = [&](const tCaseInsensitiveBasicString& name) {
    tPhysicalChannel channel;
    if (!findPhysicalChannel(name, tChannelKind::analogOutput, channel) || channel.device != device)
      return false;
    visit(channel.index);
    return true;
  };
  return forEachName(device, tChannelKind::analogOutput, entry, status, outputOf);
}

bool isOneOf(int32 value, std::initializer_list<int32> accepted) {
  for (int32 one : accepted)
    if (value == one) return true;
  return false;
}

// Sets a per-line table from entries and values, judging every value and name first.
template <class Table>
void setLines(const tCaseInsensitiveBasicString& deviceName, const tNameVector& entries,
              const tVector<int32>& values, std::initializer_list<int32> accepted, Table table,
              tStatus2& status) {
  uInt32 device = 0;
  if (!findNamedDevice(deviceName, device, status)) return;
  if (entries.size() != values.size())
    return raiseCode(status, kPowerUpCountMismatch, kUnit, __LINE__);
  for (int32 value : values)
    if (!isOneOf(value, accepted))
      return raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__,
                               Ulvix_Attr_DOLineStatesStartState, value);
  std::lock_guard guard(powerUp().lock);
  tDevicePowerUp next = powerUp().devices[device];
  for (size_t at = 0; at < entries.size(); ++at)
    if (!forEachLine(device, entries[at], status,
                     [&](uInt32 port, uInt32 line) { (next.*table)[port][line] = values[at]; }))
      return;
  powerUp().devices[device] = next;
}

// One value for each entry, which all its lines must share.
template <class Table>
void getLines(const tCaseInsensitiveBasicString& deviceName, const tNameVector& entries,
              tVector<int32>& values, Table table, tStatus2& status) {
  uInt32 device = 0;
  if (!findNamedDevice(deviceName, device, status)) return;
  std::lock_guard guard(powerUp().lock);
  const tDevicePowerUp& states = powerUp().devices[device];
  tVector<int32> found;
  for (const auto& entry : entries) {
    bool first = true, alike = true;
    int32 shared = 0;
    if (!forEachLine(device, entry, status, [&](uInt32 port, uInt32 line) {
          int32 value = (states.*table)[port][line];
          alike = alike && (first || value == shared);
          shared = value;
          first = false;
        }))
      return;
    if (!alike) return raiseForName(status, kPowerUpStatesDiffer, kUnit, __LINE__, entry);
    if (!found.push_back(shared)) return status.setCode(kOutOfMemory);
  }
  values.swap(found);
}

void checkOutputValue(int32 type, float64 value, tStatus2& status) {
  float64 limit = type == kTypeCurrent ? kMaximumAmps : kMaximumVolts;
  if (type != kTypeHighImpedance && !(value >= -limit && value <= limit))
    raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, 0, value);
}

// Sets the outputs of each entry to one type and value, into `next`.
void setOutputs(uInt32 device, const tNameVector& entries, const tVector<float64>& values,
                int32 type, tDevicePowerUp& next, tStatus2& status) {
  if (entries.size() != values.size())
    return raiseCode(status, kPowerUpCountMismatch, kUnit, __LINE__);
  for (size_t at = 0; at < entries.size() && !status.isError(); ++at) {
    checkOutputValue(type, values[at], status);
    forEachOutput(device, entries[at], status, [&](uInt32 output) {
      next.outputs[output] = {type, type == kTypeHighImpedance ? 0 : values[at]};
    });
  }
}

// One value for each entry, whose outputs must all be of `type` and share it.
void getOutputs(uInt32 device, const tNameVector& entries, int32 type, const tDevicePowerUp& states,
                tVector<float64>& values, tStatus2& status) {
  tVector<float64> found;
  for (const auto& entry : entries) {
    bool first = true, alike = true, typed = true;
    float64 shared = 0;
    if (!forEachOutput(device, entry, status, [&](uInt32 output) {
          const tOutputState& state = states.outputs[output];
          typed = typed && state.type == type;
          alike = alike && (first || state.value == shared);
          shared = state.value;
          first = false;
        }))
      return;
    if (!typed) return raiseForName(status, kPowerUpTypeDiffers, kUnit, __LINE__, entry);
    if (!alike) return raiseForName(status, kPowerUpStatesDiffer, kUnit, __LINE__, entry);
    if (!found.push_back(shared)) return status.setCode(kOutOfMemory);
  }
  values.swap(found);
}

}  // namespace

void MAPISetPowerUpStatesDigital(const tCaseInsensitiveBasicString& device,
                                 const tNameVector& lines, const tVector<int32>& states,
                                 tStatus2& status) {
  if (enter("MAPISetPowerUpStatesDigital", status))
    setLines(device, lines, states, {Ulvix_Val_High, Ulvix_Val_Low, Ulvix_Val_Tristate},
             &tDevicePowerUp::lineStates, status);
}

void MAPIGetSubsetPowerUpStatesDigital(const tCaseInsensitiveBasicString&,
                                       const tCaseInsensitiveBasicString& device,
                                       const tNameVector& lines, tVector<int32>& states,
                                       tStatus2& status) {
  if (enter("MAPIGetSubsetPowerUpStatesDigital", status))
    getLines(device, lines, states, &tDevicePowerUp::lineStates, status);
}

void MAPISetPullUpPullDownDigital(const tCaseInsensitiveBasicString&,
                                  const tCaseInsensitiveBasicString& device,
                                  const tNameVector& lines, const tVector<int32>& states,
                                  tStatus2& status) {
  if (enter("MAPISetPullUpPullDownDigital", status))
    setLines(device, lines, states, {Ulvix_Val_PullUp, Ulvix_Val_PullDown}, &tDevicePowerUp::pulls,
             status);
}

void MAPIGetSubsetPullUpPullDownDigital(const tCaseInsensitiveBasicString&,
                                        const tCaseInsensitiveBasicString& device,
                                        const tNameVector& lines, tVector<int32>& states,
                                        tStatus2& status) {
  if (enter("MAPIGetSubsetPullUpPullDownDigital", status))
    getLines(device, lines, states, &tDevicePowerUp::pulls, status);
}

void MAPISetPowerUpStatesDigitalLogicFamily(const tCaseInsensitiveBasicString&,
                                            const tCaseInsensitiveBasicString& deviceName,
                                            int32 logicFamily, tStatus2& status) {
  uInt32 device = 0;
  if (!enter("MAPISetPowerUpStatesDigitalLogicFamily", status) ||
      !findNamedDevice(deviceName, device, status))
    return;
  if (std::find(std::begin(kLogicFamilies), std::end(kLogicFamilies), logicFamily) ==
      std::end(kLogicFamilies))
    return raiseForArgument(status, kValueNotAccepted, kUnit, __LINE__, "logicFamily", logicFamily);
  std::lock_guard guard(powerUp().lock);
  powerUp().devices[device].logicFamily = logicFamily;
}

void MAPIGetPowerUpStatesDigitalLogicFamily(const tCaseInsensitiveBasicString&,
                                            const tCaseInsensitiveBasicString& deviceName,
                                            int32& logicFamily, tStatus2& status) {
  uInt32 device = 0;
  if (!enter("MAPIGetPowerUpStatesDigitalLogicFamily", status) ||
      !findNamedDevice(deviceName, device, status))
    return;
  std::lock_guard guard(powerUp().lock);
  logicFamily = powerUp().devices[device].logicFamily;
}

void MAPISetPowerUpStatesStaticAO(const tCaseInsensitiveBasicString&,
                                  const tCaseInsensitiveBasicString& deviceName,
                                  const tNameVector& voltageChannels, const tVector<float64>& volts,
                                  const tNameVector& currentChannels, const tVector<float64>& amps,
                                  tStatus2& status) {
  uInt32 device = 0;
  if (!enter("MAPISetPowerUpStatesStaticAO", status) ||
      !findNamedDevice(deviceName, device, status))
    return;
  std::lock_guard guard(powerUp().lock);
  tDevicePowerUp next = powerUp().devices[device];
  setOutputs(device, voltageChannels, volts, kTypeVoltage, next, status);
  setOutputs(device, currentChannels, amps, kTypeCurrent, next, status);
  if (!status.isError()) powerUp().devices[device] = next;
}

void MAPIGetSubsetPowerUpStatesStaticAO(const tCaseInsensitiveBasicString&,
                                        const tCaseInsensitiveBasicString& deviceName,
                                        const tNameVector& voltageChannels, tVector<float64>& volts,
                                        const tNameVector& currentChannels, tVector<float64>& amps,
                                        tStatus2& status) {
  uInt32 device = 0;
  if (!enter("MAPIGetSubsetPowerUpStatesStaticAO", status) ||
      !findNamedDevice(deviceName, device, status))
    return;
  std::lock_guard guard(powerUp().lock);
  const tDevicePowerUp& states = powerUp().devices[device];
  getOutputs(device, voltageChannels, kTypeVoltage, states, volts, status);
  getOutputs(device, currentChannels, kTypeCurrent, states, amps, status);
}

void MAPISetAnalogPowerUpStatesWithOutputType(const tCaseInsensitiveBasicString&,
                                              const tNameVector& channels,
                                              const tVector<int32>& outputTypes,
                                              const tVector<float64>& values, tStatus2& status) {
  if (!enter("MAPISetAnalogPowerUpStatesWithOutputType", status)) return;
  if (channels.size() != outputTypes.size() || channels.size() != values.size())
    return raiseCode(status, kPowerUpCountMismatch, kUnit, __LINE__);
  std::lock_guard guard(powerUp().lock);
  tDevicePowerUp next[kDeviceCount];
  for (uInt32 device = 0; device < kDeviceCount; ++device) next[device] = powerUp().devices[device];
  for (size_t at = 0; at < channels.size(); ++at) {
    tPhysicalChannel channel;
    int32 type = outputTypes[at];
    if (!findPhysicalChannel(channels[at], tChannelKind::analogOutput, channel))
      return raiseNoSuchChannel(status, kUnit, __LINE__, channels[at], tChannelKind::analogOutput);
    if (!isOneOf(type, {kTypeVoltage, kTypeCurrent, kTypeHighImpedance}))
      return raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, 0, type);
    checkOutputValue(type, values[at], status);
    if (status.isError()) return;
    next[channel.device].outputs[channel.index] = {type,
                                                   type == kTypeHighImpedance ? 0 : values[at]};
  }
  for (uInt32 device = 0; device < kDeviceCount; ++device) powerUp().devices[device] = next[device];
}

void MAPIGetAnalogPowerUpStatesWithOutputType(const tCaseInsensitiveBasicString&,
                                              const tCaseInsensitiveBasicString& channels,
                                              tNameVector& names, tVector<int32>& outputTypes,
                                              tVector<float64>& values, tStatus2& status) {
  if (!enter("MAPIGetAnalogPowerUpStatesWithOutputType", status)) return;
  tNameVector named;
  cpStringWcToVector(channels, named, status);
  if (status.isError()) return;
  std::lock_guard guard(powerUp().lock);
  for (const auto& name : named) {
    tPhysicalChannel channel;
    if (!findPhysicalChannel(name, tChannelKind::analogOutput, channel))
      return raiseNoSuchChannel(status, kUnit, __LINE__, name, tChannelKind::analogOutput);
    const tOutputState& state = powerUp().devices[channel.device].outputs[channel.index];
    if (!names.push_back(name) || !outputTypes.push_back(state.type) ||
        !values.push_back(state.value))
      return status.setCode(kOutOfMemory);
  }
}

// A tristated line floats to its pull resistor's level; a voltage output starts at its value,
// any other output at 0 V.
void applyPowerUpStates(const tCaseInsensitiveBasicString& deviceName, tStatus2& status) {
  uInt32 device = 0;
  if (status.isError() || !findNamedDevice(deviceName, device, status)) return;
  std::lock_guard guard(powerUp().lock);
  const tDevicePowerUp& states = powerUp().devices[device];
  for (uInt32 port = 0; port < kPortCount; ++port)
    for (uInt32 line = 0; line < linesOfPort(port); ++line) {
      int32 state = states.lineStates[port][line];
      bool high = state == Ulvix_Val_High ||
                  (state == Ulvix_Val_Tristate && states.pulls[port][line] == Ulvix_Val_PullUp);
      tDigitalLines one;
      one.count = 1;
      one.port[0] = static_cast<uInt8>(port);
      one.line[0] = static_cast<uInt8>(line);
      driveLines(device, one, high ? 1 : 0);
    }
  for (uInt32 output = 0; output < kOutputsPerDevice; ++output) {
    const tOutputState& state = states.outputs[output];
    setOutputVolts({device, tChannelKind::analogOutput, output},
                   state.type == kTypeVoltage ? state.value : 0);
  }
}

}  // namespace nQOMSAI100

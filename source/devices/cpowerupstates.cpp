// Power-up, pull-up and logic-family states of a device's digital lines, and the power-up
// values of its analog outputs. The device name is white-space filtered; channel names are
// passed as the caller wrote them. A group getter writes exactly one value into each group's
// variable, and only what the framework answered for that group: a group of several lines
// never spills into the next group's variable, and a NULL variable is never written through.
#include <algorithm>

#include "argumentgroups.h"
#include "buffers.h"
#include "callframe.h"
#include "nULVAEnumMapping.h"
#include "platform/export.h"
#include "qo/names.h"
#include "qo/services.h"
#include "terminals.h"

using namespace nQOZKA100;

namespace {
constexpr int32 kTraceStateOutput = 3;  // a 4-byte output without an attribute

using tSetLines = void (*)(const tCaseInsensitiveBasicString& device, const tNameVector& lines,
                           const tVector<int32>& states, tStatus2& status);
using tGetLines = void (*)(const tCaseInsensitiveBasicString& unused,
                           const tCaseInsensitiveBasicString& device, const tNameVector& lines,
                           tVector<int32>& states, tStatus2& status);

void setPowerUpLines(const tCaseInsensitiveBasicString& device, const tNameVector& lines,
                     const tVector<int32>& states, tStatus2& status) {
  nQOMSAI100::MAPISetPowerUpStatesDigital(device, lines, states, status);
}
void setPullLines(const tCaseInsensitiveBasicString& device, const tNameVector& lines,
                  const tVector<int32>& states, tStatus2& status) {
  const tCaseInsensitiveBasicString unused;
  nQOMSAI100::MAPISetPullUpPullDownDigital(unused, device, lines, states, status);
}

// The device, converted and white-space filtered as a terminal is.
using tDeviceName = tTerminal;

// Converts a group's channel names, unchanged, into a new last entry of `names`.
void appendNames(const char* text, tNameVector& names, tStatus2& status) {
  if (status.isError()) return;
  if (!names.resize(names.size() + 1)) return status.setCode(kOutOfMemory);
  utf8ToWideString(text, names[names.size() - 1], status);
}

template <class T>
void appendValue(tVector<T>& values, const T& value, tStatus2& status) {
  if (!status.isError() && !values.push_back(value)) status.setCode(kOutOfMemory);
}

// kArrayNull for a NULL variable at argument `position`, counted from 1.
void refuseNullVariable(uInt32 position, tStatus2& status, bool asUnsigned) {
  if (status.isError()) return;
  tGenericStatusDescription description;
  if (asUnsigned)
    description.addUnsigned(kReportArgumentPosition, position);
  else
    description.addLong(kReportArgumentPosition, static_cast<int32>(position));
  raiseWithDescription(status, kArrayNull, description);
}

// Writes value i through pointer i, for the groups that the framework answered; NULL pointers
// are skipped.
template <class T>
void writeBack(const tVector<T>& values, const tVector<T*>& variables) {
  for (size_t at = 0; at < values.size() && at < variables.size(); ++at)
    if (variables[at]) *variables[at] = values[at];
}

int32 setLines(const char* traceName, tSetLines operation, const char* deviceName,
               const char* channelNames, int32 state, iArgumentGroups& rest) {
  tCallFrame call(traceName, tracedText("deviceName", deviceName),
                  tracedText("channelNames", channelNames),
                  tracedEnum("state", Ulvix_Attr_DOLineStatesStartState, state));
  tStatus2& status = call.status();
  tDeviceName device(deviceName, status);
  tNameVector names;
  tVector<int32> states;
  appendValue(states, state, status);
  appendNames(channelNames, names, status);
  while (!status.isError()) {
    const char* groupNames = rest.names();
    if (!groupNames) break;
    appendNames(groupNames, names, status);
    appendValue(states, rest.nextInt32(), status);
  }
  operation(device.name, names, states, status);
  return call.finish();
}

int32 getLines(const char* traceName, tGetLines operation, bool stateIsEnum, const char* deviceName,
               const char* channelName, int32* state, iArgumentGroups& rest) {
  tCallFrame call(traceName, tracedText("deviceName", deviceName),
                  tracedText("channelName", channelName));
  tStatus2& status = call.status();
  tDeviceName device(deviceName, status);
  if (!state) refuseNullVariable(3, status, false);
  tNameVector names;
  tVector<int32*> variables;
  appendValue(variables, state, status);
  appendNames(channelName, names, status);
  for (uInt32 group = 1; !status.isError(); ++group) {
    const char* groupNames = rest.names();
    if (!groupNames) break;
    auto* variable = static_cast<int32*>(rest.nextPointer());
    if (!variable) refuseNullVariable(3 + 2 * group, status, false);
    appendValue(variables, variable, status);
    appendNames(groupNames, names, status);
  }
  const tCaseInsensitiveBasicString unused;
  tVector<int32> values;
  operation(unused, device.name, names, values, status);
  writeBack(values, variables);
  if (!state) return call.finish();
  if (stateIsEnum)
    return call.finish(tracedEnum("*state", Ulvix_Attr_DOLineStatesStartState, *state));
  return call.finish(tracedOutput("*state", state, kTraceStateOutput));
}

}  // namespace

int32 ULVIX_CDECL __UlvixSetDigitalPowerUpStatesFromParmInfo(const char deviceName[],
                                                             const char channelNames[], int32 state,
                                                             const void* rest) {
  tArgumentWords groups(rest);
  return setLines("UlvixSetDigitalPowerUpStates", setPowerUpLines, deviceName, channelNames, state,
                  groups);
}

int32 ULVIX_CDECL UlvixSetDigitalPowerUpStates(const char deviceName[], const char channelNames[],
                                               int32 state, ...) {
  va_list arguments;
  va_start(arguments, state);
  tVariadicGroups groups(arguments);
  va_end(arguments);
  return setLines("UlvixSetDigitalPowerUpStates", setPowerUpLines, deviceName, channelNames, state,
                  groups);
}

int32 ULVIX_CDECL __UlvixSetDigitalPullUpPullDownStatesFromParmInfo(const char deviceName[],
                                                                    const char channelName[],
                                                                    int32 state, const void* rest) {
  tArgumentWords groups(rest);
  return setLines("UlvixSetDigitalPullUpPullDownStates", setPullLines, deviceName, channelName,
                  state, groups);
}

int32 ULVIX_CDECL UlvixSetDigitalPullUpPullDownStates(const char deviceName[],
                                                      const char channelName[], int32 state, ...) {
  va_list arguments;
  va_start(arguments, state);
  tVariadicGroups groups(arguments);
  va_end(arguments);
  return setLines("UlvixSetDigitalPullUpPullDownStates", setPullLines, deviceName, channelName,
                  state, groups);
}

int32 ULVIX_CDECL __UlvixGetDigitalPowerUpStatesFromParmInfo(const char deviceName[],
                                                             const char channelName[], int32* state,
                                                             const void* rest) {
  tArgumentWords groups(rest);
  return getLines("UlvixGetDigitalPowerUpStates", nQOMSAI100::MAPIGetSubsetPowerUpStatesDigital,
                  true, deviceName, channelName, state, groups);
}

int32 ULVIX_CDECL UlvixGetDigitalPowerUpStates(const char deviceName[], const char channelName[],
                                               int32* state, ...) {
  va_list arguments;
  va_start(arguments, state);
  tVariadicGroups groups(arguments);
  va_end(arguments);
  return getLines("UlvixGetDigitalPowerUpStates", nQOMSAI100::MAPIGetSubsetPowerUpStatesDigital,
                  true, deviceName, channelName, state, groups);
}

int32 ULVIX_CDECL __UlvixGetDigitalPullUpPullDownStatesFromParmInfo(const char deviceName[],
                                                                    const char channelName[],
                                                                    int32* state,
                                                                    const void* rest) {
  tArgumentWords groups(rest);
  return getLines("UlvixGetDigitalPullUpPullDownStates",
                  nQOMSAI100::MAPIGetSubsetPullUpPullDownDigital, false, deviceName, channelName,
                  state, groups);
}

int32 ULVIX_CDECL UlvixGetDigitalPullUpPullDownStates(const char deviceName[],
                                                      const char channelName[], int32* state, ...) {
  va_list arguments;
  va_start(arguments, state);
  tVariadicGroups groups(arguments);
  va_end(arguments);
  return getLines("UlvixGetDigitalPullUpPullDownStates",
                  nQOMSAI100::MAPIGetSubsetPullUpPullDownDigital, false, deviceName, channelName,
                  state, groups);
}

int32 ULVIX_CALL UlvixSetDigitalLogicFamilyPowerUpState(const char deviceName[],
                                                        int32 logicFamily) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName),
                  traced("logicFamily", logicFamily, kTraceInt32));
  tDeviceName device(deviceName, call.status());
  const tCaseInsensitiveBasicString unused;
  nQOMSAI100::MAPISetPowerUpStatesDigitalLogicFamily(unused, device.name, logicFamily,
                                                     call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixGetDigitalLogicFamilyPowerUpState(const char deviceName[],
                                                        int32* logicFamily) {
  tCallFrame call(__func__, tracedText("deviceName", deviceName));
  if (!logicFamily) {
    refuseNullVariable(2, call.status(), false);
    return call.finish();
  }
  tDeviceName device(deviceName, call.status());
  const tCaseInsensitiveBasicString unused;
  nQOMSAI100::MAPIGetPowerUpStatesDigitalLogicFamily(unused, device.name, *logicFamily,
                                                     call.status());
  return call.finish();
}

namespace {

constexpr tTraceName channelTypeNames[] = {{Ulvix_Val_ChannelVoltage, "Ulvix_Val_ChannelVoltage"},
                                           {Ulvix_Val_ChannelCurrent, "Ulvix_Val_ChannelCurrent"}};

// The groups of one call sorted by channel type, each list in group order.
template <class Value>
struct tTypedGroups {
  tNameVector voltageNames, currentNames;
  tVector<Value> voltage, current;
};

// kPowerUpTypeNotAccepted for a channel type other than voltage and current, at argument
// `position`.
void refuseChannelType(int32 type, uInt32 position, tStatus2& status) {
  if (status.isError()) return;
  tGenericStatusDescription description;
  description.addUnsigned(kReportArgumentPosition, position);
  description.addLong(kReportValueGiven, type);
  tVector<int32> accepted;
  if (!accepted.push_back(Ulvix_Val_ChannelCurrent) ||
      !accepted.push_back(Ulvix_Val_ChannelVoltage))
    return status.setCode(kOutOfMemory);
  addValueReportItem(description, accepted);
  raiseWithDescription(status, kPowerUpTypeNotAccepted, description);
}

// Sorts a group, whose names are in `work`, by its type.
template <class Value>
void sortGroup(const tCaseInsensitiveBasicString& work, const Value& value, int32 type,
               uInt32 typePosition, tTypedGroups<Value>& groups, tStatus2& status) {
  if (status.isError()) return;
  bool voltage = type == Ulvix_Val_ChannelVoltage;
  if (!voltage && type != Ulvix_Val_ChannelCurrent)
    return refuseChannelType(type, typePosition, status);
  appendValue(voltage ? groups.voltageNames : groups.currentNames, work, status);
  appendValue(voltage ? groups.voltage : groups.current, value, status);
}

int32 setAnalogGroups(const char* deviceName, const char* channelNames, float64 state,
                      int32 channelType, iArgumentGroups& rest) {
  tCallFrame call("__UlvixSetAnalogPowerUpStatesFromParmInfo", tracedText("deviceName", deviceName),
                  tracedText("channelNames", channelNames), traced("state", state, kTraceFloat64),
                  tracedNamed("channelType", channelType, channelTypeNames, kTraceInt32));
  tStatus2& status = call.status();
  tDeviceName device(deviceName, status);
  tCaseInsensitiveBasicString work(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(work, status);
  utf8ToWideString(channelNames, work, status);
  tTypedGroups<float64> groups;
  sortGroup(work, state, channelType, 4, groups, status);
  for (uInt32 group = 1; !status.isError(); ++group) {
    const char* groupNames = rest.names();
    if (!groupNames) break;
    float64 value = rest.nextFloat64();
    int32 type = rest.nextInt32();
    utf8ToWideString(groupNames, work, status);
    sortGroup(work, value, type, 4 + 3 * group, groups, status);
  }
  const tCaseInsensitiveBasicString unused;
  nQOMSAI100::MAPISetPowerUpStatesStaticAO(unused, device.name, groups.voltageNames, groups.voltage,
                                           groups.currentNames, groups.current, status);
  return call.finish();
}

int32 getAnalogGroups(const char* deviceName, const char* channelName, float64* state,
                      int32 channelType, iArgumentGroups& rest) {
  tCallFrame call("__UlvixGetAnalogPowerUpStatesFromParmInfo", tracedText("deviceName", deviceName),
                  tracedText("channelName", channelName),
                  tracedNamed("channelType", channelType, channelTypeNames, kTraceInt32));
  tStatus2& status = call.status();
  tDeviceName device(deviceName, status);
  tCaseInsensitiveBasicString work(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(work, status);
  utf8ToWideString(channelName, work, status);
  if (!state) refuseNullVariable(3, status, true);
  tTypedGroups<float64*> groups;
  sortGroup(work, state, channelType, 4, groups, status);
  for (uInt32 group = 1; !status.isError(); ++group) {
    const char* groupNames = rest.names();
    if (!groupNames) break;
    auto* variable = static_cast<float64*>(rest.nextPointer());
    int32 type = rest.nextInt32();
    if (!variable) refuseNullVariable(3 + 3 * group, status, true);
    utf8ToWideString(groupNames, work, status);
    sortGroup(work, variable, type, 4 + 3 * group, groups, status);
  }
  const tCaseInsensitiveBasicString unused;
  tVector<float64> volts, amps;
  nQOMSAI100::MAPIGetSubsetPowerUpStatesStaticAO(unused, device.name, groups.voltageNames, volts,
                                                 groups.currentNames, amps, status);
  writeBack(volts, groups.voltage);
  writeBack(amps, groups.current);
  if (!state) return call.finish();
  return call.finish(tracedOutput("*state", state, kTraceFloat64Value));
}

}  // namespace

int32 ULVIX_CDECL __UlvixSetAnalogPowerUpStatesFromParmInfo(const char deviceName[],
                                                            const char channelNames[],
                                                            float64 state, int32 channelType,
                                                            const void* rest) {
  tArgumentWords groups(rest);
  return setAnalogGroups(deviceName, channelNames, state, channelType, groups);
}

int32 ULVIX_CDECL UlvixSetAnalogPowerUpStates(const char deviceName[], const char channelNames[],
                                              float64 state, int32 channelType, ...) {
  va_list arguments;
  va_start(arguments, channelType);
  tVariadicGroups groups(arguments);
  va_end(arguments);
  return setAnalogGroups(deviceName, channelNames, state, channelType, groups);
}

int32 ULVIX_CDECL __UlvixGetAnalogPowerUpStatesFromParmInfo(const char deviceName[],
                                                            const char channelName[],
                                                            float64* state, int32 channelType,
                                                            const void* rest) {
  tArgumentWords groups(rest);
  return getAnalogGroups(deviceName, channelName, state, channelType, groups);
}

int32 ULVIX_CDECL UlvixGetAnalogPowerUpStates(const char deviceName[], const char channelName[],
                                              float64* state, int32 channelType, ...) {
  va_list arguments;
  va_start(arguments, channelType);
  tVariadicGroups groups(arguments);
  va_end(arguments);
  return getAnalogGroups(deviceName, channelName, state, channelType, groups);
}

// The number of names must be that of the values given: a caller's array is never read
// beyond arraySize, nor a channel left without a value.
int32 ULVIX_CDECL UlvixSetAnalogPowerUpStatesWithOutputType(const char physChanNames[],
                                                            const float64 stateArray[],
                                                            const int32 channelTypeArray[],
                                                            uInt32 arraySize) {
  tCallFrame call("__UlvixSetAnalogPowerUpStatesWithOutputType",
                  tracedText("physChanNames", physChanNames),
                  traced("arraySize", arraySize, kTraceArraySize));
  tStatus2& status = call.status();
  if (!stateArray || !channelTypeArray) {
    refuseNullVariable(stateArray ? 3 : 2, status, true);
    return call.finish();
  }
  tCaseInsensitiveBasicString text(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(text, status);
  utf8ToWideString(physChanNames, text, status);
  tNameVector channels;
  nQOMSAI100::cpStringWcToVector(text, channels, status);
  if (!status.isError() && channels.size() != arraySize) {
    tGenericStatusDescription description;
    description.addUnsigned(kReportValuesReturned, static_cast<uInt32>(channels.size()));
    description.addUnsigned(kReportArraySizeGiven, arraySize);
    raiseWithDescription(status, kNameCountMismatch, description);
  }
  tVector<float64> values;
  tVector<int32> types;
  if (!status.isError() &&
      (!values.assign(stateArray, arraySize) || !types.assign(channelTypeArray, arraySize)))
    status.setCode(kOutOfMemory);
  for (int32& type : types) type = mapPowerUpOutputType(type, status);
  const tCaseInsensitiveBasicString unused;
  nQOMSAI100::MAPISetAnalogPowerUpStatesWithOutputType(unused, channels, types, values, status);
  return call.finish();
}

// Copies as many channels as both the values and the output types answered, when the
// caller's arrays hold them all.
int32 ULVIX_CDECL UlvixGetAnalogPowerUpStatesWithOutputType(const char channelNames[],
                                                            float64 stateArray[],
                                                            int32 channelTypeArray[],
                                                            uInt32* arraySizePtr) {
  tCallFrame call("__UlvixGetAnalogPowerUpStatesWithOutputType",
                  tracedText("channelNames", channelNames),
                  tracedOutput("arraySizePtr", arraySizePtr, kTraceArraySize));
  tStatus2& status = call.status();
  if (!stateArray || !channelTypeArray || !arraySizePtr) {
    refuseNullVariable(!arraySizePtr ? 4 : !channelTypeArray ? 3 : 2, status, true);
    return call.finish();
  }
  tCaseInsensitiveBasicString text(tCaseInsensitiveBasicString::firstBuffer);
  checkAllocation(text, status);
  utf8ToWideString(channelNames, text, status);
  const tCaseInsensitiveBasicString unused;
  tNameVector names;
  tVector<int32> types;
  tVector<float64> values;
  nQOMSAI100::MAPIGetAnalogPowerUpStatesWithOutputType(unused, text, names, types, values, status);
  for (int32& type : types) type = mapPowerUpOutputTypeToPublic(type, status);
  if (status.isError()) return call.finish();
  uInt32 count = static_cast<uInt32>(std::min(values.size(), types.size()));
  if (count > *arraySizePtr) {
    tGenericStatusDescription description;
    description.addUnsigned(kReportValuesReturned, count);
    description.addUnsigned(kReportArraySizeGiven, *arraySizePtr);
    description.addUnsigned(kReportChannelsReturned, count);
    raiseWithDescription(status, kPowerUpArraysTooSmall, description);
    return call.finish();
  }
  std::copy_n(values.data(), count, stateArray);
  std::copy_n(types.data(), count, channelTypeArray);
  *arraySizePtr = count;
  return call.finish();
}

PLATFORM_SECOND_NAME(__UlvixSetAnalogPowerUpStatesWithOutputType,
                     UlvixSetAnalogPowerUpStatesWithOutputType);
PLATFORM_SECOND_NAME(__UlvixGetAnalogPowerUpStatesWithOutputType,
                     UlvixGetAnalogPowerUpStatesWithOutputType);

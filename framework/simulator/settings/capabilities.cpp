// What the simulated devices and their physical channels are and can do, asked by name, and
// what the system holds. Each answer follows what the simulator accepts: the channel groups of
// devices.cpp and the ports of digital.cpp, the rates that a sample clock takes, the types that
// the channel creators make. What the devices do not have is refused as not supported, which
// the capability lists turn into none.
#include <atomic>
#include <cstdio>
#include <span>

#include "analog.h"
#include "counters.h"
#include "digital.h"
#include "qo/codes.h"
#include "qo/devices.h"
#include "qo/named.h"
#include "qo/seam.h"
#include "qo/services.h"
#include "savedstore.h"
#include "scales.h"
#include "services.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "capabilities";
using nQOMEL200::tValueKind;

// Who has an attribute: the device, or each of its physical channels of one kind. The switch
// device and the network devices are other devices, which have only what says what they are.
enum class tHolder { device, analogInput, analogOutput, counter, digitalPort, otherDevice, nobody };

// What a name names.
struct tNamed {
  tHolder holder = tHolder::nobody;
  uInt32 device = 0;
  uInt32 index = 0;  // of a channel within its kind, or of a port
};

// An output's terminal configuration is fixed.
constexpr int32 inputTermCfgs[] = {Ulvix_Val_RSE, Ulvix_Val_NRSE, Ulvix_Val_Diff,
                                   Ulvix_Val_PseudoDiff};
constexpr int32 outputTermCfgs[] = {Ulvix_Val_RSE};
// Analog inputs and outputs take the start trigger alone: a reference trigger refuses to start.
constexpr int32 analogTrigUsage[] = {Ulvix_Val_StartTrigger};
constexpr int32 inputCouplings[] = {Ulvix_Val_Coupling_DC};
constexpr int32 inputSampModes[] = {Ulvix_Val_FiniteSamples, Ulvix_Val_ContinuousSamples,
                                    Ulvix_Val_HWTimedSinglePoint};
constexpr int32 outputSampModes[] = {Ulvix_Val_FiniteSamples, Ulvix_Val_ContinuousSamples};
constexpr int32 powerUpOutputTypes[] = {10322, 12527};  // voltage, high impedance
constexpr const char16_t* inputSources[] = {u"Terminal"};
// The version of the driver that the simulator stands for: 23.3.0.
constexpr uInt32 driverVersion[] = {23, 3, 0};
constexpr uInt32 kFirstSerialNumber = 0x51A10001;  // Sim1's; Sim2's follows
constexpr uInt32 kProductNumber = 0x5100;
constexpr uInt32 kCounterBits = 32;

// Whether each device runs in its legacy-compatibility mode (DevQSeriesLegacyCompatibility),
// which changes nothing that the simulator does.
std::atomic<uInt32> legacyCompatibility[kDeviceCount];

// A value that depends on the device or channel, or on the state of the simulator; false
// without memory for it.
using tFill = bool (*)(const tNamed&, void*);

bool fillNames(tNameVector& names, std::span<const char16_t* const> from) {
  names.clear();
  for (const char16_t* name : from)
    if (!names.push_back(
            tCaseInsensitiveBasicString(name, std::char_traits<char16_t>::length(name))))
      return false;
  return !anyAllocationFailed(names);
}

// The physical channels of one group of the device, in the order of their numbers.
template <tChannelKind kind>
bool channelsOf(const tNamed& named, void* held) {
  auto& names = *static_cast<tNameVector*>(held);
  names.clear();
  tCaseInsensitiveBasicString name;
  for (uInt32 index = 0; index < groupOf(kind).count; ++index)
    if (!physicalChannelName({named.device, kind, index}, name) || !names.push_back(name))
      return false;
  return !anyAllocationFailed(names);
}

// The device's digital ports, or every line of them, named as digital.cpp writes them.
template <bool lines>
bool digitalOf(const tNamed& named, void* held) {
  auto& names = *static_cast<tNameVector*>(held);
  names.clear();
  for (uInt32 port = 0; port < kPortCount; ++port) {
    tDigitalLines run;
    for (uInt32 line = 0; line < (lines ? linesOfPort(port) : 1); ++line) {
      run.count = lines ? 1 : linesOfPort(port);
      for (uInt32 at = 0; at < run.count; ++at) {
        run.port[at] = static_cast<uInt8>(port);
        run.line[at] = static_cast<uInt8>(lines ? line : at);
      }
      tCaseInsensitiveBasicString name;
      if (!digitalLinesName(named.device, run, name) || !names.push_back(name)) return false;
    }
  }
  return !anyAllocationFailed(names);
}

bool productType(const tNamed&, void* held) {
  constexpr char16_t type[] = u"Simulated device";
  return static_cast<tCaseInsensitiveBasicString*>(held)->assign(type, std::size(type) - 1);
}

bool serialNumber(const tNamed& named, void* held) {
  *static_cast<uInt32*>(held) = kFirstSerialNumber + named.device;
  return true;
}

bool legacyMode(const tNamed& named, void* held) {
  *static_cast<uInt32*>(held) = legacyCompatibility[named.device];
  return true;
}

bool portWidth(const tNamed& named, void* held) {
  *static_cast<uInt32*>(held) = linesOfPort(named.index);
  return true;
}

template <tChannelKind kind>
bool rangeOf(const tNamed&, void* held) {
  const float64 range[] = {groupOf(kind).minimum, groupOf(kind).maximum};
  return static_cast<tVector<float64>*>(held)->assign(range, 2);
}

bool outputCurrentRange(const tNamed&, void* held) {
  const float64 range[] = {-kOutputAmps, kOutputAmps};
  return static_cast<tVector<float64>*>(held)->assign(range, 2);
}

template <tChannelKind kind>
bool typesOf(const tNamed&, void* held) {
  return measurementTypesOf(kind, *static_cast<tVector<int32>*>(held));
}

// The data sheet in force on an analog input (teds.cpp); false without memory.
bool tedsSheet(const tNamed& named, tVector<uInt8>& sheet) {
  tCaseInsensitiveBasicString name;
  tStatus2 status;
  if (!physicalChannelName({named.device, tChannelKind::analogInput, named.index}, name))
    return false;
  getTedsBitStream(name, sheet, status);
  return !status.isError();
}

bool tedsBitStream(const tNamed& named, void* held) {
  return tedsSheet(named, *static_cast<tVector<uInt8>*>(held));
}

// A field of the sensor's identity, the data sheet's first 8 bytes read as one little-endian
// number: manufacturer (bits 0 to 13), model (14 to 28), version letter (29 to 33, 1 for A),
// version number (34 to 39), serial number (40 to 63). Without a data sheet every field is 0.
bool tedsField(const tNamed& named, uInt32 first, uInt32 bits, uInt32& field) {
  tVector<uInt8> sheet;
  if (!tedsSheet(named, sheet)) return false;
  uInt64 identity = 0;
  for (size_t at = 0; at < 8 && at < sheet.size(); ++at)
    identity |= static_cast<uInt64>(sheet[at]) << (8 * at);
  field = static_cast<uInt32>(identity >> first & ((uInt64{1} << bits) - 1));
  return true;
}

template <uInt32 first, uInt32 bits>
bool tedsNumber(const tNamed& named, void* held) {
  return tedsField(named, first, bits, *static_cast<uInt32*>(held));
}

bool tedsVersionLetter(const tNamed& named, void* held) {
  uInt32 letter = 0;
  auto& text = *static_cast<tCaseInsensitiveBasicString*>(held);
  if (!tedsField(named, 29, 5, letter)) return false;
  text.clear();
  return letter < 1 || letter > 26 || text.append(static_cast<char16_t>(u'A' + letter - 1));
}

struct tNamedAttribute {
  int32 id;
  tHolder holder;
  tValueKind kind;
  bool capability;     // asked through the capability interface, else by the attribute's getter
  float64 number = 0;  // a scalar's value
  std::span<const int32> integers = {};
  std::span<const char16_t* const> names = {};
  tFill fill = nullptr;
};

constexpr tHolder kDevice = tHolder::device, kAI = tHolder::analogInput,
                  kAO = tHolder::analogOutput, kCounter = tHolder::counter,
                  kPort = tHolder::digitalPort, kNobody = tHolder::nobody;
constexpr tValueKind kU32 = tValueKind::u32, kI32 = tValueKind::i32, kF64 = tValueKind::f64,
                     kText = tValueKind::string, kNames = tValueKind::stringVector,
                     kI32s = tValueKind::i32Vector, kF64s = tValueKind::f64Vector,
                     kU32s = tValueKind::u32Vector, kU8s = tValueKind::u8Vector;

const tNamedAttribute attributes[] = {
    // What a device is.
    {Ulvix_Attr_DevIsSimulated, kDevice, kU32, false, 1},
    {Ulvix_Attr_DevProductCategory, kDevice, kI32, false, Ulvix_Val_Category_Simulated},
    {Ulvix_Attr_DevProductType, kDevice, kText, false, 0, {}, {}, productType},
    {Ulvix_Attr_DevProductNum, kDevice, kU32, false, kProductNumber},
    {Ulvix_Attr_DevSerialNum, kDevice, kU32, false, 0, {}, {}, serialNumber},
    {Ulvix_Attr_DevAccessoryProductTypes, kDevice, kNames, false},  // no accessories
    {Ulvix_Attr_DevAccessoryProductNums, kDevice, kU32s, false},
    {Ulvix_Attr_DevAccessorySerialNums, kDevice, kU32s, false},
    {Ulvix_Attr_DevBusType, kDevice, kI32, false, Ulvix_Val_Bus_Simulated},
    {Ulvix_Attr_DevQSeriesLegacyCompatibility, kDevice, kU32, false, 0, {}, {}, legacyMode},
    // A simulated device sits in no carrier, bank or chassis, on no PCI or PXI bus and no network.
    {Ulvix_Attr_CarrierSerialNum, kNobody, kU32, false},
    {Ulvix_Attr_TersaDevName, kNobody, kText, false},
    {Ulvix_Attr_TersaBankDevNames, kNobody, kNames, false},
    {Ulvix_Attr_DevChassisModuleDevNames, kNobody, kNames, false},
    {Ulvix_Attr_DevPCIBusNum, kNobody, kU32, false},
    {Ulvix_Attr_DevPCIDevNum, kNobody, kU32, false},
    {Ulvix_Attr_DevPXIChassisNum, kNobody, kU32, false},
    {Ulvix_Attr_DevPXISlotNum, kNobody, kU32, false},
    {Ulvix_Attr_DevKimbraChassisDevName, kNobody, kText, false},
    {Ulvix_Attr_DevKimbraSlotNum, kNobody, kU32, false},
    {Ulvix_Attr_DevRovanChassisDevName, kNobody, kText, false},
    {Ulvix_Attr_DevRovanSlotNum, kNobody, kU32, false},
    {Ulvix_Attr_DevTCPIPHostname, kNobody, kText, false},
    {Ulvix_Attr_DevTCPIPEthernetIP, kNobody, kText, false},
    {Ulvix_Attr_DevTCPIPWirelessIP, kNobody, kText, false},
    // What a device can do. Of the triggers a start at a time alone is waited for, one for each
    // task: analog and digital ones are kept but a task with them refuses to start. The
    // simulator moves samples without DMA, and times the start by the host's clock, with no
    // timestamp engine.
    {Ulvix_Attr_DevAnlgTrigSupported, kDevice, kU32, true, 0},
    {Ulvix_Attr_DevDigTrigSupported, kDevice, kU32, true, 0},
    {Ulvix_Attr_DevTimeTrigSupported, kDevice, kU32, true, 1},
    {Ulvix_Attr_DevTEDSHWTEDSSupported, kDevice, kU32, false, 1},  // in0 has TEDS data
    {Ulvix_Attr_DevNumDMAChans, kDevice, kU32, true, 0},
    {Ulvix_Attr_DevTerminals, kNobody, kNames, false},
    {Ulvix_Attr_DevNumTimeTrigs, kDevice, kU32, true, 1},
    {Ulvix_Attr_DevNumTimestampEngines, kDevice, kU32, true, 0},
    {Ulvix_Attr_DevAITrigUsage, kDevice, kI32s, true, 0, analogTrigUsage},
    {Ulvix_Attr_DevAOTrigUsage, kDevice, kI32s, true, 0, analogTrigUsage},
    {Ulvix_Attr_DevDITrigUsage, kNobody, kI32s, true},
    {Ulvix_Attr_DevDOTrigUsage, kNobody, kI32s, true},
    {Ulvix_Attr_DevCITrigUsage, kNobody, kI32s, true},
    {Ulvix_Attr_DevCOTrigUsage, kNobody, kI32s, true},
    // Analog inputs: every channel samples at the clock's rate at the same instant.
    {Ulvix_Attr_DevAIPhysicalChans,
     kDevice,
     kNames,
     false,
     0,
     {},
     {},
     channelsOf<tChannelKind::analogInput>},  // DevAIPhysicalChans
    {Ulvix_Attr_DevAISupportedMeasTypes,
     kDevice,
     kI32s,
     false,
     0,
     {},
     {},
     typesOf<tChannelKind::analogInput>},
    {Ulvix_Attr_DevAIMaxSingleChanRate, kDevice, kF64, true, kSampleRateMaximum},
    {Ulvix_Attr_DevAIMaxMultiChanRate, kDevice, kF64, true, kSampleRateMaximum},
    {Ulvix_Attr_DevAIMinRate, kDevice, kF64, true, kSampleRateMinimum},
    {Ulvix_Attr_DevAISimultaneousSamplingSupported, kDevice, kU32, true, 1},
    {Ulvix_Attr_DevAINumSampTimingEngines, kDevice, kU32, true, 1},
    {Ulvix_Attr_DevAISampModes, kDevice, kI32s, true, 0, inputSampModes},
    {Ulvix_Attr_DevAINumSyncPulseSrcs, kDevice, kU32, true, 0},
    {Ulvix_Attr_DevAIVoltageRngs,
     kDevice,
     kF64s,
     true,
     0,
     {},
     {},
     rangeOf<tChannelKind::analogInput>},
    {Ulvix_Attr_DevAICouplings, kDevice, kI32s, true, 0, inputCouplings},
    // Analog outputs.
    {Ulvix_Attr_DevAOPhysicalChans,
     kDevice,
     kNames,
     false,
     0,
     {},
     {},
     channelsOf<tChannelKind::analogOutput>},  // DevAOPhysicalChans
    {Ulvix_Attr_DevAOSupportedOutputTypes,
     kDevice,
     kI32s,
     false,
     0,
     {},
     {},
     typesOf<tChannelKind::analogOutput>},
    {Ulvix_Attr_DevAOMaxRate, kDevice, kF64, true, kSampleRateMaximum},
    {Ulvix_Attr_DevAOMinRate, kDevice, kF64, true, kSampleRateMinimum},
    {Ulvix_Attr_DevAOSampClkSupported, kDevice, kU32, true, 1},
    {Ulvix_Attr_DevAONumSampTimingEngines, kDevice, kU32, true, 1},
    {Ulvix_Attr_DevAOSampModes, kDevice, kI32s, true, 0, outputSampModes},
    {Ulvix_Attr_DevAONumSyncPulseSrcs, kDevice, kU32, true, 0},
    {Ulvix_Attr_DevAOCurrentRngs, kDevice, kF64s, true, 0, {}, {}, outputCurrentRange},
    {Ulvix_Attr_DevAOVoltageRngs,
     kDevice,
     kF64s,
     true,
     0,
     {},
     {},
     rangeOf<tChannelKind::analogOutput>},
    // Digital lines: inputs read on demand or on a clock; outputs on demand only.
    {Ulvix_Attr_DevDILines, kDevice, kNames, false, 0, {}, {}, digitalOf<true>},
    {Ulvix_Attr_DevDIPorts, kDevice, kNames, false, 0, {}, {}, digitalOf<false>},
    {Ulvix_Attr_DevDIMaxRate, kDevice, kF64, true, kSampleRateMaximum},
    {Ulvix_Attr_DevDINumSampTimingEngines, kDevice, kU32, true, 1},
    {Ulvix_Attr_DevDOLines, kDevice, kNames, false, 0, {}, {}, digitalOf<true>},
    {Ulvix_Attr_DevDOPorts, kDevice, kNames, false, 0, {}, {}, digitalOf<false>},
    {Ulvix_Attr_DevDOMaxRate, kDevice, kF64, true, 0},
    {Ulvix_Attr_DevDONumSampTimingEngines, kDevice, kU32, true, 0},
    // Counters: inputs on demand or on a clock, outputs on demand.
    {Ulvix_Attr_DevCIPhysicalChans,
     kDevice,
     kNames,
     false,
     0,
     {},
     {},
     channelsOf<tChannelKind::counterInput>},  // DevCIPhysicalChans
    {Ulvix_Attr_DevCISupportedMeasTypes, kDevice, kI32s, false, 0, kCounterMeasurements},
    {Ulvix_Attr_DevCISampClkSupported, kDevice, kU32, true, 1},
    {Ulvix_Attr_DevCISampModes, kDevice, kI32s, true, 0, inputSampModes},
    {Ulvix_Attr_DevCIMaxSize, kDevice, kU32, true, kCounterBits},
    {Ulvix_Attr_DevCOPhysicalChans,
     kDevice,
     kNames,
     false,
     0,
     {},
     {},
     channelsOf<tChannelKind::counterOutput>},  // DevCOPhysicalChans
    {Ulvix_Attr_DevCOSupportedOutputTypes, kDevice, kI32s, false, 0, kCounterOutputTypes},
    {Ulvix_Attr_DevCOSampClkSupported, kDevice, kU32, true, 0},
    {Ulvix_Attr_DevCOMaxSize, kDevice, kU32, true, kCounterBits},
    // Physical channels.
    {Ulvix_Attr_PhysicalChanAITermCfgs, kAI, kI32s, true, 0, inputTermCfgs},
    {Ulvix_Attr_PhysicalChanAIInputSrcs, kAI, kNames, true, 0, {}, inputSources},
    {Ulvix_Attr_PhysicalChanAISupportedMeasTypes,
     kAI,
     kI32s,
     false,
     0,
     {},
     {},
     typesOf<tChannelKind::analogInput>},
    {Ulvix_Attr_PhysicalChanAOTermCfgs, kAO, kI32s, true, 0, outputTermCfgs},
    {Ulvix_Attr_PhysicalChanAOSupportedPowerUpOutputTypes, kAO, kI32s, true, 0, powerUpOutputTypes},
    {Ulvix_Attr_PhysicalChanAOSupportedOutputTypes,
     kAO,
     kI32s,
     false,
     0,
     {},
     {},
     typesOf<tChannelKind::analogOutput>},
    {Ulvix_Attr_PhysicalChanDIPortWidth, kPort, kU32, true, 0, {}, {}, portWidth},
    {Ulvix_Attr_PhysicalChanDISampClkSupported, kPort, kU32, true, 1},
    {Ulvix_Attr_PhysicalChanDISampModes, kPort, kI32s, true, 0, inputSampModes},
    {Ulvix_Attr_PhysicalChanDIChangeDetectSupported, kPort, kU32, true, 0},
    {Ulvix_Attr_PhysicalChanDOPortWidth, kPort, kU32, true, 0, {}, {}, portWidth},
    {Ulvix_Attr_PhysicalChanDOSampClkSupported, kPort, kU32, true, 0},
    {Ulvix_Attr_PhysicalChanDOSampModes, kNobody, kI32s, true},
    {Ulvix_Attr_PhysicalChanCISupportedMeasTypes, kCounter, kI32s, false, 0, kCounterMeasurements},
    {Ulvix_Attr_PhysicalChanCOSupportedOutputTypes, kCounter, kI32s, false, 0, kCounterOutputTypes},
    // Ranges, gains, filters and timebases that the simulated channels do not offer: their
    // inputs measure volts on one range, without gain or filter.
    {Ulvix_Attr_DevAIVoltageIntExcitDiscreteVals, kNobody, kF64s, true},
    {Ulvix_Attr_DevAIVoltageIntExcitRangeVals, kNobody, kF64s, true},
    {Ulvix_Attr_DevAIChargeRngs, kNobody, kF64s, true},
    {Ulvix_Attr_DevAICurrentRngs, kNobody, kF64s, true},
    {Ulvix_Attr_DevAICurrentIntExcitDiscreteVals, kNobody, kF64s, true},
    {Ulvix_Attr_DevAIBridgeRngs, kNobody, kF64s, true},
    {Ulvix_Attr_DevAIResistanceRngs, kNobody, kF64s, true},
    {Ulvix_Attr_DevAIFreqRngs, kNobody, kF64s, true},
    {Ulvix_Attr_DevAIGains, kNobody, kF64s, true},
    {Ulvix_Attr_DevAILowpassCutoffFreqDiscreteVals, kNobody, kF64s, true},
    {Ulvix_Attr_DevAILowpassCutoffFreqRangeVals, kNobody, kF64s, true},
    {Ulvix_Attr_AIDigFltrTypes, kNobody, kI32s, true},
    {Ulvix_Attr_DevAIDigFltrLowpassCutoffFreqDiscreteVals, kNobody, kF64s, true},
    {Ulvix_Attr_DevAIDigFltrLowpassCutoffFreqRangeVals, kNobody, kF64s, true},
    {Ulvix_Attr_DevAOGains, kNobody, kF64s, true},
    {Ulvix_Attr_DevCIMaxTimebase, kNobody, kF64, true},
    {Ulvix_Attr_DevCOMaxTimebase, kNobody, kF64, true},
    {Ulvix_Attr_DevCOSampModes, kNobody, kI32s, true},  // outputs on demand only
    // Sensor power, manual control and power amplifiers: the simulated channels have none.
    {Ulvix_Attr_PhysicalChanAISensorPowerTypes, kNobody, kI32s, true},
    {Ulvix_Attr_PhysicalChanAISensorPowerVoltageRangeVals, kNobody, kF64s, true},
    {Ulvix_Attr_PhysicalChanAIPowerControlVoltage, kNobody, kF64, true},
    {Ulvix_Attr_PhysicalChanAIPowerControlEnable, kNobody, kU32, true},
    {Ulvix_Attr_PhysicalChanAIPowerControlType, kNobody, kI32, true},
    {Ulvix_Attr_PhysicalChanAISensorPowerOpenChan, kNobody, kU32, true},
    {Ulvix_Attr_PhysicalChanAISensorPowerOvercurrent, kNobody, kU32, true},
    {Ulvix_Attr_PhysicalChanAOManualControlEnable, kNobody, kU32, true},
    {Ulvix_Attr_PhysicalChanAOManualControlShortDetected, kNobody, kU32, true},
    {Ulvix_Attr_PhysicalChanAOManualControlAmplitude, kNobody, kF64, true},
    {Ulvix_Attr_PhysicalChanAOManualControlFreq, kNobody, kF64, true},
    {Ulvix_Attr_AOPowerAmpChannelEnable, kNobody, kU32, true},
    {Ulvix_Attr_AOPowerAmpScalingCoeff, kNobody, kF64s, true},
    {Ulvix_Attr_AOPowerAmpOvercurrent, kNobody, kU32, true},
    {Ulvix_Attr_AOPowerAmpGain, kNobody, kF64, true},
    {Ulvix_Attr_AOPowerAmpOffset, kNobody, kF64, true},
    // The data sheet of the sensor on an analog input; the simulated sheets hold no templates.
    {Ulvix_Attr_PhysicalChanTEDSMfgID, kAI, kU32, false, 0, {}, {}, tedsNumber<0, 14>},
    {Ulvix_Attr_PhysicalChanTEDSModelNum, kAI, kU32, false, 0, {}, {}, tedsNumber<14, 15>},
    {Ulvix_Attr_PhysicalChanTEDSSerialNum, kAI, kU32, false, 0, {}, {}, tedsNumber<40, 24>},
    {Ulvix_Attr_PhysicalChanTEDSVersionNum, kAI, kU32, false, 0, {}, {}, tedsNumber<34, 6>},
    {Ulvix_Attr_PhysicalChanTEDSVersionLetter, kAI, kText, false, 0, {}, {}, tedsVersionLetter},
    {Ulvix_Attr_PhysicalChanTEDSBitStream, kAI, kU8s, false, 0, {}, {}, tedsBitStream},
    {Ulvix_Attr_PhysicalChanTEDSTemplateIDs, kAI, kU32s, false},
};

const tNamedAttribute* findAttribute(int32 id) {
  for (const auto& attribute : attributes)
    if (attribute.id == id) return &attribute;
  return nullptr;
}

tHolder holderOfChannel(tChannelKind kind) {
  switch (kind) {
    case tChannelKind::analogInput:
      return tHolder::analogInput;
    case tChannelKind::analogOutput:
      return tHolder::analogOutput;
    case tChannelKind::counterInput:
    case tChannelKind::counterOutput:
      return tHolder::counter;
    default:
      return tHolder::nobody;
  }
}

// What a name names: a device, one of its physical channels, or one of its whole ports.
// The place of another device among the devices the framework lists, which numbers its serial.
bool findOtherDevice(const tCaseInsensitiveBasicString& name, tNamed& named) {
  tNameVector devices;
  tStatus2 status;
  listDeviceNames(devices, status);
  for (uInt32 at = kDeviceCount; at < devices.size() && !status.isError(); ++at)
    if (devices[at] == name) {
      named = {tHolder::otherDevice, at, 0};
      return true;
    }
  return false;
}

// What says what a device is, which every device has.
bool describesTheDevice(int32 id) {
  return id == Ulvix_Attr_DevIsSimulated || id == Ulvix_Attr_DevProductCategory ||
         id == Ulvix_Attr_DevProductType || id == Ulvix_Attr_DevProductNum ||
         id == Ulvix_Attr_DevSerialNum || id == Ulvix_Attr_DevBusType;
}

bool resolve(const tCaseInsensitiveBasicString& name, tNamed& named) {
  tPhysicalChannel channel;
  tDigitalLines lines;
  if (findDevice(name, named.device)) {
    named.holder = tHolder::device;
  } else if (findOtherDevice(name, named)) {
    return true;
  } else if (findPhysicalChannel(name, channel)) {
    named = {holderOfChannel(channel.kind), channel.device, channel.index};
  } else if (findDigitalLines(name, named.device, lines) && lines.count) {
    bool wholePort = lines.count == linesOfPort(lines.port[0]) && lines.line[0] == 0 &&
                     lines.port[lines.count - 1] == lines.port[0];
    named.holder = wholePort ? tHolder::digitalPort : tHolder::nobody;
    named.index = lines.port[0];
  } else {
    return false;
  }
  return true;
}

bool fill(const tNamedAttribute& attribute, const tNamed& named, void* held) {
  if (attribute.fill) return attribute.fill(named, held);
  switch (attribute.kind) {
    case tValueKind::u32:
      *static_cast<uInt32*>(held) = static_cast<uInt32>(attribute.number);
      return true;
    case tValueKind::i32:
      *static_cast<int32*>(held) = static_cast<int32>(attribute.number);
      return true;
    case tValueKind::f64:
      *static_cast<float64*>(held) = attribute.number;
      return true;
    case tValueKind::i32Vector:
      return static_cast<tVector<int32>*>(held)->assign(attribute.integers.data(),
                                                        attribute.integers.size());
    case tValueKind::stringVector:
      return fillNames(*static_cast<tNameVector*>(held), attribute.names);
    case tValueKind::u32Vector:
      static_cast<tVector<uInt32>*>(held)->clear();
      return true;
    default:
      return false;
  }
}

// The attribute of what `name` names, and the place for its value in the holder; nullptr
// after a refusal.
const tNamedAttribute* attributeOf(const tCaseInsensitiveBasicString& name, int32 id,
                                   bool capability, nQOAVL100::iValue& value, tNamed& named,
                                   void*& held, tStatus2& status) {
  if (!resolve(name, named)) {
    raiseForName(status, kDeviceNotFound, kUnit, __LINE__, name);
    return nullptr;
  }
  const tNamedAttribute* attribute = findAttribute(id);
  if (!attribute || attribute->capability != capability) {
    raiseForAttribute(status, kNoSuchProperty, kUnit, __LINE__, id, 0);
    return nullptr;
  }
  bool described = named.holder == tHolder::otherDevice && describesTheDevice(id);
  if (attribute->holder != named.holder && !described) {
    raiseForAttribute(status, kNotSupported, kUnit, __LINE__, id, 0);
    return nullptr;
  }
  held = value.valueOfKind(attribute->kind);
  if (!held) status.setCode(kUnexpectedObjectKind);
  return held ? attribute : nullptr;
}

bool entered(const char* operation, int32 id, tStatus2& status) {
  char arguments[16];
  std::snprintf(arguments, sizeof arguments, "0x%04X", static_cast<uInt32>(id));
  return !status.isError() && !nQOSEAM100::enterOperation(operation, arguments, status);
}

void getAttribute(const char* operation, const tCaseInsensitiveBasicString& name, int32 id,
                  bool capability, nQOAVL100::iValue& value, tStatus2& status) {
  if (!entered(operation, id, status)) return;
  tNamed named;
  void* held = nullptr;
  const tNamedAttribute* attribute = attributeOf(name, id, capability, value, named, held, status);
  if (attribute && !fill(*attribute, named, held)) status.setCode(kOutOfMemory);
}

// Only the legacy-compatibility mode of a device can be changed; the rest is what the devices
// are.
void setAttribute(const char* operation, const tCaseInsensitiveBasicString& name, int32 id,
                  bool capability, nQOAVL100::iValue* value, tStatus2& status) {
  if (!entered(operation, id, status)) return;
  tNamed named;
  void* held = nullptr;
  nQOAVL100::tValue<uInt32> reset;
  if (!attributeOf(name, id, capability, value ? *value : reset, named, held, status)) return;
  if (id != Ulvix_Attr_DevQSeriesLegacyCompatibility)
    return raiseForAttribute(status, kNotSupported, kUnit, __LINE__, id, 0);
  legacyCompatibility[named.device] = *static_cast<uInt32*>(held) != 0;
}

}  // namespace

void getDeviceCapabilitiesAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                                    nQOAVL100::iValue& value, tStatus2& status) {
  getAttribute("getDeviceCapabilitiesAttribute", name, attributeID, true, value, status);
}

void setDeviceCapabilitiesAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                                    nQOAVL100::iValue& value, tStatus2& status) {
  setAttribute("setDeviceCapabilitiesAttribute", name, attributeID, true, &value, status);
}

void resetDeviceCapabilitiesAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                                      tStatus2& status) {
  setAttribute("resetDeviceCapabilitiesAttribute", name, attributeID, true, nullptr, status);
}

void getNamedAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                       nQOAVL100::iValue& value, tStatus2& status) {
  if (isScaleAttribute(attributeID)) {
    if (entered("getNamedAttribute", attributeID, status))
      getScaleAttribute(name, attributeID, value, status);
    return;
  }
  if (isSavedObjectAttribute(attributeID)) {
    if (entered("getNamedAttribute", attributeID, status))
      getSavedObjectAttribute(name, attributeID, value, status);
    return;
  }
  if (isSwitchAttribute(attributeID)) {
    if (entered("getNamedAttribute", attributeID, status))
      getSwitchAttribute(name, attributeID, value, status);
    return;
  }
  getAttribute("getNamedAttribute", name, attributeID, false, value, status);
}

void setNamedAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                       nQOAVL100::iValue& value, tStatus2& status) {
  if (isScaleAttribute(attributeID)) {
    if (entered("setNamedAttribute", attributeID, status))
      setScaleAttribute(name, attributeID, value, status);
    return;
  }
  if (isSwitchAttribute(attributeID)) {
    if (entered("setNamedAttribute", attributeID, status))
      setSwitchAttribute(name, attributeID, value, status);
    return;
  }
  setAttribute("setNamedAttribute", name, attributeID, false, &value, status);
}

void getSystemAttribute(int32 attributeID, nQOAVL100::iValue& value, tStatus2& status) {
  if (!entered("getSystemAttribute", attributeID, status)) return;
  constexpr int32 versions[] = {Ulvix_Attr_SysUlvixMajorVersion, Ulvix_Attr_SysUlvixMinorVersion,
                                Ulvix_Attr_SysUlvixUpdateVersion};
  for (size_t part = 0; part < std::size(versions); ++part) {
    if (attributeID != versions[part]) continue;
    auto* held = static_cast<uInt32*>(value.valueOfKind(tValueKind::u32));
    if (!held) return status.setCode(kUnexpectedObjectKind);
    *held = driverVersion[part];
    return;
  }
  if (getSavedObjectList(attributeID, value, status)) return;
  if (attributeID != Ulvix_Attr_SysDevNames)
    return raiseForAttribute(status, kNoSuchProperty, kUnit, __LINE__, attributeID, 0);
  auto* names = static_cast<tNameVector*>(value.valueOfKind(tValueKind::stringVector));
  if (!names) return status.setCode(kUnexpectedObjectKind);
  listDeviceNames(*names, status);
}

}  // namespace nQOMSAI100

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
#include "qo/named.h"
#include "qo/seam.h"
#include "scales.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "capabilities";
using nQOMEL200::tValueKind;

// Who has an attribute: the device, or each of its physical channels of one kind.
enum class tHolder { device, analogInput, analogOutput, counter, digitalPort, nobody };

// What a name names.
struct tNamed {
  tHolder holder = tHolder::nobody;
  uInt32 device = 0;
  uInt32 index = 0;  // of a channel within its kind, or of a port
};

// The framework's values of the terminal configurations, in the order of Ulvix_Val_RSE, _NRSE,
// _Diff and _PseudoDiff; an output's is fixed.
constexpr int32 inputTermCfgs[] = {10083, 10078, 10106, 12529};
constexpr int32 outputTermCfgs[] = {10083};
constexpr int32 inputTrigUsage[] = {Ulvix_Val_ReferenceTrigger, Ulvix_Val_StartTrigger};
constexpr int32 outputTrigUsage[] = {Ulvix_Val_StartTrigger};
constexpr int32 inputCouplings[] = {10050};  // DC only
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

bool fillNames(tNameVector& names, std::span<const char16_t* const> from) {
  names.clear();
  for (const char16_t* name : from)
    if (!names.push_back(
            tCaseInsensitiveBasicString(name, std::char_traits<char16_t>::length(name))))
      return false;
  return !anyAllocationFailed(names);
}

// The physical channels of one group of the device, in the order of their numbers.
bool fillChannels(tChannelKind kind, const tNamed& named, void* held) {
  auto& names = *static_cast<tNameVector*>(held);
  names.clear();
  tCaseInsensitiveBasicString name;
  for (uInt32 index = 0; index < groupOf(kind).count; ++index)
    if (!physicalChannelName({named.device, kind, index}, name) || !names.push_back(name))
      return false;
  return !anyAllocationFailed(names);
}

// The device's digital ports, or every line of them, named as digital.cpp writes them.
bool fillDigital(bool lines, const tNamed& named, void* held) {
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

bool fillRange(tChannelKind kind, void* held) {
  const float64 range[] = {groupOf(kind).minimum, groupOf(kind).maximum};
  return static_cast<tVector<float64>*>(held)->assign(range, 2);
}

bool fillTypes(tChannelKind kind, void* held) {
  return measurementTypesOf(kind, *static_cast<tVector<int32>*>(held));
}

// A value that depends on the device or channel, or on the state of the simulator; false
// without memory for it.
using tFill = bool (*)(const tNamed&, void*);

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
    {0x22CA, kDevice, kU32, false, 1},                          // DevIsSimulated
    {0x29A9, kDevice, kI32, false, Ulvix_Val_Category_Simulated},  // DevProductCategory
    {0x631, kDevice, kText, false, 0, {}, {}, [](const tNamed&, void* held) {
       auto& text = *static_cast<tCaseInsensitiveBasicString*>(held);
       return text.assign(u"Simulated device", 16);
     }},                                                                 // DevProductType
    {0x231D, kDevice, kU32, false, kProductNumber},                       // DevProductNum
    {0x632, kDevice, kU32, false, 0, {}, {}, [](const tNamed& named, void* held) {
       *static_cast<uInt32*>(held) = kFirstSerialNumber + named.device;
       return true;
     }},                                                    // DevSerialNum
    {0x2F6D, kDevice, kNames, false},                       // DevAccessoryProductTypes: none
    {0x2F6E, kDevice, kU32s, false},                        // DevAccessoryProductNums
    {0x2F6F, kDevice, kU32s, false},                        // DevAccessorySerialNums
    {0x2326, kDevice, kI32, false, Ulvix_Val_Bus_Simulated},  // DevBusType
    {0x2ECF, kDevice, kU32, false, 0, {}, {}, [](const tNamed& named, void* held) {
       *static_cast<uInt32*>(held) = legacyCompatibility[named.device];
       return true;
     }},  // DevQSeriesLegacyCompatibility
    // A simulated device sits in no carrier, bank or chassis, on no PCI or PXI bus and no network.
    {0x2A8A, kNobody, kU32, false},    {0x3171, kNobody, kText, false},
    {0x3178, kNobody, kNames, false},  {0x29B6, kNobody, kNames, false},
    {0x2327, kNobody, kU32, false},    {0x2328, kNobody, kU32, false},
    {0x2329, kNobody, kU32, false},    {0x232A, kNobody, kU32, false},
    {0x29B7, kNobody, kText, false},   {0x29B8, kNobody, kU32, false},
    {0x3161, kNobody, kText, false},   {0x3162, kNobody, kU32, false},
    {0x2A8B, kNobody, kText, false},   {0x2A8C, kNobody, kText, false},
    {0x2A8D, kNobody, kText, false},
    // What a device can do. Triggers are kept but a task with them refuses to start, and the
    // simulator moves samples without DMA, time triggers or timestamps.
    {0x2984, kDevice, kU32, true, 0},  // DevAnlgTrigSupported
    {0x2985, kDevice, kU32, true, 0},  // DevDigTrigSupported
    {0x301F, kDevice, kU32, true, 0},  // DevTimeTrigSupported
    {0x2FD6, kDevice, kU32, false, 1},  // DevTEDSHWTEDSSupported: in0 has TEDS data
    {0x233C, kDevice, kU32, true, 0},  // DevNumDMAChans
    {0x2A40, kNobody, kNames, false},  // DevTerminals
    {0x3141, kDevice, kU32, true, 0},  // DevNumTimeTrigs
    {0x3142, kDevice, kU32, true, 0},  // DevNumTimestampEngines
    {0x2986, kDevice, kI32s, true, 0, inputTrigUsage},   // DevAITrigUsage
    {0x2987, kDevice, kI32s, true, 0, outputTrigUsage},  // DevAOTrigUsage
    {0x2988, kNobody, kI32s, true},                      // DevDITrigUsage
    {0x2989, kNobody, kI32s, true},                      // DevDOTrigUsage
    {0x298A, kNobody, kI32s, true},                      // DevCITrigUsage
    {0x298B, kNobody, kI32s, true},                      // DevCOTrigUsage
    // Analog inputs: every channel samples at the clock's rate at the same instant.
    {0x231E, kDevice, kNames, false, 0, {}, {},
     [](const tNamed& named, void* held) {
       return fillChannels(tChannelKind::analogInput, named, held);
     }},  // DevAIPhysicalChans
    {0x2FD2, kDevice, kI32s, false, 0, {}, {},
     [](const tNamed&, void* held) { return fillTypes(tChannelKind::analogInput, held); }},
    {0x298C, kDevice, kF64, true, kMaximumSampleRate},  // DevAIMaxSingleChanRate
    {0x298D, kDevice, kF64, true, kMaximumSampleRate},  // DevAIMaxMultiChanRate
    {0x298E, kDevice, kF64, true, kMinimumSampleRate},  // DevAIMinRate
    {0x298F, kDevice, kU32, true, 1},                   // DevAISimultaneousSamplingSupported
    {0x3163, kDevice, kU32, true, 1},                   // DevAINumSampTimingEngines
    {0x2FDC, kDevice, kI32s, true, 0, inputSampModes},  // DevAISampModes
    {0x3164, kDevice, kU32, true, 0},                   // DevAINumSyncPulseSrcs
    {0x2990, kDevice, kF64s, true, 0, {}, {},
     [](const tNamed&, void* held) { return fillRange(tChannelKind::analogInput, held); }},
    {0x2994, kDevice, kI32s, true, 0, inputCouplings},  // DevAICouplings
    // Analog outputs.
    {0x231F, kDevice, kNames, false, 0, {}, {},
     [](const tNamed& named, void* held) {
       return fillChannels(tChannelKind::analogOutput, named, held);
     }},  // DevAOPhysicalChans
    {0x2FD3, kDevice, kI32s, false, 0, {}, {},
     [](const tNamed&, void* held) { return fillTypes(tChannelKind::analogOutput, held); }},
    {0x2997, kDevice, kF64, true, kMaximumSampleRate},   // DevAOMaxRate
    {0x2998, kDevice, kF64, true, kMinimumSampleRate},   // DevAOMinRate
    {0x2996, kDevice, kU32, true, 1},                    // DevAOSampClkSupported
    {0x3165, kDevice, kU32, true, 1},                    // DevAONumSampTimingEngines
    {0x2FDD, kDevice, kI32s, true, 0, outputSampModes},  // DevAOSampModes
    {0x3166, kDevice, kU32, true, 0},                    // DevAONumSyncPulseSrcs
    {0x299B, kDevice, kF64s, true, 0, {}, {},
     [](const tNamed&, void* held) { return fillRange(tChannelKind::analogOutput, held); }},
    // Digital lines: inputs read on demand or on a clock; outputs on demand only.
    {0x2320, kDevice, kNames, false, 0, {}, {},
     [](const tNamed& named, void* held) { return fillDigital(true, named, held); }},
    {0x2321, kDevice, kNames, false, 0, {}, {},
     [](const tNamed& named, void* held) { return fillDigital(false, named, held); }},
    {0x2999, kDevice, kF64, true, kMaximumSampleRate},  // DevDIMaxRate
    {0x3167, kDevice, kU32, true, 1},                   // DevDINumSampTimingEngines
    {0x2322, kDevice, kNames, false, 0, {}, {},
     [](const tNamed& named, void* held) { return fillDigital(true, named, held); }},
    {0x2323, kDevice, kNames, false, 0, {}, {},
     [](const tNamed& named, void* held) { return fillDigital(false, named, held); }},
    {0x299A, kDevice, kF64, true, 0},  // DevDOMaxRate
    {0x3168, kDevice, kU32, true, 0},  // DevDONumSampTimingEngines
    // Counters: inputs on demand or on a clock, outputs on demand.
    {0x2324, kDevice, kNames, false, 0, {}, {},
     [](const tNamed& named, void* held) {
       return fillChannels(tChannelKind::counterInput, named, held);
     }},  // DevCIPhysicalChans
    {0x2FD4, kDevice, kI32s, false, 0, kCounterMeasurements},  // DevCISupportedMeasTypes
    {0x299E, kDevice, kU32, true, 1},                          // DevCISampClkSupported
    {0x2FDE, kDevice, kI32s, true, 0, outputSampModes},        // DevCISampModes
    {0x299F, kDevice, kU32, true, kCounterBits},               // DevCIMaxSize
    {0x2325, kDevice, kNames, false, 0, {}, {},
     [](const tNamed& named, void* held) {
       return fillChannels(tChannelKind::counterOutput, named, held);
     }},  // DevCOPhysicalChans
    {0x2FD5, kDevice, kI32s, false, 0, kCounterOutputTypes},  // DevCOSupportedOutputTypes
    {0x2F5B, kDevice, kU32, true, 0},                         // DevCOSampClkSupported
    {0x29A1, kDevice, kU32, true, kCounterBits},              // DevCOMaxSize
    // Physical channels.
    {0x2342, kAI, kI32s, true, 0, inputTermCfgs},                     // AITermCfgs
    {0x2FD8, kAI, kNames, true, 0, {}, inputSources},                 // AIInputSrcs
    {0x2FD7, kAI, kI32s, false, 0, {}, {},
     [](const tNamed&, void* held) { return fillTypes(tChannelKind::analogInput, held); }},
    {0x29A3, kAO, kI32s, true, 0, outputTermCfgs},                    // AOTermCfgs
    {0x304E, kAO, kI32s, true, 0, powerUpOutputTypes},                // power-up types
    {0x2FD9, kAO, kI32s, false, 0, {}, {},
     [](const tNamed&, void* held) { return fillTypes(tChannelKind::analogOutput, held); }},
    {0x29A4, kPort, kU32, true, 0, {}, {},
     [](const tNamed& named, void* held) {
       *static_cast<uInt32*>(held) = linesOfPort(named.index);
       return true;
     }},  // PhysicalChanDIPortWidth
    {0x29A5, kPort, kU32, true, 1},                   // PhysicalChanDISampClkSupported
    {0x2FE0, kPort, kI32s, true, 0, inputSampModes},  // PhysicalChanDISampModes
    {0x29A6, kPort, kU32, true, 0},                   // PhysicalChanDIChangeDetectSupported
    {0x29A7, kPort, kU32, true, 0, {}, {},
     [](const tNamed& named, void* held) {
       *static_cast<uInt32*>(held) = linesOfPort(named.index);
       return true;
     }},  // PhysicalChanDOPortWidth
    {0x29A8, kPort, kU32, true, 0},                              // PhysicalChanDOSampClkSupported
    {0x2FE1, kNobody, kI32s, true},                              // PhysicalChanDOSampModes
    {0x2FDA, kCounter, kI32s, false, 0, kCounterMeasurements},   // PhysicalChanCISupportedMeasTypes
    {0x2FDB, kCounter, kI32s, false, 0, kCounterOutputTypes},    // PhysicalChanCOSupportedOutputTypes
    // Ranges, gains, filters and timebases that the simulated channels do not offer: their
    // inputs measure volts on one range, without gain or filter.
    {0x29C9, kNobody, kF64s, true},  {0x29CA, kNobody, kF64s, true},
    {0x3111, kNobody, kF64s, true},  {0x2991, kNobody, kF64s, true},
    {0x29CB, kNobody, kF64s, true},  {0x2FD0, kNobody, kF64s, true},
    {0x2A15, kNobody, kF64s, true},  {0x2992, kNobody, kF64s, true},
    {0x2993, kNobody, kF64s, true},  {0x2995, kNobody, kF64s, true},
    {0x29CF, kNobody, kF64s, true},  {0x3107, kNobody, kI32s, true},
    {0x30C8, kNobody, kF64s, true},  {0x30C9, kNobody, kF64s, true},
    {0x299C, kNobody, kF64s, true},  {0x299D, kNobody, kF64s, true},
    {0x29A0, kNobody, kF64, true},   {0x29A2, kNobody, kF64, true},
    {0x2FDF, kNobody, kI32s, true},  // DevCOSampModes: outputs on demand only
    // Sensor power, manual control and power amplifiers: the simulated channels have none.
    {0x3179, kNobody, kI32s, true},  {0x317A, kNobody, kF64s, true},
    {0x316C, kNobody, kF64, true},   {0x316D, kNobody, kU32, true},
    {0x316E, kNobody, kI32, true},   {0x317C, kNobody, kU32, true},
    {0x317D, kNobody, kU32, true},   {0x2A1E, kNobody, kU32, true},
    {0x2EC3, kNobody, kU32, true},   {0x2A1F, kNobody, kF64, true},
    {0x2A20, kNobody, kF64, true},   {0x3062, kNobody, kU32, true},
    {0x3063, kNobody, kF64s, true},  {0x3064, kNobody, kU32, true},
    {0x3065, kNobody, kF64, true},   {0x3066, kNobody, kF64, true},
    // The TEDS data of a physical channel are not readable by name.
    {0x21DA, kNobody, kU32, false},  {0x21DB, kNobody, kU32, false},
    {0x21DC, kNobody, kU32, false},  {0x21DD, kNobody, kU32, false},
    {0x21DE, kNobody, kText, false}, {0x21DF, kNobody, kU8s, false},
    {0x228F, kNobody, kU32s, false},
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
bool resolve(const tCaseInsensitiveBasicString& name, tNamed& named) {
  tPhysicalChannel channel;
  tDigitalLines lines;
  if (findDevice(name, named.device)) {
    named.holder = tHolder::device;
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
    raiseForAttribute(status, -200452, kUnit, __LINE__, id, 0);
    return nullptr;
  }
  if (attribute->holder != named.holder) {
    raiseForAttribute(status, -200197, kUnit, __LINE__, id, 0);
    return nullptr;
  }
  held = value.valueOfKind(attribute->kind);
  if (!held) status.setCode(-89000);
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
  if (attribute && !fill(*attribute, named, held)) status.setCode(-50352);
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
    return raiseForAttribute(status, -200197, kUnit, __LINE__, id, 0);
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
  getAttribute("getNamedAttribute", name, attributeID, false, value, status);
}

void setNamedAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                       nQOAVL100::iValue& value, tStatus2& status) {
  if (isScaleAttribute(attributeID)) {
    if (entered("setNamedAttribute", attributeID, status))
      setScaleAttribute(name, attributeID, value, status);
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
    if (!held) return status.setCode(-89000);
    *held = driverVersion[part];
    return;
  }
  if (attributeID != Ulvix_Attr_SysDevNames)
    return raiseForAttribute(status, -200452, kUnit, __LINE__, attributeID, 0);
  auto* names = static_cast<tNameVector*>(value.valueOfKind(tValueKind::stringVector));
  if (!names) return status.setCode(-89000);
  const char16_t* devices[kDeviceCount];
  for (uInt32 device = 0; device < kDeviceCount; ++device) devices[device] = deviceNameOf(device);
  if (!fillNames(*names, devices)) status.setCode(-50352);
}

}  // namespace nQOMSAI100

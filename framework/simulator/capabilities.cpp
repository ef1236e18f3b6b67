// What the simulated devices and their physical channels can do: fixed lists, the same for Sim1
// and Sim2, that follow what the simulator accepts.
#include <cstdio>
#include <span>

#include "qo/capabilities.h"
#include "qo/codes.h"
#include "qo/seam.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "capabilities";
using nQOMEL200::tValueKind;

// Who has a capability: the device, or each of its physical channels of one kind.
enum class tHolder { device, analogInput, analogOutput, nobody };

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
constexpr float64 voltageRange[] = {-10.0, 10.0};       // the range of devices.cpp, min and max
constexpr int32 powerUpOutputTypes[] = {10322, 12527};  // voltage, high impedance
constexpr const char16_t* inputSources[] = {u"Terminal"};

struct tCapability {
  int32 id;
  tHolder holder;
  tValueKind kind;
  std::span<const int32> integers = {};
  std::span<const float64> numbers = {};
  std::span<const char16_t* const> names = {};
};

constexpr tCapability capabilities[] = {
    {0x2986, tHolder::device, tValueKind::i32Vector, inputTrigUsage},      // DevAITrigUsage
    {0x2987, tHolder::device, tValueKind::i32Vector, outputTrigUsage},     // DevAOTrigUsage
    {0x2988, tHolder::nobody, tValueKind::i32Vector},                      // DevDITrigUsage
    {0x2989, tHolder::nobody, tValueKind::i32Vector},                      // DevDOTrigUsage
    {0x298A, tHolder::nobody, tValueKind::i32Vector},                      // DevCITrigUsage
    {0x298B, tHolder::nobody, tValueKind::i32Vector},                      // DevCOTrigUsage
    {0x2994, tHolder::device, tValueKind::i32Vector, inputCouplings},      // DevAICouplings
    {0x2FDC, tHolder::device, tValueKind::i32Vector, inputSampModes},      // DevAISampModes
    {0x2FDD, tHolder::device, tValueKind::i32Vector, outputSampModes},     // DevAOSampModes
    {0x2990, tHolder::device, tValueKind::f64Vector, {}, voltageRange},    // DevAIVoltageRngs
    {0x299B, tHolder::device, tValueKind::f64Vector, {}, voltageRange},    // DevAOVoltageRngs
    {0x2342, tHolder::analogInput, tValueKind::i32Vector, inputTermCfgs},  // ...AITermCfgs
    {0x2FD8, tHolder::analogInput, tValueKind::stringVector, {}, {}, inputSources},  // AIInputSrcs
    {0x29A3, tHolder::analogOutput, tValueKind::i32Vector, outputTermCfgs},      // ...AOTermCfgs
    {0x304E, tHolder::analogOutput, tValueKind::i32Vector, powerUpOutputTypes},  // power-up types
};

const tCapability* findCapability(int32 id) {
  for (const auto& capability : capabilities)
    if (capability.id == id) return &capability;
  return nullptr;
}

// What a name names: a device, or a physical channel of one.
bool findHolder(const tCaseInsensitiveBasicString& name, tHolder& holder) {
  uInt32 device = 0;
  tPhysicalChannel channel;
  if (findDevice(name, device)) {
    holder = tHolder::device;
  } else if (findPhysicalChannel(name, channel)) {
    holder = channel.kind == tChannelKind::analogInput    ? tHolder::analogInput
             : channel.kind == tChannelKind::analogOutput ? tHolder::analogOutput
                                                          : tHolder::nobody;
  } else {
    return false;
  }
  return true;
}

void fill(const tCapability& capability, void* held, tStatus2& status) {
  bool filled = true;
  if (capability.kind == tValueKind::i32Vector) {
    filled = static_cast<tVector<int32>*>(held)->assign(capability.integers.data(),
                                                        capability.integers.size());
  } else if (capability.kind == tValueKind::f64Vector) {
    filled = static_cast<tVector<float64>*>(held)->assign(capability.numbers.data(),
                                                          capability.numbers.size());
  } else {
    auto& names = *static_cast<tNameVector*>(held);
    names.clear();
    for (const char16_t* name : capability.names)
      filled = filled && names.push_back(tCaseInsensitiveBasicString(
                             name, std::char_traits<char16_t>::length(name)));
    filled = filled && !anyAllocationFailed(names);
  }
  if (!filled) status.setCode(-50352);
}

}  // namespace

void getDeviceCapabilitiesAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                                    nQOAVL100::iValue& value, tStatus2& status) {
  char arguments[16];
  std::snprintf(arguments, sizeof arguments, "0x%04X", static_cast<uInt32>(attributeID));
  if (status.isError() ||
      nQOSEAM100::enterOperation("getDeviceCapabilitiesAttribute", arguments, status))
    return;
  tHolder holder = tHolder::nobody;
  if (!findHolder(name, holder))
    return raiseForName(status, kDeviceNotFound, kUnit, __LINE__, name);
  const tCapability* capability = findCapability(attributeID);
  if (!capability) return raiseForAttribute(status, -200452, kUnit, __LINE__, attributeID, 0);
  if (capability->holder != holder)
    return raiseForAttribute(status, -200197, kUnit, __LINE__, attributeID, 0);
  void* held = value.valueOfKind(capability->kind);
  if (!held) return status.setCode(-89000);
  fill(*capability, held, status);
}

}  // namespace nQOMSAI100

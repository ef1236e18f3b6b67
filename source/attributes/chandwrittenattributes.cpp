// The attribute accessors that the catalogue's pattern does not serve: the task's name, the
// channels that a read returns, whether channels are global, a channel setting kept out of the
// trace, what devices and physical channels can do, and a timing attribute these devices lack.
#include <span>

#include "accessors.h"
#include "attributehelpers.h"
#include "deviceCapabilities.h"
#include "nULVAEnumMapping.h"
#include "qo/internalattributes.h"

namespace nQOZKA100 {
namespace {

using nQOMEL200::tAttributeStringVector;
using nQOMEL200::tAttributeU32;
using nQOMSAI100::kAttrKondiCalEnable;

void setReadAttributeStringVector(tTask& task, const tNameVector& names, tStatus2& status) {
  setStreamAttribute<tAttributeStringVector, nQOMSAI100::getReadAttributePtr>(
      task, Ulvix_Attr_ReadChannelsToRead, names, status);
}

void resetReadAttributeStringVector(tTask& task, tStatus2& status) {
  resetStreamAttribute<tAttributeStringVector, nQOMSAI100::getReadAttributePtr>(
      task, Ulvix_Attr_ReadChannelsToRead, status);
}

// A list-valued capability as a mask: the bits of the values that the table lists.
struct tMaskBit {
  int32 value, bit;
};
constexpr tMaskBit trigUsageBits[] = {{12488, 1}, {12489, 2},  {12490, 4},
                                      {12491, 8}, {10389, 16}, {14641, 32}};
constexpr tMaskBit couplingBits[] = {{10045, 1}, {10050, 2},  {10066, 4},
                                     {10067, 8}, {10075, 16}, {10229, 32}};
constexpr tMaskBit inputTermCfgBits[] = {{10083, 1}, {10078, 2}, {10106, 4}, {12529, 8}};
constexpr tMaskBit outputTermCfgBits[] = {{10083, 1}, {10106, 4}, {12529, 8}};

int32 bitMask(const tVector<int32>& values, std::span<const tMaskBit> bits) {
  int32 mask = 0;
  for (int32 value : values)
    for (const tMaskBit& bit : bits)
      if (bit.value == value) mask |= bit.bit;
  return mask;
}

// The name of a device or physical channel, without white space.
void holderName(const char* text, tCaseInsensitiveBasicString& name, tStatus2& status) {
  checkAllocation(name, status);
  utf8ToWideString(text, name, status);
  nQOMSAI100::filterWhiteSpaceW(name, status);
}

// The body of the mask accessors. Without a place for the mask nothing is asked; a failure
// leaves the mask 0.
int32 getCapabilityMask(const char* function, const char* parameter, const char* name,
                        int32 attributeID, std::span<const tMaskBit> bits, int32* data) {
  tCallFrame call(function, tracedText(parameter, name),
                  tracedPointer("data", data, kTraceInt32Output));
  if (data) {
    tCaseInsensitiveBasicString wide(tCaseInsensitiveBasicString::firstBuffer);
    holderName(name, wide, call.status());
    tVector<int32> values;
    getDeviceCapabilityVector(wide, attributeID, values, call.status());
    *data = bitMask(values, bits);
  }
  return call.finish(tracedOutput("*data", data, kTraceInt32));
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixGetTaskName(TaskHandle taskHandle, char* data, uInt32 bufferSize) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedPointer("data", data, kTraceTextBuffer),
                  traced("bufferSize", bufferSize, kTraceUInt32));
  tCaseInsensitiveBasicString name;
  if (tTask* task = call.lockTask(taskHandle))
    nQOMSAI100::tTaskSyncManager::getInstance()->getTaskName(task, name, call.status());
  return deliverText(call, name, data, bufferSize);
}

int32 ULVIX_CALL UlvixGetReadChannelsToRead(TaskHandle taskHandle, char* data, uInt32 bufferSize) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedPointer("data", data, kTraceTextBuffer),
                  traced("bufferSize", bufferSize, kTraceUInt32));
  tCaseInsensitiveBasicString text;
  tTask* task = call.lockTask(taskHandle);
  if (nQOMSRL100::iReader* reader = task ? readerOf(*task, call.status()) : nullptr) {
    tNameVector names;
    reader->getChannelNames(0, names, call.status());
    joinNames(names, text, call.status());
  }
  return deliverText(call, text, data, bufferSize);
}

int32 ULVIX_CALL UlvixSetReadChannelsToRead(TaskHandle taskHandle, const char* data) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("data", data));
  tTask* task = call.lockTask(taskHandle);
  if (task && readerOf(*task, call.status())) {
    tNameVector names;
    parseNameList(data, names, call.status());
    setReadAttributeStringVector(*task, names, call.status());
  }
  return call.finish();
}

int32 ULVIX_CALL UlvixResetReadChannelsToRead(TaskHandle taskHandle) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer));
  tTask* task = call.lockTask(taskHandle);
  if (task && readerOf(*task, call.status())) resetReadAttributeStringVector(*task, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixGetChanIsGlobal(TaskHandle taskHandle, const char* channel, bool32* data) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("channel", channel), tracedPointer("data", data, kTraceBool32Output));
  if (tTask* task = call.lockTask(taskHandle)) {
    tNameVector channels;
    parseNameList(channel, channels, call.status());
    uInt32 isGlobal = 0;
    nQOMSAI100::get2304(*task, channels, isGlobal, call.status());
    if (data) *data = isGlobal;
  }
  return call.finish(tracedOutput("*data", data, kTraceBool32));
}

int32 ULVIX_CALL UlvixGetKondiCalEnable(TaskHandle taskHandle, const char* channel, bool32* data) {
  tCallFrame call(tCallFrame::untraced);
  if (tTask* task = call.lockTask(taskHandle)) {
    tNameVector channels;
    parseNameList(channel, channels, call.status());
    uInt32 value = 0;
    getChannelAttribute<tAttributeU32>(*task, channels, kAttrKondiCalEnable, value, call.status());
    if (data && !call.failed()) *data = value != 0;
  }
  return call.finish();
}

int32 ULVIX_CALL UlvixSetKondiCalEnable(TaskHandle taskHandle, const char* channel, bool32 data) {
  tCallFrame call(tCallFrame::untraced);
  if (tTask* task = call.lockTask(taskHandle)) {
    tNameVector channels;
    parseNameList(channel, channels, call.status());
    setChannelAttribute<tAttributeU32>(*task, channels, kAttrKondiCalEnable, data != 0,
                                       call.status());
  }
  return call.finish();
}

int32 ULVIX_CALL UlvixGetDevAITrigUsage(const char* device, int32* data) {
  return getCapabilityMask(__func__, "device", device, Ulvix_Attr_DevAITrigUsage, trigUsageBits,
                           data);
}

int32 ULVIX_CALL UlvixGetDevAOTrigUsage(const char* device, int32* data) {
  return getCapabilityMask(__func__, "device", device, Ulvix_Attr_DevAOTrigUsage, trigUsageBits,
                           data);
}

int32 ULVIX_CALL UlvixGetDevDITrigUsage(const char* device, int32* data) {
  return getCapabilityMask(__func__, "device", device, Ulvix_Attr_DevDITrigUsage, trigUsageBits,
                           data);
}

int32 ULVIX_CALL UlvixGetDevDOTrigUsage(const char* device, int32* data) {
  return getCapabilityMask(__func__, "device", device, Ulvix_Attr_DevDOTrigUsage, trigUsageBits,
                           data);
}

int32 ULVIX_CALL UlvixGetDevCITrigUsage(const char* device, int32* data) {
  return getCapabilityMask(__func__, "device", device, Ulvix_Attr_DevCITrigUsage, trigUsageBits,
                           data);
}

int32 ULVIX_CALL UlvixGetDevCOTrigUsage(const char* device, int32* data) {
  return getCapabilityMask(__func__, "device", device, Ulvix_Attr_DevCOTrigUsage, trigUsageBits,
                           data);
}

int32 ULVIX_CALL UlvixGetDevAICouplings(const char* device, int32* data) {
  return getCapabilityMask(__func__, "device", device, Ulvix_Attr_DevAICouplings, couplingBits,
                           data);
}

int32 ULVIX_CALL UlvixGetPhysicalChanAITermCfgs(const char* physicalChannel, int32* data) {
  return getCapabilityMask(__func__, "physicalChannels", physicalChannel,
                           Ulvix_Attr_PhysicalChanAITermCfgs, inputTermCfgBits, data);
}

int32 ULVIX_CALL UlvixGetPhysicalChanAOTermCfgs(const char* physicalChannel, int32* data) {
  return getCapabilityMask(__func__, "physicalChannels", physicalChannel,
                           Ulvix_Attr_PhysicalChanAOTermCfgs, outputTermCfgBits, data);
}

// The framework's types become public constants before any count is answered, so that a type
// without one fails a size query too.
int32 ULVIX_CALL UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes(const char* physicalChannel,
                                                                   int32* data,
                                                                   uInt32 arraySizeInElements) {
  tCallFrame call(__func__, tracedText("physicalChannel", physicalChannel),
                  traced("data", data, kTraceInt32ArrayGenerated),
                  traced("arraySizeInElements", arraySizeInElements, kTraceUInt32));
  tStatus2& status = call.status();
  tCaseInsensitiveBasicString name(tCaseInsensitiveBasicString::firstBuffer);
  holderName(physicalChannel, name, status);
  tVector<int32> types;
  getDeviceCapabilityVector(name, Ulvix_Attr_PhysicalChanAOSupportedPowerUpOutputTypes, types,
                            status);
  for (size_t at = 0; at < types.size() && !status.isError(); ++at)
    types[at] = mapPowerUpOutputTypeToPublic(types[at], status);
  uInt32 count = copyVectorToArray(types, data, arraySizeInElements, status);
  return finishArray(call, data, arraySizeInElements, count);
}

int32 ULVIX_CALL UlvixGetSampClkTimingResponseMode(TaskHandle taskHandle, int32* data) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedPointer("data", data, kTraceInt32Output));
  raise(call.status(), kNotSupported);
  return call.finish(tracedOutput("*data", data, kTraceInt32));
}

int32 ULVIX_CALL UlvixSetSampClkTimingResponseMode(TaskHandle taskHandle, int32 data) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  traced("data", data, kTraceInt32));
  raise(call.status(), kNotSupported);
  return call.finish();
}

int32 ULVIX_CALL UlvixResetSampClkTimingResponseMode(TaskHandle taskHandle) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer));
  raise(call.status(), kNotSupported);
  return call.finish();
}

// The data sheets (TEDS) of the sensors on physical channels. The channel is a name, blanks
// filtered out; a file path is free text, trimmed at its ends only, and reaches the framework as
// the caller's UTF-8 bytes. None of these functions takes a task lock.
#include "buffers.h"
#include "callframe.h"
#include "qo/devices.h"

using namespace nQOZKA100;

namespace {

// The physical channel and the file path of a call, each by its rule.
struct tSheetTarget {
  tSheetTarget(const char* physicalChannel, const char* filePath, tStatus2& status) {
    utf8ToFilteredName(physicalChannel, channel, status);
    utf8ToNarrowFreeText(filePath, path, status);
  }
  tCaseInsensitiveBasicString channel{tCaseInsensitiveBasicString::firstBuffer};
  tNarrowString path;
};

// A write of the bytes given, or of the file's bytes when a path is given.
int32 writeToTeds(tCallFrame& call, const char* physicalChannel, const char* filePath,
                  const tVector<uInt8>& bytes, int32 basicTEDSOptions) {
  tSheetTarget target(physicalChannel, filePath, call.status());
  nQOMSAI100::MAPIWriteToTeds(target.channel, target.path, bytes, basicTEDSOptions, call.status());
  return call.finish();
}

}  // namespace

int32 ULVIX_CALL UlvixConfigureTEDS(const char physicalChannel[], const char filePath[]) {
  tCallFrame call(__func__, tracedText("physicalChannel", physicalChannel),
                  tracedText("filePath", filePath));
  tSheetTarget target(physicalChannel, filePath, call.status());
  nQOMSAI100::MAPIConfigureTeds(target.channel, target.path, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixClearTEDS(const char physicalChannel[]) {
  tCallFrame call(__func__, tracedText("physicalChannel", physicalChannel));
  tSheetTarget target(physicalChannel, nullptr, call.status());
  nQOMSAI100::MAPIClearTeds(target.channel, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixWriteToTEDSFromArray(const char physicalChannel[], const uInt8 bitStream[],
                                           uInt32 arraySize, int32 basicTEDSOptions) {
  tCallFrame call(__func__, tracedText("physicalChannel", physicalChannel),
                  tracedArray("bitStream", bitStream, arraySize, kTraceUInt8Array),
                  traced("arraySize", arraySize, kTraceUInt32),
                  traced("basicTEDSOptions", basicTEDSOptions, kTraceInt32));
  tVector<uInt8> bytes;
  if (arraySize) copyArrayToVector(bitStream, arraySize, bytes, call.status());
  return writeToTeds(call, physicalChannel, nullptr, bytes, basicTEDSOptions);
}

int32 ULVIX_CALL UlvixWriteToTEDSFromFile(const char physicalChannel[], const char filePath[],
                                          int32 basicTEDSOptions) {
  tCallFrame call(__func__, tracedText("physicalChannel", physicalChannel),
                  tracedText("filePath", filePath),
                  traced("basicTEDSOptions", basicTEDSOptions, kTraceInt32));
  return writeToTeds(call, physicalChannel, filePath, tVector<uInt8>(), basicTEDSOptions);
}

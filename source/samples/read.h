// The read cores that every read function of the library runs.
#pragma once

#include "callframe.h"
#include "qo/streams.h"

namespace nQOZKA100 {

// The caller's arrays for each channel's start time and sample interval, used only when all
// three are given.
struct tWaveformTiming {
  int64* t0Array = nullptr;
  int64* dtArray = nullptr;
  uInt32 size = 0;
  bool complete() const { return t0Array && dtArray && size; }
};

// numSampsPerChan of -1 becomes the framework's count; below -1 is refused (kReadCountInvalid).
void resolveNumSampsPerChan(tTask& task, int32& n, tStatus2& status);
// Writes a changed timeout into the reader's timeout attribute, and remembers it.
void updateReadTimeout(tTask& task, nQOMSRL100::iReader& reader, tStatus2& status, float64 timeout);

// The read of float64 samples, by channel or by scan, into the caller's array; stores the
// samples read per channel whenever `sampsPerChanRead` is not NULL. Returns the status code.
int32 readF64Core(tCallFrame& call, TaskHandle taskHandle, int32 numSampsPerChan, bool32 fillMode,
                  const tWaveformTiming& timing, float64* readArray, uInt32 arraySizeInSamps,
                  int32* sampsPerChanRead, uInt32 dataKind, bool32* reserved, float64 timeout);
// One sample of a task of one channel.
int32 readScalarCore(tCallFrame& call, TaskHandle taskHandle, float64* value, uInt32 dataKind,
                     bool32* reserved, float64 timeout);

}  // namespace nQOZKA100

// The caller's timing arrays of a waveform read, which the read's callback fills.
#pragma once

#include "callframe.h"

namespace nQOZKA100 {

// The caller's arrays for each channel's start time and sample interval, used only when all
// three are given.
struct tWaveformTiming {
  int64* t0Array = nullptr;
  int64* dtArray = nullptr;
  uInt32 size = 0;
  bool complete() const { return t0Array && dtArray && size; }
};

}  // namespace nQOZKA100

// Receives each channel's start time and sample interval from the reader and stores them into
// the caller's arrays as counts of 100 ns: start times from 0001-01-01 00:00, intervals as
// lengths.
#pragma once

#include "qo/streams.h"
#include "read.h"

namespace nQOZKA100 {

class tWaveformAttributesCallback final : public nQOMSEL200::iMultiChannelStreamAttributes2 {
 public:
  explicit tWaveformAttributesCallback(const tWaveformTiming& timing) : timing_(timing) {}
  void setChannelT0(uInt32 channel, const nQOMSEL200::tSSTimeAbsolute& t0,
                    tStatus2& status) override;
  void setChannelDt(uInt32 channel, const nQOMSEL200::tSSTimeAbsolute& dt,
                    tStatus2& status) override;
  void ignoreStreamAttribute(uInt32, uInt32, uInt32, uInt32) override {}

 private:
  bool accepts(uInt32 channel, tStatus2& status) const;
  tWaveformTiming timing_;
};

// A time as a count of 100-ns units, rounded half to even; a count that does not fit in 64 bits
// saturates at the nearer bound.
int64 toWaveformTime(const nQOMSEL200::tSSTimeAbsolute& time);

}  // namespace nQOZKA100

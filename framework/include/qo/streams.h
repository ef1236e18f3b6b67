// Moving samples between a task's stream and the caller's array. For each transfer the library
// builds a scaling strategy over the caller's array; the reader or writer gives it the stream's
// channels and one scaler each, and then has it scale the channels chunk by chunk. The strategy
// knows where a channel's samples lie in the caller's array; the scaler converts and knows the
// direction. Nothing here allocates.
#pragma once

#include <cstring>

#include "qo/attributes.h"
#include "qo/time.h"

namespace nQOMSEL200 {

using nQOMDBG100::tStatus2;

// What a reader reports of each channel's stream while it reads: its start time and sample
// interval, and four further attributes that a user may ignore.
class iMultiChannelStreamAttributes2 {
 public:
  virtual void setChannelT0(uInt32 channel, const tSSTimeAbsolute& t0, tStatus2& status) = 0;
  virtual void setChannelDt(uInt32 channel, const tSSTimeAbsolute& dt, tStatus2& status) = 0;
  virtual void ignoreStreamAttribute(uInt32 channel, uInt32 attribute, uInt32 a, uInt32 b) = 0;

 protected:
  ~iMultiChannelStreamAttributes2() = default;
};

}  // namespace nQOMSEL200

namespace nQOMSRL100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tVector;

// The kinds of data that a transfer moves, by the kind of the task's channels.
enum : uInt32 { kDataKindAnalog = 1, kDataKindDigital = 2, kDataKindCounter = 3 };

// The caller's element type of a transfer.
enum tScaledDataFormat : uInt32 {
  kFormatF64 = 2,
  kFormatU8 = 3,
  kFormatU32 = 4,
  kFormatI16 = 5,
  kFormatI32 = 6,
  kFormatCounterU32 = 7,
  kFormatCounterFreq = 8,
  kFormatCounterTime = 9,
  kFormatCounterTicks = 10,
  kFormatU16 = 12,
  kFormatPowerF64 = 15,
  kFormatDigitalLines = 17,
  kFormatPowerI16 = 23,
};

// The elements of counter transfers whose samples are pairs, fields in this order.
struct tCounterDutyCycleAndFrequencyF64 {
  float64 dutyCycle;
  float64 frequency;
};
struct tCounterHighAndLowTimesF64 {
  float64 highTime;
  float64 lowTime;
};
template <class T>
struct tCounterHighAndLowTicks {
  T highTicks;
  T lowTicks;
};

// Where the raw samples of the current chunk lie: the framework's side of a scale call.
struct tChunkSource {
  const void* raw;     // the chunk's raw samples, scan after scan
  uInt32 rawStride;    // bytes from one scan to the next
  uInt64 firstSample;  // the stream position of the chunk's first sample
};

// The elements of power transfers: one voltage and current pair a sample, fields in this order.
struct tPowerVoltageAndCurrentF64 {
  float64 voltage;
  float64 current;
};
struct tPowerVoltageAndCurrentI16 {
  int16 voltage;
  int16 current;
};

// Converts one channel's samples of a chunk between the stream and the caller's array.
class iScaler {
 public:
  // `address` is the channel's first sample of the chunk in the caller's array, `stride` the
  // bytes between two of its samples there.
  virtual void scale(void* address, size_t stride, const tChunkSource& source, uInt32 count,
                     tScaledDataFormat format, tStatus2& status) = 0;

 protected:
  ~iScaler() = default;
};

class tScalingStrategy {
 public:
  virtual ~tScalingStrategy() = default;
  tScaledDataFormat getScaledDataFormat(tStatus2&) const { return format_; }
  // The framework's vectors, kept for the transfer; scaler k belongs to channel ID k.
  void setChannelIDVtr(const tVector<uInt32>& channelIDs, tStatus2&) { channelIDs_ = &channelIDs; }
  void setScalerVtr(const tVector<iScaler*>& scalers, tStatus2&) { scalers_ = &scalers; }
  // Scales `count` samples of every channel from stream position `firstSample` of the caller's
  // array, which holds `samplesPerChannel` samples of each channel.
  virtual void scaleChannels(uInt32 samplesPerChannel, uInt32 firstSample, uInt32 count,
                             const tChunkSource& source, tStatus2& status) = 0;
  // The transfer has ended after `read` of `requested` samples per channel.
  virtual void endScaling(uInt32 requested, uInt32 read, tStatus2& status) {
    (void)requested, (void)read, (void)status;
  }

  // Set by the framework: the bytes of one element in the formats whose width the stream
  // decides, 16 to 22 (the digital lines).
  void setMaximumScaledDataWidth(uInt32 width) { streamWidth_ = width; }

  // Set by the library: the channel count (1 in one-value transfers) and the caller's array.
  uInt32 channelCount = 0;
  void* buffer = nullptr;

 protected:
  explicit tScalingStrategy(tScaledDataFormat format) : format_(format) {}
  // The bytes of one element: the element type's, or the stream's in formats 16 to 22.
  size_t elementWidth(size_t own) const {
    return format_ >= 16 && format_ <= 22 ? streamWidth_ : own;
  }
  size_t channels() const { return channelIDs_ ? channelIDs_->size() : 0; }
  iScaler& scalerOf(size_t k) const { return *(*scalers_)[(*channelIDs_)[k]]; }

 private:
  tScaledDataFormat format_;
  uInt32 streamWidth_ = 0;
  const tVector<uInt32>* channelIDs_ = nullptr;
  const tVector<iScaler*>* scalers_ = nullptr;
};

// By scan: sample s of channel k at element s × channels + k.
template <class T>
class tInterleavedScalingStrategy : public tScalingStrategy {
 public:
  explicit tInterleavedScalingStrategy(tScaledDataFormat format) : tScalingStrategy(format) {}
  void scaleChannels(uInt32, uInt32 firstSample, uInt32 count, const tChunkSource& source,
                     tStatus2& status) override {
    size_t width = elementWidth(sizeof(T)), stride = channels() * width;
    auto* address = static_cast<char*>(buffer) + firstSample * stride;
    for (size_t k = 0; k < channels(); ++k, address += width)
      scalerOf(k).scale(address, stride, source, count, getScaledDataFormat(status), status);
  }
};

// By channel: sample s of channel k at element k × samplesPerChannel + s.
template <class T>
class tNoninterleavedScalingStrategy : public tScalingStrategy {
 public:
  explicit tNoninterleavedScalingStrategy(tScaledDataFormat format) : tScalingStrategy(format) {}
  void scaleChannels(uInt32 samplesPerChannel, uInt32 firstSample, uInt32 count,
                     const tChunkSource& source, tStatus2& status) override {
    size_t width = elementWidth(sizeof(T)), block = samplesPerChannel * width;
    auto* address = static_cast<char*>(buffer) + firstSample * width;
    for (size_t k = 0; k < channels(); ++k, address += block)
      scalerOf(k).scale(address, width, source, count, getScaledDataFormat(status), status);
  }
};

template <class T>
using tInterleavedInputScalingStrategy = tInterleavedScalingStrategy<T>;
template <class T>
using tInterleavedOutputScalingStrategy = tInterleavedScalingStrategy<T>;
template <class T>
using tNoninterleavedOutputScalingStrategy = tNoninterleavedScalingStrategy<T>;

// A by-channel read that ended short moves the channel blocks together, so that each channel's
// samples follow the previous channel's without a gap.
template <class T>
class tNoninterleavedInputScalingStrategy : public tNoninterleavedScalingStrategy<T> {
 public:
  using tNoninterleavedScalingStrategy<T>::tNoninterleavedScalingStrategy;
  void endScaling(uInt32 requested, uInt32 read, tStatus2&) override {
    if (read == 0 || read >= requested || !this->buffer) return;
    auto* bytes = static_cast<char*>(this->buffer);
    size_t width = this->elementWidth(sizeof(T));
    for (size_t k = 1; k < this->channels(); ++k)
      std::memmove(bytes + k * read * width, bytes + k * requested * width, read * width);
  }
};

// What the library asks of a task's reader and writer.
class iStream {
 public:
  // The stream's attribute of that ID (such as the read timeout), or nullptr.
  virtual nQOMEL200::iAttribute* getAttribute(int32 attributeID, tStatus2& status) = 0;
  virtual uInt32 getRawDataWidth(tStatus2& status) = 0;
  // Channels of a data kind: 1 analog, 2 digital, 3 counter (readers also 4).
  virtual uInt32 getNumChannels(uInt32 dataKind, tStatus2& status) = 0;
  // A property of the samples of a data kind; property 17 is the bytes of one channel's sample
  // in the digital-lines format.
  virtual uInt32 getDataProperty(uInt32 dataKind, uInt32 property, tStatus2& status) = 0;
  virtual uInt32 getBytesPerSample(uInt32 dataKind, tScaledDataFormat format, tStatus2& status) = 0;

 protected:
  ~iStream() = default;
};

class iReader : public iStream {
 public:
  // The names of the channels that a read returns, in the order it returns them; data kind 0
  // for every kind.
  virtual void getChannelNames(uInt32 dataKind, nQOULVS100::tNameVector& names,
                               tStatus2& status) = 0;
  // Reads n samples per channel of the data kind through the strategy; `read` tells how many.
  virtual void readSamples(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& read,
                           nQOMSEL200::iMultiChannelStreamAttributes2* attributes,
                           tStatus2& status) = 0;
  // The read of samples whose elements are pairs, such as a counter's frequency and duty cycle.
  virtual void readSamplePairs(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& read,
                               nQOMSEL200::iMultiChannelStreamAttributes2* attributes,
                               tStatus2& status) = 0;
  virtual void readRaw(uInt32 n, void* buffer, uInt32& read, tStatus2& status) = 0;
  virtual uInt32 getRawSampleWidthInBits(tStatus2& status) = 0;

 protected:
  ~iReader() = default;
};

class iWriter : public iStream {
 public:
  virtual void writeSamples(uInt32 dataKind, uInt32 n, tScalingStrategy& strategy, uInt32& written,
                            tStatus2& status) = 0;
  virtual void writeRaw(uInt32 n, const void* buffer, uInt32& written, tStatus2& status) = 0;

 protected:
  ~iWriter() = default;
};

}  // namespace nQOMSRL100

// Where the strategies put each channel's samples, and the waveform times.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "qo/streams.h"
#include "tSSTimeAbsolute.h"
#include "tWaveformAttributesCallback.h"

namespace nQOZKA100 {
namespace {

using namespace nQOMSRL100;

// Writes, for each sample, 1000 × channel + stream position.
struct tNumberingScaler : iScaler {
  uInt32 channel;
  explicit tNumberingScaler(uInt32 k) : channel(k) {}
  void scale(void* address, size_t stride, const tChunkSource& source, uInt32 count,
             tScaledDataFormat, tStatus2&) override {
    auto* bytes = static_cast<char*>(address);
    for (uInt32 at = 0; at < count; ++at, bytes += stride)
      *reinterpret_cast<double*>(bytes) = 1000.0 * channel + double(source.firstSample + at);
  }
};

// Runs a transfer of `read` of `requested` samples of three channels in chunks of 16.
template <class Strategy>
std::vector<double> transfer(uInt32 requested, uInt32 read) {
  std::vector<double> array(3 * requested, -1);
  tNumberingScaler a(0), b(1), c(2);
  tVector<uInt32> ids;
  tVector<iScaler*> scalers;
  for (uInt32 k = 0; k < 3; ++k) ids.push_back(k);
  for (iScaler* s :
       {static_cast<iScaler*>(&a), static_cast<iScaler*>(&b), static_cast<iScaler*>(&c)})
    scalers.push_back(s);
  Strategy strategy(kFormatF64);
  strategy.buffer = array.data();
  tStatus2 status;
  strategy.setChannelIDVtr(ids, status);
  strategy.setScalerVtr(scalers, status);
  for (uInt32 first = 0; first < read; first += 16)
    strategy.scaleChannels(requested, first, std::min(16u, read - first),
                           tChunkSource{nullptr, 0, first}, status);
  strategy.endScaling(requested, read, status);
  return array;
}

TEST(Strategies, ByScanAndByChannelPlaceTheSameSamples) {
  auto byScan = transfer<tInterleavedInputScalingStrategy<double>>(100, 100);
  auto byChannel = transfer<tNoninterleavedInputScalingStrategy<double>>(100, 100);
  for (uInt32 s = 0; s < 100; ++s)
    for (uInt32 k = 0; k < 3; ++k) ASSERT_EQ(byScan[s * 3 + k], byChannel[k * 100 + s]);
  EXPECT_EQ(byChannel[150], 1050.0);
}

TEST(Strategies, ShortByChannelReadMovesTheBlocksTogether) {
  auto array = transfer<tNoninterleavedInputScalingStrategy<double>>(100, 60);
  for (uInt32 k = 0; k < 3; ++k)
    for (uInt32 s = 0; s < 60; ++s) ASSERT_EQ(array[k * 60 + s], 1000.0 * k + s) << k << " " << s;
}

tSSTimeAbsolute seconds(int64 whole, uInt64 fraction = 0) {
  auto w = static_cast<uInt64>(whole);
  return {{static_cast<uInt32>(fraction), static_cast<uInt32>(fraction >> 32),
           static_cast<uInt32>(w), static_cast<uInt32>(w >> 32)}};
}

TEST(WaveformTime, HundredNanosecondCounts) {
  EXPECT_EQ(toWaveformTime(seconds(0, 0x004189374BC6A7EFull)), 10000) << "1 ms";
  EXPECT_EQ(toWaveformTime(seconds(0, 0x00000597A7E03CA4ull)), 3) << "1/3 us";
  EXPECT_EQ(toWaveformTime(seconds(1)), 10000000);
  EXPECT_EQ(toWaveformTime(seconds(int64{1} << 62)), INT64_MAX) << "saturates";
  EXPECT_EQ(toWaveformTime(seconds(-(int64{1} << 62))), INT64_MIN);
}

TEST(WaveformTime, StartTimesCountFromYearOne) {
  std::vector<int64> t0(2, -1), dt(2, -1);
  tWaveformAttributesCallback callback(tWaveformTiming{t0.data(), dt.data(), 2});
  tStatus2 status;
  callback.setChannelT0(0, seconds(0), status);
  EXPECT_EQ(t0[0], 600527520000000000);
  callback.setChannelDt(1, seconds(0, 0x004189374BC6A7EFull), status);
  EXPECT_EQ(dt[1], 10000);
  callback.setChannelT0(2, seconds(0), status);
  EXPECT_EQ(status.code(), -200234) << "a channel beyond the arrays";
}

}  // namespace
}  // namespace nQOZKA100

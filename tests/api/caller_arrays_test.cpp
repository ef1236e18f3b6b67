// Array sizes that no real array can have: a read refuses them, writes no byte before or after
// the caller's arrays, and its report says what was claimed.
#include <cstdint>
#include <string>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;
using testing_support::tGuarded;

template <class T>
using tPairReadOf = int32(ULVIX_CALL*)(TaskHandle, int32, float64, bool32, T[], T[], uInt32, int32*,
                                       bool32*);

// The reads of pairs, each with the kind of task that it reads.
enum class tSource { pulses, supplies };

class CallerArrays : public testing_support::Tasks {
 protected:
  TaskHandle taskOf(tSource source) {
    TaskHandle task = newTask();
    if (source == tSource::pulses)
      EXPECT_EQ(UlvixCreateCIPulseChanTime(task, "Sim1/ctr0:3", "", 1e-7, 1, Ulvix_Val_Seconds), 0)
          << lastErrorText();
    else
      EXPECT_EQ(UlvixCreateAIPowerChan(task, "Sim1/supply", "", 5, 1.5, 1), 0) << lastErrorText();
    return task;
  }

  // One sample read into two guarded arrays of one element that claim `size`: refused with
  // `code`, and every guard byte as it was, on the error path of a non-NULL reserved too.
  template <class T>
  void expectPairRefused(tSource source, tPairReadOf<T> read, uInt32 size, const char* name) {
    TaskHandle task = taskOf(source);
    bool32 reserved = 0;
    for (bool32* given : {static_cast<bool32*>(nullptr), &reserved}) {
      SCOPED_TRACE(testing::Message() << name << ", size " << size << (given ? ", reserved" : ""));
      tGuarded<T> first(1), second(1);
      EXPECT_EQ(read(task, 1, 10, Ulvix_Val_GroupByChannel, first.data(), second.data(), size,
                     nullptr, given),
                given ? -200492 : -200229);
      EXPECT_TRUE(first.guardsIntact());
      EXPECT_TRUE(second.guardsIntact());
      if (given) continue;
      std::string report = lastErrorText();
      EXPECT_NE(report.find("Bytes Claimed Beyond The Address Space: "), std::string::npos)
          << report;
    }
  }
};

// An address whose array of 64 elements would pass the end of the address space; no read may
// write there.
template <class T>
T* nearTheTop() {
  return reinterpret_cast<T*>((UINTPTR_MAX - 63) & ~uintptr_t{7});
}

// 32-bit pointers wrap: 0x7FFFFFFF and 0xFFFFFFFF elements of 8 bytes end 8 and 32 bytes before
// the array, 0xFFFFFFF0 elements 128 bytes before it. On 64 bits such a claim fits the address
// space, so nothing can tell it from a real array: there the next test stands for it.
TEST_F(CallerArrays, PairReadsRefuseSizesThatWrapAround) {
  if (sizeof(void*) != 4) GTEST_SKIP() << "every 32-bit count of elements fits 64-bit addresses";
  for (uInt32 size : {0x7FFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFF0u}) {
    expectPairRefused<float64>(tSource::pulses, UlvixReadCtrFreq, size, "UlvixReadCtrFreq");
    expectPairRefused<float64>(tSource::pulses, UlvixReadCtrTime, size, "UlvixReadCtrTime");
    expectPairRefused<uInt32>(tSource::pulses, UlvixReadCtrTicks, size, "UlvixReadCtrTicks");
    expectPairRefused<float64>(tSource::supplies, UlvixReadPowerF64, size, "UlvixReadPowerF64");
    expectPairRefused<int16>(tSource::supplies, UlvixReadPowerBinaryI16, size,
                             "UlvixReadPowerBinaryI16");
  }
  TaskHandle lines = newTask();
  ASSERT_EQ(UlvixCreateDIChan(lines, "Sim1/port0", "", Ulvix_Val_ChanForAllLines), 0);
  tGuarded<uInt32> array(1);
  EXPECT_EQ(UlvixReadDigitalU32(lines, 1, 10, 1, array.data(), 0x7FFFFFFFu, nullptr, nullptr),
            -200229);
  EXPECT_TRUE(array.guardsIntact());
  std::string report = lastErrorText();
  EXPECT_NE(report.find("Size Given: 2147483647\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Bytes Claimed Beyond The Address Space: "), std::string::npos) << report;
}

// In every build: an array whose claimed end lies past the end of the address space is refused
// before any array of the read is written, the other array of a pair included.
TEST_F(CallerArrays, NoReadWritesPastTheEndOfTheAddressSpace) {
  TaskHandle pulses = taskOf(tSource::pulses), supplies = taskOf(tSource::supplies);
  TaskHandle lines = newTask();
  ASSERT_EQ(UlvixCreateDIChan(lines, "Sim1/port0", "", Ulvix_Val_ChanForAllLines), 0);
  tGuarded<float64> first(64);
  tGuarded<uInt32> ticks(64);
  int32 perChannel = 0, bytesPerSample = 0;
  const struct {
    const char* read;
    int32 code;
  } reads[] = {
      {"UlvixReadCtrTime", UlvixReadCtrTime(pulses, 1, 10, 0, first.data(), nearTheTop<float64>(),
                                            64, nullptr, nullptr)},
      {"UlvixReadCtrTicks", UlvixReadCtrTicks(pulses, 1, 10, 0, nearTheTop<uInt32>(), ticks.data(),
                                              64, nullptr, nullptr)},
      {"UlvixReadPowerF64", UlvixReadPowerF64(supplies, 1, 10, 0, first.data(),
                                              nearTheTop<float64>(), 64, nullptr, nullptr)},
      {"UlvixReadDigitalU32",
       UlvixReadDigitalU32(lines, 1, 10, 0, nearTheTop<uInt32>(), 64, nullptr, nullptr)},
      {"UlvixReadDigitalLines", UlvixReadDigitalLines(lines, 1, 10, 0, nearTheTop<uInt8>(), 64,
                                                      &perChannel, &bytesPerSample, nullptr)},
      {"UlvixReadRaw", UlvixReadRaw(supplies, 1, 10, nearTheTop<uInt8>(), 64, &perChannel,
                                    &bytesPerSample, nullptr)},
  };
  for (const auto& read : reads) EXPECT_EQ(read.code, -200229) << read.read;
  EXPECT_TRUE(first.guardsIntact());
  EXPECT_TRUE(ticks.guardsIntact());
  for (size_t k : {size_t{0}, size_t{63}}) {
    EXPECT_NE(first.at(k), 0.0) << "the other array of a pair is not cleared either";
    EXPECT_EQ(ticks.at(k), 0xEEEEEEEEu);
  }
}

}  // namespace

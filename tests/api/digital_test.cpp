// Digital channels, and the binary and digital reads and writes, through the shared library.
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;
using testing_support::tGuarded;

// Checks how digital channels are created and named, and that digital, binary and raw transfers
// agree on the same lines and codes. Most tests pair an output task with an input task on the same
// port: the value written stays on the lines, so the input can read it repeatedly in several
// widths and layouts. Arrays with guard elements show that a transfer stays within the size it was
// given. Other tests cover refusals, including the order in which arguments are tested, and the
// allocation counter and call journal that the nQOSEAM100 functions expose, which must be reset
// before a test ends.
constexpr int32 kOutputLineInUse = -300022;
constexpr int32 kNotOneChannel = -300060, kMixedKinds = -300061, kNotSoftware = -300062;
constexpr int32 kPhysicalChannelNotFound = -300007, kDuplicateName = -300008;

class Digital : public testing_support::Tasks {
 protected:
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The handle is
  // therefore returned even when the creation failed, and the caller's own checks then fail as
  // well.
  TaskHandle digitalTask(bool output, const char* lines, int32 grouping, const char* names = "") {
    TaskHandle task = newTask();
    EXPECT_EQ(output ? UlvixCreateDOChan(task, lines, names, grouping)
                     : UlvixCreateDIChan(task, lines, names, grouping),
              0)
        << lines << ": " << lastErrorText();
    return task;
  }
  // A task of one all-lines channel for each port named.
  TaskHandle portsTask(bool output, std::initializer_list<const char*> ports) {
    // Channels are added in the order of the list, and the tests rely on it: the first port is
    // channel 0 in every array they write or compare.
    TaskHandle task = newTask();
    for (const char* port : ports)
      EXPECT_EQ(output ? UlvixCreateDOChan(task, port, "", Ulvix_Val_ChanForAllLines)
                       : UlvixCreateDIChan(task, port, "", Ulvix_Val_ChanForAllLines),
                0)
          << lastErrorText();
    return task;
  }
};

// Works for any getter of a channel's string property. The buffer starts empty, so a getter that
// fails without writing yields an empty string.
std::string text(int32(ULVIX_CALL* get)(TaskHandle, const char*, char*, uInt32), TaskHandle task,
                 const std::string& channel) {
  char value[256] = "";
  EXPECT_EQ(get(task, channel.c_str(), value, sizeof value), 0) << lastErrorText();
  return value;
}

// The library gives the names as one string, separated by a comma and a blank, which is the form
// the tests compare against.
std::string channelsOf(TaskHandle task) {
  char value[512] = "";
  EXPECT_EQ(UlvixGetTaskChannels(task, value, sizeof value), 0) << lastErrorText();
  return value;
}

// One creation and what must be read back from it. When names is empty, the channels take their
// names from the physical lines.
struct tCreation {
  bool output;
  const char* lines;
  int32 grouping;
  const char* names;
  std::vector<std::string> channels;  // the names the task then has
  const char* physical;               // of the first channel
  uInt32 lineCount;                   // of the first channel
};

TEST_F(Digital, EveryKindOfDigitalChannelReadsItsArgumentsBack) {
  // One name given to several channels is numbered from 0, as bit becomes bit0 to bit7, while a
  // single channel keeps it unchanged, as pair does. An unnamed channel of several lines is called
  // after its first line. Lines keep the order in which they were listed, so line7 stays before
  // line3, and the case of the request is normalised to Sim1/port0. The groupings 2 and -1 each
  // give one channel of both lines here.
  const tCreation creations[] = {
      {false,
       "Sim1/port0/line0:2",
       Ulvix_Val_ChanPerLine,
       "",
       {"Sim1/port0/line0", "Sim1/port0/line1", "Sim1/port0/line2"},
       "Sim1/port0/line0",
       1},
      {false, "sim1/PORT0", Ulvix_Val_ChanForAllLines, "", {"Sim1/port0"}, "Sim1/port0", 8},
      {false, "Sim2/port2/line30:31", 2, "pair", {"pair"}, "Sim2/port2/line30:31", 2},
      {true,
       "Sim1/port1",
       Ulvix_Val_ChanPerLine,
       "bit",
       {"bit0", "bit1", "bit2", "bit3", "bit4", "bit5", "bit6", "bit7"},
       "Sim1/port1/line0",
       1},
      {true,
       "Sim2/port2/line4:7, Sim2/port1/line0",
       Ulvix_Val_ChanForAllLines,
       "",
       {"Sim2/port2/line4"},
       "Sim2/port2/line4:7, Sim2/port1/line0",
       5},
      {true,
       "Sim2/port0/line7, Sim2/port0/line3",
       -1,
       "a",
       {"a"},
       "Sim2/port0/line7, Sim2/port0/line3",
       2},
  };
  for (const auto& c : creations) {
    SCOPED_TRACE(c.lines);
    TaskHandle task = digitalTask(c.output, c.lines, c.grouping, c.names);
    std::string joined;
    // The separator goes before each name but the first, so bit0 and bit1 become "bit0, bit1".
    for (const auto& name : c.channels) joined += (joined.empty() ? "" : ", ") + name;
    EXPECT_EQ(channelsOf(task), joined);
    const std::string& first = c.channels[0];
    EXPECT_EQ(text(UlvixGetPhysicalChanName, task, first), c.physical);
    uInt32 lines = 0;
    EXPECT_EQ((c.output ? UlvixGetDONumLines : UlvixGetDINumLines)(task, first.c_str(), &lines), 0)
        << lastErrorText();
    EXPECT_EQ(lines, c.lineCount);
    int32 type = 0, otherType = 0;
    EXPECT_EQ(UlvixGetChanType(task, first.c_str(), &type), 0);
    // Builds a task of the opposite direction only to compare types. An empty channel name is
    // enough, because that task is read as a whole.
    EXPECT_EQ(UlvixGetChanType(digitalTask(!c.output, "Sim1/port2", 1), "", &otherType), 0);
    EXPECT_NE(type, otherType) << "inputs and outputs are different kinds";
    uInt32 wrongKind = 0;
    // The line count getter of the other direction must fail on this task; only the sign is
    // tested, not a particular code.
    EXPECT_LT((c.output ? UlvixGetDINumLines : UlvixGetDONumLines)(task, "", &wrongKind), 0);
  }
}

// A list of lines that a creation must reject, with the exact code expected.
struct tRefusal {
  const char* lines;
  int32 grouping;
  int32 code;
};

TEST_F(Digital, RefusedCreationLeavesTheTaskAsItWas) {
  TaskHandle task = digitalTask(false, "Sim1/port0/line0", Ulvix_Val_ChanPerLine);
  const tRefusal refusals[] = {
      {"Sim1/port0/line1, Sim1/port3", Ulvix_Val_ChanPerLine, kPhysicalChannelNotFound},
      {"Sim1/port0/line8", Ulvix_Val_ChanPerLine, kPhysicalChannelNotFound},
      {"Sim1/port1/line01", Ulvix_Val_ChanPerLine, kPhysicalChannelNotFound},
      {"Sim1/port1, Sim1/port0", Ulvix_Val_ChanPerLine, kDuplicateName},
      {"Sim1/port1, Sim2/port1", Ulvix_Val_ChanPerLine, kNotOneChannel},
      {"Sim1/port2, Sim1/port1/line0", Ulvix_Val_ChanForAllLines, kNotOneChannel},
  };
  for (const auto& r : refusals) {
    EXPECT_EQ(UlvixCreateDIChan(task, r.lines, "", r.grouping), r.code) << r.lines;
    EXPECT_EQ(channelsOf(task), "Sim1/port0/line0") << r.lines;
  }
  // The task holds digital inputs, so neither a digital output nor an analog input may join it.
  // The two refusals carry different codes, and the channel list below must not have grown.
  EXPECT_EQ(UlvixCreateDOChan(task, "Sim1/port1", "", 0), -300010);
  EXPECT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -10, 10, Ulvix_Val_Volts, nullptr),
            kMixedKinds);
  EXPECT_EQ(channelsOf(task), "Sim1/port0/line0");
}

// The bits of a 32-line channel, written in one width and read back in every width.
struct tWidthCase {
  const char* how;
  // Always given as 32 bits; each writer narrows it to the width it tests.
  uInt32 value;
  int32 (*write)(TaskHandle task, uInt32 value);
  uInt32 lineValue;  // what the lines hold afterwards
};

// Keeps the low 8 bits, so 0x1234567F is sent as 0x7F. The table expects the other 24 lines of the
// channel to go low rather than keep their earlier levels.
int32 writeU8(TaskHandle task, uInt32 value) {
  uInt8 data = static_cast<uInt8>(value);
  return UlvixWriteDigitalU8(task, 1, 1, 10, 1, &data, nullptr, nullptr);
}
int32 writeU16(TaskHandle task, uInt32 value) {
  uInt16 data = static_cast<uInt16>(value);
  return UlvixWriteDigitalU16(task, 1, 1, 10, 1, &data, nullptr, nullptr);
}
int32 writeU32(TaskHandle task, uInt32 value) {
  return UlvixWriteDigitalU32(task, 1, 1, 10, 1, &value, nullptr, nullptr);
}
int32 writeScalar(TaskHandle task, uInt32 value) {
  return UlvixWriteDigitalScalarU32(task, 1, 10, value, nullptr);
}
// One byte for each line, so the array must hold 32 bytes for the 32-line channel.
int32 writeLines(TaskHandle task, uInt32 value) {
  uInt8 bytes[32];
  // A high line k is given the byte k + 1 instead of 1, to show that any non-zero byte counts as
  // high. For 0x0F0000F1, byte 0 is 1, bytes 4 to 7 are 5 to 8, bytes 24 to 27 are 25 to 28, and
  // the rest are 0.
  for (uInt32 k = 0; k < 32; ++k) bytes[k] = value >> k & 1 ? static_cast<uInt8>(k + 1) : 0;
  return UlvixWriteDigitalLines(task, 1, 1, 10, 0, bytes, nullptr, nullptr);
}

TEST_F(Digital, WhatIsWrittenToLinesIsReadBackInEveryWidth) {
  TaskHandle output = digitalTask(true, "Sim1/port2", Ulvix_Val_ChanForAllLines);
  TaskHandle input = digitalTask(false, "Sim1/port2", Ulvix_Val_ChanForAllLines);
  // Each row leaves the lines at a value different from the row before, so a write that did
  // nothing would be caught by the 32-bit read.
  const tWidthCase cases[] = {
      {"U32", 0xA5C3F00Fu, writeU32, 0xA5C3F00Fu},
      {"U8", 0x1234567Fu, writeU8, 0x7Fu},
      {"U16", 0xFFFF8001u, writeU16, 0x8001u},
      {"scalar", 0x80000001u, writeScalar, 0x80000001u},
      {"lines", 0x0F0000F1u, writeLines, 0x0F0000F1u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_EQ(c.write(output, c.value), 0) << lastErrorText();
    uInt32 u32 = 0, scalar = 0;
    uInt16 u16 = 0;
    uInt8 u8 = 0, lines[32] = {};
    int32 read = 0, bytesPerSample = 0;
    ASSERT_EQ(UlvixReadDigitalU32(input, 1, 10, 1, &u32, 1, &read, nullptr), 0) << lastErrorText();
    EXPECT_EQ(read, 1);
    EXPECT_EQ(u32, c.lineValue);
    ASSERT_EQ(UlvixReadDigitalU16(input, 1, 10, 1, &u16, 1, &read, nullptr), 0);
    // A read narrower than the channel succeeds and gives its low bits: 0xA5C3F00F reads as 0xF00F
    // here and as 0x0F in 8 bits.
    EXPECT_EQ(u16, c.lineValue & 0xFFFF);
    ASSERT_EQ(UlvixReadDigitalU8(input, 1, 10, 1, &u8, 1, &read, nullptr), 0);
    EXPECT_EQ(u8, c.lineValue & 0xFF);
    ASSERT_EQ(UlvixReadDigitalScalarU32(input, 10, &scalar, nullptr), 0);
    EXPECT_EQ(scalar, c.lineValue);
    ASSERT_EQ(UlvixReadDigitalLines(input, 1, 10, 1, lines, 32, &read, &bytesPerSample, nullptr),
              0);
    EXPECT_EQ(bytesPerSample, 32);
    // On reading, a high line gives exactly 1, whatever non-zero byte was used to write it.
    for (uInt32 k = 0; k < 32; ++k) EXPECT_EQ(lines[k], c.lineValue >> k & 1) << k;
  }
}

// The signature shared by the U8, U16 and U32 reads, which lets one checker run all three.
template <class T>
using tReadOf = int32(ULVIX_CALL*)(TaskHandle, int32, float64, bool32, T[], uInt32, int32*,
                                   bool32*);

// Two 8-line channels hold 0x5A and 0xC3: by scan the samples alternate, by channel each
// channel's samples lie together.
template <class T>
void expectBothLayouts(TaskHandle input, tReadOf<T> read, uInt32 samples) {
  for (bool32 layout : {Ulvix_Val_GroupByScanNumber, Ulvix_Val_GroupByChannel}) {
    SCOPED_TRACE(testing::Message() << samples << " samples, layout " << layout);
    // Exactly as large as the two channels need, so that one element too many lands in a guard.
    tGuarded<T> array(2 * samples);
    int32 perChannel = -1;
    ASSERT_EQ(read(input, static_cast<int32>(samples), 10, layout, array.data(), 2 * samples,
                   &perChannel, nullptr),
              0)
        << lastErrorText();
    EXPECT_EQ(perChannel, static_cast<int32>(samples));
    for (uInt32 s = 0; s < samples; ++s) {
      // The layout serves as a truth value, by scan number being the non-zero one. With 7 samples,
      // sample 3 lies at 6 and 7 by scan, and at 3 and 10 by channel.
      uInt32 first = layout ? 2 * s : s, second = layout ? 2 * s + 1 : samples + s;
      ASSERT_EQ(array.at(first), 0x5A) << s;
      ASSERT_EQ(array.at(second), 0xC3) << s;
    }
    EXPECT_TRUE(array.guardsIntact());
  }
}

TEST_F(Digital, ReadsFillBothLayoutsAndNothingOutsideTheArray) {
  TaskHandle output = portsTask(true, {"Sim2/port0", "Sim2/port1"});
  TaskHandle input = portsTask(false, {"Sim2/port0", "Sim2/port1"});
  // Three samples for each port, by channel, of which the last stays on the lines: 0x5A on port0
  // and 0xC3 on port1. Were the array taken by scan, the last pair would be 4 and 0xC3, and the
  // reads of port0 would fail.
  const uInt8 byChannel[] = {1, 2, 0x5A, 3, 4, 0xC3};
  int32 written = 0;
  ASSERT_EQ(
      UlvixWriteDigitalU8(output, 3, 1, 10, Ulvix_Val_GroupByChannel, byChannel, &written, nullptr),
      0)
      << lastErrorText();
  EXPECT_EQ(written, 3);
  // With one sample both layouts put the channels at 0 and 1; only the larger counts tell them
  // apart.
  for (uInt32 samples : {1u, 2u, 7u, 300u, 1000u}) {
    expectBothLayouts<uInt8>(input, UlvixReadDigitalU8, samples);
    expectBothLayouts<uInt16>(input, UlvixReadDigitalU16, samples);
    expectBothLayouts<uInt32>(input, UlvixReadDigitalU32, samples);
  }
}

TEST_F(Digital, LinesReadsCountBytesAndStayInsideTheArray) {
  TaskHandle output = portsTask(true, {"Sim1/port0", "Sim1/port1"});
  TaskHandle input = portsTask(false, {"Sim1/port0", "Sim1/port1"});
  const uInt8 levels[] = {0x81, 0x02};
  ASSERT_EQ(UlvixWriteDigitalU8(output, 1, 1, 10, 1, levels, nullptr, nullptr), 0);
  for (uInt32 samples : {1u, 3u, 300u}) {
    for (bool32 layout : {Ulvix_Val_GroupByScanNumber, Ulvix_Val_GroupByChannel}) {
      SCOPED_TRACE(testing::Message() << samples << " samples, layout " << layout);
      // Samples times 2 channels times 8 bytes, one for each line: 300 samples take 4800 bytes.
      uInt32 bytes = samples * 2 * 8;
      tGuarded<uInt8> array(bytes);
      int32 perChannel = 0, bytesPerSample = 0;
      ASSERT_EQ(UlvixReadDigitalLines(input, static_cast<int32>(samples), 10, layout, array.data(),
                                      bytes, &perChannel, &bytesPerSample, nullptr),
                0)
          << lastErrorText();
      EXPECT_EQ(bytesPerSample, 8);
      for (uInt32 s = 0; s < samples; ++s)
        for (uInt32 k = 0; k < 2; ++k)
          for (uInt32 line = 0; line < 8; ++line) {
            uInt32 at = layout ? (s * 2 + k) * 8 + line : (k * samples + s) * 8 + line;
            ASSERT_EQ(array.at(at), levels[k] >> line & 1) << s << " " << k << " " << line;
          }
      EXPECT_TRUE(array.guardsIntact());
    }
  }
  // An explicit count is tested in bytes, never reduced, and its product never wraps: 2^28
  // samples of 2 channels of 8 bytes are 2^32 bytes.
  tGuarded<uInt8> small(1000);
  int32 perChannel = -1, bytesPerSample = -1;
  // 100 samples need 100 * 2 * 8 = 1600 bytes and 1000 are offered. The error text must name the
  // 1600.
  EXPECT_EQ(UlvixReadDigitalLines(input, 100, 10, 1, small.data(), 1000, &perChannel,
                                  &bytesPerSample, nullptr),
            -200229);
  EXPECT_NE(lastErrorText().find("1600"), std::string::npos) << lastErrorText();
  // The width of a sample is reported even though the read is refused, while the count of samples
  // goes to 0.
  EXPECT_EQ(bytesPerSample, 8);
  EXPECT_EQ(perChannel, 0);
  // In 32 bits this product would come out as 0 and seem to fit the 1000 bytes.
  EXPECT_EQ(UlvixReadDigitalLines(input, 1 << 28, 10, 1, small.data(), 1000, &perChannel,
                                  &bytesPerSample, nullptr),
            -200229);
  EXPECT_TRUE(small.guardsIntact());
}

// A clocked lines read that ends short moves each channel's block, of samples 8 bytes wide, to
// follow the last one without a gap; where the reader wrote nothing the array keeps its zeros.
TEST_F(Digital, ShortLinesReadByChannelMovesWholeSamples) {
  TaskHandle output = portsTask(true, {"Sim2/port0", "Sim2/port1"});
  TaskHandle input = portsTask(false, {"Sim2/port0", "Sim2/port1"});
  const uInt8 levels[] = {0x81, 0x02};
  // Written once; the levels stay on the lines while the input samples them, so every sample that
  // arrives must show the same pattern.
  ASSERT_EQ(UlvixWriteDigitalU8(output, 1, 1, 10, 1, levels, nullptr, nullptr), 0);
  ASSERT_EQ(UlvixCfgSampClkTiming(input, "", 1000, Ulvix_Val_RisingEdge,
                                  Ulvix_Val_ContinuousSamples, 1000),
            0);
  // 4000 samples for each channel make 64000 bytes, of which the short read fills only a small
  // part.
  const uInt32 asked = 4000, bytes = asked * 2 * 8;
  tGuarded<uInt8> array(bytes);
  ASSERT_EQ(UlvixStartTask(input), 0);
  int32 read = 0, bytesPerSample = 0;
  EXPECT_LT(UlvixReadDigitalLines(input, asked, 0.05, Ulvix_Val_GroupByChannel, array.data(), bytes,
                                  &read, &bytesPerSample, nullptr),
            0)
      << "4000 samples at 1 kHz take longer than 50 ms";
  ASSERT_GT(read, 0) << "some arrive within 50 ms";
  ASSERT_LT(read, static_cast<int32>(asked));
  // The index uses the count read, not the count asked for. If 50 samples arrived, channel 1 must
  // begin at byte 50 * 8 = 400, although a full read would place it at 4000 * 8 = 32000.
  for (uInt32 k = 0; k < 2; ++k)
    for (uInt32 s = 0; s < static_cast<uInt32>(read); ++s)
      for (uInt32 line = 0; line < 8; ++line)
        ASSERT_EQ(array.at((k * read + s) * 8 + line), levels[k] >> line & 1)
            << k << " " << s << " " << line;
  // Covers the bytes between the end of the moved data and the place where channel 1 of a full
  // read would begin. With 50 samples read these are bytes 800 to 31999. Bytes beyond are not
  // checked, since channel 1's samples may have stood there before the move.
  for (uInt32 at = 2 * read * 8; at < asked * 8; ++at) ASSERT_EQ(array.at(at), 0) << at;
  EXPECT_TRUE(array.guardsIntact());
}

// Sim1/port1 clocked at 100 Hz for 40 samples, driven to 0x01 and then, after 20 samples, to 0x02
// by another task, and a channel of one line of each of two ports: each sample, read only once
// all are taken, holds the lines of its own tick.
TEST_F(Digital, AClockedInputReadsTheLinesOfEachTick) {
  TaskHandle output = portsTask(true, {"Sim1/port0", "Sim1/port1", "Sim1/port2"});
  TaskHandle input = portsTask(false, {"Sim1/port1"});
  // The second channel joins lines of two ports in the order listed: port0/line0 is its bit 0 and
  // port2/line0 its bit 1.
  ASSERT_EQ(
      UlvixCreateDIChan(input, "Sim1/port0/line0, Sim1/port2/line0", "", Ulvix_Val_ChanForAllLines),
      0)
      << lastErrorText();
  // One byte for each output port. First port0 is 0 and port2 is 1, so the two-line channel reads
  // 0x02; then they change places and it reads 0x01.
  const uInt8 first[] = {0x00, 0x01, 0x01}, second[] = {0x01, 0x02, 0x00};
  ASSERT_EQ(UlvixWriteDigitalU8(output, 1, 1, 10, 1, first, nullptr, nullptr), 0);
  // 40 samples at 100 Hz last 400 ms. A change after 20 leaves about 200 ms in which the new
  // levels are sampled.
  ASSERT_EQ(
      UlvixCfgSampClkTiming(input, "", 100, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 40), 0);
  ASSERT_EQ(UlvixStartTask(input), 0) << lastErrorText();
  // Asks how many samples have been taken without reading any, so all 40 remain for the single
  // read at the end.
  auto acquired = [&] {
    uInt64 count = 0;
    EXPECT_EQ(UlvixGetReadTotalSampPerChanAcquired(input, &count), 0);
    return count;
  };
  while (acquired() < 20) std::this_thread::yield();
  // This count and the one after the write bracket the change. Samples numbered below the first
  // were taken before it and those from the second on after it; those between could hold either
  // level.
  uInt64 before = acquired();
  ASSERT_EQ(UlvixWriteDigitalU8(output, 1, 1, 10, 1, second, nullptr, nullptr), 0);
  uInt64 after = acquired();
  // Had all 40 been taken by now, no sample would be left that must show the second levels.
  ASSERT_LT(after, 40u) << "the change came too late to be seen";
  uInt8 ports[80] = {};
  int32 read = 0;
  // By channel, port1 fills elements 0 to 39 and the two-line channel 40 to 79. A read that
  // fetched the present lines, instead of those kept at each tick, would give the late levels
  // throughout.
  ASSERT_EQ(UlvixReadDigitalU8(input, 40, 10, Ulvix_Val_GroupByChannel, ports, 80, &read, nullptr),
            0)
      << lastErrorText();
  ASSERT_EQ(read, 40);
  for (uInt64 k = 0; k < 40; ++k) {
    if (k >= before && k < after) continue;  // taken while the change was made
    bool early = k < before;
    ASSERT_EQ(ports[k], early ? 0x01 : 0x02) << "sample " << k;
    ASSERT_EQ(ports[40 + k], early ? 0x02 : 0x01) << "port0/line0 and port2/line0, sample " << k;
  }
}

TEST_F(Digital, OneValueTransfersRefuseTasksOfSeveralChannels) {
  TaskHandle output = portsTask(true, {"Sim1/port0", "Sim1/port1"});
  TaskHandle input = portsTask(false, {"Sim1/port0", "Sim1/port1"});
  const uInt8 levels[] = {0x11, 0x22};
  ASSERT_EQ(UlvixWriteDigitalU8(output, 1, 1, 10, 1, levels, nullptr, nullptr), 0);
  // The middle element receives the value, and its neighbours show whether the read wrote more
  // than one.
  uInt32 guarded[3] = {0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE};
  EXPECT_LT(UlvixReadDigitalScalarU32(input, 10, &guarded[1], nullptr), 0);
  EXPECT_EQ(guarded[1], 0u) << "a failed one-value read leaves 0";
  EXPECT_EQ(guarded[0], 0xEEEEEEEE);
  EXPECT_EQ(guarded[2], 0xEEEEEEEE);
  // 0xFF differs from both levels already on the ports, so even a partial write would show in the
  // read below.
  EXPECT_LT(UlvixWriteDigitalScalarU32(output, 1, 10, 0xFF, nullptr), 0);
  uInt8 read[2] = {};
  ASSERT_EQ(UlvixReadDigitalU8(input, 1, 10, 1, read, 2, nullptr, nullptr), 0);
  EXPECT_EQ(read[0], 0x11) << "the refused write drove nothing";
  EXPECT_EQ(read[1], 0x22);
}

TEST_F(Digital, DigitalReadsClearTheArrayAndBinaryReadsLeaveIt) {
  TaskHandle input = digitalTask(false, "Sim1/port0", Ulvix_Val_ChanForAllLines);
  // Passing the reserved argument as anything but null makes a read fail with -200492, an easy way
  // to see what a failed read does to the caller's array.
  bool32 reserved = 0;
  // 50 elements are offered, with one more on either side that must keep 0xFFFF.
  std::vector<uInt16> digital(52, 0xFFFF);
  EXPECT_EQ(UlvixReadDigitalU16(input, 1, 10, 1, digital.data() + 1, 50, nullptr, &reserved),
            -200492);
  for (size_t k = 1; k <= 50; ++k) ASSERT_EQ(digital[k], 0) << k;
  EXPECT_EQ(digital[0], 0xFFFF);
  EXPECT_EQ(digital[51], 0xFFFF);
  TaskHandle analog = inputTask("Sim1/in0");
  // The binary read fails in the same way but must leave the caller's 7s untouched.
  std::vector<int16> binary(50, 7);
  EXPECT_EQ(UlvixReadBinaryI16(analog, 1, 10, 1, binary.data(), 50, nullptr, &reserved), -200492);
  for (int16 code : binary) ASSERT_EQ(code, 7);
  uInt32 value = 99;
  // A digital read of an analog task is refused for its kind, and the value is still set to 0.
  EXPECT_EQ(UlvixReadDigitalScalarU32(analog, 10, &value, nullptr), -300025);
  EXPECT_EQ(value, 0u);
}

// A clear of count × width bytes that does not fit the address space is refused, not wrapped:
// on 32 bits, 0x40000001 elements of 4 bytes would wrap to 4 bytes.
TEST_F(Digital, ClearThatWouldWrapIsRefused) {
  if (sizeof(void*) != 4) GTEST_SKIP() << "every 32-bit count of 4 bytes fits 64-bit sizes";
  TaskHandle input = digitalTask(false, "Sim1/port0", Ulvix_Val_ChanForAllLines);
  tGuarded<uInt32> array(1);
  // The count overstates the one-element array on purpose: the call must refuse it before it
  // touches memory. The actual element keeps its fill pattern.
  EXPECT_EQ(UlvixReadDigitalU32(input, 1, 10, 1, array.data(), 0x40000001u, nullptr, nullptr),
            -200229);
  EXPECT_TRUE(array.guardsIntact());
  EXPECT_EQ(array.at(0), 0xEEEEEEEEu) << "nothing is cleared";
}

// Once a task's settings are in place (the first call makes the timeout attributes), a transfer
// of no samples allocates nothing, so that no failed allocation can fail it.
TEST_F(Digital, ZeroSampleTransfersAllocateNothing) {
  TaskHandle input = digitalTask(false, "Sim1/port0", Ulvix_Val_ChanForAllLines);
  TaskHandle output = digitalTask(true, "Sim1/port1", Ulvix_Val_ChanForAllLines);
  TaskHandle analog = inputTask("Sim1/in0:1");
  // Committing both tasks before counting keeps that work out of the measured transfers.
  ASSERT_EQ(UlvixTaskControl(output, Ulvix_Val_Task_Commit), 0);
  ASSERT_EQ(UlvixTaskControl(analog, Ulvix_Val_Task_Commit), 0);
  int32 counts[4] = {-1, -1, -1, -1};
  // The returned vector is allocated by the test itself, so the equal counts below can hold only
  // because the counter leaves the test's own allocations out.
  auto transfers = [&] {
    return std::vector<int32>{
        UlvixReadDigitalU8(input, 0, 10, 1, nullptr, 0, &counts[0], nullptr),
        UlvixReadBinaryI16(analog, 0, 10, 0, nullptr, 0, &counts[1], nullptr),
        UlvixWriteDigitalU8(output, 0, 0, 10, 0, nullptr, &counts[2], nullptr),
        UlvixWriteDigitalLines(output, 0, 0, 10, 0, nullptr, &counts[3], nullptr)};
  };
  // The first round lets each call make whatever it makes once; only the second is measured.
  ASSERT_EQ(transfers(), std::vector<int32>(4, 0)) << lastErrorText();
  uInt64 before = nQOSEAM100::allocationCount();
  // Arms the very next counted allocation to fail, so that even one would turn up as an error code
  // as well as in the count.
  nQOSEAM100::failAllocation(before + 1);
  EXPECT_EQ(transfers(), std::vector<int32>(4, 0)) << lastErrorText();
  EXPECT_EQ(nQOSEAM100::allocationCount(), before);
  for (int32 count : counts) EXPECT_EQ(count, 0);
  // Clears the armed failure, which would otherwise strike an allocation of a later test.
  nQOSEAM100::reset();
}

TEST_F(Digital, ReservedOutputLinesAreRefusedToAnotherTask) {
  TaskHandle first = digitalTask(true, "Sim1/port0/line3", Ulvix_Val_ChanPerLine);
  TaskHandle second = digitalTask(true, "Sim1/port0", Ulvix_Val_ChanForAllLines);
  // Only line3 is reserved, but the second task's channel spans the whole port. One shared line is
  // enough to refuse its write.
  ASSERT_EQ(UlvixTaskControl(first, Ulvix_Val_Task_Reserve), 0);
  EXPECT_EQ(UlvixWriteDigitalScalarU32(second, 1, 10, 0xFF, nullptr), kOutputLineInUse);
  ASSERT_EQ(UlvixTaskControl(first, Ulvix_Val_Task_Unreserve), 0);
  // Here the start argument is 0: an output without a clock takes the value without being started
  // by the write.
  EXPECT_EQ(UlvixWriteDigitalScalarU32(second, 0, 10, 0xFF, nullptr), 0) << lastErrorText();
  // Setting the clock is accepted; the refusal comes only with the write that would use it.
  EXPECT_EQ(
      UlvixCfgSampClkTiming(second, "", 1000, Ulvix_Val_RisingEdge, Ulvix_Val_FiniteSamples, 10),
      0);
  EXPECT_EQ(UlvixWriteDigitalScalarU32(second, 0, 10, 0xFF, nullptr), -300006)
      << "a clocked digital output is not simulated";
}

// The simulated lines are never inverted, and an output always drives its lines: a task asked
// to invert them, or to leave its outputs undriven, keeps the setting but neither starts nor
// transfers, so that no value reaches the caller or the lines as if it applied.
TEST_F(Digital, UnsimulatedLineSettingsKeepTheTaskFromStarting) {
  using tGet = int32(ULVIX_CALL*)(TaskHandle, const char*, bool32*);
  using tSet = int32(ULVIX_CALL*)(TaskHandle, const char*, bool32);
  using tReset = int32(ULVIX_CALL*)(TaskHandle, const char*);
  // One row for each setting, with its getter, setter and reset, so the same sequence of checks
  // runs for all three.
  struct {
    const char* name;
    bool output;
    tGet get;
    tSet set;
    tReset reset;
  } cases[] = {
      {"DIInvertLines", false, UlvixGetDIInvertLines, UlvixSetDIInvertLines,
       UlvixResetDIInvertLines},
      {"DOInvertLines", true, UlvixGetDOInvertLines, UlvixSetDOInvertLines,
       UlvixResetDOInvertLines},
      {"DOTristate", true, UlvixGetDOTristate, UlvixSetDOTristate, UlvixResetDOTristate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TaskHandle task = digitalTask(c.output, "Sim1/port1", Ulvix_Val_ChanForAllLines);
    ASSERT_EQ(c.set(task, "", 1), 0) << lastErrorText();
    bool32 kept = 0;
    EXPECT_EQ(c.get(task, "", &kept), 0);
    EXPECT_EQ(kept, 1u);
    EXPECT_EQ(UlvixStartTask(task), -300006);
    uInt32 value = 0;
    // Neither an output write that asks for a start nor an input read may go through, and both
    // give the same code as the explicit start.
    EXPECT_EQ(c.output ? UlvixWriteDigitalScalarU32(task, 1, 10, 0x0F, nullptr)
                       : UlvixReadDigitalScalarU32(task, 10, &value, nullptr),
              -300006);
    // After the reset the same task starts, which shows that the setting alone had held it back.
    ASSERT_EQ(c.reset(task, ""), 0);
    ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
    ASSERT_EQ(UlvixStopTask(task), 0);
  }
}

// The binary reads give the codes whose values the scaled read gives, and the raw read the same
// codes; the unsigned forms the same bits.
TEST_F(Digital, BinaryAndRawSamplesAgreeWithTheScaledOnes) {
  // 300 samples go past one full period of the 200-sample sine, and both signs of code occur.
  const uInt32 channels = 2, samples = 300;
  const char* inputs = "Sim1/in1, Sim1/in4";  // a square wave and a sine of 200 samples
  std::vector<float64> scaled(channels * samples);
  std::vector<int16> i16(channels * samples), raw(channels * samples);
  std::vector<uInt16> u16(channels * samples);
  std::vector<int32> i32(channels * samples);
  std::vector<uInt32> u32(channels * samples);
  int32 read = 0, bytesPerSample = 0;
  auto count = static_cast<uInt32>(scaled.size());
  // Every read below uses a new task on the same inputs. The comparisons depend on each one seeing
  // the same waveform from its first sample.
  ASSERT_EQ(
      UlvixReadAnalogF64(inputTask(inputs), samples, 10, 1, scaled.data(), count, &read, nullptr),
      0);
  ASSERT_EQ(
      UlvixReadBinaryI16(inputTask(inputs), samples, 10, 1, i16.data(), count, &read, nullptr), 0)
      << lastErrorText();
  ASSERT_EQ(read, static_cast<int32>(samples));
  ASSERT_EQ(
      UlvixReadBinaryU16(inputTask(inputs), samples, 10, 1, u16.data(), count, &read, nullptr), 0);
  ASSERT_EQ(
      UlvixReadBinaryI32(inputTask(inputs), samples, 10, 1, i32.data(), count, &read, nullptr), 0);
  ASSERT_EQ(
      UlvixReadBinaryU32(inputTask(inputs), samples, 10, 1, u32.data(), count, &read, nullptr), 0);
  // The raw read takes its array size in bytes, hence count * 2 for 16-bit codes. It has no layout
  // argument and must match the by-scan order of the I16 read.
  ASSERT_EQ(UlvixReadRaw(inputTask(inputs), samples, 10, raw.data(), count * 2, &read,
                         &bytesPerSample, nullptr),
            0);
  // Maps the 65536 codes onto -10 to 10 V: code -32768 gives -10, and code 32767 gives -10 + 65535
  // * gain = 10.
  const float64 gain = 20.0 / 65535, offset = -10 + 32768 * gain;
  for (size_t k = 0; k < scaled.size(); ++k) {
    ASSERT_DOUBLE_EQ(scaled[k], i16[k] * gain + offset) << k;
    ASSERT_EQ(i32[k], i16[k]) << k;
    // Code -1 arrives as 65535 here and as 0xFFFFFFFF in the 32-bit form, so the sign is carried
    // through all 32 bits. Casting back must restore it.
    ASSERT_EQ(static_cast<int16>(u16[k]), i16[k]) << k;
    ASSERT_EQ(static_cast<int32>(u32[k]), i16[k]) << k;
    ASSERT_EQ(raw[k], i16[k]) << k;
  }
  std::vector<int16> byChannel(channels * samples);
  // Reads the same samples again by channel. Sample 5 of the second channel is element 1 * 300 + 5
  // = 305 here and 5 * 2 + 1 = 11 by scan.
  ASSERT_EQ(UlvixReadBinaryI16(inputTask(inputs), samples, 10, 0, byChannel.data(), count, &read,
                               nullptr),
            0);
  for (uInt32 s = 0; s < samples; ++s)
    for (uInt32 k = 0; k < channels; ++k)
      ASSERT_EQ(byChannel[k * samples + s], i16[s * channels + k]) << s << " " << k;
}

TEST_F(Digital, BinaryWritesDriveTheOutputsByCode) {
  TaskHandle output = outputTask("Sim2/out1");
  // On Sim2, in29 follows out1, so it reads back the code just written.
  TaskHandle input = inputTask("Sim2/in29");
  // Each row writes one code in one width and names the 16-bit code that must come back. 65535 in
  // 16 bits is -1 and 0xFFFF8000 in 32 bits is -32768. With 32767, the rows also reach both ends
  // of the code range.
  struct {
    int32 (*write)(TaskHandle);
    int16 code;
  } const writes[] = {
      {[](TaskHandle t) {
         const int16 code = -12345;
         return UlvixWriteBinaryI16(t, 1, 1, 10, 1, &code, nullptr, nullptr);
       },
       -12345},
      {[](TaskHandle t) {
         const uInt16 code = 65535;
         return UlvixWriteBinaryU16(t, 1, 1, 10, 1, &code, nullptr, nullptr);
       },
       -1},
      {[](TaskHandle t) {
         const int32 code = 32767;
         return UlvixWriteBinaryI32(t, 1, 1, 10, 1, &code, nullptr, nullptr);
       },
       32767},
      {[](TaskHandle t) {
         const uInt32 code = 0xFFFF8000u;
         return UlvixWriteBinaryU32(t, 1, 1, 10, 1, &code, nullptr, nullptr);
       },
       -32768},
  };
  for (const auto& w : writes) {
    ASSERT_EQ(w.write(output), 0) << lastErrorText();
    int16 code = 0;
    ASSERT_EQ(UlvixReadBinaryI16(input, 1, 10, 1, &code, 1, nullptr, nullptr), 0);
    EXPECT_EQ(code, w.code);
  }
  // Above 32767, so the write must fail. Cutting it to 16 bits would silently drive code 40000 -
  // 65536 = -25536.
  const int32 tooWide = 40000;
  EXPECT_LT(UlvixWriteBinaryI32(output, 1, 1, 10, 1, &tooWide, nullptr, nullptr), 0);
}

// The argument tests of each family run in their own order: the lines write tests the writer
// last, the other writes first. An input task has no writer.
TEST_F(Digital, EachWriteTestsItsArgumentsInItsOwnOrder) {
  TaskHandle input = digitalTask(false, "Sim1/port0", Ulvix_Val_ChanForAllLines);
  bool32 reserved = 0;
  const uInt8 data[1] = {};
  int32 written = -1;
  // Each call on the input task adds a fault to the missing writer, and the code returned tells
  // which test came first. For the lines write, the reserved argument, the null array and the
  // negative count all win over the writer. Only the fourth call, with no other fault, gets
  // -200092.
  EXPECT_EQ(UlvixWriteDigitalLines(input, 1, 0, 10, 0, data, nullptr, &reserved), -200492);
  EXPECT_EQ(UlvixWriteDigitalLines(input, 4, 0, 10, 0, nullptr, &written, nullptr), -200230);
  EXPECT_EQ(UlvixWriteDigitalLines(input, -5, 0, 10, 0, data, &written, nullptr), -200622);
  EXPECT_EQ(UlvixWriteDigitalLines(input, 1, 0, 10, 0, data, &written, nullptr), -200092);
  EXPECT_EQ(written, 0);
  // The same faults given to the other writes yield -200092, since they look for the writer before
  // anything else.
  EXPECT_EQ(UlvixWriteDigitalU8(input, 1, 0, 10, 0, data, nullptr, &reserved), -200092);
  EXPECT_EQ(UlvixWriteBinaryU32(input, 4, 0, 10, 0, nullptr, &written, nullptr), -200092);
  EXPECT_EQ(UlvixWriteDigitalScalarU32(input, 0, 10, 1, &reserved), -200092);
  TaskHandle output = digitalTask(true, "Sim1/port1", Ulvix_Val_ChanForAllLines);
  // An output task has a writer, so the remaining order shows: with both a null array and a
  // reserved argument, the reserved one is reported. The next call leaves it null and gets the
  // code for the missing array.
  EXPECT_EQ(UlvixWriteDigitalU16(output, 4, 0, 10, 0, nullptr, &written, &reserved), -200492);
  EXPECT_EQ(UlvixWriteBinaryU32(output, 4, 0, 10, 0, nullptr, &written, nullptr), -200230);
  const uInt16 wide[1] = {};
  EXPECT_EQ(UlvixWriteDigitalU16(output, -5, 0, 10, 0, wide, &written, nullptr), -200622);
}

// The devices take no trigger from software, so none is recorded: the reference trigger's
// timestamp stays zero.
TEST_F(Digital, NoTriggerIsTakenFromSoftware) {
  TaskHandle task = inputTask("Sim1/in0");
  // Tried once before the start and again on the running task, so the refusal does not depend on
  // the task's state.
  EXPECT_EQ(UlvixSendSoftwareTrigger(task, Ulvix_Val_ReferenceTrigger), kNotSoftware);
  ASSERT_EQ(UlvixStartTask(task), 0);
  for (int32 trigger : {Ulvix_Val_ReferenceTrigger, Ulvix_Val_StartTrigger, 7})
    EXPECT_EQ(UlvixSendSoftwareTrigger(task, trigger), kNotSoftware) << trigger;
  UlvixAbsoluteTime before{}, zero{};
  ASSERT_EQ(UlvixGetRefTrigTimestampVal(task, &before), 0);
  // Compares all bytes of the timestamp with a zeroed one, so every field must be zero.
  EXPECT_EQ(std::memcmp(&before, &zero, sizeof before), 0);
  // Started only now, so the journal covers just the call that follows.
  testing_support::startJournal();
  // The address of a local structure stands in for a handle no task has. The call must fail before
  // it passes the trigger on, which the journal would show.
  EXPECT_LT(UlvixSendSoftwareTrigger(reinterpret_cast<TaskHandle>(&before), 12491), 0);
  // The call with a null buffer returns the size needed, and the second fills a string of that
  // size.
  std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(journal.data(), journal.size());
  EXPECT_EQ(journal.find("MAPISendSoftwareTrigger"), std::string::npos);
  // Puts the journal and counters back before the next test uses them.
  nQOSEAM100::reset();
}

}  // namespace

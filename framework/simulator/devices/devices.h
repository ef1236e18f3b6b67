// The simulated devices: their channels, the waveforms their inputs carry and the present value
// of their outputs. Sim1 and Sim2 are alike; a new kind of channel is a new row of the group
// table in devices.cpp.
#pragma once

#include <cfloat>
#include <chrono>
#include <cmath>

#include "accepted_values.h"
#include "qo/strings.h"
#include "ulvix.h"

namespace nQOMSAI100 {

using nQOULVS100::tCaseInsensitiveBasicString;
using tSteadyTime = std::chrono::steady_clock::time_point;

// The kinds of channel. A counter is a counter input or a counter output, as its channel makes it.
enum class tChannelKind : uInt32 {
  analogInput,
  analogOutput,
  digitalInput,
  digitalOutput,
  counterInput,
  counterOutput,
  power
};

// Inputs feed a task's reader, outputs its writer.
constexpr bool isInputKind(tChannelKind kind) {
  return kind == tChannelKind::analogInput || kind == tChannelKind::digitalInput ||
         kind == tChannelKind::counterInput || kind == tChannelKind::power;
}
constexpr bool isCounterKind(tChannelKind kind) {
  return kind == tChannelKind::counterInput || kind == tChannelKind::counterOutput;
}

// What a channel of the kind is (ChanType), which its creator gives it and a loaded one takes.
constexpr int32 channelTypeOf(tChannelKind kind) {
  constexpr int32 types[] = {Ulvix_Val_ChanType_AnalogInput,  Ulvix_Val_ChanType_AnalogOutput,
                             Ulvix_Val_ChanType_DigitalInput, Ulvix_Val_ChanType_DigitalOutput,
                             Ulvix_Val_ChanType_CounterInput, Ulvix_Val_ChanType_CounterOutput,
                             Ulvix_Val_ChanType_Power};
  return types[static_cast<uInt32>(kind)];
}

struct tPhysicalChannel {
  uInt32 device = 0;  // index into the device table
  tChannelKind kind = tChannelKind::analogInput;
  uInt32 index = 0;  // within the kind: in5 is 5
};

// A group of one channel, such as the power supply, names it without a number.
struct tChannelGroup {
  const char16_t* prefix;  // the channel name without its number
  tChannelKind kind;
  uInt32 count;
  float64 minimum, maximum;  // the range, in volts, that a channel of the group accepts
};

constexpr uInt32 kCountersPerDevice = 4;       // ctr0:3
constexpr uInt32 kAnalogInputsPerDevice = 32;  // in0:31
constexpr uInt32 kAnalogOutputsPerDevice = 4;  // out0:3

constexpr uInt32 kDeviceCount = 2;  // Sim1 and Sim2
// A set of devices, bit k for device k.
constexpr uInt32 deviceBit(uInt32 device) {
  return 1u << device;
}
constexpr uInt32 kEveryDevice = (1u << kDeviceCount) - 1;
// The ranges that the devices accept come from accepted_values.h, generated from
// codegen/accepted.tsv: the sample rates per channel of a device's clock (kSampleRate..., the
// slowest still giving a sample within a read's default timeout of 10 s), the input and output
// ranges in volts, and the power supply's voltage setpoint and current limit (kSupply...).

const char16_t* deviceNameOf(uInt32 device);
// Appends the decimal digits of `value`; false without memory for them.
bool appendDecimal(tCaseInsensitiveBasicString& text, uInt32 value);
// The device that `name` names, without regard to case; false when there is none.
bool findDevice(const tCaseInsensitiveBasicString& name, uInt32& device);
// Whether `name` names the device, without regard to case.
bool isDeviceNamed(uInt32 device, const tCaseInsensitiveBasicString& name);
// The same for a name that is part of a longer text, found without copying it.
bool findDevice(const char16_t* begin, const char16_t* end, uInt32& device);

// The tick rate of a terminal of the device whose ticks a counter can count: its timebases,
// "/Sim1/20MHzTimebase" and "/Sim1/100MHzTimebase". False for any other name.
bool timebaseRateOf(uInt32 device, const tCaseInsensitiveBasicString& terminal, float64& rate);
// Appends "/<device>/<terminal>" to a name list, after ", " unless the list is empty; false
// without memory for it.
bool appendTerminalName(tCaseInsensitiveBasicString& names, uInt32 device,
                        const char16_t* terminal);
// Appends the device's timebases as a name list; false without memory for them.
bool appendTimebaseNames(uInt32 device, tCaseInsensitiveBasicString& names);
// The counter of the device whose output a terminal names, "/Sim1/Ctr0InternalOutput" to
// "/Sim1/Ctr3InternalOutput"; false for any other name.
bool counterOutputOf(uInt32 device, const tCaseInsensitiveBasicString& terminal, uInt32& counter);
// Appends the name of that counter's output to a name list, as appendTerminalName does.
bool appendCounterOutputName(tCaseInsensitiveBasicString& names, uInt32 device, uInt32 counter);

// The device channel of a name such as "Sim1/in3", compared without regard to case; false when
// no device has it.
bool findPhysicalChannel(const tCaseInsensitiveBasicString& name, tPhysicalChannel& found);
// The same, as a channel of `kind`: a counter is found as an input or as an output.
bool findPhysicalChannel(const tCaseInsensitiveBasicString& name, tChannelKind kind,
                         tPhysicalChannel& found);
// The channel's name as the tables write it; false without memory for it.
bool physicalChannelName(const tPhysicalChannel& channel, tCaseInsensitiveBasicString& name);
const tChannelGroup& groupOf(tChannelKind kind);
// Every device's channels of `kind` as a name list ("Sim1/in0:31, Sim2/in0:31"); false without
// memory for it.
bool channelNamesOfKind(tChannelKind kind, tCaseInsensitiveBasicString& names);

// A 16-bit code mapped linearly onto [minimum, maximum]: -32768 is the minimum, 32767 the maximum.
struct tRawScale {
  float64 gain = 1;
  float64 offset = 0;
  float64 codesPerVolt = 1;  // 1 / gain, so that a write multiplies
  static tRawScale over(float64 minimum, float64 maximum) {
    float64 gain = (maximum - minimum) / 65535.0;
    return {gain, minimum + 32768.0 * gain, 65535.0 / (maximum - minimum)};
  }
  float64 volts(int16 code) const { return code * gain + offset; }
  // The nearest code (ties to even), clipped to the 16 bits. Inline and without branches:
  // every sample written passes here, and a loop over it can then use the vector unit.
  int16 code(float64 volts) const { return nearest(clippedCode(volts)); }

  // The code of `volts` before rounding, clipped to the 16 bits, as the processor's max and min
  // take their operands: NaN clips to the lowest code. Clipping before rounding gives what
  // rounding first would, since no value within the 16 bits rounds out of them.
  float64 clippedCode(float64 volts) const {
    float64 code = (volts - offset) * codesPerVolt;
    code = code > -32768.0 ? code : -32768.0;
    return code < 32767.0 ? code : 32767.0;
  }

  // Adding and taking away 1.5 * 2^52 rounds a double of magnitude below 2^51 to the nearest
  // integer, as the processor's default rounding does, without a library call. That needs
  // arithmetic in double precision, which x87 code does not promise.
  static int16 nearest(float64 clipped) {
    constexpr float64 shift = 6755399441055744.0;
    if constexpr (FLT_EVAL_METHOD == 0)
      return static_cast<int16>((clipped + shift) - shift);
    else
      return static_cast<int16>(std::nearbyint(clipped));
  }
};

// What an analog input sees at a sample index: a fixed waveform for in0:27, which repeats
// after waveformPeriod samples; for in28:31, which read back out0:3, waveformPeriod is 0 and
// readsBackOutput gives the output's index instead.
float64 waveformVolts(uInt32 input, uInt64 sample);
uInt32 waveformPeriod(uInt32 input);
// Whether the channel is an analog input that reads back an output of its device, and which.
// Inline: every read asks it of each channel.
constexpr uInt32 kFirstReadbackInput = 28;  // in28:31 read back out0:3
inline bool readsBackOutput(const tPhysicalChannel& channel, uInt32& output) {
  if (channel.kind != tChannelKind::analogInput || channel.index < kFirstReadbackInput)
    return false;
  output = channel.index - kFirstReadbackInput;
  return true;
}
// The units of the sensor that TEDS data describe on an input; nullptr when it has none.
const char16_t* tedsUnitsOf(const tPhysicalChannel& channel);

// A clocked output's samples, which drive its lines from its start until it stops. The lines
// keep what they generated, so the buffer does not change until forgetGenerator.
struct tGenerator {
  const int16* scans = nullptr;  // scanCount scans of `channels` codes
  uInt32 channels = 0;
  uInt64 scanCount = 0;
  uInt64 total = 0;  // samples generated before the output stops; UINT64_MAX: regenerates
  tSteadyTime start;
  float64 rate = 1;
};

// One pulse of a train: how long it is high, then low, in seconds.
struct tPulses {
  float64 high = 0;
  float64 low = 0;
  float64 period() const { return high + low; }
  float64 frequency() const { return 1 / period(); }
};

// The output lines and the counters that a task reserves before it uses them, guarded by the
// device lock, which comes after any task's body lock and is held only inside these functions.
// The owner is the reserving task's body; a refusal gives the owner that holds the line.
bool reserveOutput(const tPhysicalChannel& line, const void* owner, const void*& holder);
void releaseOutput(const tPhysicalChannel& line, const void* owner);

// The sources that a running input reads, each with its history (sources.cpp): an analog output,
// which in28:31 read back; the pulses at a counter's input, which are the output of the counter
// wired to it or a fixed train; the lines of a port. A source keeps each change while a tick of
// an open read-back (below) can still read it, so that an input reads it at a time past. Every
// history is guarded by one source lock, which comes after any task's body lock and is held only
// inside these functions.
constexpr uInt32 kPortsPerDevice = 3;  // port0:2
enum class tSourceKind : uInt32 { analogOutput, counterInput, port };
constexpr uInt32 kSourcesPerDevice = kAnalogOutputsPerDevice + kCountersPerDevice + kPortsPerDevice;
constexpr uInt32 kSourceCount = kDeviceCount * kSourcesPerDevice;
constexpr uInt32 sourceIndex(tSourceKind kind, uInt32 device, uInt32 index) {
  uInt32 first = kind == tSourceKind::analogOutput   ? 0
                 : kind == tSourceKind::counterInput ? kAnalogOutputsPerDevice
                                                     : kAnalogOutputsPerDevice + kCountersPerDevice;
  return device * kSourcesPerDevice + first + index;
}

// Tick `tick` of a sample clock that runs at `rate` from `start`, which is tick 0. A clock's
// sample k belongs to its tick k + 1. An on-demand read is one tick at the time it runs.
struct tClockTick {
  tSteadyTime start;
  float64 rate = 1;
  uInt64 tick = 0;
};

// The ticks of a clocked acquisition's samples that it can still read of its sources. Its task
// fills it in and opens it at the start of a run, and closes it when the run ends and its samples
// go; while it is open, it is guarded by the source lock. A source keeps every change that one of
// those ticks reads, back to the oldest sample that the buffer can still hold; changes between
// two ticks that no reader reads collapse to the last.
struct tReadBack {
  tSteadyTime start;  // of the run's clock
  float64 rate = 1;
  // For each source, the tick of the first sample not yet read; 0 for a source not read.
  uInt64 unread[kSourceCount] = {};
  uInt64 reach = 0;           // ticks from the first unread that the buffer can still hold
  uInt64 lastTick = 0;        // of the run: a finite run's sample count
  tReadBack* next = nullptr;  // in the list of open read-backs
  tReadBack* previous = nullptr;
  bool open = false;
  // A change that one of its ticks reads could not be kept, for want of memory: its reads fail.
  bool lost = false;
};
void openReadBack(tReadBack& reader);
// Nothing for a read-back that is not open.
void closeReadBack(tReadBack& reader);

// From now on the analog output holds `volts`.
void setOutputVolts(const tPhysicalChannel& line, float64 volts);
// From the generator's start on the analog output follows column `column` of the generator, in
// the line's own scale.
void publishGenerator(const tPhysicalChannel& line, const tGenerator& generator, uInt32 column,
                      const tRawScale& scale);
// From now on the analog output holds the value it has now; a generation not yet started never
// starts.
void unpublishGenerator(const tPhysicalChannel& line, tSteadyTime now);
// The generator's buffer is about to change: what the outputs generated from it becomes its last
// value in each of their changes.
void forgetGenerator(const tGenerator& generator);
// Every analog output of the device at 0 V, as a reset leaves it.
void restAnalogOutputs(uInt32 device);

// Reads of a source at `count` ticks of a clock, from `first` on: at each tick what the source
// held just before, so that an input on a generation's own clock reads at its tick k + 1 the
// sample k that the output generated from its tick k on. The ticks are then read for `reader`, on
// the same clock: when it is open, the source need no longer keep what they alone read. False,
// with nothing read, when the reader has lost a change that it needed.
//
// An analog output's volts. Before a generation's start the output holds the value it had; a
// finite one holds its last sample.
bool outputVoltsAt(tReadBack& reader, uInt32 device, uInt32 output, tClockTick first, uInt32 count,
                   float64* volts);
// The pulses at a counter's input, and the pulses it has seen since the history began, a count
// that never falls: that of a time less that of another is the pulses between them.
struct tPulsesSeen {
  tPulses pulses;
  float64 count = 0;
};
bool pulsesSeenAt(tReadBack& reader, uInt32 device, uInt32 counter, tClockTick first, uInt32 count,
                  tPulsesSeen* seen);
// A port's lines, as the bits of their states.
bool portLinesAt(tReadBack& reader, uInt32 device, uInt32 port, tClockTick first, uInt32 count,
                 uInt32* lines);

// What a counter's input sees while the counter wired to it generates nothing: a fixed train of
// 1000 × (C + 1) pulses a second for ctrC, each high for a quarter of its period.
tPulses fixedPulsesOf(uInt32 counter);
// From `from` on, the counter's input sees `pulses`.
void setPulsesSeen(uInt32 device, uInt32 counter, tSteadyTime from, const tPulses& pulses);
// From now on the lines of `mask` of the port are in the states of their bits in `lines`.
void setPortLines(uInt32 device, uInt32 port, uInt32 mask, uInt32 lines);
// Every line of the device low, as a reset leaves them.
void lowerEveryLine(uInt32 device);

}  // namespace nQOMSAI100

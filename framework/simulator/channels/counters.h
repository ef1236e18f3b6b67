// The simulated counters, ctr0:3 of each device. Counter ctrC's input is wired to the output of
// ctr((C + 1) mod 4) of the same device: while that counter generates pulses, ctrC measures
// them; otherwise it sees a fixed train of 1000 × (C + 1) pulses a second, each high for a
// quarter of its period. docs/simulator.md tells what each measurement makes of the pulses.
#pragma once

#include "devices.h"
#include "qo/streams.h"
#include "scales.h"
#include "ulvix.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
class tTaskBody;
struct tChannel;

// What the counter creators make: the measurements of inputs (CIMeasType) and the pulses of
// outputs (COOutputType).
inline constexpr int32 kCounterMeasurements[] = {
    Ulvix_Val_Measure_Frequency,         Ulvix_Val_Measure_Period,
    Ulvix_Val_Measure_EdgeCount,         Ulvix_Val_Measure_DutyCycle,
    Ulvix_Val_Measure_PulseWidth,        Ulvix_Val_Measure_SemiPeriod,
    Ulvix_Val_Measure_TwoEdgeSeparation, Ulvix_Val_Measure_LinearPosition,
    Ulvix_Val_Measure_AngularPosition,   Ulvix_Val_Measure_LinearVelocity,
    Ulvix_Val_Measure_AngularVelocity,   Ulvix_Val_Measure_GPSTimestamp,
    Ulvix_Val_Measure_PulseFrequency,    Ulvix_Val_Measure_PulseTime,
    Ulvix_Val_Measure_PulseTicks};
inline constexpr int32 kCounterOutputTypes[] = {Ulvix_Val_Pulses_ByFrequency,
                                                Ulvix_Val_Pulses_ByTime, Ulvix_Val_Pulses_ByTicks};

// COOutputState of the task's channel `k`, a counter output: its level now.
void retrieveCounterOutputState(tTaskBody& body, size_t k, nQOMEL200::iAttribute& attribute,
                                tStatus2& status);
// CICount of the task's channel `k`, a counter input: what its counter holds now.
void retrieveCounterCount(tTaskBody& body, size_t k, nQOMEL200::iAttribute& attribute,
                          tStatus2& status);

// Whether the attribute is a counter's timebase source, which takeCounterTimebase takes.
constexpr bool isCounterTimebaseSource(int32 id) {
  return id == Ulvix_Attr_CICtrTimebaseSrc || id == Ulvix_Attr_COCtrTimebaseSrc;
}
// A Set or Reset of a counter's timebase source (CICtrTimebaseSrc, COCtrTimebaseSrc) on a task
// that is not running, after the value stands: its terminal sets the rate that the channel's
// ticks count as the creator's argument does, an empty one that of the channel's own timebase;
// a name that the counter's device has as no terminal is refused, and the set or reset with
// rollback gives the old value back. Does nothing for any other setting.
void takeCounterTimebase(tChannel& channel, nQOMEL200::tAttributeBase& setting, tStatus2& status);
// Whether a counter input sees pulses at the terminal that `setting` names, of those of its
// measurement: one of them, or the two of an encoder or of a separation of two edges, which must
// name one output. It sees the output of another counter of its device that the terminal names,
// "/Sim1/Ctr2InternalOutput", that of the next counter by default, to which it is wired; that
// output carries the counter's pulses while it generates them, else the fixed train that the
// input wired to it sees. True of every other setting: a gate, an index or the like acts only
// with the setting that uses it, which is judged.
bool isWiredInputTerminal(tChannel& channel, nQOMEL200::tAttributeBase& setting, tStatus2& status);
// The terminals that the creator gives a counter channel by default, of those that its store does
// not hold yet: an input's measurement terminals name the next counter's output, to which it is
// wired, and an output's its own.
void assignCounterTerminals(tChannel& channel, tStatus2& status);
// The verification of a counter channel: its bounded settings, which a loaded form takes as kept,
// and an input's range, whose ends are set one at a time.
void verifyCounterChannel(tChannel& channel, tStatus2& status);
// Whether a counter transfer can move samples in `format`.
bool isCounterFormat(nQOMSRL100::tScaledDataFormat format);
// The scalers of a counter task, at commit, pointed to by body.scalerPointers.
void prepareCounterScalers(tTaskBody& body, tStatus2& status);
// With the body lock held: the task's counter outputs start or stop generating their pulses, and
// its inputs take the count their counters have seen at the start.
void publishCounterPulses(tTaskBody& body);
void unpublishCounterPulses(tTaskBody& body);
// The end of a write to counter outputs: when `scaled`, every channel's last pair becomes its
// pulses, at once while the task runs; otherwise the pairs are dropped.
void finishCounterWrite(tTaskBody& body, bool scaled, tStatus2& status);

}  // namespace nQOMSAI100

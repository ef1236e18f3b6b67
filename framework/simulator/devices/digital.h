// The digital lines of the simulated devices. Each device has three ports: port0 and port1 of 8
// lines and port2 of 32. A line is both an input and an output: it reads what an output last
// drove it to (0 at first). A digital channel is one line, or several lines of one device whose
// states are the bits of its sample, the first line named in bit 0.
#pragma once

#include "devices.h"
#include "qo/status.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;

constexpr uInt32 kPortCount = kPortsPerDevice;
constexpr uInt32 kMaximumLinesPerChannel = 32;

struct tDigitalLines {
  uInt32 count = 0;
  uInt8 port[kMaximumLinesPerChannel] = {};
  uInt8 line[kMaximumLinesPerChannel] = {};
};

inline bool isDigitalKind(tChannelKind kind) {
  return kind == tChannelKind::digitalInput || kind == tChannelKind::digitalOutput;
}
uInt32 linesOfPort(uInt32 port);
// Appends the device's ports and their lines as a name list: "Sim1/port0, Sim1/port0/line0:7, ...".
bool appendDigitalNames(uInt32 device, tCaseInsensitiveBasicString& names);

// The lines that a name such as "Sim1/port0" or "Sim1/port2/line17" names, appended to `lines`
// of `device`; false when the name is no digital line or port of a device.
bool findDigitalLines(const tCaseInsensitiveBasicString& name, uInt32& device,
                      tDigitalLines& lines);
// The lines as a name list, runs of a port in colon form: "Sim1/port0, Sim1/port2/line0:3".
bool digitalLinesName(uInt32 device, const tDigitalLines& lines, tCaseInsensitiveBasicString& name);
// Whether two sets of lines of one device share a line.
bool overlap(const tDigitalLines& a, const tDigitalLines& b);

// From now on the lines are in the states of the bits of `value`, the first line in bit 0; the
// ports keep their history (devices.h).
void driveLines(uInt32 device, const tDigitalLines& lines, uInt32 value);
// A task reserves the lines it drives, under the digital-line lock, which comes after any task's
// body lock and is held only inside these functions; the owner is its body's address. A refusal
// gives the owner that holds a line.
bool reserveLines(uInt32 device, const tDigitalLines& lines, const void* owner,
                  const void*& holder);
void releaseLinesOf(const void* owner);

// The output lines that one name gives: an analog output, a counter, or each digital line of a
// line or port name, keyed port * 32 + line.
struct tOutputLines {
  uInt32 count = 0;
  tPhysicalChannel line[kMaximumLinesPerChannel];
};
// False when the name is no output line of a device.
bool findOutputLines(const tCaseInsensitiveBasicString& name, tOutputLines& found);
// The one digital line of such a key.
tDigitalLines digitalLineOf(const tPhysicalChannel& line);
// The name of one such line, which findOutputLines reads back; false without memory for it.
bool outputLineName(const tPhysicalChannel& line, tCaseInsensitiveBasicString& name);

}  // namespace nQOMSAI100

// The digital channel creators, the lines of a digital channel's saved form, and the scaler that
// moves digital samples.
#include "channels.h"

#include <array>
#include <utility>

#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/names.h"
#include "qo/seam.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "digital";
using namespace nQOMSRL100;

template <class T>
void storeAt(char* caller, T value) {
  std::memcpy(caller, &value, sizeof value);
}

bool isDigitalFormat(tScaledDataFormat format) {
  return format == kFormatU8 || format == kFormatU16 || format == kFormatU32 ||
         format == kFormatDigitalLines;
}

// A sample in one of the digital formats: ports as their bits, cut to the element's width;
// lines as one byte each.
void storeSample(char* caller, uInt32 value, uInt32 lineCount, uInt32 lineBytes,
                 tScaledDataFormat format) {
  if (format == kFormatU8) return storeAt(caller, static_cast<uInt8>(value));
  if (format == kFormatU16) return storeAt(caller, static_cast<uInt16>(value));
  if (format == kFormatU32) return storeAt(caller, value);
  for (uInt32 k = 0; k < lineBytes; ++k)
    caller[k] = static_cast<char>(k < lineCount ? value >> k & 1u : 0);
}

// The states of a device's ports, as their bits.
using tPortStates = std::array<uInt32, kPortCount>;

// The lines' states as a channel's sample, the first line in bit 0, of the states of their ports.
uInt32 sampleOf(const tDigitalLines& lines, const tPortStates& ports) {
  uInt32 value = 0;
  for (uInt32 k = 0; k < lines.count; ++k)
    value |= (ports[lines.port[k]] >> lines.line[k] & 1u) << k;
  return value;
}

template <class T>
uInt32 loadAt(const char* caller) {
  T value;
  std::memcpy(&value, caller, sizeof value);
  return value;
}

// An input's samples: the states of its lines at each sample's tick.
void readLines(const tDigitalScaler& scaler, char* caller, size_t stride, uInt64 first,
               uInt32 count, tScaledDataFormat format, tStatus2& status) {
  const tDigitalLines& lines = *scaler.lines;
  bool used[kPortCount] = {};
  for (uInt32 k = 0; k < lines.count; ++k) used[lines.port[k]] = true;
  bool read = readAtTicks<tPortStates>(
      scaler.body->run, first, count,
      [&](const tClockTick& tick, uInt32 ticks, tPortStates* states) {
        uInt32 ofPort[kTickBlock];
        for (uInt32 port = 0; port < kPortCount; ++port) {
          if (!used[port]) continue;
          if (!portLinesAt(scaler.body->readBack, scaler.device, port, tick, ticks, ofPort))
            return false;
          for (uInt32 s = 0; s < ticks; ++s) states[s][port] = ofPort[s];
        }
        return true;
      },
      [&](uInt64, const tPortStates& states) {
        storeSample(caller, sampleOf(lines, states), lines.count, scaler.lineBytes, format);
        caller += stride;
      });
  if (!read) raiseCode(status, kChangesLost, kUnit, __LINE__);
}

}  // namespace

// An input reads its ports at each sample's tick, a block of ticks at a time; on demand one
// moment serves every sample of the read. An output takes each sample in turn, so the last one
// is what the lines keep.
void tDigitalScaler::scale(void* address, size_t stride, const tChunkSource& source, uInt32 count,
                           tScaledDataFormat format, tStatus2& status) {
  if (!isDigitalFormat(format))
    return raiseForAttribute(status, kDataFormatNotSupported, kUnit, __LINE__, 0, format);
  auto* caller = static_cast<char*>(address);
  if (!output) return readLines(*this, caller, stride, source.firstSample, count, format, status);
  if (count == 0) return;
  const char* last = caller + (count - 1) * stride;
  uInt32 value = 0;
  switch (format) {
    case kFormatU8:
      value = loadAt<uInt8>(last);
      break;
    case kFormatU16:
      value = loadAt<uInt16>(last);
      break;
    case kFormatU32:
      value = loadAt<uInt32>(last);
      break;
    default:
      for (uInt32 k = 0; k < lines->count; ++k) value |= (last[k] ? 1u : 0u) << k;
      break;
  }
  driveLines(device, *lines, value);
}

}  // namespace nQOMSAI100

namespace nQOMSAI100 {
namespace {

// What a digital creator was given, with the lines of every name named.
struct tDigitalRequest {
  tChannelKind kind;
  bool perLine;
};

// The lines of each new channel: one line each, or all the lines named together.
bool groupLines(const tNameVector& physical, bool perLine, uInt32& device,
                tVector<tDigitalLines>& groups, tStatus2& status) {
  tDigitalLines all;
  for (size_t at = 0; at < physical.size(); ++at) {
    uInt32 named = 0;
    tDigitalLines lines;
    bool found = findDigitalLines(physical[at], named, lines);
    if (!found || (at && named != device) || (!perLine && all.count + lines.count > 32)) {
      if (found)
        raiseForName(status, kLinesNotOneChannel, kUnit, __LINE__, physical[at]);
      else
        raiseNoSuchChannel(status, kUnit, __LINE__, physical[at], tChannelKind::digitalInput);
      return false;
    }
    device = named;
    for (uInt32 k = 0; k < lines.count; ++k) {
      tDigitalLines one;
      one.count = 1;
      one.port[0] = lines.port[k];
      one.line[0] = lines.line[k];
      if (perLine && !groups.push_back(one)) return status.setCode(kOutOfMemory), false;
      if (perLine) continue;
      all.port[all.count] = lines.port[k];
      all.line[all.count++] = lines.line[k];
    }
  }
  if (!perLine && !groups.push_back(all)) return status.setCode(kOutOfMemory), false;
  return true;
}

// A channel of several lines is named after its port when it holds the whole port, else after
// its first line, so that its name never reads as a list.
bool defaultName(uInt32 device, const tDigitalLines& lines, tCaseInsensitiveBasicString& name) {
  tDigitalLines first;
  first.count = 1;
  first.port[0] = lines.port[0];
  first.line[0] = lines.line[0];
  bool wholePort = lines.count == linesOfPort(lines.port[0]) && lines.line[0] == 0;
  for (uInt32 k = 1; wholePort && k < lines.count; ++k)
    wholePort = lines.port[k] == lines.port[0] && lines.line[k] == k;
  return digitalLinesName(device, wholePort ? lines : first, name);
}

bool linesTaken(const tVector<tChannel*>& channels, const tChannel& candidate) {
  for (const tChannel* channel : channels)
    if (channel->name == candidate.name ||
        (channel->physical.device == candidate.physical.device &&
         isDigitalKind(channel->physical.kind) && overlap(channel->lines, candidate.lines)))
      return true;
  return false;
}

tChannel* newDigitalChannel(tTaskBody& body, const tVector<tChannel*>& made, uInt32 device,
                            const tDigitalLines& lines, const tNameVector& assigned, size_t at,
                            size_t count, tChannelKind kind, tStatus2& status) {
  tCaseInsensitiveBasicString canonical, physicalName;
  auto* channel = nQOPAL100::allocate<tChannel>();
  if (!channel || !defaultName(device, lines, canonical) ||
      !digitalLinesName(device, lines, physicalName) ||
      !nameNewChannel(assigned, at, count, canonical, channel->name)) {
    nQOPAL100::release(channel);
    status.setCode(kOutOfMemory);
    return nullptr;
  }
  channel->physical = {device, kind, lines.port[0] * 32u + lines.line[0]};
  channel->lines = lines;
  if (linesTaken(body.channels, *channel) || linesTaken(made, *channel)) {
    raiseForName(status, kDuplicateChannelName, kUnit, __LINE__, channel->name);
  } else {
    bool input = kind == tChannelKind::digitalInput;
    tAttributeStore& store = channel->attributes;
    store.bind(&body, nullptr, {}, &body.judge);
    store.restrictTo(kind);
    store.setDefault<tAttributeString>(Ulvix_Attr_PhysicalChanName, physicalName, status);
    store.set<tAttributeI32>(Ulvix_Attr_ChanType, channelTypeOf(kind), status);
    store.setDefault<tAttributeU32>(input ? Ulvix_Attr_DINumLines : Ulvix_Attr_DONumLines,
                                    lines.count, status);
  }
  if (!status.isError()) return channel;
  nQOPAL100::release(channel);
  return nullptr;
}

void createDigitalChannels(tTask* task, const tCaseInsensitiveBasicString& lines,
                           const tCaseInsensitiveBasicString& nameToAssign,
                           const tDigitalRequest& request, tNameVector& channels,
                           tStatus2& status) {
  tTaskAccess body(task, status);
  if (!body) return;
  checkChannelKind(*body, request.kind, status);
  tNameVector physical, assigned;
  cpStringWcToVector(lines, physical, status);
  cpStringWcToVector(nameToAssign, assigned, status);
  if (status.isError()) return;
  if (physical.empty()) return raiseNoSuchChannel(status, kUnit, __LINE__, {}, request.kind);
  uInt32 device = 0;
  tVector<tDigitalLines> groups;
  if (!groupLines(physical, request.perLine, device, groups, status)) return;
  if (assigned.size() > 1 && assigned.size() != groups.size())
    return raiseForName(status, kChannelNameCountMismatch, kUnit, __LINE__, nameToAssign);
  tVector<tChannel*> made;
  for (size_t at = 0; at < groups.size() && !status.isError(); ++at) {
    tChannel* channel = newDigitalChannel(*body, made, device, groups[at], assigned, at,
                                          groups.size(), request.kind, status);
    if (channel && !made.push_back(channel)) {
      nQOPAL100::release(channel);
      status.setCode(kOutOfMemory);
    }
  }
  addNewChannels(*body, made, channels, status);
}

void createOperation(const char* operation, tTask* task, const tCaseInsensitiveBasicString& lines,
                     const tCaseInsensitiveBasicString& nameToAssign, tDigitalRequest request,
                     tNameVector& channels, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation(operation, "", status)) return;
  createDigitalChannels(task, lines, nameToAssign, request, channels, status);
}

}  // namespace

bool findDigitalLineList(const tCaseInsensitiveBasicString& list, uInt32& device,
                         tDigitalLines& lines, tStatus2& status) {
  tStatus2 refusal;
  tNameVector names;
  tVector<tDigitalLines> groups;
  cpStringWcToVector(list, names, refusal);
  bool found =
      !refusal.isError() && !names.empty() && groupLines(names, false, device, groups, refusal);
  if (refusal.code() == kOutOfMemory) status.setCode(kOutOfMemory);
  if (found) lines = groups[0];
  return found;
}

uInt32 digitalLineBytes(const tTaskBody& body) {
  uInt32 bytes = 0;
  for (const tChannel* channel : body.channels)
    if (isDigitalKind(channel->physical.kind)) bytes = std::max(bytes, channel->lines.count);
  return bytes;
}

bool prepareDigitalScalers(tTaskBody& body, tStatus2& status) {
  size_t count = body.channels.size();
  if (count == 0 || !isDigitalKind(body.channels[0]->physical.kind)) return false;
  if (!body.digitalScalers.resize(count) || !body.scalerPointers.resize(count)) {
    status.setCode(kOutOfMemory);
    return true;
  }
  uInt32 lineBytes = digitalLineBytes(body);
  for (size_t k = 0; k < count; ++k) {
    const tChannel& channel = *body.channels[k];
    tDigitalScaler& scaler = body.digitalScalers[k];
    scaler.body = &body;
    scaler.device = channel.physical.device;
    scaler.lines = &channel.lines;
    scaler.lineBytes = lineBytes;
    scaler.output = channel.physical.kind == tChannelKind::digitalOutput;
    body.scalerPointers[k] = &scaler;
  }
  return true;
}

void reserveDigitalOutputs(tTaskBody& body, tStatus2& status) {
  for (size_t k = 0; k < body.channels.size() && !status.isError(); ++k) {
    const tChannel& channel = *body.channels[k];
    if (channel.physical.kind != tChannelKind::digitalOutput) continue;
    const void* holder = nullptr;
    if (reserveLines(channel.physical.device, channel.lines, &body, holder)) {
      body.holdsDigitalLines = true;
      continue;
    }
    releaseDigitalOutputs(body);
    raiseLineHeld(status, kUnit, __LINE__, channel.name, holder);
  }
}

void MAPICreateDILineChan(tTask* task, const tCaseInsensitiveBasicString& lines,
                          const tCaseInsensitiveBasicString& nameToAssign, tNameVector& channels,
                          tStatus2& status) {
  createOperation("MAPICreateDILineChan", task, lines, nameToAssign,
                  {tChannelKind::digitalInput, true}, channels, status);
}

void MAPICreateDIPortChan(tTask* task, const tCaseInsensitiveBasicString& lines,
                          const tCaseInsensitiveBasicString& nameToAssign, tNameVector& channels,
                          tStatus2& status) {
  createOperation("MAPICreateDIPortChan", task, lines, nameToAssign,
                  {tChannelKind::digitalInput, false}, channels, status);
}

void MAPICreateDOLineChan(tTask* task, const tCaseInsensitiveBasicString& lines,
                          const tCaseInsensitiveBasicString& nameToAssign, tNameVector& channels,
                          tStatus2& status) {
  createOperation("MAPICreateDOLineChan", task, lines, nameToAssign,
                  {tChannelKind::digitalOutput, true}, channels, status);
}

void MAPICreateDOPortChan(tTask* task, const tCaseInsensitiveBasicString& lines,
                          const tCaseInsensitiveBasicString& nameToAssign, tNameVector& channels,
                          tStatus2& status) {
  createOperation("MAPICreateDOPortChan", task, lines, nameToAssign,
                  {tChannelKind::digitalOutput, false}, channels, status);
}

}  // namespace nQOMSAI100

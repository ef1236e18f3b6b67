// Tasks and channels to and from the text form. Reading builds a task apart from the task table
// and every channel apart from the task, so that a refused line leaves nothing behind.
#include "taskform.h"

#include "attributeform.h"
#include "channels.h"
#include "logging.h"
#include "qo/codes.h"
#include "savedstore.h"
#include "services.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "taskform";

constexpr const char* kindWords[] = {"analogInput",   "analogOutput", "digitalInput",
                                     "digitalOutput", "counterInput", "counterOutput",
                                     "power"};

bool kindOfWord(const tCaseInsensitiveBasicString& word, tChannelKind& kind) {
  for (uInt32 k = 0; k < std::size(kindWords); ++k) {
    const char* expected = kindWords[k];
    size_t at = 0;
    while (expected[at] && at < word.size() && word[at] == static_cast<char16_t>(expected[at]))
      ++at;
    if (!expected[at] && at == word.size()) {
      kind = static_cast<tChannelKind>(k);
      return true;
    }
  }
  return false;
}

bool deviceName(uInt32 device, tCaseInsensitiveBasicString& name) {
  const char16_t* text = deviceNameOf(device);
  return name.assign(text, std::char_traits<char16_t>::length(text));
}

// The physical channel's name as a channel creator takes it back: the lines of a digital
// channel, the device channel of any other.
bool physicalNameOf(const tChannel& channel, tCaseInsensitiveBasicString& name) {
  if (isDigitalKind(channel.physical.kind))
    return digitalLinesName(channel.physical.device, channel.lines, name);
  return physicalChannelName(channel.physical, name);
}

void writeStore(tFormWriter& out, const char* kind, const tCaseInsensitiveBasicString* argument,
                const tAttributeStore& store) {
  out.section(kind, argument);
  writeAttributes(out, store);
}

// Two channels that one task cannot hold together: one name, or one physical channel or line.
bool clash(const tChannel& a, const tChannel& b) {
  if (a.name == b.name) return true;
  if (a.physical.device != b.physical.device) return false;
  if (isDigitalKind(a.physical.kind)) return overlap(a.lines, b.lines);
  return a.physical.kind == b.physical.kind && a.physical.index == b.physical.index;
}

// The kind and physical channel a channel section names; false when the devices have none such.
// A digital channel's lines are the name list that writeChannel gave them.
bool placeChannel(tChannel& channel, tChannelKind kind, const tCaseInsensitiveBasicString& name,
                  tStatus2& status) {
  if (!isDigitalKind(kind)) return findPhysicalChannel(name, kind, channel.physical);
  uInt32 device = 0;
  tDigitalLines lines;
  if (!findDigitalLineList(name, device, lines, status) || lines.count == 0) return false;
  channel.physical = {device, kind, lines.port[0] * 32u + lines.line[0]};
  channel.lines = lines;
  return true;
}

// Whether a channel's name, given as a name list, names that channel alone: no comma or range
// in it that would make it several names, no blanks around it, and no unpaired surrogate, which
// a caller's UTF-8 cannot name.
bool isOneName(const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (hasUnpairedSurrogate(name)) return false;
  tStatus2 parse;
  tNameVector names;
  cpStringWcToVector(name, names, parse);
  if (parse.code() == kOutOfMemory) status.setCode(kOutOfMemory);
  return names.size() == 1 && names[0].size() == name.size() && names[0] == name;
}

// Reads the entries of the section the reader stands on into the store.
void readStore(tFormReader& in, tAttributeStore& store, tStatus2& status) {
  while (in.next() == tFormReader::tLine::entry) {
    int32 id = 0;
    if (!in.attributeKey(id)) return in.refuse();
    readAttribute(store, id, in, status);
  }
}

// The store that a section after the channels names; nullptr for one that names nothing here.
tAttributeStore* storeOfSection(tFormReader& in, tTaskBody& body, tStatus2& status) {
  const tCaseInsensitiveBasicString& argument = in.argument();
  bool bare = argument.empty();
  if (in.atSection("read") && bare) return &body.reader.attributes;
  if (in.atSection("write") && bare) return &body.writer.attributes;
  if (in.atSection("timing") && bare) return &body.timing;
  if (in.atSection("line")) {
    tOutputLines line;
    bool one = findOutputLines(argument, line) && line.count == 1;
    return one ? lineAttributes(body, line.line[0], status) : nullptr;
  }
  uInt32 device = 0;
  bool used = false;
  if (!bare && findDevice(argument, device))
    forEachDevice(body, [&](uInt32 each) { used = used || each == device; });
  if (!used) return nullptr;
  if (in.atSection("device")) return &body.devices[device].properties;
  bool first = body.channels[0]->physical.device == device;
  return in.atSection("timing") && !first ? &body.devices[device].timing : nullptr;
}

// A switch scan task's [scan] section: its list, then its settings. A list that a scan task
// could not be made with is refused with the line.
void readScan(tFormReader& in, tTaskBody& body, tStatus2& status) {
  bool listed =
      in.next() == tFormReader::tLine::entry && in.isKey("list") && in.readText(body.scanList);
  in.endEntry();
  tStatus2 refusal;
  if (listed && !in.failed()) checkScanList(body.scanList, refusal);
  if (!listed || refusal.isError() || body.scanList.empty()) return in.refuse();
  readStore(in, body.scanSettings, status);
}

}  // namespace

void writeChannel(const tChannel& channel, const tCaseInsensitiveBasicString& name,
                  tFormWriter& out, tStatus2& status) {
  tCaseInsensitiveBasicString physical;
  if (!physicalNameOf(channel, physical)) return status.setCode(kOutOfMemory);
  out.section("channel");
  out.textEntry("name", name);
  out.wordEntry("kind", kindWords[static_cast<uInt32>(channel.physical.kind)]);
  out.textEntry("physical", physical);
  writeAttributes(out, channel.attributes);
}

// A watchdog task is refused: its text would load as a task without channels.
void writeTask(tTaskBody& body, const tCaseInsensitiveBasicString& name, tFormWriter& out,
               tStatus2& status) {
  if (body.watchdog) return raiseCode(status, kWatchdogNotSaved, kUnit, __LINE__);
  out.section("task");
  out.textEntry("name", name);
  writeAttributes(out, body.taskAttributes);
  for (const tChannel* channel : body.channels) writeChannel(*channel, channel->name, out, status);
  writeStore(out, "timing", nullptr, body.timing);
  tCaseInsensitiveBasicString device;
  forEachDevice(body, [&](uInt32 each) {
    if (!deviceName(each, device)) return status.setCode(kOutOfMemory);
    if (each != body.channels[0]->physical.device)
      writeStore(out, "timing", &device, body.devices[each].timing);
    writeStore(out, "device", &device, body.devices[each].properties);
  });
  tCaseInsensitiveBasicString line;
  for (const tTaskBody::tLineAttributes* held : body.lines) {
    if (!outputLineName(held->line, line)) return status.setCode(kOutOfMemory);
    writeStore(out, "line", &line, held->attributes);
  }
  writeStore(out, "read", nullptr, body.reader.attributes);
  writeStore(out, "write", nullptr, body.writer.attributes);
  writeLogging(body, out);
  if (!isScanTask(body)) return;
  out.section("scan");
  out.textEntry("list", body.scanList);
  writeAttributes(out, body.scanSettings);
}

tChannel* readChannel(tFormReader& in, tTaskBody& body, const tVector<tChannel*>& made,
                      tChannelText text, tStatus2& status) {
  if (status.isError() || !in.atSection("channel")) return in.refuse(), nullptr;
  auto* channel = nQOPAL100::allocate<tChannel>();
  if (!channel) return status.setCode(kOutOfMemory), nullptr;
  tCaseInsensitiveBasicString word, physical;
  tChannelKind kind = tChannelKind::analogInput;
  bool named = in.next() == tFormReader::tLine::entry && in.isKey("name") &&
               in.readText(channel->name) && isOneName(channel->name, status);
  in.endEntry();
  bool kinded = named && in.next() == tFormReader::tLine::entry && in.isKey("kind") &&
                in.readWord(word) && kindOfWord(word, kind);
  in.endEntry();
  bool placed = kinded && in.next() == tFormReader::tLine::entry && in.isKey("physical") &&
                in.readText(physical) && placeChannel(*channel, kind, physical, status);
  in.endEntry();
  tChannelKind taskKind = !body.channels.empty() ? body.channels[0]->physical.kind
                          : !made.empty()        ? made[0]->physical.kind
                                                 : kind;
  bool clashes = false;
  for (const tChannel* other : body.channels) clashes = clashes || clash(*other, *channel);
  for (const tChannel* other : made) clashes = clashes || clash(*other, *channel);
  if (placed && clashes && text == tChannelText::joining)
    raiseForName(status, kDuplicateChannelName, kUnit, __LINE__, channel->name);
  else if (!placed || taskKind != kind || clashes)
    in.refuse();
  bindChannelAttributes(body, *channel);
  readStore(in, channel->attributes, status);
  if (in.numbering() < kNumberingOfToday && !in.failed()) completeEarlierChannel(*channel, status);
  channel->attributes.set<tAttributeI32>(Ulvix_Attr_ChanType, channelTypeOf(kind), status);
  if (!status.isError() && !in.failed()) return channel;
  nQOPAL100::release(channel);
  return nullptr;
}

tTaskBody* readTask(tFormReader& in, const tCaseInsensitiveBasicString& rename, tStatus2& status) {
  if (status.isError()) return nullptr;
  in.next();
  if (in.atSection("saved")) {
    tSavedHeader ignored;
    readSavedHeader(in, ignored);
  }
  tCaseInsensitiveBasicString name;
  bool named = in.atSection("task") && in.next() == tFormReader::tLine::entry && in.isKey("name") &&
               in.readText(name);
  in.endEntry();
  if (named)
    in.nameObject(name);
  else
    in.refuse();
  if (status.isError()) return nullptr;
  auto* body = nQOPAL100::allocate<tTaskBody>(rename.empty() ? name : rename);
  if (!body || body->allocationFailed()) {
    nQOPAL100::release(body);
    return status.setCode(kOutOfMemory), nullptr;
  }
  readStore(in, body->taskAttributes, status);
  while (!status.isError() && in.atSection("channel")) {
    tChannel* channel = readChannel(in, *body, {}, tChannelText::ofTask, status);
    if (channel && !body->channels.push_back(channel)) {
      nQOPAL100::release(channel);
      status.setCode(kOutOfMemory);
    }
  }
  while (!status.isError() && in.current() == tFormReader::tLine::section) {
    if (in.atSection("scan")) {
      readScan(in, *body, status);
      continue;
    }
    if (in.atSection("logging")) {
      readLogging(in, *body);
      continue;
    }
    tAttributeStore* store = storeOfSection(in, *body, status);
    if (!store) {
      in.refuse();
      break;
    }
    readStore(in, *store, status);
  }
  if (status.isError()) {
    nQOPAL100::release(body);
    return nullptr;
  }
  settingsChanged(*body);  // as a made task's channels and settings do: its devices count as used
  return body;
}

}  // namespace nQOMSAI100

// The lists of a task's attribute objects for one attribute ID. Each device of a task keeps its
// own timing and trigger objects (the first device's are the task's, which it runs by) and its
// own device properties; each channel and each output line named keeps its own objects.
#include "qo/attributelists.h"

#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/seam.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "attributelists";

bool append(tAttributeList& list, iAttribute* attribute, tStatus2& status) {
  if (list.push_back(attribute)) return true;
  status.setCode(kOutOfMemory);
  return false;
}

// The task's devices of those names, each checked to be one of the task's; all of them, the
// master first, for an empty list. A task without channels has the master's store alone.
template <class Visit>
void forNamedDevices(tTaskBody& body, const tNameVector& devices, tStatus2& status, Visit visit) {
  if (devices.empty()) {
    if (body.channels.empty()) return void(visit(timingOf(body, 0)));
    return forEachDevice(body, [&](uInt32 device) {
      if (!status.isError()) visit(timingOf(body, device));
    });
  }
  for (const auto& name : devices) {
    uInt32 device = 0;
    bool inTask = false;
    if (findDevice(name, device))
      forEachDevice(body, [&](uInt32 used) { inTask = inTask || used == device; });
    if (!inTask) return raiseForName(status, kNotInTask, kUnit, __LINE__, name);
    if (!visit(timingOf(body, device))) return;
  }
}

void listTiming(tTask& task, const tNameVector& devices, int32 attributeID,
                tAttributeList& attributes, tStatus2& status) {
  tTaskBody* body = heldBodyOf(task, status);
  if (!body) return;
  forNamedDevices(*body, devices, status, [&](tAttributeStore& store) {
    iAttribute* attribute = store.find(attributeID, status);
    if (!attribute && !status.isError())
      raiseForAttribute(status, kAttributeNotApplicable, kUnit, __LINE__, attributeID, 0);
    return attribute && append(attributes, attribute, status);
  });
}

// The task's channels of those names, in the task's order for an empty list.
template <class Visit>
void forNamedChannels(tTaskBody& body, const tNameVector& channels, tStatus2& status, Visit visit) {
  if (channels.empty()) {
    for (tChannel* channel : body.channels)
      if (!visit(*channel)) return;
    return;
  }
  for (const auto& name : channels) {
    tChannel* found = findChannel(body, name);
    if (!found) return raiseForName(status, kNotInTask, kUnit, __LINE__, name);
    if (!visit(*found)) return;
  }
}

}  // namespace

const tNameVector& emptyDeviceList() {
  static const tNameVector none;
  return none;
}

void getClockMasterTimingAttributePtrList(tTask& task, const tNameVector& devices,
                                          int32 attributeID, tAttributeList& attributes,
                                          tStatus2& status) {
  if (!status.isError()) listTiming(task, devices, attributeID, attributes, status);
}

void getTriggerMasterTimingAttributePtrList(tTask& task, const tNameVector& devices,
                                            int32 attributeID, tAttributeList& attributes,
                                            tStatus2& status) {
  if (!status.isError()) listTiming(task, devices, attributeID, attributes, status);
}

void getTimingAttributePtrList(tTask& task, const tNameVector& devices, int32 attributeID,
                               tAttributeList& attributes, tStatus2& status) {
  if (!status.isError()) listTiming(task, devices, attributeID, attributes, status);
}

void getChannelAttributeList(tTask& task, int32 attributeID, const tNameVector& channels,
                             tAttributeList& attributes, tStatus2& status) {
  tTaskBody* body = status.isError() ? nullptr : heldBodyOf(task, status);
  if (!body) return;
  forNamedChannels(*body, channels, status, [&](tChannel& channel) {
    iAttribute* attribute = channel.attributes.find(attributeID, status);
    if (status.isError()) return false;
    if (!attribute && !channels.empty())  // a channel named that lacks the property
      raiseForName(status, kAttributeNotApplicable, kUnit, __LINE__, channel.name);
    return attribute ? append(attributes, attribute, status) : !status.isError();
  });
  if (!status.isError() && attributes.empty())
    raiseForAttribute(status, kAttributeNotApplicable, kUnit, __LINE__, attributeID, 0);
}

// The simulator applies each change at once, so a change needs no transactions.
void getChannelAttributeList(tTask& task, int32 attributeID, const tNameVector& channels,
                             tAttributeList& attributes, tTransactionList&, tStatus2& status) {
  getChannelAttributeList(task, attributeID, channels, attributes, status);
}

void beginAttributeTransaction(tTransactionList& transactions, int32 attributeID,
                               tStatus2& status) {
  for (iAttributeTransaction* transaction : transactions)
    if (!status.isError()) transaction->begin(attributeID, status);
}

void endAttributeTransaction(tTransactionList& transactions, int32 attributeID, tStatus2& status) {
  for (iAttributeTransaction* transaction : transactions) transaction->end(attributeID, status);
}

void getChannelAttributeErrorContext(tTask& task, int32 attributeID, const tNameVector& channels,
                                     uInt32 index, tCaseInsensitiveBasicString& context,
                                     tStatus2& status) {
  tTaskBody* body = status.isError() ? nullptr : heldBodyOf(task, status);
  if (!body) return;
  uInt32 at = 0;
  forNamedChannels(*body, channels, status, [&](tChannel& channel) {
    tStatus2 probe;
    if (!channel.attributes.find(attributeID, probe)) return true;
    if (at++ != index) return true;
    if (!context.assign(channel.name.data(), channel.name.size())) status.setCode(kOutOfMemory);
    return false;
  });
}

void getDeviceAttributePtrVtr(tTask& task, int32 attributeID, tAttributeList& attributes,
                              tStatus2& status) {
  tTaskBody* body = status.isError() ? nullptr : heldBodyOf(task, status);
  if (!body) return;
  // A switch scan setting belongs to the switch device of a scan task; no other task's devices
  // hold one, so the list is empty.
  if (findAttributeRow(attributeID, tScope::scan)) {
    iAttribute* attribute =
        isScanTask(*body) ? body->scanSettings.find(attributeID, status) : nullptr;
    if (attribute) append(attributes, attribute, status);
    return;
  }
  forEachDevice(*body, [&](uInt32 device) {
    if (status.isError()) return;
    iAttribute* attribute = body->devices[device].properties.find(attributeID, status);
    if (!attribute && !status.isError())
      raiseForAttribute(status, kAttributeNotApplicable, kUnit, __LINE__, attributeID, 0);
    if (attribute) append(attributes, attribute, status);
  });
}

namespace {

// The attribute of each output line of the task's devices that the names give, in the order
// named: analog outputs, counters and digital lines.
template <class Visit>
void forNamedLines(tTaskBody& body, const tNameVector& lines, int32 attributeID, tStatus2& status,
                   Visit visit) {
  if (lines.empty())
    return raiseForAttribute(status, kNoLinesNamed, kUnit, __LINE__, attributeID, 0);
  for (const auto& name : lines) {
    tOutputLines found;
    bool inTask = false;
    if (findOutputLines(name, found))
      forEachDevice(body, [&](uInt32 used) { inTask = inTask || used == found.line[0].device; });
    if (!inTask) return raiseForName(status, kNotInTask, kUnit, __LINE__, name);
    for (uInt32 k = 0; k < found.count; ++k) {
      tAttributeStore* store = lineAttributes(body, found.line[k], status);
      iAttribute* attribute = store ? store->find(attributeID, status) : nullptr;
      if (!attribute && !status.isError())
        raiseForName(status, kAttributeNotApplicable, kUnit, __LINE__, name);
      if (!attribute || !visit(attribute)) return;
    }
  }
}

}  // namespace

// The lines named share the value: the first one's object stands for them all.
iAttribute* getDeviceMultiAttributePtr(tTask& task, const tNameVector& lines, int32 attributeID,
                                       tStatus2& status) {
  tTaskBody* body = status.isError() ? nullptr : heldBodyOf(task, status);
  iAttribute* found = nullptr;
  if (body)
    forNamedLines(*body, lines, attributeID, status, [&](iAttribute* attribute) {
      found = found ? found : attribute;
      return true;
    });
  return status.isError() ? nullptr : found;
}

void getDeviceMultiAttributeList(tTask& task, int32 attributeID, const tNameVector& lines,
                                 tAttributeList& attributes, tStatus2& status) {
  tTaskBody* body = status.isError() ? nullptr : heldBodyOf(task, status);
  if (body)
    forNamedLines(*body, lines, attributeID, status,
                  [&](iAttribute* attribute) { return append(attributes, attribute, status); });
}

void getDeviceMultiAttributeErrorContext(tTask&, int32, const tNameVector& lines, uInt32 index,
                                         tCaseInsensitiveBasicString& context, tStatus2& status) {
  if (status.isError() || index >= lines.size()) return;
  if (!context.assign(lines[index].data(), lines[index].size())) status.setCode(kOutOfMemory);
}

namespace {

// The attribute of a task's reader or writer; kAttributeNotApplicable when the stream has none by
// that ID, or when the task has no such stream.
template <class Stream>
iAttribute* streamAttributePtr(Stream* stream, int32 attributeID, tStatus2& status) {
  iAttribute* attribute = stream ? stream->getAttribute(attributeID, status) : nullptr;
  if (!attribute && !status.isError())
    raiseForAttribute(status, kAttributeNotApplicable, kUnit, __LINE__, attributeID, 0);
  return attribute;
}

}  // namespace

iAttribute* getReadAttributePtr(tTask& task, int32 attributeID, tStatus2& status) {
  return streamAttributePtr(status.isError() ? nullptr : task.reader(), attributeID, status);
}

iAttribute* getWriteAttributePtr(tTask& task, int32 attributeID, tStatus2& status) {
  return streamAttributePtr(status.isError() ? nullptr : task.writer(), attributeID, status);
}

}  // namespace nQOMSAI100

namespace nQOMSAI100 {
namespace {

// The one channel that a move names: the name given, or the task's only channel.
tChannel* channelToMove(tTaskBody& body, const tNameVector& channels, tStatus2& status) {
  tChannel* moved = nullptr;
  size_t count = channels.empty() ? body.channels.size() : channels.size();
  if (count != 1) {
    raiseForAttribute(status, kValueNotAccepted, kUnit, __LINE__, Ulvix_Attr_PhysicalChanName,
                      static_cast<float64>(count));
    return nullptr;
  }
  forNamedChannels(body, channels, status, [&](tChannel& channel) { return moved = &channel; });
  return moved;
}

}  // namespace

void get18F5(tTask& task, const tNameVector& channels,
             tCaseInsensitiveBasicString& physicalChannels, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("get18F5", "", status)) return;
  tTaskBody* body = heldBodyOf(task, status);
  tNameVector names;
  if (!body) return;
  forNamedChannels(*body, channels, status, [&](tChannel& channel) {
    tCaseInsensitiveBasicString name;
    bool named = isDigitalKind(channel.physical.kind)
                     ? digitalLinesName(channel.physical.device, channel.lines, name)
                     : physicalChannelName(channel.physical, name);
    if (named && names.push_back(static_cast<tCaseInsensitiveBasicString&&>(name))) return true;
    status.setCode(kOutOfMemory);
    return false;
  });
  cpListToStringW(names, physicalChannels, status);
}

void set18F5(tTask& task, const tNameVector& channels,
             const tCaseInsensitiveBasicString& physicalChannel, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("set18F5", "", status)) return;
  tTaskBody* body = heldBodyOf(task, status);
  if (!body) return;
  if (refusedWhileStarted(*body, "a change of PhysicalChanName", status)) return;
  tChannel* moved = channelToMove(*body, channels, status);
  tPhysicalChannel target;
  if (!moved) return;
  if (!findPhysicalChannel(physicalChannel, moved->physical.kind, target))
    return raiseNoSuchChannel(status, kUnit, __LINE__, physicalChannel, moved->physical.kind);
  for (const tChannel* other : body->channels)
    if (other != moved && other->physical.device == target.device &&
        other->physical.index == target.index)
      return raiseForName(status, kDuplicateChannelName, kUnit, __LINE__, physicalChannel);
  tCaseInsensitiveBasicString canonical;
  if (!physicalChannelName(target, canonical)) return status.setCode(kOutOfMemory);
  moved->attributes.set<tAttributeString>(Ulvix_Attr_PhysicalChanName, canonical, status);
  if (status.isError()) return;
  moved->physical = target;
  settingsChanged(*body);
}

}  // namespace nQOMSAI100

// The lists of a task's attribute objects for one attribute ID. The simulated devices of a task
// share one clock, so the task keeps one object of each timing and trigger property, which
// every named device of the task lists; each channel keeps its own objects.
#include "qo/attributelists.h"

#include "qo/codes.h"
#include "qo/mapi.h"
#include "qo/seam.h"
#include "task.h"

namespace nQOMSAI100 {
namespace {

constexpr char kUnit[] = "attributelists";

tTaskBody* bodyOf(tTask& task, tStatus2& status) {
  tTaskBody* body = task.body();
  if (!body || body->destroyed) raiseCode(status, kInvalidTaskHandle, kUnit, __LINE__);
  return status.isError() ? nullptr : body;
}

bool append(tAttributeList& list, iAttribute* attribute, tStatus2& status) {
  if (list.push_back(attribute)) return true;
  status.setCode(-50352);
  return false;
}

// Each named device must be one of the task's.
bool devicesOfTask(tTaskBody& body, const tNameVector& devices, tStatus2& status) {
  for (const auto& device : devices) {
    bool found = false;
    for (const tChannel* channel : body.channels)
      found = found || isDeviceNamed(channel->physical.device, device);
    if (!found) {
      raiseForName(status, kNotInTask, kUnit, __LINE__, device);
      return false;
    }
  }
  return true;
}

void listTiming(tTask& task, const tNameVector& devices, int32 attributeID,
                tAttributeList& attributes, tStatus2& status) {
  tTaskBody* body = bodyOf(task, status);
  if (!body || !devicesOfTask(*body, devices, status)) return;
  iAttribute* attribute = body->timing.find(attributeID, status);
  if (status.isError()) return;
  if (!attribute)
    return raiseForAttribute(status, kAttributeNotApplicable, kUnit, __LINE__, attributeID, 0);
  for (size_t at = 0; at < (devices.empty() ? 1 : devices.size()); ++at)
    if (!append(attributes, attribute, status)) return;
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
    tChannel* found = nullptr;
    for (tChannel* channel : body.channels)
      if (channel->name == name) found = channel;
    if (!found) return raiseForName(status, kNotInTask, kUnit, __LINE__, name);
    if (!visit(*found)) return;
  }
}

}  // namespace

const tNameVector& emptyDeviceList() {
  static const tNameVector none;
  return none;
}

void verifyAttributes(tTask& task, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("verifyAttributes", "", status)) return;
  if (tTaskBody* body = bodyOf(task, status)) raiseTaskTo(*body, tTaskState::verified, status);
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
  tTaskBody* body = status.isError() ? nullptr : bodyOf(task, status);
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
  tTaskBody* body = status.isError() ? nullptr : bodyOf(task, status);
  if (!body) return;
  uInt32 at = 0;
  forNamedChannels(*body, channels, status, [&](tChannel& channel) {
    tStatus2 probe;
    if (!channel.attributes.find(attributeID, probe)) return true;
    if (at++ != index) return true;
    if (!context.assign(channel.name.data(), channel.name.size())) status.setCode(-50352);
    return false;
  });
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

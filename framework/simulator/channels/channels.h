// Channel creation, which every kind of channel shares (channels.cpp), digital tasks
// (digital.cpp), and the channels' live values.
#pragma once

#include "task.h"

namespace nQOMSAI100 {

// What a channel creator adds to the creation that every kind shares.
class tChannelRequest {
 public:
  explicit tChannelRequest(tChannelKind kind) : kind(kind) {}
  // Refuses what the devices do not take, before any channel is made.
  virtual void check(tStatus2& status) const = 0;
  // Gives a new channel on `physical`, the physical channel's name, its attributes.
  virtual void assign(tChannel& channel, const tCaseInsensitiveBasicString& physical,
                      tStatus2& status) const = 0;

  const tChannelKind kind;

 protected:
  ~tChannelRequest() = default;
};
// The names are expanded and checked and every new channel is made; only then are they added to
// the task and to `channels`, so that a refusal leaves the task as it was.
void createChannels(tTask* task, const tCaseInsensitiveBasicString& physicalChannel,
                    const tCaseInsensitiveBasicString& nameToAssign, const tChannelRequest& request,
                    tNameVector& channels, tStatus2& status);

// The settings checks that creation, configuration and verification share, with
// channelScaling (scales.h); each raises kValueNotAccepted naming the attribute and the value.
void checkTerminalConfig(int32 terminalConfig, tStatus2& status);
// Refuses channels of `kind` on a running task or beside channels of another kind.
void checkChannelKind(tTaskBody& body, tChannelKind kind, tStatus2& status);

// Binds the attributes of a channel made or loaded, whose physical channel is set: to the task,
// as their owner and the strategy of the live values, to the judge of its settings, and to its
// coercer of its range ends.
void bindChannelAttributes(tTaskBody& body, tChannel& channel);
// Gives a channel read from a text of the first numbering, where that text lacks their lines,
// the settings that today's creator of its kind gives and the earlier creators did not: the
// excitation of current- and AC-excited sensors and a counter's terminals.
void completeEarlierChannel(tChannel& channel, tStatus2& status);
// What every channel creator shares: the name of new channel `at` of `count`, from the names to
// assign or its physical name; and adding the new channels to the task and to its channel list,
// all or, after an error, none (they are then released).
bool nameNewChannel(const tNameVector& assigned, size_t at, size_t count,
                    const tCaseInsensitiveBasicString& physical, tCaseInsensitiveBasicString& name);
void addNewChannels(tTaskBody& body, tVector<tChannel*>& made, tNameVector& channels,
                    tStatus2& status);

// Digital tasks (digital.cpp). The bytes of one channel's sample in the lines format: the
// most lines of any digital channel of the task.
uInt32 digitalLineBytes(const tTaskBody& body);
// Makes a digital task's scalers; false, doing nothing, for a task of another kind.
bool prepareDigitalScalers(tTaskBody& body, tStatus2& status);
// The lines that a digital output task drives, reserved at reserve and released below it
// (releaseDigitalOutputs, task.h).
void reserveDigitalOutputs(tTaskBody& body, tStatus2& status);
// The lines of a name list of one device, such as digitalLinesName gives, into one channel's
// lines; false when a name is no line or port, names another device, or the lines are more than
// one channel holds. Only a lack of memory is raised.
bool findDigitalLineList(const tCaseInsensitiveBasicString& list, uInt32& device,
                         tDigitalLines& lines, tStatus2& status);

// The channel attributes whose values are live, read when asked: an input's device scaling
// coefficients, a counter input's count and a counter output's state (the channels' retrieval
// strategy is their task).
bool isChannelLive(int32 id);
void retrieveChannelValue(tTaskBody& body, iAttribute& attribute, tStatus2& status);

}  // namespace nQOMSAI100

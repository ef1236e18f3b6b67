// Saving tasks, global channels and custom scales under a name, and deleting saved ones. The
// names and the author lose their white space, a channel's name too: the framework finds the
// task's channel whose name is the one given once white space is left out of it.
#include "callframe.h"
#include "qo/saved.h"
#include "text.h"

namespace nQOZKA100 {
namespace {

// The three option bits, in bit order; the others are ignored.
struct tSaveOptions {
  explicit tSaveOptions(uInt32 options)
      : overwrite(options & 1), editing(options >> 1 & 1), deletion(options >> 2 & 1) {}
  bool32 overwrite, editing, deletion;
};
// Saves of tasks and channels always wait until the file has reached the disk.
constexpr bool32 durable = 1;

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixSaveTask(TaskHandle taskHandle, const char saveAs[], const char author[],
                               uInt32 options) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("saveAs", saveAs), tracedText("author", author),
                  traced("options", options, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  tCaseInsensitiveBasicString name, writer;
  utf8ToFilteredName(saveAs, name, call.status());
  utf8ToFilteredName(author, writer, call.status());
  tSaveOptions flags(options);
  nQOMSAI100::MAPISaveTask(task, name, writer, flags.overwrite, flags.editing, flags.deletion,
                           durable, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixSaveGlobalChan(TaskHandle taskHandle, const char channelName[],
                                     const char saveAs[], const char author[], uInt32 options) {
  tCallFrame call(__func__, traced("taskHandle", taskHandle, kTracePointer),
                  tracedText("channelName", channelName), tracedText("saveAs", saveAs),
                  tracedText("author", author), traced("options", options, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  tCaseInsensitiveBasicString channel, name, writer;
  utf8ToFilteredName(channelName, channel, call.status());
  utf8ToFilteredName(saveAs, name, call.status());
  utf8ToFilteredName(author, writer, call.status());
  tSaveOptions flags(options);
  nQOMSAI100::MAPISaveChannel(task, channel, name, writer, flags.overwrite, flags.editing,
                              flags.deletion, durable, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixSaveScale(const char scaleName[], const char saveAs[], const char author[],
                                uInt32 options) {
  tCallFrame call(__func__, tracedText("scaleName", scaleName), tracedText("saveAs", saveAs),
                  tracedText("author", author), traced("options", options, kTraceUInt32));
  tCaseInsensitiveBasicString scale, name, writer;
  utf8ToFilteredName(scaleName, scale, call.status());
  utf8ToFilteredName(saveAs, name, call.status());
  utf8ToFilteredName(author, writer, call.status());
  tSaveOptions flags(options);
  nQOMSAI100::MAPISaveScale(scale, name, writer, flags.overwrite, flags.editing, flags.deletion,
                            call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDeleteSavedTask(const char taskName[]) {
  tCallFrame call(__func__, tracedText("taskName", taskName));
  call.nameInScope(taskName);
  tCaseInsensitiveBasicString name;
  utf8ToFilteredName(taskName, name, call.status());
  nQOMSAI100::MAPIDeleteTaskConfig(name, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDeleteSavedGlobalChan(const char channelName[]) {
  tCallFrame call(__func__, tracedText("channelName", channelName));
  const tCaseInsensitiveBasicString storage;
  tCaseInsensitiveBasicString name;
  utf8ToFilteredName(channelName, name, call.status());
  nQOMSAI100::MAPIDeleteChannelConfig(storage, name, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDeleteSavedScale(const char scaleName[]) {
  tCallFrame call(__func__, tracedText("scaleName", scaleName));
  tCaseInsensitiveBasicString name;
  utf8ToFilteredName(scaleName, name, call.status());
  nQOMSAI100::MAPIDeleteScaleConfig(name, call.status());
  return call.finish();
}

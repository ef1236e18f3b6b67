// Saving tasks, global channels and custom scales under a name, and deleting saved ones. The
// names lose their white space; the author is free text, trimmed at its ends only, so that
// "Ann Lee" stays two words.
#include "callframe.h"
#include "qo/names.h"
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

void convertName(const char* text, tCaseInsensitiveBasicString& name, tStatus2& status) {
  utf8ToWideString(text, name, status);
  nQOMSAI100::filterWhiteSpaceW(name, status);
}

void convertAuthor(const char* text, tCaseInsensitiveBasicString& author, tStatus2& status) {
  utf8ToWideString(text, author, status);
  nQOMSAI100::trimWhiteSpaceW(author, status);
}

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
  convertName(saveAs, name, call.status());
  convertAuthor(author, writer, call.status());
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
  convertName(channelName, channel, call.status());
  convertName(saveAs, name, call.status());
  convertAuthor(author, writer, call.status());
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
  convertName(scaleName, scale, call.status());
  convertName(saveAs, name, call.status());
  convertAuthor(author, writer, call.status());
  tSaveOptions flags(options);
  nQOMSAI100::MAPISaveScale(scale, name, writer, flags.overwrite, flags.editing, flags.deletion,
                            call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDeleteSavedTask(const char taskName[]) {
  tCallFrame call(__func__, tracedText("taskName", taskName));
  call.nameInScope(taskName);
  tCaseInsensitiveBasicString name;
  convertName(taskName, name, call.status());
  nQOMSAI100::MAPIDeleteTaskConfig(name, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDeleteSavedGlobalChan(const char channelName[]) {
  tCallFrame call(__func__, tracedText("channelName", channelName));
  const tCaseInsensitiveBasicString storage;
  tCaseInsensitiveBasicString name;
  convertName(channelName, name, call.status());
  nQOMSAI100::MAPIDeleteChannelConfig(storage, name, call.status());
  return call.finish();
}

int32 ULVIX_CALL UlvixDeleteSavedScale(const char scaleName[]) {
  tCallFrame call(__func__, tracedText("scaleName", scaleName));
  tCaseInsensitiveBasicString name;
  convertName(scaleName, name, call.status());
  nQOMSAI100::MAPIDeleteScaleConfig(name, call.status());
  return call.finish();
}

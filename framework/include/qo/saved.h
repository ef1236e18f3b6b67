// Saved tasks, global channels and custom scales, and the text form that tasks are serialised
// in. Each saved object is a file of the data folder: QOULV_DATA_DIR when it is set, else the
// user's local application data folder (LOCALAPPDATA, or ~/.local/share on the host), under
// "qoulv". A file is replaced in one step, so that a save that fails leaves the earlier version
// whole, and a save or delete that succeeded is on the disk. Names compare without regard to
// case; a name never becomes a path unescaped.
#pragma once

#include "qo/tasks.h"

namespace nQOMS100 {

using nQOMDBG100::tStatus2;

// The forms of a serialised task. The plain form is the only one: the text of a saved file,
// sections of "key = value" lines.
struct tURL {
  enum tFileFormat : int32 { kPlainText = 0 };
};

// Where the serialising operations read and write: the data folder. Constructing it finds the
// folder; an error there is raised into `status`, which the operation then does nothing under.
class QO_API tLocalQVSGlobalSystemStorageURL {
 public:
  explicit tLocalQVSGlobalSystemStorageURL(tStatus2& status);
  tLocalQVSGlobalSystemStorageURL(const tLocalQVSGlobalSystemStorageURL&) = delete;
  tLocalQVSGlobalSystemStorageURL& operator=(const tLocalQVSGlobalSystemStorageURL&) = delete;
  ~tLocalQVSGlobalSystemStorageURL();
  const nQOULVS100::tCaseInsensitiveBasicString& folder() const { return folder_; }

 private:
  nQOULVS100::tCaseInsensitiveBasicString folder_;
};

}  // namespace nQOMS100

namespace nQOMSAI100 {

using nQOMS100::tLocalQVSGlobalSystemStorageURL;

// Loads the task saved under `name` into a new task, whose address is written through `task`.
QO_API void MAPILoadTask(tTask** task, const tCaseInsensitiveBasicString& name, tStatus2& status);
// A new task from its serialised text. `name` renames it; when empty, the task takes the name the
// text gives. A text that cannot be read raises kSavedTextMalformed naming the line.
QO_API void MAPICreateTaskFromString(tTask** task, const tCaseInsensitiveBasicString& text,
                                     int32 format, const tCaseInsensitiveBasicString& name,
                                     void* registrar, tStatus2& status);
// The same from a text of the INI form, which is the plain form.
QO_API void MAPICreateTaskFromINI(tTask** task, const tCaseInsensitiveBasicString& text,
                                  void* registrar, const tCaseInsensitiveBasicString& name,
                                  tStatus2& status);
// The task's serialised text into `text`; `name`, when not empty, is the name the text gives it.
QO_API void MAPISaveTaskToString(const tLocalQVSGlobalSystemStorageURL& storage, tTask* task,
                                 const tCaseInsensitiveBasicString& name, int32 format,
                                 tCaseInsensitiveBasicString& text, tStatus2& status);
QO_API void MAPISaveTaskToUTF8INIString(const tLocalQVSGlobalSystemStorageURL& storage, tTask* task,
                                        const tCaseInsensitiveBasicString& name, int32 format,
                                        tCaseInsensitiveBasicString& text, tStatus2& status);
// Adds the saved global channels named to the task, each marked global.
QO_API void MAPIAddChannelsToTask(tTask* task, const tCaseInsensitiveBasicString& names,
                                  tStatus2& status);

// Saving. `saveAs` empty saves under the object's own name. Without `overwrite` an existing
// object of that name is left alone and kSavedObjectExists raised. The two interactive flags are
// kept with the object for the programs that edit saved objects; `durable` waits until the
// file has reached the disk before it replaces the earlier version.
QO_API void MAPISaveTask(tTask* task, const tCaseInsensitiveBasicString& saveAs,
                         const tCaseInsensitiveBasicString& author, bool32 overwrite,
                         bool32 allowInteractiveEditing, bool32 allowInteractiveDeletion,
                         bool32 durable, tStatus2& status);
// Saves the one channel of the task named `channel` as a global channel.
QO_API void MAPISaveChannel(tTask* task, const tCaseInsensitiveBasicString& channel,
                            const tCaseInsensitiveBasicString& saveAs,
                            const tCaseInsensitiveBasicString& author, bool32 overwrite,
                            bool32 allowInteractiveEditing, bool32 allowInteractiveDeletion,
                            bool32 durable, tStatus2& status);
// Saves a custom scale of this process; `saveAs` may be left changed, and is not read again.
QO_API void MAPISaveScale(const tCaseInsensitiveBasicString& scale,
                          tCaseInsensitiveBasicString& saveAs,
                          const tCaseInsensitiveBasicString& author, bool32 overwrite,
                          bool32 allowInteractiveEditing, bool32 allowInteractiveDeletion,
                          tStatus2& status);
// Deleting: a name that names no saved object raises kSavedObjectNotFound. The storage text of
// a channel's deletion is unused and empty.
QO_API void MAPIDeleteTaskConfig(const tCaseInsensitiveBasicString& name, tStatus2& status);
QO_API void MAPIDeleteChannelConfig(const tCaseInsensitiveBasicString& storage,
                                    const tCaseInsensitiveBasicString& name, tStatus2& status);
QO_API void MAPIDeleteScaleConfig(const tCaseInsensitiveBasicString& name, tStatus2& status);

}  // namespace nQOMSAI100

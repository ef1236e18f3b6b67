// The files of saved objects (savedstore.cpp). An object is the file "<kind>-<name>.ini" of the
// data folder, its name folded to one letter case and escaped so that it stays one plain ASCII
// file name: "../x" becomes "task-%2E%2E%2Fx.ini", "CON" "task-con.ini", "Жа"
// "task-%u0416%u0430.ini"; a long name is cut and followed by a digest of it. A file begins with
// its numbering line (textform.h) and a [saved] section that records the object's name as given,
// its author and its two interactive flags.
#pragma once

#include "qo/capabilities.h"
#include "qo/saved.h"
#include "textform.h"

namespace nQOMSAI100 {

enum class tSavedKind : uInt32 { task, channel, scale };

// What a save records beside the object itself.
struct tSavedHeader {
  tCaseInsensitiveBasicString name, author;
  bool allowInteractiveEditing = false, allowInteractiveDeletion = false;
};

struct tSaveOptions {
  bool overwrite = false;
  bool durable = true;
};

// The data folder, made when it is missing: QOULV_DATA_DIR, else LOCALAPPDATA/qoulv, else
// HOME/.local/share/qoulv. Each folder's first use in the process moves the files of earlier
// versions to their names of today; every call on the folder waits until it has ended.
void findDataFolder(tCaseInsensitiveBasicString& folder, tStatus2& status);

// Whether the calls that load, add or delete an object of the kind can name it `name` again:
// kObjectNameInvalid when they cannot (a scale's report as its creator gives it). Saves and the
// creators of scales check their names with it.
void checkObjectName(tSavedKind kind, const tCaseInsensitiveBasicString& name, tStatus2& status);

// Writes the header and then `body`, the object's own sections, to a new file, which then
// replaces the object's file in one step. Without `overwrite` an existing object is kept and
// kSavedObjectExists raised. With `durable`, once the save has succeeded its file and its name
// are on the disk (the file flushed, moved, and the folder flushed), and outlast a power loss.
void writeSavedObject(tSavedKind kind, const tSavedHeader& header,
                      const tCaseInsensitiveBasicString& body, const tSaveOptions& options,
                      tStatus2& status);
// The object's whole text; kSavedObjectNotFound when there is none. A refusal of the text names
// the object, the line and the file's path.
void readSavedObject(tSavedKind kind, const tCaseInsensitiveBasicString& name,
                     tCaseInsensitiveBasicString& text, tStatus2& status);
// Adds the path of the object's file to a refusal of its text (kSavedTextMalformed), which names
// the object and the line: the readers of an object's text call it, so that every refusal of a
// file names the file, as a refusal of a file changed since it was saved does.
void nameFileInRefusal(tSavedKind kind, const tCaseInsensitiveBasicString& name, tStatus2& status);
// Once the delete has succeeded, the version that the object's name gave is gone (a version saved
// after it is another object), and its removal is on the disk (the folder flushed).
void deleteSavedObject(tSavedKind kind, const tCaseInsensitiveBasicString& name, tStatus2& status);

// What was saved with the object.
void readSavedObjectHeader(tSavedKind kind, const tCaseInsensitiveBasicString& name,
                           tSavedHeader& header, tStatus2& status);
// The names of the saved objects of the kind, as saved, in order; each reaches its file. A file
// that cannot be read is listed under the name its file name gives, when it gives one (a long
// name's file gives none), so that it can still be deleted.
void listSavedObjects(tSavedKind kind, tNameVector& names, tStatus2& status);

// The attributes of saved objects, asked by name like those of a device (capabilities.cpp).
bool isSavedObjectAttribute(int32 attributeID);
void getSavedObjectAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                             nQOAVL100::iValue& value, tStatus2& status);
// The system's lists of saved objects: false for an ID that is none of them.
bool getSavedObjectList(int32 attributeID, nQOAVL100::iValue& value, tStatus2& status);

// Reads the [saved] section that the reader stands on, and moves to the section after it.
void readSavedHeader(tFormReader& in, tSavedHeader& header);

}  // namespace nQOMSAI100

// The operations on saved tasks, channels and scales, and on serialised tasks.
#include "qo/saved.h"

#include "channels.h"
#include "control.h"
#include "qo/codes.h"
#include "qo/seam.h"
#include "savedstore.h"
#include "scales.h"
#include "taskform.h"

namespace nQOMS100 {

// The folder is looked up once, here. A failure is reported in status alone, so the object exists
// either way and the caller has to look at status.
tLocalQVSGlobalSystemStorageURL::tLocalQVSGlobalSystemStorageURL(tStatus2& status) {
  nQOMSAI100::findDataFolder(folder_, status);
}

tLocalQVSGlobalSystemStorageURL::~tLocalQVSGlobalSystemStorageURL() = default;

}  // namespace nQOMS100

namespace nQOMSAI100 {
namespace {

// Goes with __LINE__ into each refusal raised here, to tell where it came from.
constexpr char kUnit[] = "saved";

// Gate at the head of each operation. An error already in status ends the operation before the
// seam hears of it, and a true answer from enterOperation ends it as well; the operation then
// returns at once with status as it stands.
bool entered(const char* operation, tStatus2& status) {
  return !status.isError() && !nQOSEAM100::enterOperation(operation, "", status);
}

// Accepts kPlainText alone. Nothing is returned, so the callers carry on after a refusal and pass
// it along in status to the steps that follow.
void checkFormat(int32 format, tStatus2& status) {
  if (format != nQOMS100::tURL::kPlainText)
    raiseForAttribute(status, kFormatNotSupported, kUnit, __LINE__, 0, format);
}

// A refusal names the object by the name the caller asked for until the text gives the task's.
void createFromText(tTask** task, const tCaseInsensitiveBasicString& text,
                    const tCaseInsensitiveBasicString& asked,
                    const tCaseInsensitiveBasicString& rename, tStatus2& status) {
  tFormReader in(text, asked, status);
  tTaskBody* body = readTask(in, rename, status);
  // Publishing needs a body: when readTask gives none, *task is not touched here and status holds
  // the outcome.
  if (body) publishTask(body, task, status);
}

// Writes the task into the caller's string, under its own name when `name` is empty. The text is
// complete only after writeTask, so the checks for memory and size come last.
void serialise(tTaskBody& body, const tCaseInsensitiveBasicString& name,
               tCaseInsensitiveBasicString& text, tStatus2& status) {
  text.clear();
  tFormWriter out(text);
  // Asked for before anything is written, and only for text handed back to the caller; the save
  // operations below write their forms without it.
  out.numbering();
  const tCaseInsensitiveBasicString& written = name.empty() ? body.name : name;
  writeTask(body, written, out, status);
  // A string that runs out of memory only remembers it, so without this question a truncated text
  // would pass as a success. An earlier error in status is kept, as it is the first cause.
  if (text.allocationFailed() && !status.isError()) status.setCode(kOutOfMemory);
  refuseOversizedForm(text, written, status);
}

// The copies of the two names may fail for want of memory, which is not reported here: each caller
// asks allocationFailed(header) before it writes. Any nonzero flag counts as true, so 2 allows as
// 1 does.
tSavedHeader headerOf(const tCaseInsensitiveBasicString& name,
                      const tCaseInsensitiveBasicString& author, bool32 editing, bool32 deletion) {
  tSavedHeader header;
  header.name = name;
  header.author = author;
  header.allowInteractiveEditing = editing != 0;
  header.allowInteractiveDeletion = deletion != 0;
  return header;
}

bool allocationFailed(const tSavedHeader& header) {
  return header.name.allocationFailed() || header.author.allocationFailed();
}

// The channels saved under the names, read apart from the task and checked against it, and each
// as its task's verification will check it: a scale that it names must be found.
void readGlobalChannels(tTaskBody& body, const tNameVector& names, tVector<tChannel*>& made,
                        tStatus2& status) {
  // On failure the channels read so far stay in `made`, and the caller releases them; the task
  // itself gets nothing from this function.
  tCaseInsensitiveBasicString text;
  for (const auto& name : names) {
    readSavedObject(tSavedKind::channel, name, text, status);
    tFormReader in(text, name, status);
    in.next();
    tSavedHeader header;
    // Read to bring the reader past it to the channel; its values are not used.
    readSavedHeader(in, header);
    // `made` goes along with the body because the channels read earlier in this call are not yet
    // in the task.
    tChannel* channel = readChannel(in, body, made, tChannelText::joining, status);
    // The channel must be the last thing in its text. A refusal here does not return at once,
    // since the channel exists by now and has to be released further down.
    if (channel && in.current() != tFormReader::tLine::end) in.refuse();
    // Placed before the return below, so that a refusal that yields no channel also names its
    // file. What verifyChannel refuses comes later and does not pass through here.
    nameFileInRefusal(tSavedKind::channel, name, status);
    if (!channel) return;
    verifyChannel(*channel, status);
    channel->attributes.set<tAttributeU32>(Ulvix_Attr_ChanIsGlobal, 1, status);
    // Until push_back succeeds the channel belongs to this loop, afterwards to `made`. Both ways
    // of failing therefore release it here, and only a failed push_back still needs its code set.
    if (status.isError() || !made.push_back(channel)) {
      nQOPAL100::release(channel);
      if (!status.isError()) status.setCode(kOutOfMemory);
      return;
    }
  }
}

// Two channels that are the name given once white space is left out (kChannelNamesAlike).
void raiseChannelsAlike(tStatus2& status, const tCaseInsensitiveBasicString& name,
                        const tChannel& first, const tChannel& second) {
  // The pair is joined before anything is raised, so that want of memory is reported as such and
  // not as half a report. Channels "Ai 0" and "Ai0" give "Ai 0, Ai0"; the 2 is the length of the
  // separator.
  tCaseInsensitiveBasicString both = first.name;
  if (both.allocationFailed() || !both.append(u", ", 2) || !both.append(second.name))
    return status.setCode(kOutOfMemory);
  raiseForName(status, kChannelNamesAlike, kUnit, __LINE__, name);
  addNameToReport(status, kReportChannelsAlike, both);
}

// The task's channel whose name is `name` once its white space is left out, as the library
// leaves it out of the names of global channels, so that a channel created as "Druck-Kanal Ø"
// is saved by "Druck-KanalØ"; `spelled` gets that name as the channel spells it. Of two such
// channels neither is taken: the refusal names both.
const tChannel* findChannelToSave(const tTaskBody& body, const tCaseInsensitiveBasicString& name,
                                  tCaseInsensitiveBasicString& spelled, tStatus2& status) {
  const tChannel* found = nullptr;
  tCaseInsensitiveBasicString filtered;
  // The search goes on after a match, as only a full pass shows that no second channel matches.
  for (const tChannel* channel : body.channels) {
    // A working copy is filtered, which leaves the channel's own name as it was created.
    if (!filtered.assign(channel->name.data(), channel->name.size()))
      return status.setCode(kOutOfMemory), nullptr;
    filterWhiteSpaceW(filtered, status);
    // Only the channel's side is filtered. A `name` that still held a space would match no
    // channel.
    if (!(filtered == name)) continue;
    if (found) return raiseChannelsAlike(status, name, *found, *channel), nullptr;
    found = channel;
    spelled = filtered;
  }
  if (!found) raiseForName(status, kNotInTask, kUnit, __LINE__, name);
  // The copy into `spelled` can fail silently, so it is checked once after the loop; a channel is
  // returned only when its spelling is whole too.
  if (spelled.allocationFailed()) status.setCode(kOutOfMemory);
  return status.isError() ? nullptr : found;
}

}  // namespace

void MAPILoadTask(tTask** task, const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (!entered("MAPILoadTask", status)) return;
  tCaseInsensitiveBasicString text;
  readSavedObject(tSavedKind::task, name, text, status);
  // Leaves before nameFileInRefusal, which is meant for refusals of the text; one from
  // readSavedObject goes out as it is.
  if (status.isError()) return;
  // No new name is passed: the one given finds the file and serves the refusals.
  createFromText(task, text, name, {}, status);
  nameFileInRefusal(tSavedKind::task, name, status);
}

void MAPICreateTaskFromString(tTask** task, const tCaseInsensitiveBasicString& text, int32 format,
                              const tCaseInsensitiveBasicString& name, void*, tStatus2& status) {
  if (!entered("MAPICreateTaskFromString", status)) return;
  checkFormat(format, status);
  // The name is passed twice, once for refusals and once as the name that the task is to take.
  createFromText(task, text, name, name, status);
}

void MAPICreateTaskFromINI(tTask** task, const tCaseInsensitiveBasicString& text, void*,
                           const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (!entered("MAPICreateTaskFromINI", status)) return;
  createFromText(task, text, name, name, status);
}

void MAPISaveTaskToString(const tLocalQVSGlobalSystemStorageURL&, tTask* task,
                          const tCaseInsensitiveBasicString& name, int32 format,
                          tCaseInsensitiveBasicString& text, tStatus2& status) {
  if (!entered("MAPISaveTaskToString", status)) return;
  checkFormat(format, status);
  // The access is declared in the condition so that it lasts until serialise has returned.
  if (tTaskAccess body{task, status}) serialise(*body, name, text, status);
}

void MAPISaveTaskToUTF8INIString(const tLocalQVSGlobalSystemStorageURL&, tTask* task,
                                 const tCaseInsensitiveBasicString& name, int32 format,
                                 tCaseInsensitiveBasicString& text, tStatus2& status) {
  if (!entered("MAPISaveTaskToUTF8INIString", status)) return;
  checkFormat(format, status);
  // Declared before the lock, which is reached through it, and so destroyed after the lock is
  // released.
  tTaskAccess body(task, status);
  if (!body) return;
  // The library calls this without the task lock, which guards all that the text reads: the
  // channels and every store of settings, which a creation or a Set changes under it.
  tHeldTaskLock held(*body->slot);
  serialise(*body, name, text, status);
}

void MAPIAddChannelsToTask(tTask* task, const tCaseInsensitiveBasicString& names,
                           tStatus2& status) {
  if (!entered("MAPIAddChannelsToTask", status)) return;
  tTaskAccess body(task, status);
  tNameVector list;
  cpStringWcToVector(names, list, status);
  if (!body || status.isError()) return;
  // A text that yields no names is refused with the text itself, as there is no single name to
  // report.
  if (list.empty())
    return raiseForNameItem(status, kSavedObjectNotFound, kUnit, __LINE__, kReportSavedObject,
                            names);
  // Asked before any file is read, so a started task costs no reading and stays as it is.
  if (refusedWhileStarted(*body, "UlvixAddGlobalChansToTask", status)) return;
  tVector<tChannel*> made;
  readGlobalChannels(*body, list, made, status);
  // All or nothing: the task is first changed by addNewChannels below, so one bad channel among
  // several leaves it without any of them.
  if (status.isError()) {
    for (tChannel* channel : made) nQOPAL100::release(channel);
    return;
  }
  // The library's list of the task's channels grows with the task, as a creation makes it grow.
  tChannelListCache& cache = body->slot->channelListCache();
  // From here on this function releases no channel, whatever status says.
  addNewChannels(*body, made, cache.getChannelListForInitialization(), status);
  tCaseInsensitiveBasicString joined;
  // The string is rebuilt from the whole list, earlier channels included, and so has to follow
  // addNewChannels.
  cpListToStringW(cache.getChannelListForInitialization(), joined, status);
  cache.initializeChannelString(joined, status);
}

void MAPISaveTask(tTask* task, const tCaseInsensitiveBasicString& saveAs,
                  const tCaseInsensitiveBasicString& author, bool32 overwrite, bool32 editing,
                  bool32 deletion, bool32 durable, tStatus2& status) {
  if (!entered("MAPISaveTask", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  // The name is settled once and used for both the header and the text, so that the two agree.
  tSavedHeader header = headerOf(saveAs.empty() ? body->name : saveAs, author, editing, deletion);
  tCaseInsensitiveBasicString text;
  tFormWriter out(text);
  writeTask(*body, header.name, out, status);
  if (!status.isError() && (text.allocationFailed() || allocationFailed(header)))
    status.setCode(kOutOfMemory);
  // The options are overwrite, then durable; both are bool32 here, hence the comparisons.
  writeSavedObject(tSavedKind::task, header, text, {overwrite != 0, durable != 0}, status);
}

void MAPISaveChannel(tTask* task, const tCaseInsensitiveBasicString& channel,
                     const tCaseInsensitiveBasicString& saveAs,
                     const tCaseInsensitiveBasicString& author, bool32 overwrite, bool32 editing,
                     bool32 deletion, bool32 durable, tStatus2& status) {
  if (!entered("MAPISaveChannel", status)) return;
  tTaskAccess body(task, status);
  if (!body) return;
  tCaseInsensitiveBasicString spelled;
  const tChannel* found = findChannelToSave(*body, channel, spelled, status);
  // `found` points into the task, so the access above has to outlive writeChannel.
  if (!found) return;
  // Without saveAs the filtered spelling is used: a channel "Druck-Kanal Ø" is saved as
  // "Druck-KanalØ".
  tSavedHeader header = headerOf(saveAs.empty() ? spelled : saveAs, author, editing, deletion);
  tCaseInsensitiveBasicString text;
  tFormWriter out(text);
  writeChannel(*found, header.name, out, status);
  if (!status.isError() && (text.allocationFailed() || allocationFailed(header)))
    status.setCode(kOutOfMemory);
  writeSavedObject(tSavedKind::channel, header, text, {overwrite != 0, durable != 0}, status);
}

// No task is involved, so there is no access to take: writeSavedScale is given the scale by name.
void MAPISaveScale(const tCaseInsensitiveBasicString& scale, tCaseInsensitiveBasicString& saveAs,
                   const tCaseInsensitiveBasicString& author, bool32 overwrite, bool32 editing,
                   bool32 deletion, tStatus2& status) {
  if (!entered("MAPISaveScale", status)) return;
  tSavedHeader header = headerOf(saveAs.empty() ? scale : saveAs, author, editing, deletion);
  tCaseInsensitiveBasicString text;
  tFormWriter out(text);
  writeSavedScale(scale, header.name, out, status);
  if (!status.isError() && (text.allocationFailed() || allocationFailed(header)))
    status.setCode(kOutOfMemory);
  // The caller has no say in durability here, so it is always asked for.
  writeSavedObject(tSavedKind::scale, header, text, {overwrite != 0, true}, status);
}

void MAPIDeleteTaskConfig(const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (entered("MAPIDeleteTaskConfig", status)) deleteSavedObject(tSavedKind::task, name, status);
}

// The first text is not used; the second names the saved channel to delete.
void MAPIDeleteChannelConfig(const tCaseInsensitiveBasicString&,
                             const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (entered("MAPIDeleteChannelConfig", status))
    deleteSavedObject(tSavedKind::channel, name, status);
}

void MAPIDeleteScaleConfig(const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (entered("MAPIDeleteScaleConfig", status)) deleteSavedObject(tSavedKind::scale, name, status);
}

}  // namespace nQOMSAI100

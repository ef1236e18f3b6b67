// The files of saved objects: where the folder is, how a name becomes a file name, and how a file
// is written so that a failed save leaves the earlier version whole (a new file, flushed, then
// moved over the old one in one step) and a save that succeeded outlasts a power loss (the folder
// flushed after the move).
#include "savedstore.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "digest.h"
#include "files.h"
#include "folding.h"
#include "platform/win32.h"
#include "qo/codes.h"
#include "qo/seam.h"
#include "reports.h"
#include "ulvix.h"
#include "wholemark.h"

namespace nQOMSAI100 {
namespace {

using nQOMEL200::tValueKind;
using nQOULVS100::tNarrowString;

constexpr char kUnit[] = "savedstore";
// The longest name of a saved object, in UTF-16 units.
constexpr size_t kMaximumNameUnits = 160;
// The longest escaped name that a file name holds whole; a longer one is cut to at most
// kCutEscapeUnits and followed by '~' and the digest of the whole folded name. A file name thus
// keeps within 110 units, what every file system takes for one name, and leaves a path of the
// data folder room within the 260 units that Windows takes without a long-path prefix.
constexpr size_t kWholeEscapeUnits = 96;
constexpr size_t kCutEscapeUnits = 60;
constexpr size_t kDigestBytesInFileName = 16;

const char16_t* prefixOf(tSavedKind kind) {
  switch (kind) {
    case tSavedKind::task:
      return u"task-";
    case tSavedKind::channel:
      return u"chan-";
    case tSavedKind::scale:
      return u"scale-";
  }
  return u"";
}

bool appendText(tCaseInsensitiveBasicString& text, const char16_t* units) {
  return text.append(units, std::char_traits<char16_t>::length(units));
}

bool appendAscii(tCaseInsensitiveBasicString& text, const char* ascii) {
  for (; *ascii; ++ascii) text.append(static_cast<char16_t>(*ascii));
  return !text.allocationFailed();
}

LPCWSTR wide(const tCaseInsensitiveBasicString& text) {
  return platform::asWCHAR(text.data());
}

// Lower-case letters of ASCII, digits, '_' and '-' stand as they are in a file name.
bool keptInFileName(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') || unit == u'_' ||
         unit == u'-';
}

// A folded name's unit as the file name holds it: itself, or %XX (below U+0080) or %uXXXX with
// upper-case digits. File names are thus ASCII, in which a file system that ignores case or
// normalises Unicode tells apart what the name's folding tells apart: the folded name keeps no
// upper-case letter of ASCII, and an escape's digits are upper case in every file name.
void appendEscaped(tCaseInsensitiveBasicString& fileName, char16_t unit) {
  if (keptInFileName(unit)) {
    fileName.append(unit);
    return;
  }
  char escape[8];
  std::snprintf(escape, sizeof escape, unit < 0x80 ? "%%%02X" : "%%u%04X",
                static_cast<unsigned>(unit));
  appendAscii(fileName, escape);
}

bool isUnpairedSurrogate(const tCaseInsensitiveBasicString& text, size_t at) {
  auto high = [&](size_t k) { return text[k] >= 0xD800 && text[k] <= 0xDBFF; };
  auto low = [&](size_t k) { return text[k] >= 0xDC00 && text[k] <= 0xDFFF; };
  if (high(at)) return at + 1 == text.size() || !low(at + 1);
  return low(at) && (at == 0 || !high(at - 1));
}

// The file name that earlier versions gave the object, which they never cut: the kind prefix, the
// folded name with every character from U+00A0 on but half a surrogate pair as it is and the rest
// as today's file names hold it, ".ini". False without memory.
bool earlierFileNameOf(tSavedKind kind, const tCaseInsensitiveBasicString& name,
                       tCaseInsensitiveBasicString& fileName) {
  tCaseInsensitiveBasicString folded;
  if (!nQOULVS100::foldCase(name, folded)) return false;
  fileName.clear();
  appendText(fileName, prefixOf(kind));
  for (size_t at = 0; at < folded.size(); ++at) {
    if (folded[at] >= 0xA0 && !isUnpairedSurrogate(folded, at))
      fileName.append(folded[at]);
    else
      appendEscaped(fileName, folded[at]);
  }
  return appendText(fileName, u".ini") && !fileName.allocationFailed();
}

// '~' and the first bytes of the SHA-256 of the folded name's units (little-endian), in
// lower-case hexadecimal.
void appendDigest(tCaseInsensitiveBasicString& fileName,
                  const tCaseInsensitiveBasicString& folded) {
  tVector<uInt8> bytes;
  if (!bytes.resize(folded.size() * 2)) return fileName.markAllocationFailed();
  for (size_t at = 0; at < folded.size(); ++at) {
    bytes[2 * at] = static_cast<uInt8>(folded[at] & 0xFF);
    bytes[2 * at + 1] = static_cast<uInt8>(folded[at] >> 8);
  }
  tDigest digest = sha256(bytes.data(), bytes.size());
  fileName.append(u'~');
  for (size_t k = 0; k < kDigestBytesInFileName; ++k) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(digest.bytes[k]));
    appendAscii(fileName, hex);
  }
}

// The object's file name: kind prefix, the escaped folded name (cut and followed by its digest
// when it is long), ".ini". Two names share a file name exactly when they compare equal.
void fileNameOf(tSavedKind kind, const tCaseInsensitiveBasicString& name,
                tCaseInsensitiveBasicString& fileName, tStatus2& status) {
  if (status.isError()) return;
  if (name.empty() || name.size() > kMaximumNameUnits)
    return raiseForNameItem(status, kSavedNameInvalid, kUnit, __LINE__, kReportSavedObject, name);
  tCaseInsensitiveBasicString folded;
  if (!nQOULVS100::foldCase(name, folded)) return status.setCode(kOutOfMemory);
  fileName.clear();
  appendText(fileName, prefixOf(kind));
  size_t first = fileName.size(), cut = first;
  for (char16_t unit : folded) {
    appendEscaped(fileName, unit);
    if (fileName.size() - first <= kCutEscapeUnits) cut = fileName.size();
  }
  if (fileName.size() - first > kWholeEscapeUnits) {
    fileName.resize(cut);
    appendDigest(fileName, folded);
  }
  appendText(fileName, u".ini");
  if (fileName.allocationFailed()) status.setCode(kOutOfMemory);
}

// Adds to the report what became of the object's file.
void tellFileState(tStatus2& status, const char* state) {
  tCaseInsensitiveBasicString text;
  if (appendAscii(text, state)) addNameToReport(status, kReportFileState, text);
}

void raiseFileFailed(tStatus2& status, const tCaseInsensitiveBasicString& name) {
  raiseForNameItem(status, kSavedFileFailed, kUnit, __LINE__, kReportSavedObject, name);
}

// The data folder that could not be found or made, named as a path: the object that needed it
// is named apart (pathOf).
void raiseFolderFailed(tStatus2& status, const tCaseInsensitiveBasicString& folder) {
  raiseForNameItem(status, kSavedFileFailed, kUnit, __LINE__, kReportFilePath, folder);
}

bool isFolder(const tCaseInsensitiveBasicString& path) {
  DWORD attributes = GetFileAttributesW(wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool flushedFolder(const tCaseInsensitiveBasicString& folder);
bool folderOf(const tCaseInsensitiveBasicString& path, tCaseInsensitiveBasicString& folder);

// Makes the folder unless it exists, and puts its name on the disk (the folder that holds it
// flushed), so that a save into it outlasts a power loss; false when it cannot be made, or a file
// has its name.
bool madeFolder(const tCaseInsensitiveBasicString& folder) {
  if (!CreateDirectoryW(wide(folder), nullptr))
    return GetLastError() == ERROR_ALREADY_EXISTS && isFolder(folder);
  tCaseInsensitiveBasicString parent;
  if (!folderOf(folder, parent) || (parent.empty() && !appendText(parent, u"."))) return false;
  return flushedFolder(parent);
}

// A file's identity: its volume, and its index there.
struct tFileIdentity {
  DWORD volume = 0, high = 0, low = 0;
};

bool identityOf(HANDLE file, tFileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file, &information)) return false;
  identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh,
              information.nFileIndexLow};
  return true;
}

// Deletes the version of the file that the path names now, whose identity it gives; false, with
// the error, when it cannot be opened for its delete.
bool deleteVersion(const tCaseInsensitiveBasicString& path, tFileIdentity& deleted) {
  HANDLE file = CreateFileW(wide(path), DELETE | GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  identityOf(file, deleted);
  CloseHandle(file);
  return true;
}

// Whether the path still names the version deleted: Windows keeps a file whose delete waits for
// other handles to close under its name, and opens it for no one; Wine opens it. A version saved
// after the delete is another file.
bool namesVersion(const tCaseInsensitiveBasicString& path, const tFileIdentity& deleted) {
  HANDLE file =
      CreateFileW(wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND;
  tFileIdentity named;
  bool same = !identityOf(file, named) || (named.volume == deleted.volume &&
                                           named.high == deleted.high && named.low == deleted.low);
  CloseHandle(file);
  return same;
}

bool endsWith(const tCaseInsensitiveBasicString& text, const char16_t* suffix) {
  size_t units = std::char_traits<char16_t>::length(suffix);
  return text.size() >= units && std::equal(suffix, suffix + units, text.end() - units);
}

bool startsWith(const tCaseInsensitiveBasicString& text, const char16_t* prefix, size_t units) {
  return text.size() >= units && std::equal(prefix, prefix + units, text.begin());
}

bool isSeparator(char16_t unit) {
  return unit == u'/' || unit == u'\\';
}

// Whether the separator at `at` is one that the folder's path keeps at its end: that of a root
// ("/", "C:\", "\\?\C:\"), without which the path would name another folder.
bool endsARoot(const tCaseInsensitiveBasicString& path, size_t at) {
  return at == 0 || path[at - 1] == u':';
}

// The folder as the store names it: without the separators that a user may write after it
// ("/data/qoulv/", "\\?\C:\data\"), so that each spelling of it is one folder, joined to its
// entries by one separator, whose parent is found.
void trimSeparators(tCaseInsensitiveBasicString& folder) {
  size_t end = folder.size();
  while (end > 0 && isSeparator(folder[end - 1]) && !endsARoot(folder, end - 1)) --end;
  folder.resize(end);
}

// What joins the folder and its entries: '/', which Windows and the host take alike, but for a
// folder in Windows' long form ("\\?\C:\..."), whose paths are taken as they are and so take
// only '\\'.
char16_t separatorOf(const tCaseInsensitiveBasicString& folder) {
  return startsWith(folder, u"\\\\?\\", 4) ? u'\\' : u'/';
}

// Appends to the folder's path what joins it to an entry, unless it ends with a root's separator.
bool appendSeparator(tCaseInsensitiveBasicString& path) {
  return (!path.empty() && isSeparator(path[path.size() - 1])) || path.append(separatorOf(path));
}

bool isLowerHex(char16_t unit) {
  return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f');
}

// Whether the entry goes on from `at` with ".<thread>-<count>.new", the end that createTemporary
// gives its files: two runs of lower-case hexadecimal digits.
bool endsAsTemporary(const tCaseInsensitiveBasicString& entry, size_t at) {
  auto digits = [&](size_t& k) {
    size_t first = k;
    while (k < entry.size() && isLowerHex(entry[k])) ++k;
    return k > first;
  };
  if (at >= entry.size() || entry[at++] != u'.' || !digits(at)) return false;
  if (at >= entry.size() || entry[at++] != u'-' || !digits(at)) return false;
  return entry.size() - at == 4 && endsWith(entry, u".new");
}

// Where the name of an object's file ends in the entry: after the first ".ini" of an entry that
// starts with a kind's prefix (an object's own dots are escaped); npos when the entry is of no
// object.
size_t objectFileEnd(const tCaseInsensitiveBasicString& entry) {
  constexpr size_t npos = static_cast<size_t>(-1);
  bool ofAKind = false;
  for (tSavedKind kind : {tSavedKind::task, tSavedKind::channel, tSavedKind::scale}) {
    const char16_t* prefix = prefixOf(kind);
    ofAKind = ofAKind || startsWith(entry, prefix, std::char_traits<char16_t>::length(prefix));
  }
  const char16_t* dot = std::find(entry.begin(), entry.end(), u'.');
  size_t at = static_cast<size_t>(dot - entry.begin());
  bool ini = entry.size() - at >= 4 && std::equal(dot, dot + 4, u".ini");
  return ofAKind && ini ? at + 4 : npos;
}

// Whether the folder's entry is the file of a save that did not come to its replace
// ("task-x.ini.<thread>-<count>.new"). Nothing else is touched, whatever its name ends with.
bool isInterruptedSave(const tCaseInsensitiveBasicString& entry) {
  size_t end = objectFileEnd(entry);
  return end != static_cast<size_t>(-1) && endsAsTemporary(entry, end);
}

// The path of the entry of the folder.
bool pathOfEntry(const tCaseInsensitiveBasicString& folder,
                 const tCaseInsensitiveBasicString& entry, tCaseInsensitiveBasicString& path) {
  return path.assign(folder.data(), folder.size()) && appendSeparator(path) && path.append(entry);
}

// Deletes the entry of the folder if it is what a save cut off before its replace (a process
// killed, a machine stopped) left, and tells whether it did. A save that is still running holds
// its file open, and an exclusive open of it then fails, so that it is never touched. `path` is
// the caller's room.
bool clearIfInterrupted(const tCaseInsensitiveBasicString& folder,
                        const tCaseInsensitiveBasicString& entry,
                        tCaseInsensitiveBasicString& path) {
  if (!isInterruptedSave(entry) || !pathOfEntry(folder, entry, path)) return false;
  HANDLE left = CreateFileW(wide(path), DELETE, 0, nullptr, OPEN_EXISTING,
                            FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (left == INVALID_HANDLE_VALUE) return false;
  CloseHandle(left);
  return true;
}

// Calls visit(entry) with the name of each entry of the folder; false when it cannot be read.
template <class Visit>
bool forEachEntry(const tCaseInsensitiveBasicString& folder, Visit visit) {
  tCaseInsensitiveBasicString entry = folder;
  if (!appendSeparator(entry) || !entry.append(u'*') || entry.allocationFailed()) return false;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(wide(entry), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    const auto* units = reinterpret_cast<const char16_t*>(found.cFileName);
    if (entry.assign(units, std::char_traits<char16_t>::length(units))) visit(entry);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return true;
}

// An earlier version's file that could not be moved to its file name of today, as in a folder that
// the process may read but not change: the object of that file name is read from the earlier
// file, under its old name.
struct tEarlierInPlace {
  tCaseInsensitiveBasicString fileName, entry;
};

// A data folder whose first use in the process has ended.
struct tUsedFolder {
  tCaseInsensitiveBasicString path;
  tVector<tEarlierInPlace> inPlace;
};

bool sameUnits(const tCaseInsensitiveBasicString& a, const tCaseInsensitiveBasicString& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

void findDataFolder(tCaseInsensitiveBasicString& folder, tVector<tEarlierInPlace>* inPlace,
                    tStatus2& status);

// The entry that holds the object of the file name: the earlier file read in its place, if any,
// else the file of that name.
const tCaseInsensitiveBasicString& entryOf(const tCaseInsensitiveBasicString& fileName,
                                           const tVector<tEarlierInPlace>& inPlace) {
  for (const tEarlierInPlace& each : inPlace)
    if (sameUnits(each.fileName, fileName)) return each.entry;
  return fileName;
}

// The path of the object's file in the data folder.
void pathOf(tSavedKind kind, const tCaseInsensitiveBasicString& name,
            tCaseInsensitiveBasicString& path, tStatus2& status) {
  tCaseInsensitiveBasicString fileName;
  tVector<tEarlierInPlace> inPlace;
  fileNameOf(kind, name, fileName, status);
  findDataFolder(path, &inPlace, status);
  addNameToReport(status, kReportSavedObject, name);
  if (status.isError()) return;
  if (!appendSeparator(path) || !path.append(entryOf(fileName, inPlace)))
    status.setCode(kOutOfMemory);
}

// Writes all the bytes; false on a short or failed write.
bool writeAll(HANDLE file, const char* bytes, size_t count) {
  size_t done = 0;
  while (done < count) {
    DWORD written = 0;
    DWORD chunk = static_cast<DWORD>(count - done > 1u << 30 ? 1u << 30 : count - done);
    if (!WriteFile(file, bytes + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

std::atomic<uInt32> temporaryFiles{0};

// A file of its own beside `path`, opened for writing; the handle, or INVALID_HANDLE_VALUE. The
// save holds it open until the file is moved or deleted, so that no clearing takes it for one
// left behind; it shares it with its own move and, once moved, with loads.
HANDLE createTemporary(const tCaseInsensitiveBasicString& path,
                       tCaseInsensitiveBasicString& temporary) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".%lx-%x.new",
                  static_cast<unsigned long>(GetCurrentThreadId()),
                  static_cast<unsigned>(temporaryFiles++));
    if (!temporary.assign(path.data(), path.size())) return INVALID_HANDLE_VALUE;
    for (const char* c = suffix; *c; ++c) temporary.append(static_cast<char16_t>(*c));
    if (temporary.allocationFailed()) return INVALID_HANDLE_VALUE;
    HANDLE file = CreateFileW(wide(temporary), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// The folder that holds `path`, empty for a path without a separator; false without memory.
bool folderOf(const tCaseInsensitiveBasicString& path, tCaseInsensitiveBasicString& folder) {
  size_t end = path.size();
  while (end > 0 && !isSeparator(path[end - 1])) --end;
  if (end > 0 && !endsARoot(path, end - 1)) --end;
  return folder.assign(path.data(), end);
}

// Puts on the disk the names in the folder, so that a move or a delete in it that has returned
// outlasts a power loss: false when the folder cannot be opened or flushed. A file system that
// takes no flush of a folder (EINVAL or ENOTSUP on a folder, and Windows' errors for them) keeps
// its names without one, as databases that flush folders take it.
bool flushedFolder(const tCaseInsensitiveBasicString& folder) {
  HANDLE handle = CreateFileW(wide(folder), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  // The seam's "flushFolder" stands for a flush that fails with the Windows error that its code
  // negates.
  tStatus2 seam;
  bool flushed = nQOSEAM100::enterOperation("flushFolder", "", seam)
                     ? (SetLastError(static_cast<DWORD>(-seam.code())), false)
                     : FlushFileBuffers(handle) != FALSE;
  DWORD error = GetLastError();
  CloseHandle(handle);
  return flushed || error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
         error == ERROR_INVALID_FUNCTION;
}

void writeHeader(tFormWriter& out, const tSavedHeader& header) {
  out.section("saved");
  out.textEntry("name", header.name);
  out.textEntry("author", header.author);
  out.integerEntry("allowInteractiveEditing", header.allowInteractiveEditing);
  out.integerEntry("allowInteractiveDeletion", header.allowInteractiveDeletion);
}

// Whether the entry of the folder is a file of the kind, "<prefix>...ini".
bool isFileOfKind(tSavedKind kind, const tCaseInsensitiveBasicString& entry) {
  const char16_t* prefix = prefixOf(kind);
  size_t units = std::char_traits<char16_t>::length(prefix);
  return entry.size() > units + 4 && startsWith(entry, prefix, units) && endsWith(entry, u".ini");
}

// The name that a file name of the kind gives back when it holds the whole escaped name: the
// folded name, unescaped; false for a file name with a digest, or of no saved object of the kind.
bool nameOfFile(tSavedKind kind, const tCaseInsensitiveBasicString& fileName,
                tCaseInsensitiveBasicString& name) {
  if (!isFileOfKind(kind, fileName)) return false;
  size_t first = std::char_traits<char16_t>::length(prefixOf(kind)), suffix = 4;
  name.clear();
  for (size_t at = first; at < fileName.size() - suffix;) {
    char16_t unit = fileName[at++];
    if (unit == u'%') {
      bool wide = at < fileName.size() && fileName[at] == u'u';
      size_t digits = wide ? 4 : 2;
      at += wide;
      uInt32 code = 0;
      for (size_t k = 0; k < digits; ++k, ++at) {
        char16_t digit = at < fileName.size() ? fileName[at] : u'?';
        bool decimal = digit >= u'0' && digit <= u'9', letter = digit >= u'A' && digit <= u'F';
        if (!decimal && !letter) return false;
        code = code * 16 + (decimal ? digit - u'0' : digit - u'A' + 10);
      }
      unit = static_cast<char16_t>(code);
    } else if (!keptInFileName(unit)) {
      return false;
    }
    name.append(unit);
  }
  return !name.allocationFailed();
}

// The bytes of the file at `path`, the object `name`'s, checked to be whole.
void readFileBytes(const tCaseInsensitiveBasicString& path, const tCaseInsensitiveBasicString& name,
                   tVector<uInt8>& bytes, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("readSavedObject", "", status)) return;
  switch (readWholeFile(path.data(), kMaximumSavedFileBytes, bytes)) {
    case tFileRead::done:
      break;
    case tFileRead::missing:
      return raiseForNameItem(status, kSavedObjectNotFound, kUnit, __LINE__, kReportSavedObject,
                              name);
    case tFileRead::tooLarge:
      return raiseForNameItem(status, kSavedTooLarge, kUnit, __LINE__, kReportSavedObject, name);
    case tFileRead::noMemory:
      return status.setCode(kOutOfMemory);
    case tFileRead::failed:
    case tFileRead::denied:
      return raiseFileFailed(status, name);
    case tFileRead::held:
      return raiseForNameItem(status, kSavedFileInUse, kUnit, __LINE__, kReportSavedObject, name);
  }
  tWholeCheck whole = checkWhole(bytes);
  if (whole == tWholeCheck::noMemory) return status.setCode(kOutOfMemory);
  if (whole != tWholeCheck::changed) return;
  raiseForNameItem(status, kSavedTextMalformed, kUnit, __LINE__, kReportSavedObject, name);
  addNameToReport(status, kReportFilePath, path);
  tellFileState(status,
                "changed since it was saved: its first line, the mark of the whole, disagrees; "
                "delete that line to load the file as it stands");
}

// Where the [saved] section that the bytes begin with (after the mark) ends: at the line that
// opens the next section, or at the end.
size_t headerEnd(const tVector<uInt8>& bytes) {
  const uInt8* first = std::find(bytes.begin(), bytes.end(), '[');
  for (const uInt8* at = first; at != bytes.end() && at + 1 != bytes.end(); ++at)
    if (at[0] == '\n' && at[1] == '[') return static_cast<size_t>(at + 1 - bytes.begin());
  return bytes.size();
}

// What was saved with the object `name`, whose file is at `path`; only the [saved] section is
// read as text.
void readHeaderOfFile(const tCaseInsensitiveBasicString& path,
                      const tCaseInsensitiveBasicString& name, tSavedHeader& header,
                      tStatus2& status) {
  tVector<uInt8> bytes;
  readFileBytes(path, name, bytes, status);
  if (status.isError()) return;
  tCaseInsensitiveBasicString text;
  utf8ToForm(reinterpret_cast<const char*>(bytes.data()), headerEnd(bytes), name, text, status);
  tFormReader in(text, name, status);
  in.next();
  readSavedHeader(in, header);
  addNameToReport(status, kReportFilePath, path);
}

// The file name of today whose object the folder's entry holds: the entry's own, or for an
// earlier file read in place, its object's; nullptr for a file whose object an earlier file read
// in place holds.
const tCaseInsensitiveBasicString* objectFileOf(const tCaseInsensitiveBasicString& entry,
                                                const tVector<tEarlierInPlace>& inPlace) {
  for (const tEarlierInPlace& each : inPlace) {
    if (sameUnits(each.entry, entry)) return &each.fileName;
    if (sameUnits(each.fileName, entry)) return nullptr;
  }
  return &entry;
}

// The name under which an object saved as `name` is reached, in place: a global channel's without
// its white space, which the library leaves out of the names of global channels. False without
// memory.
bool reachedAs(tSavedKind kind, tCaseInsensitiveBasicString& name) {
  tStatus2 status;
  if (kind == tSavedKind::channel) filterWhiteSpaceW(name, status);
  return !status.isError() && !name.allocationFailed();
}

// Whether a global channel's file name gives back a name with white space in it, or is cut and
// followed by a digest, and so may be of a name with white space.
bool mayNameWhiteSpace(const tCaseInsensitiveBasicString& fileName) {
  if (std::find(fileName.begin(), fileName.end(), u'~') != fileName.end()) return true;
  tCaseInsensitiveBasicString name;
  if (!nameOfFile(tSavedKind::channel, fileName, name)) return false;
  size_t units = name.size();
  return reachedAs(tSavedKind::channel, name) && name.size() != units;
}

// Whether the entry of the folder is a global channel's file that a save wrote while the names of
// global channels kept the white space inside them ("chan-my%20chan.ini", saved as "My Chan"):
// the file of the name saved in it, which the name without its white space does not reach. Only a
// file whose name gives back white space, or is cut and followed by a digest, is read.
bool isBlankNamedChannelFile(const tCaseInsensitiveBasicString& folder,
                             const tCaseInsensitiveBasicString& entry) {
  constexpr tSavedKind kind = tSavedKind::channel;
  tCaseInsensitiveBasicString path, written, reached;
  if (!isFileOfKind(kind, entry) || !mayNameWhiteSpace(entry) || !pathOfEntry(folder, entry, path))
    return false;
  tSavedHeader header;
  tStatus2 status;
  readHeaderOfFile(path, entry, header, status);
  fileNameOf(kind, header.name, written, status);
  if (!reachedAs(kind, header.name)) return false;
  fileNameOf(kind, header.name, reached, status);
  return !status.isError() && sameUnits(written, entry) && !sameUnits(reached, entry);
}

// The name under which the listing gives the folder's entry, which holds the object of the file
// name `objectFile`: the name saved in the file, when that name's file is `objectFile`; for a file
// that cannot be read, the name that its file name gives back. False for an entry that no name
// of the kind reaches, so that every name listed reaches its object.
bool nameOfListedFile(tSavedKind kind, const tCaseInsensitiveBasicString& folder,
                      const tCaseInsensitiveBasicString& entry,
                      const tCaseInsensitiveBasicString& objectFile,
                      tCaseInsensitiveBasicString& name) {
  if (!isFileOfKind(kind, objectFile)) return false;
  tCaseInsensitiveBasicString path, fileName;
  tSavedHeader header;
  tStatus2 unreadable;
  if (!pathOfEntry(folder, entry, path)) return false;
  readHeaderOfFile(path, entry, header, unreadable);
  bool named = unreadable.isError() || header.name.empty()
                   ? nameOfFile(kind, objectFile, name)
                   : name.assign(header.name.data(), header.name.size());
  if (!named || !reachedAs(kind, name)) return false;
  tStatus2 unnamed;
  fileNameOf(kind, name, fileName, unnamed);
  return !unnamed.isError() && sameUnits(fileName, objectFile);
}

// Held through each folder's first use, so that no call sees a folder before it has ended.
std::mutex usedFoldersLock;

tVector<tUsedFolder>& usedFolders() {  // usedFoldersLock
  static tVector<tUsedFolder> folders;
  return folders;
}

bool lostAllocation(const tVector<tEarlierInPlace>& inPlace) {
  if (inPlace.allocationFailed()) return true;
  for (const tEarlierInPlace& each : inPlace)
    if (each.fileName.allocationFailed() || each.entry.allocationFailed()) return true;
  return false;
}

// The time of the last write of the file at the path, in Windows' units; false when there is
// none.
bool writtenAt(const tCaseInsensitiveBasicString& path, uInt64& time) {
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExW(wide(path), GetFileExInfoStandard, &attributes)) return false;
  time = static_cast<uInt64>(attributes.ftLastWriteTime.dwHighDateTime) << 32 |
         attributes.ftLastWriteTime.dwLowDateTime;
  return true;
}

// The earlier file `entry` now stands for the object of `fileName`, in place of any before it.
bool readInPlace(tVector<tEarlierInPlace>& inPlace, const tCaseInsensitiveBasicString& fileName,
                 const tCaseInsensitiveBasicString& entry) {
  for (tEarlierInPlace& each : inPlace)
    if (sameUnits(each.fileName, fileName)) return each.entry.assign(entry.data(), entry.size());
  return inPlace.push_back(tEarlierInPlace{fileName, entry});
}

// Moves the entry aside to "<fileName>.older-<n>", the first such name that is free, which no
// call reads or clears; false, with the move's error, when it stays where it is.
bool setAside(const tCaseInsensitiveBasicString& folder, const tCaseInsensitiveBasicString& entry,
              const tCaseInsensitiveBasicString& fileName) {
  tCaseInsensitiveBasicString from, to;
  if (!pathOfEntry(folder, entry, from)) return false;
  for (uInt32 n = 1; n != 0; ++n) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".older-%lu", static_cast<unsigned long>(n));
    if (!pathOfEntry(folder, fileName, to) || !appendAscii(to, suffix)) return false;
    if (MoveFileExW(wide(from), wide(to), MOVEFILE_WRITE_THROUGH)) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  return false;
}

// Whether the entry is the very file that a version wrote for the object saved as `name`: an
// earlier version's, or one of a global channel whose name kept its blanks
// (isBlankNamedChannelFile). A user's copy of a file, under another name, is neither.
bool writtenFor(tSavedKind kind, const tCaseInsensitiveBasicString& name,
                const tCaseInsensitiveBasicString& entry) {
  tCaseInsensitiveBasicString written;
  if (earlierFileNameOf(kind, name, written) && sameUnits(written, entry)) return true;
  tStatus2 status;
  fileNameOf(kind, name, written, status);
  return kind == tSavedKind::channel && !status.isError() && sameUnits(written, entry);
}

// Moves an earlier version's file to the file name of the name saved in it, as the calls reach it.
// An entry that no version wrote for that name stays where it is (writtenFor). Of two files of one
// name, the newer by its time of last write is the object, and of two of one time the one already
// under the name of today; the other is set aside. Where a move cannot be made, the newer file is
// read where it is. Returns whether the folder changed.
bool moveEarlierFile(const tCaseInsensitiveBasicString& folder,
                     const tCaseInsensitiveBasicString& entry, tSavedKind kind,
                     tVector<tEarlierInPlace>& inPlace) {
  tCaseInsensitiveBasicString path, fileName, moved, current;
  tSavedHeader header;
  tStatus2 status;
  if (!pathOfEntry(folder, entry, path)) return false;
  readHeaderOfFile(path, entry, header, status);
  if (status.isError() || !writtenFor(kind, header.name, entry) || !reachedAs(kind, header.name))
    return false;
  fileNameOf(kind, header.name, fileName, status);
  // The object's file as it stands: an earlier file read in its place, or its file of today.
  const tCaseInsensitiveBasicString& holder = entryOf(fileName, inPlace);
  uInt64 earlierTime = 0, currentTime = 0;
  if (status.isError() || !pathOfEntry(folder, fileName, moved) ||
      !pathOfEntry(folder, holder, current) || !writtenAt(path, earlierTime))
    return false;
  bool taken = writtenAt(current, currentTime);
  if (taken && currentTime >= earlierTime) return setAside(folder, entry, fileName);
  bool changed = taken && setAside(folder, holder, fileName);
  // The seam's "moveEarlierFile" stands for a folder in which no file can be moved.
  tStatus2 seam;
  bool cannot = (taken && !changed) || nQOSEAM100::enterOperation("moveEarlierFile", "", seam) ||
                !MoveFileExW(wide(path), wide(moved), MOVEFILE_WRITE_THROUGH);
  // A file gone, or a name taken meanwhile, is another process's move of it.
  DWORD error = GetLastError();
  bool movedElsewhere =
      !seam.isError() && (error == ERROR_FILE_NOT_FOUND || error == ERROR_ALREADY_EXISTS ||
                          error == ERROR_FILE_EXISTS);
  if (cannot && !movedElsewhere) readInPlace(inPlace, fileName, entry);
  // An earlier file read in place until now has been set aside: the object is its own file again.
  if (!cannot && changed && !sameUnits(holder, fileName)) readInPlace(inPlace, fileName, fileName);
  return changed || !cannot;
}

// Whether the entry, a file of one of the kinds, has a name that no file of today has, and so may
// be an earlier version's: one with a character beyond ASCII, or one too long to stand uncut.
bool mayBeEarlierFile(const tCaseInsensitiveBasicString& entry) {
  for (tSavedKind kind : {tSavedKind::task, tSavedKind::channel, tSavedKind::scale}) {
    size_t framing = std::char_traits<char16_t>::length(prefixOf(kind)) + 4;
    if (isFileOfKind(kind, entry) &&
        (entry.size() - framing > kWholeEscapeUnits ||
         std::any_of(entry.begin(), entry.end(), [](char16_t unit) { return unit >= 0x80; })))
      return true;
  }
  return false;
}

// The first use of the folder in the process: clears what cut-off saves left there, as each
// listing does, and moves the files of earlier versions, which kept the characters from U+00A0 on
// unescaped in file names (that a file system which ignores case takes for one another) and cut
// no long name. A save or load touches its object's file alone, so that its cost does not grow
// with the objects kept.
void useFirstTime(const tCaseInsensitiveBasicString& folder, tVector<tEarlierInPlace>& inPlace) {
  tCaseInsensitiveBasicString path;
  tNameVector earlier;
  bool changed = false;
  forEachEntry(folder, [&](const tCaseInsensitiveBasicString& entry) {
    changed = clearIfInterrupted(folder, entry, path) || changed;
    if (mayBeEarlierFile(entry) || isBlankNamedChannelFile(folder, entry)) earlier.push_back(entry);
  });
  for (const tCaseInsensitiveBasicString& entry : earlier)
    for (tSavedKind kind : {tSavedKind::task, tSavedKind::channel, tSavedKind::scale})
      if (isFileOfKind(kind, entry))
        changed = moveEarlierFile(folder, entry, kind, inPlace) || changed;
  // The next process redoes what is lost at a power loss: the flush need not succeed.
  if (changed) flushedFolder(folder);
}

// The data folder's first use in the process, once; `inPlace`, where given, gets the earlier files
// that are read where they are.
void useFolder(const tCaseInsensitiveBasicString& folder, tVector<tEarlierInPlace>* inPlace,
               tStatus2& status) {
  std::lock_guard<std::mutex> held(usedFoldersLock);
  tVector<tUsedFolder>& used = usedFolders();
  const tUsedFolder* known = nullptr;
  for (size_t at = used.size(); at-- > 0 && !known;)  // the newest first, most often the one
    if (sameUnits(used[at].path, folder)) known = &used[at];
  if (!known) {
    tUsedFolder first{folder, {}};
    useFirstTime(folder, first.inPlace);
    if (first.path.allocationFailed() || lostAllocation(first.inPlace) ||
        !used.push_back(static_cast<tUsedFolder&&>(first)))
      return status.setCode(kOutOfMemory);
    known = &used[used.size() - 1];
  }
  if (inPlace &&
      (!inPlace->assign(known->inPlace.data(), known->inPlace.size()) || lostAllocation(*inPlace)))
    status.setCode(kOutOfMemory);
}

// The data folder, made when it is missing, after its first use in the process has ended.
void findDataFolder(tCaseInsensitiveBasicString& folder, tVector<tEarlierInPlace>* inPlace,
                    tStatus2& status) {
  if (status.isError()) return;
  tCaseInsensitiveBasicString base;
  if (!readEnvironment(u"QOULV_DATA_DIR", folder)) return status.setCode(kOutOfMemory);
  if (folder.empty()) {
    if (!readEnvironment(u"LOCALAPPDATA", base)) return status.setCode(kOutOfMemory);
    bool local = !base.empty();
    if (!local && !readEnvironment(u"HOME", base)) return status.setCode(kOutOfMemory);
    if (base.empty()) return raiseFolderFailed(status, folder);
    folder = base;
    if (!local && (!appendText(folder, u"/.local") || !madeFolder(folder) ||
                   !appendText(folder, u"/share") || !madeFolder(folder)))
      return folder.allocationFailed() ? status.setCode(kOutOfMemory)
                                       : raiseFolderFailed(status, folder);
    appendText(folder, u"/qoulv");
  }
  if (folder.allocationFailed()) return status.setCode(kOutOfMemory);
  trimSeparators(folder);
  if (!madeFolder(folder)) return raiseFolderFailed(status, folder);
  useFolder(folder, inPlace, status);
}

}  // namespace

void findDataFolder(tCaseInsensitiveBasicString& folder, tStatus2& status) {
  findDataFolder(folder, nullptr, status);
}

namespace {

// Whether the calls that reach an object of the kind take `name` back as it is: a name in UTF-8
// loses its white space, cannot hold NUL or half a surrogate pair, and the names of global
// channels and scales are read as a list of names, of which the name must be the only one.
bool givenBackWhole(tSavedKind kind, const tCaseInsensitiveBasicString& name, tNameVector& listed,
                    tStatus2& status) {
  tStatus2 parsed;
  tCaseInsensitiveBasicString filtered = name;
  filterWhiteSpaceW(filtered, parsed);
  if (kind != tSavedKind::task) cpStringWcToVector(name, listed, parsed);
  if (filtered.allocationFailed() || parsed.code() == kOutOfMemory)
    return status.setCode(kOutOfMemory), false;
  for (size_t at = 0; at < name.size(); ++at)
    if (name[at] == 0 || isUnpairedSurrogate(name, at)) return false;
  bool one = listed.size() == 1 && listed[0].size() == name.size() &&
             std::equal(name.begin(), name.end(), listed[0].begin());
  return filtered.size() == name.size() && (kind == tSavedKind::task || one);
}

}  // namespace

void checkObjectName(tSavedKind kind, const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (status.isError()) return;
  tNameVector listed;
  if (givenBackWhole(kind, name, listed, status) || status.isError()) return;
  if (kind == tSavedKind::scale)
    return raiseForScale(status, kObjectNameInvalid, kUnit, __LINE__, name,
                         static_cast<float64>(listed.size()));
  raiseForNameItem(status, kObjectNameInvalid, kUnit, __LINE__, kReportSavedObject, name);
}

void writeSavedObject(tSavedKind kind, const tSavedHeader& header,
                      const tCaseInsensitiveBasicString& body, const tSaveOptions& options,
                      tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("writeSavedObject", "", status)) return;
  tCaseInsensitiveBasicString path, folder, text, temporary;
  checkObjectName(kind, header.name, status);
  pathOf(kind, header.name, path, status);
  if (!status.isError() && !folderOf(path, folder)) return status.setCode(kOutOfMemory);
  tFormWriter out(text);
  out.numbering();
  writeHeader(out, header);
  // The writer only marks the text; a header cut short would be saved as a damaged file.
  if (!text.append(body) || text.allocationFailed()) return status.setCode(kOutOfMemory);
  refuseOversizedForm(text, header.name, status);
  tNarrowString bytes;
  formToUtf8(text, bytes, status);
  if (status.isError()) return;
  // A folder in the place of the object's file is no file held open, which a wait would free.
  if (isFolder(path)) return raiseFileFailed(status, header.name);
  HANDLE file = createTemporary(path, temporary);
  if (file == INVALID_HANDLE_VALUE)
    return temporary.allocationFailed() ? status.setCode(kOutOfMemory)
                                        : raiseFileFailed(status, header.name);
  char mark[kWholeMarkBytes];
  size_t markLength = wholeMarkOf(bytes.data(), bytes.size(), mark);
  bool written = writeAll(file, mark, markLength) && writeAll(file, bytes.data(), bytes.size()) &&
                 (!options.durable || FlushFileBuffers(file));
  // The seam's "replaceSavedFile" stands for a replace that fails after the writing.
  bool replacing = written && !nQOSEAM100::enterOperation("replaceSavedFile", "", status);
  DWORD flags = MOVEFILE_WRITE_THROUGH | (options.overwrite ? MOVEFILE_REPLACE_EXISTING : 0);
  // The file stays open through its move, and is closed at once after it (retryWhileHeld).
  DWORD error =
      replacing
          ? retryWhileHeld([&] { return MoveFileExW(wide(temporary), wide(path), flags) != FALSE; })
          : ERROR_GEN_FAILURE;
  if (error) DeleteFileW(wide(temporary));
  CloseHandle(file);
  if (!error && options.durable && !flushedFolder(folder)) {
    raiseFileFailed(status, header.name);
    return tellFileState(status,
                         "saved, and loads; the data folder could not be flushed, so that "
                         "the save may not outlast a power loss");
  }
  if (!error || status.isError()) return;
  if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
    raiseForNameItem(status, kSavedObjectExists, kUnit, __LINE__, kReportSavedObject, header.name);
  else if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED)
    raiseForNameItem(status, kSavedFileInUse, kUnit, __LINE__, kReportSavedObject, header.name);
  else
    raiseFileFailed(status, header.name);
}

void readSavedObject(tSavedKind kind, const tCaseInsensitiveBasicString& name,
                     tCaseInsensitiveBasicString& text, tStatus2& status) {
  tCaseInsensitiveBasicString path;
  tVector<uInt8> bytes;
  pathOf(kind, name, path, status);
  readFileBytes(path, name, bytes, status);
  if (status.isError()) return;
  utf8ToForm(reinterpret_cast<const char*>(bytes.data()), bytes.size(), name, text, status);
  addNameToReport(status, kReportFilePath, path);
}

void nameFileInRefusal(tSavedKind kind, const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (status.code() != kSavedTextMalformed) return;
  tCaseInsensitiveBasicString path;
  tStatus2 unnamed;
  pathOf(kind, name, path, unnamed);
  if (!unnamed.isError()) addNameToReport(status, kReportFilePath, path);
}

void deleteSavedObject(tSavedKind kind, const tCaseInsensitiveBasicString& name, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("deleteSavedObject", "", status)) return;
  tCaseInsensitiveBasicString path, folder;
  pathOf(kind, name, path, status);
  if (status.isError()) return;
  if (!folderOf(path, folder)) return status.setCode(kOutOfMemory);
  // Windows may take a file that another process holds open for deleted and still give it to
  // loads until that process closes it: the delete is done only once that version has gone, its
  // name free or taken by a version saved after it, another object.
  tFileIdentity deleted;
  DWORD error = retryWhileHeld([&] { return deleteVersion(path, deleted); }, false);
  // Windows refuses to open for its delete a file whose delete is pending, which it lets no one
  // read either, and one that the process may not delete, as from a folder that it may not change.
  if (error == ERROR_ACCESS_DENIED && GetFileAttributesW(wide(path)) != INVALID_FILE_ATTRIBUTES) {
    raiseFileFailed(status, name);
    addNameToReport(status, kReportFilePath, folder);
    return tellFileState(status,
                         "kept: this process may not delete files from the data folder, or "
                         "this file");
  }
  if (!error)
    error = retryWhileHeld([&] {
      bool gone = !namesVersion(path, deleted);
      if (!gone) SetLastError(ERROR_SHARING_VIOLATION);
      return gone;
    });
  if (!error && !flushedFolder(folder)) {
    raiseFileFailed(status, name);
    return tellFileState(status,
                         "deleted; the data folder could not be flushed, so that the "
                         "delete may not outlast a power loss");
  }
  if (!error) return;
  bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
  raiseForNameItem(status,
                   missing ? kSavedObjectNotFound
                   : held  ? kSavedFileInUse
                           : kSavedFileFailed,
                   kUnit, __LINE__, kReportSavedObject, name);
}

void readSavedObjectHeader(tSavedKind kind, const tCaseInsensitiveBasicString& name,
                           tSavedHeader& header, tStatus2& status) {
  tCaseInsensitiveBasicString path;
  pathOf(kind, name, path, status);
  readHeaderOfFile(path, name, header, status);
}

void listSavedObjects(tSavedKind kind, tNameVector& names, tStatus2& status) {
  if (status.isError() || nQOSEAM100::enterOperation("listSavedObjects", "", status)) return;
  names.clear();
  tCaseInsensitiveBasicString folder, name, path;
  tVector<tEarlierInPlace> inPlace;
  findDataFolder(folder, &inPlace, status);
  if (status.isError()) return;
  bool listed = true, cleared = false;
  bool read = forEachEntry(folder, [&](const tCaseInsensitiveBasicString& entry) {
    cleared = clearIfInterrupted(folder, entry, path) || cleared;
    const tCaseInsensitiveBasicString* objectFile = objectFileOf(entry, inPlace);
    if (listed && objectFile && nameOfListedFile(kind, folder, entry, *objectFile, name))
      listed = names.push_back(name);
  });
  // The next listing redoes a clearing lost at a power loss: the flush need not succeed.
  if (cleared) flushedFolder(folder);
  if (!listed || anyAllocationFailed(names) || name.allocationFailed())
    return status.setCode(kOutOfMemory);
  if (!read) return raiseFolderFailed(status, folder);
  std::sort(names.begin(), names.end());
}

namespace {

// The kind of saved object whose header holds the attribute, and which of its values it is: 0
// the author, 1 and 2 the interactive editing and deletion flags.
struct tSavedAttribute {
  int32 id;
  tSavedKind kind;
  int part;
};
constexpr tSavedAttribute savedAttributes[] = {
    {Ulvix_Attr_PersistedTaskAuthor, tSavedKind::task, 0},
    {Ulvix_Attr_PersistedTaskAllowInteractiveEditing, tSavedKind::task, 1},
    {Ulvix_Attr_PersistedTaskAllowInteractiveDeletion, tSavedKind::task, 2},
    {Ulvix_Attr_PersistedChanAuthor, tSavedKind::channel, 0},
    {Ulvix_Attr_PersistedChanAllowInteractiveEditing, tSavedKind::channel, 1},
    {Ulvix_Attr_PersistedChanAllowInteractiveDeletion, tSavedKind::channel, 2},
    {Ulvix_Attr_PersistedScaleAuthor, tSavedKind::scale, 0},
    {Ulvix_Attr_PersistedScaleAllowInteractiveEditing, tSavedKind::scale, 1},
    {Ulvix_Attr_PersistedScaleAllowInteractiveDeletion, tSavedKind::scale, 2},
};
constexpr struct {
  int32 id;
  tSavedKind kind;
} savedLists[] = {{Ulvix_Attr_SysGlobalChans, tSavedKind::channel},
                  {Ulvix_Attr_SysScales, tSavedKind::scale},
                  {Ulvix_Attr_SysTasks, tSavedKind::task}};

}  // namespace

const tSavedAttribute* findSavedAttribute(int32 attributeID) {
  for (const tSavedAttribute& attribute : savedAttributes)
    if (attribute.id == attributeID) return &attribute;
  return nullptr;
}

bool isSavedObjectAttribute(int32 attributeID) {
  return findSavedAttribute(attributeID);
}

void getSavedObjectAttribute(const tCaseInsensitiveBasicString& name, int32 attributeID,
                             nQOAVL100::iValue& value, tStatus2& status) {
  const tSavedAttribute* found = findSavedAttribute(attributeID);
  if (!found) return raiseForAttribute(status, kNoSuchProperty, kUnit, __LINE__, attributeID, 0);
  void* held = value.valueOfKind(found->part == 0 ? tValueKind::string : tValueKind::u32);
  if (!held) return status.setCode(kUnexpectedObjectKind);
  tSavedHeader header;
  readSavedObjectHeader(found->kind, name, header, status);
  if (status.isError()) return;
  if (found->part == 0) {
    auto& author = *static_cast<tCaseInsensitiveBasicString*>(held);
    if (!author.assign(header.author.data(), header.author.size())) status.setCode(kOutOfMemory);
  } else {
    *static_cast<uInt32*>(held) =
        found->part == 1 ? header.allowInteractiveEditing : header.allowInteractiveDeletion;
  }
}

bool getSavedObjectList(int32 attributeID, nQOAVL100::iValue& value, tStatus2& status) {
  for (const auto& list : savedLists) {
    if (list.id != attributeID) continue;
    auto* names = static_cast<tNameVector*>(value.valueOfKind(tValueKind::stringVector));
    if (!names) return status.setCode(kUnexpectedObjectKind), true;
    listSavedObjects(list.kind, *names, status);
    return true;
  }
  return false;
}

void readSavedHeader(tFormReader& in, tSavedHeader& header) {
  if (!in.atSection("saved")) return in.refuse();
  while (in.next() == tFormReader::tLine::entry) {
    int64_t flag = 0;
    if (in.isKey("name")) {
      in.readText(header.name);
    } else if (in.isKey("author")) {
      in.readText(header.author);
    } else if (in.isKey("allowInteractiveEditing") && in.readInteger(0, 1, flag)) {
      header.allowInteractiveEditing = flag;
    } else if (in.isKey("allowInteractiveDeletion") && in.readInteger(0, 1, flag)) {
      header.allowInteractiveDeletion = flag;
    } else {
      in.refuse();
    }
    in.endEntry();
  }
}

}  // namespace nQOMSAI100

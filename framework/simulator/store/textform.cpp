// The plain text form: its writer, its line reader and the strict UTF-8 of its files. Numbers
// go through <charconv>, so that the form does not depend on the process's locale.
#include "textform.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "qo/codes.h"
#include "reports.h"

namespace nQOMSAI100 {
namespace {

// Turns values into the lines of the plain text form and reads them back, and converts between
// UTF-16 and UTF-8. The writer only appends to the caller's string; the reader walks its text with
// one cursor, at_, bounded by the current line's end. next() picks the line and leaves the cursor
// behind the "=", the read calls then consume the value in order, and endEntry() checks that
// nothing is left. Failures go into the caller's shared status: once it holds an error, next()
// gives `end` and the value calls return false, so a caller may test it once after several reads.
constexpr char kUnit[] = "textform";

bool isBlank(char16_t unit) {
  return unit == u' ' || unit == u'\t';
}
bool isWordUnit(char16_t unit) {
  return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
         (unit >= u'0' && unit <= u'9') || unit == u'_';
}
bool isSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}
bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

int hexValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return -1;
}

// A description that names the saved object; without memory for an item the code still says
// what went wrong, so failures of its items are `ignored`.
void describeObject(nQOMDBG100::tStatus2Description& description,
                    const tCaseInsensitiveBasicString& object, tStatus2& ignored) {
  nQOULVS100::tPlainWideString name(object.data(), object.size());
  description.addReportItem(
      kReportSavedObject,
      nQOMDBG100::tIntrinsicTypeReportable<nQOULVS100::tPlainWideString>(name, ignored), ignored);
}

// Asks first whether the status would take this code, so that no description is built for nothing.
// The items report into a status of their own, which keeps their failures out of the caller's.
void raiseAtLine(tStatus2& status, const tCaseInsensitiveBasicString& object, uInt32 line) {
  if (!nQOMDBG100::statusTakes(status.code(), kSavedTextMalformed)) return;
  nQOMDBG100::tStatus2Description description;
  tStatus2 ignored;
  describeObject(description, object, ignored);
  description.addReportItem(kReportLine,
                            nQOMDBG100::tIntrinsicTypeReportable<uInt32>(line, ignored), ignored);
  status.raise(kSavedTextMalformed, "qoulvfu", kUnit, __LINE__, &description);
}

}  // namespace

void refuseOversizedForm(const tCaseInsensitiveBasicString& text,
                         const tCaseInsensitiveBasicString& object, tStatus2& status) {
  // The limit itself is still taken: a text of exactly 1048576 units passes, one unit more is
  // refused.
  if (text.size() <= kMaximumFormUnits || !nQOMDBG100::statusTakes(status.code(), kSavedTooLarge))
    return;
  nQOMDBG100::tStatus2Description description;
  tStatus2 ignored;
  describeObject(description, object, ignored);
  description.addReportItem(kReportTextUnits,
                            nQOMDBG100::tIntrinsicTypeReportable<uInt64>(text.size(), ignored),
                            ignored);
  description.addReportItem(
      kReportMostTextUnits,
      nQOMDBG100::tIntrinsicTypeReportable<uInt64>(kMaximumFormUnits, ignored), ignored);
  status.raise(kSavedTooLarge, "qoulvfu", kUnit, __LINE__, &description);
}

// Each char becomes one UTF-16 unit without any decoding, so only ASCII comes through unchanged;
// text from outside belongs in text().
void tFormWriter::putAscii(const char* ascii) {
  for (; *ascii; ++ascii) put(static_cast<char16_t>(*ascii));
}

void tFormWriter::section(const char* kind, const tCaseInsensitiveBasicString* argument) {
  put(u'[');
  putAscii(kind);
  if (argument) {
    space();
    text(*argument);
  }
  put(u']');
  endLine();
}

void tFormWriter::key(const char* key) {
  putAscii(key);
  putAscii(" = ");
}

// The cast to unsigned gives a negative ID its eight digits, as -1 becomes "0xFFFFFFFF". Those ten
// characters are the longest key that attributeKey() takes.
void tFormWriter::key(int32 attributeID) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "0x%X", static_cast<uInt32>(attributeID));
  key(digits);
}

void tFormWriter::word(const char* word) {
  putAscii(word);
}

void tFormWriter::textEntry(const char* name, const tCaseInsensitiveBasicString& value) {
  key(name);
  text(value);
  endLine();
}

void tFormWriter::integerEntry(const char* name, int64_t value) {
  key(name);
  integer(value);
  endLine();
}

void tFormWriter::realEntry(const char* name, float64 value) {
  key(name);
  real(value);
  endLine();
}

void tFormWriter::wordEntry(const char* name, const char* value) {
  key(name);
  word(value);
  endLine();
}

// The shortest digits that read back as the same number.
void tFormWriter::real(float64 value) {
  char digits[40];
  // std::to_chars writes no terminating zero, so one character of the buffer is held back for it.
  auto [end, error] = std::to_chars(digits, digits + sizeof digits - 1, value);
  *end = 0;
  putAscii(digits);
}

// Quotes, backslashes, control characters and unpaired surrogates are escaped, so that the text
// reads back unit for unit and its file is valid UTF-8.
void tFormWriter::text(const tCaseInsensitiveBasicString& value) {
  put(u'"');
  for (size_t at = 0; at < value.size(); ++at) {
    char16_t unit = value[at];
    // A high surrogate counts as paired only when a low one follows directly. The pair is then
    // written raw and both units are consumed; a half that stands alone goes out as an escape.
    bool paired = isHighSurrogate(unit) && at + 1 < value.size() && isLowSurrogate(value[at + 1]);
    if (unit == u'"' || unit == u'\\') {
      put(u'\\');
      put(unit);
    } else if (unit < 0x20 || unit == 0x7F || (isSurrogate(unit) && !paired)) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(unit));
      putAscii(escape);
    } else {
      put(unit);
      if (paired) put(value[++at]);
    }
  }
  put(u'"');
}

// Must be written before the first section; after one, the reader passes over the line as an
// ordinary comment.
void tFormWriter::numbering() {
  putAscii("# numbering: ");
  integer(kNumberingOfToday);
  endLine();
}

// Relies on openList() having set first_, so it is to be called before every element, the first
// included.
void tFormWriter::separate() {
  if (!first_) putAscii(", ");
  first_ = false;
}

// Keeps pointers into the text and to the object's name, not copies, so both must outlive the
// reader and the text must stay unchanged meanwhile.
tFormReader::tFormReader(const tCaseInsensitiveBasicString& text,
                         const tCaseInsensitiveBasicString& object, tStatus2& status)
    : at_(text.data()),
      end_(text.data() + text.size()),
      nextLine_(at_),
      object_(&object),
      status_(status) {
  refuseOversizedForm(text, object, status);
  // Makes the first next() find the end, so that no line of an oversized text is parsed whatever
  // became of the refusal.
  if (text.size() > kMaximumFormUnits) nextLine_ = end_;
}

bool tFormReader::atLineEnd() const {
  return at_ == lineEnd_;
}

void tFormReader::skipBlanks() {
  while (at_ < lineEnd_ && isBlank(*at_)) ++at_;
}

// Moving the cursor to the line's end leaves nothing of the refused line to read.
void tFormReader::refuse() {
  raiseAtLine(status_, *object_, line_);
  at_ = lineEnd_;
}

// The name is copied into the reader, so the caller's string may go away afterwards.
void tFormReader::nameObject(const tCaseInsensitiveBasicString& name) {
  if (named_.assign(name.data(), name.size())) object_ = &named_;
}

tFormReader::tLine tFormReader::next() {
  return current_ = nextLine();
}

// The final length check makes this a match of the whole word: "task" matches neither "tas" nor
// "tasks".
bool tFormReader::atSection(const char* kind) const {
  if (current_ != tLine::section) return false;
  size_t at = 0;
  for (; kind[at]; ++at)
    if (at >= kind_.size() || kind_[at] != static_cast<char16_t>(kind[at])) return false;
  return at == kind_.size();
}

// Finds the next line that is neither blank nor a comment and parses it as far as its kind allows:
// a section line to its end, an entry line just past the "=". Wrong shapes break out of the loop
// to the one refusal below it; the reads that fail inside have set the status already and return
// at once.
tFormReader::tLine tFormReader::nextLine() {
  while (!failed()) {
    at_ = nextLine_;
    if (at_ >= end_) return tLine::end;
    lineEnd_ = at_;
    while (lineEnd_ < end_ && *lineEnd_ != u'\n') ++lineEnd_;
    // The last line may lack a line break; the next line then starts at the end of the text, which
    // ends the reading.
    nextLine_ = lineEnd_ < end_ ? lineEnd_ + 1 : end_;
    ++line_;
    // Takes files with CR LF line ends too. The comparison before it keeps an empty line from
    // looking at the unit in front of it.
    if (lineEnd_ > at_ && lineEnd_[-1] == u'\r') --lineEnd_;
    skipBlanks();
    // readNumbering() leaves the cursor on the '#', so the check below skips the line like any
    // other comment.
    if (!atLineEnd() && *at_ == u'#' && !sectionPassed_) readNumbering();
    if (atLineEnd() || *at_ == u'#') continue;
    key_.clear();
    argument_.clear();
    if (*at_ == u'[') {
      sectionPassed_ = true;
      ++at_;
      if (!readWord(kind_)) return tLine::end;
      skipBlanks();
      if (at_ < lineEnd_ && *at_ == u'"' && !readText(argument_)) return tLine::end;
      if (at_ == lineEnd_ || *at_ != u']') break;
      ++at_;
      endEntry();
      return failed() ? tLine::end : tLine::section;
    }
    if (!readWord(key_)) return tLine::end;
    skipBlanks();
    if (at_ == lineEnd_ || *at_ != u'=') break;
    ++at_;
    return tLine::entry;
  }
  if (!failed()) refuse();
  return tLine::end;
}

// A comment line that reads "# numbering: " and a number gives the text's numbering; any other
// comment is none.
void tFormReader::readNumbering() {
  constexpr char16_t kStart[] = u"# numbering: ";
  constexpr size_t kUnits = std::size(kStart) - 1;
  // The remainder must be longer than the prefix, so a line without a digit after it changes
  // nothing.
  if (lineEnd_ - at_ <= static_cast<ptrdiff_t>(kUnits) || !std::equal(kStart, kStart + kUnits, at_))
    return;
  uInt32 value = 0;
  for (const char16_t* digit = at_ + kUnits; digit < lineEnd_; ++digit) {
    // Stops before the next step could overflow: the largest value let through is 429496728, and
    // 4294967280 plus a digit of 9 still fits 32 bits. A line with any other character, even a
    // trailing blank, leaves the numbering as it was.
    if (*digit < u'0' || *digit > u'9' || value > UINT32_MAX / 10 - 1) return;
    value = value * 10 + static_cast<uInt32>(*digit - u'0');
  }
  numbering_ = value;
}

bool tFormReader::attributeKey(int32& id) const {
  // "0x" and one to eight hex digits, so the value cannot exceed 32 bits. "0x17DD" gives 6109;
  // keys from "0x80000000" up become negative IDs, the reverse of what the writer's key() does.
  if (key_.size() < 3 || key_.size() > 10 || key_[0] != u'0' ||
      (key_[1] != u'x' && key_[1] != u'X'))
    return false;
  uInt32 value = 0;
  for (size_t at = 2; at < key_.size(); ++at) {
    int digit = hexValue(key_[at]);
    if (digit < 0) return false;
    value = value * 16 + static_cast<uInt32>(digit);
  }
  id = static_cast<int32>(value);
  return true;
}

bool tFormReader::isKey(const char* key) const {
  size_t at = 0;
  for (; key[at]; ++at)
    if (at >= key_.size() || key_[at] != static_cast<char16_t>(key[at])) return false;
  return at == key_.size();
}

bool tFormReader::readWord(tCaseInsensitiveBasicString& word) {
  if (failed()) return false;
  skipBlanks();
  const char16_t* start = at_;
  while (at_ < lineEnd_ && isWordUnit(*at_)) ++at_;
  if (at_ == start) return refuse(), false;
  if (!word.assign(start, static_cast<size_t>(at_ - start)))
    return status_.setCode(kOutOfMemory), false;
  return true;
}

// A different word is no refusal: the cursor stays before it, so a caller can try one expected
// word after another.
bool tFormReader::word(const char* expected) {
  if (failed()) return false;
  skipBlanks();
  const char16_t* at = at_;
  for (; *expected; ++expected, ++at)
    if (at == lineEnd_ || *at != static_cast<char16_t>(*expected)) return false;
  // The word must end here too, so that "set" does not match the start of "sets".
  if (at < lineEnd_ && isWordUnit(*at)) return false;
  at_ = at;
  return true;
}

namespace {

// The ASCII characters of one number, up to a blank, a comma, a bracket or the line's end; false
// when they are too many or not ASCII.
bool numberToken(const char16_t*& at, const char16_t* end, char (&digits)[48], size_t& count) {
  count = 0;
  while (at < end && !isBlank(*at) && *at != u',' && *at != u']') {
    // One place stays free for the terminating zero, so a number may have at most 47 characters.
    if (*at > 0x7F || count + 1 == sizeof digits) return false;
    digits[count++] = static_cast<char>(*at++);
  }
  digits[count] = 0;
  return count > 0;
}

}  // namespace

template <class T>
bool tFormReader::readNumber(T& value) {
  if (failed()) return false;
  skipBlanks();
  char digits[48];
  size_t count = 0;
  if (!numberToken(at_, lineEnd_, digits, count)) return refuse(), false;
  // std::from_chars takes no leading plus sign, so it is stepped over here.
  const char* first = digits[0] == '+' ? digits + 1 : digits;
  auto [end, error] = std::from_chars(first, digits + count, value);
  // The whole token must have been used: "12x" parses as 12 but stops early and is refused, as is
  // a number too large for its type.
  if (error != std::errc() || end != digits + count) return refuse(), false;
  return true;
}

// On a value outside the range `value` has already been overwritten, so only the result tells
// whether it may be used.
bool tFormReader::readInteger(int64_t minimum, int64_t maximum, int64_t& value) {
  if (!readNumber(value)) return false;
  if (value < minimum || value > maximum) return refuse(), false;
  return true;
}

bool tFormReader::readUnsigned64(uInt64& value) {
  return readNumber(value);
}

bool tFormReader::readReal(float64& value) {
  return readNumber(value);
}

bool tFormReader::readText(tCaseInsensitiveBasicString& value) {
  if (failed()) return false;
  skipBlanks();
  if (at_ == lineEnd_ || *at_ != u'"') return refuse(), false;
  ++at_;
  value.clear();
  while (at_ < lineEnd_ && *at_ != u'"') {
    char16_t unit = *at_++;
    if (unit < 0x20 || unit == 0x7F) return refuse(), false;
    if (unit == u'\\') {
      if (at_ == lineEnd_) return refuse(), false;
      char16_t escaped = *at_++;
      if (escaped == u'u') {
        int code = 0;
        for (int k = 0; k < 4; ++k) {
          int digit = at_ < lineEnd_ ? hexValue(*at_++) : -1;
          if (digit < 0) return refuse(), false;
          code = code * 16 + digit;
        }
        unit = static_cast<char16_t>(code);
      } else if (escaped == u'"' || escaped == u'\\') {
        unit = escaped;
      } else {
        return refuse(), false;
      }
    }
    // No caller can give a text with a NUL inside, and one read from here would be cut short
    // at it wherever it goes out as a C string.
    if (unit == 0) return refuse(), false;
    value.append(unit);
  }
  // The line ended before the closing quote; a text cannot run on into the next line.
  if (at_ == lineEnd_) return refuse(), false;
  ++at_;
  // The appends above go unchecked; a failure in any of them is caught here, once for the whole
  // text.
  if (value.allocationFailed()) return status_.setCode(kOutOfMemory), false;
  return true;
}

bool tFormReader::openList() {
  if (failed()) return false;
  skipBlanks();
  if (at_ == lineEnd_ || *at_ != u'[') return refuse(), false;
  ++at_;
  listFirst_ = true;
  return true;
}

// For "[1, 2]" it returns true before the 1 without wanting a comma, consumes the comma before the
// 2, then consumes "]" and returns false. False also follows a refusal, so a caller tells the two
// apart with failed(). After the comma in "[1,]" it returns true, and the read of the missing
// element refuses the line.
bool tFormReader::moreInList() {
  if (failed()) return false;
  skipBlanks();
  if (at_ < lineEnd_ && *at_ == u']') {
    ++at_;
    return false;
  }
  if (!listFirst_) {
    if (at_ == lineEnd_ || *at_ != u',') return refuse(), false;
    ++at_;
  }
  listFirst_ = false;
  return true;
}

// A '#' after a value is refused as well, since comments need a line of their own.
void tFormReader::endEntry() {
  if (failed()) return;
  skipBlanks();
  if (!atLineEnd()) refuse();
}

bool hasUnpairedSurrogate(const tCaseInsensitiveBasicString& text) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (!isSurrogate(text[at])) continue;
    if (!isHighSurrogate(text[at]) || at + 1 == text.size() || !isLowSurrogate(text[at + 1]))
      return true;
    ++at;
  }
  return false;
}

void utf8ToForm(const char* bytes, size_t count, const tCaseInsensitiveBasicString& object,
                tCaseInsensitiveBasicString& text, tStatus2& status) {
  if (status.isError()) return;
  auto* at = reinterpret_cast<const unsigned char*>(bytes);
  const unsigned char* end = at + count;
  if (count >= 3 && at[0] == 0xEF && at[1] == 0xBB && at[2] == 0xBF) at += 3;  // a byte-order mark
  text.clear();
  // Every UTF-16 unit comes from at least one byte, so the byte count is room enough for all the
  // appends below.
  if (!text.reserve(count)) return status.setCode(kOutOfMemory);
  uInt32 line = 1;
  while (at < end) {
    unsigned char lead = *at++;
    char32_t code = lead;
    // The number of continuation bytes, -1 for a byte that cannot start a character. 0xC0 and 0xC1
    // are left out because they could only begin overlong forms, and 0xF5 upward because they lie
    // beyond U+10FFFF.
    int more = lead < 0x80                   ? 0
               : lead >= 0xC2 && lead < 0xE0 ? 1
               : lead >= 0xE0 && lead < 0xF0 ? 2
               : lead >= 0xF0 && lead < 0xF5 ? 3
                                             : -1;
    // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes it 3 << 6 |
    // 0x29 = 0xE9, "é".
    if (more > 0) code = lead & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
      if (at == end || (*at & 0xC0) != 0x80) {
        more = -1;
        break;
      }
      code = code << 6 | (*at++ & 0x3F);
    }
    // A character must use its shortest form: E0 80 AF would decode to "/" (0x2F), which one byte
    // can hold, and is refused.
    bool overlong = (more == 2 && code < 0x800) || (more == 3 && code < 0x10000);
    if (more < 0 || overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
      return raiseAtLine(status, object, line);
    if (code == u'\n') ++line;
    if (code < 0x10000) {
      text.append(static_cast<char16_t>(code));
    } else {
      // Splits a character beyond U+FFFF into a surrogate pair: U+1F600 leaves 0xF600, which gives
      // 0xD83D and 0xDE00.
      text.append(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      text.append(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    }
  }
}

void formToUtf8(const tCaseInsensitiveBasicString& text, nQOULVS100::tNarrowString& bytes,
                tStatus2& status) {
  if (status.isError()) return;
  bytes.clear();
  auto put = [&bytes](char32_t code) {
    if (code < 0x80) {
      bytes.append(static_cast<char>(code));
    } else if (code < 0x800) {
      bytes.append(static_cast<char>(0xC0 | code >> 6));
      bytes.append(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      bytes.append(static_cast<char>(0xE0 | code >> 12));
      bytes.append(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      bytes.append(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      bytes.append(static_cast<char>(0xF0 | code >> 18));
      bytes.append(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
      bytes.append(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      bytes.append(static_cast<char>(0x80 | (code & 0x3F)));
    }
  };
  // A pair is joined into one character of four bytes. A surrogate left alone has no UTF-8 form
  // and goes out as U+FFFD, so such a unit would not read back as itself.
  for (size_t at = 0; at < text.size(); ++at) {
    char16_t unit = text[at];
    // The writer escapes every unpaired surrogate, so a pair is all that can stand here.
    if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1]))
      put(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[++at] - 0xDC00));
    else
      put(isSurrogate(unit) ? 0xFFFD : unit);
  }
  if (bytes.allocationFailed()) status.setCode(kOutOfMemory);
}

}  // namespace nQOMSAI100

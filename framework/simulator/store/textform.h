// The plain text form of saved objects and serialised tasks (textform.cpp): sections of
// "key = value" lines,
//
//   [task]
//   name = "Voltage ü"
//   [channel]
//   physical = "Sim1/in0"
//   0x17DD = set 5
//
// A section is "[kind]" or "[kind argument]"; a line that begins with '#' is a comment. A value is
// a number, a text in double quotes (\" \\ and \uXXXX escape, \u0000 excepted; nothing else may be
// escaped and no control character may stand raw), a bare word, or a list of numbers or texts in
// brackets. The writer gives exactly this shape; the reader refuses anything else with
// kSavedTextMalformed and the number of the line.
//
// A text tells the numbering of the constants it holds by a comment line before its first
// section, "# numbering: 2", which versions that knew no numbering skip as a comment. A text
// without one is of the first numbering, which earlier versions wrote; the reader of an attribute
// store takes its values into today's numbering (attributeform.cpp), and the reader of a channel
// gives it what today's creator of its kind sets where the text lacks the line (taskform.cpp).
#pragma once

#include <charconv>
#include <concepts>

#include "qo/status.h"
#include "qo/strings.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;
using nQOULVS100::tVector;

// The longest text the reader takes, in UTF-16 units, and the longest saved file, in bytes.
constexpr size_t kMaximumFormUnits = 1u << 20;
constexpr size_t kMaximumSavedFileBytes = 3u << 20;
// A text within kMaximumFormUnits is a file within kMaximumSavedFileBytes: UTF-8 takes at most
// three bytes for each UTF-16 unit.
static_assert(kMaximumSavedFileBytes >= 3 * kMaximumFormUnits);

// The numbering of constants that texts are written in: 1 before the constants took the devices'
// own numbers, 2 since. A later renumbering counts it up and adds its step to the readers.
constexpr uInt32 kFirstNumbering = 1, kNumberingOfToday = 2;

// Refuses, with kSavedTooLarge naming the object, its size and the most taken, a text that
// the reader would refuse: every save and serialisation checks what it wrote with it, so that
// nothing is written that cannot be read back.
void refuseOversizedForm(const tCaseInsensitiveBasicString& text,
                         const tCaseInsensitiveBasicString& object, tStatus2& status);

class tFormWriter {
 public:
  explicit tFormWriter(tCaseInsensitiveBasicString& out) : out_(out) {}
  // The line "# numbering: 2" that a text begins with.
  void numbering();
  void section(const char* kind, const tCaseInsensitiveBasicString* argument = nullptr);
  // Starts "key = "; the value follows through the calls below, and endLine() ends it.
  void key(const char* key);
  void key(int32 attributeID);  // "0x17DD"
  void word(const char* word);
  // Decimal digits; 24 characters hold every 64-bit value with its sign.
  template <std::integral T>
  void integer(T value) {
    char digits[24];
    *std::to_chars(digits, digits + sizeof digits - 1, value).ptr = 0;
    putAscii(digits);
  }
  void real(float64 value);
  void text(const tCaseInsensitiveBasicString& value);
  void openList() {
    put(u'[');
    first_ = true;
  }
  void closeList() { put(u']'); }
  void separate();  // ", " between list elements, nothing before the first
  void space() { put(u' '); }
  void endLine() { put(u'\n'); }
  // A whole "key = value" line.
  void textEntry(const char* name, const tCaseInsensitiveBasicString& value);
  void integerEntry(const char* name, int64_t value);
  void realEntry(const char* name, float64 value);
  void wordEntry(const char* name, const char* value);

 private:
  void put(char16_t unit) { out_.append(unit); }
  void putAscii(const char* ascii);
  tCaseInsensitiveBasicString& out_;
  bool first_ = true;
};

// One line of the text at a time. Values are read from the cursor of the current entry; a
// refusal is raised once, naming the current line, and every later read then fails too.
class tFormReader {
 public:
  tFormReader(const tCaseInsensitiveBasicString& text, const tCaseInsensitiveBasicString& object,
              tStatus2& status);
  enum class tLine { section, entry, end };
  // Moves to the next section or entry line, skipping blank and comment lines; `end` also after a
  // refusal. The line moved to stays current() until the next move.
  tLine next();
  tLine current() const { return current_; }
  bool atSection(const char* kind) const;
  // Of a section line: its kind and its argument (empty without one).
  const tCaseInsensitiveBasicString& kind() const { return kind_; }
  const tCaseInsensitiveBasicString& argument() const { return argument_; }
  // The numbering of the text's constants: the one that its numbering line gave, once the reader
  // has passed it; kFirstNumbering without one.
  uInt32 numbering() const { return numbering_; }
  // Of an entry line: its key, and whether it is an attribute's ID ("0x17DD").
  const tCaseInsensitiveBasicString& keyText() const { return key_; }
  bool attributeKey(int32& id) const;
  bool isKey(const char* key) const;

  // Values of the entry, in order. Each skips the blanks before it.
  bool word(const char* expected);  // true, and consumed, when the next word is that one
  bool readWord(tCaseInsensitiveBasicString& word);
  bool readInteger(int64_t minimum, int64_t maximum, int64_t& value);
  bool readUnsigned64(uInt64& value);
  bool readReal(float64& value);
  bool readText(tCaseInsensitiveBasicString& value);
  bool openList();    // consumes "["
  bool moreInList();  // true before another element; consumes ", " and, at the end, "]"
  // The entry must hold nothing more.
  void endEntry();
  // Refuses the current line.
  void refuse();
  bool failed() const { return status_.isError(); }
  // From here on a refusal names the object `name`, which the text itself gave. Without memory
  // for it the name given at first stays.
  void nameObject(const tCaseInsensitiveBasicString& name);

 private:
  tLine nextLine();
  void readNumbering();
  template <class T>
  bool readNumber(T& value);
  void skipBlanks();
  bool atLineEnd() const;
  const char16_t* at_;
  const char16_t* end_;
  const char16_t* nextLine_;           // where the line after the current one starts
  const char16_t* lineEnd_ = nullptr;  // of the current line, without its line break
  bool listFirst_ = false;
  tLine current_ = tLine::end;
  uInt32 line_ = 0;
  uInt32 numbering_ = kFirstNumbering;
  bool sectionPassed_ = false;  // the numbering line stands before every section
  const tCaseInsensitiveBasicString* object_;
  tStatus2& status_;
  tCaseInsensitiveBasicString kind_, argument_, key_, named_;
};

// Whether the text holds a surrogate that is not part of a pair, which no UTF-8 text can give.
bool hasUnpairedSurrogate(const tCaseInsensitiveBasicString& text);

// Strict UTF-8 to UTF-16 and back, for files. A byte sequence that is not UTF-8 raises
// kSavedTextMalformed naming its line.
void utf8ToForm(const char* bytes, size_t count, const tCaseInsensitiveBasicString& object,
                tCaseInsensitiveBasicString& text, tStatus2& status);
void formToUtf8(const tCaseInsensitiveBasicString& text, nQOULVS100::tNarrowString& bytes,
                tStatus2& status);

}  // namespace nQOMSAI100

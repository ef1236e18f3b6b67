// Error texts: the description of a code, the report of a status, and string resources that
// translate them. Every text is English, whatever the language asked for.
#pragma once

#include "qo/classes.h"

namespace nQOMERC100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;

// Turns the framework's numbered text pieces and free texts into the reader's language.
class iStringResource {
 public:
  static constexpr char className[] = "nQOMERC100::iStringResource";
  virtual ~iStringResource() = default;
  // Appends the text of piece (a, b, c), (a, b) or of a free text; returns whether it appended.
  virtual bool lookup3(int32 a, int32 b, int32 c, tStatus2& status,
                       tCaseInsensitiveBasicString& out) = 0;
  virtual bool lookup2(int32 a, int32 b, tStatus2& status, tCaseInsensitiveBasicString& out) = 0;
  virtual void translate(const tCaseInsensitiveBasicString& text, tStatus2& status,
                         tCaseInsensitiveBasicString& out) = 0;
  virtual int32 tagsFor(int32 value) = 0;
  virtual bool plainText() = 0;
};

// Builds the extended report of a status: its report items, the task's name and the code.
class QO_API tErrorReporter {
 public:
  // The framework has one string pack, so the name that callers give it chooses nothing.
  explicit tErrorReporter(const char* stringPackName);
  void setDebugMode(int32 mode) { debugMode_ = mode; }
  // Replaces `report` with the report; `name` (or nullptr) names the task or object.
  void createErrorReport(const tStatus2& status, const tCaseInsensitiveBasicString* name,
                         tCaseInsensitiveBasicString& report) const;

 private:
  int32 debugMode_ = 0;
};

// The status's code, origin and report items as a JSON object, texts passed through `resource`
// when there is one.
QO_API void statusDescriptionToJson(const tStatus2& status, iStringResource* resource,
                                    tCaseInsensitiveBasicString& json);

}  // namespace nQOMERC100

namespace nQOMSAI100 {

// Puts the description of a code, in the given language (0 to 5), into `text`; false when the
// code has none. A text that lost its allocation carries its mark.
QO_API bool MAPIGetStatusString(int32 code, int32 language,
                                nQOULVS100::tCaseInsensitiveBasicString& text,
                                nQOMDBG100::tStatus2& status);
// The same for the description that opens a status's report: where its report items tell which
// case of its code it is, that case's (a thread that the system refused, for -50352).
QO_API bool MAPIGetStatusString(const nQOMDBG100::tStatus2& described, int32 language,
                                nQOULVS100::tCaseInsensitiveBasicString& text,
                                nQOMDBG100::tStatus2& status);

}  // namespace nQOMSAI100

// Names without regard to case, name lists, and the single-terminal check.
#include <gtest/gtest.h>

#include <string>

#include "cutility.h"
#include "qo/codes.h"
#include "qo/names.h"

namespace nQOZKA100 {
namespace {

int compareNoCase(std::u16string a, std::u16string b) {
  return nQOULVS100::compareWideRangesNoCase(a.data(), a.data() + a.size(), b.data(),
                                             b.data() + b.size());
}

TEST(CompareNoCase, FullCaseFolding) {
  EXPECT_EQ(compareNoCase(u"STRASSE", u"stra\u00DFe"), 0);
  EXPECT_EQ(compareNoCase(u"stra\u00DFe", u"STRASSE"), 0);
  EXPECT_EQ(compareNoCase(u"Sim1/IN0", u"sim1/in0"), 0);
  EXPECT_EQ(compareNoCase(u"\uFB03x", u"FFIx"), 0);
  EXPECT_EQ(compareNoCase(u"\u2160", u"\u2170"), 0);
  EXPECT_EQ(compareNoCase(u"ABC", u"abd"), -1);
  EXPECT_EQ(compareNoCase(u"abd", u"ABC"), 1);
  EXPECT_EQ(compareNoCase(u"", u"a"), -1);
  EXPECT_EQ(compareNoCase(u"", u""), 0);
}

std::u16string joined(const char* list, int32* code = nullptr) {
  tCaseInsensitiveBasicString text;
  tStatus2 status;
  utf8ToWideString(list, text, status);
  tNameVector names;
  nQOMSAI100::cpStringWcToVector(text, names, status);
  if (code) *code = status.code();
  std::u16string all;
  for (const auto& name : names) all += std::u16string(name.data(), name.size()) + u"|";
  return all;
}

TEST(NameList, RangesAndBlanks) {
  EXPECT_EQ(joined("Sim1/in0:2, Sim2/in3"), u"Sim1/in0|Sim1/in1|Sim1/in2|Sim2/in3|");
  EXPECT_EQ(joined(" Sim1/in3:1 "), u"Sim1/in3|Sim1/in2|Sim1/in1|");
  EXPECT_EQ(joined("Sim1/in0:Sim1/in1"), u"Sim1/in0|Sim1/in1|");
  EXPECT_EQ(joined(""), u"");
  int32 code = 0;
  joined("Sim1/in:3", &code);
  EXPECT_EQ(code, nQOMSAI100::kMalformedNameList);
  joined("Sim1/in0:999999", &code);
  EXPECT_EQ(code, nQOMSAI100::kMalformedNameList) << "too many names";
  // The ranges of one list share the limit: a short list names at most 65536.
  std::string list = "x0:65535";
  joined(list.c_str(), &code);
  EXPECT_EQ(code, 0);
  list += ", y0:0";
  joined(list.c_str(), &code);
  EXPECT_EQ(code, nQOMSAI100::kMalformedNameList) << "too many names in two ranges";
}

// Names lose every blank; free text only those at its ends, in UTF-16 and in UTF-8 bytes alike.
// Bytes of UTF-8 count as blanks only in ASCII, so a no-break space (C2 A0) stays in them.
TEST(WhiteSpace, NamesAreFilteredAndFreeTextTrimmed) {
  struct {
    const char* text;
    const char16_t* name;
    const char16_t* freeText;
    const char* narrowFreeText;
  } cases[] = {
      {" Sim1/in0 ", u"Sim1/in0", u"Sim1/in0", "Sim1/in0"},
      {"\tC:\\run 1\\f\xC3\xA9 x.log \n", u"C:\\run1\\f\u00E9x.log", u"C:\\run 1\\f\u00E9 x.log",
       "C:\\run 1\\f\xC3\xA9 x.log"},
      {"\xC2\xA0"
       "a b\xC2\xA0",
       u"ab", u"a b",
       "\xC2\xA0"
       "a b\xC2\xA0"},
      {"   ", u"", u"", ""},
      {nullptr, u"", u"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "NULL");
    tStatus2 status;
    tCaseInsensitiveBasicString name(tCaseInsensitiveBasicString::firstBuffer);
    tCaseInsensitiveBasicString freeText(tCaseInsensitiveBasicString::firstBuffer);
    tNarrowString narrow;
    utf8ToFilteredName(c.text, name, status);
    utf8ToFreeText(c.text, freeText, status);
    utf8ToNarrowFreeText(c.text, narrow, status);
    ASSERT_FALSE(status.isError());
    EXPECT_EQ(std::u16string(name.data(), name.size()), c.name);
    EXPECT_EQ(std::u16string(freeText.data(), freeText.size()), c.freeText);
    EXPECT_EQ(std::string(narrow.data(), narrow.size()), c.narrowFreeText);
  }
}

TEST(SingleTerminal, OneNameOrARangeOfOne) {
  struct {
    const char* text;
    int32 code;
    const char16_t* name;
  } cases[] = {
      {nullptr, 0, u""},
      {"  /Sim1/PFI0 ", 0, u"/Sim1/PFI0"},
      {"Sim1/PFI3:3", 0, u"Sim1/PFI3:3"},
      {"/Sim1/PFI0, /Sim1/PFI1", -200098, u""},
      {"Sim1/PFI0:4", -200098, u""},
  };
  for (const auto& c : cases) {
    tCaseInsensitiveBasicString name;
    tStatus2 status;
    checkSingleName(0x1407, c.text, name, status);
    EXPECT_EQ(status.code(), c.code) << (c.text ? c.text : "NULL");
    EXPECT_EQ(std::u16string(name.data(), name.size()), c.name);
    if (c.code == 0) continue;
    int64 attribute = 0, count = 0;
    status.description()->find(43)->asInteger(attribute);
    status.description()->find(49)->asInteger(count);
    EXPECT_EQ(attribute, 0x1407);
    EXPECT_EQ(count, std::string(c.text).find(',') != std::string::npos ? 2 : 5);
  }
}

}  // namespace
}  // namespace nQOZKA100

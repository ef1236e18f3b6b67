// UTF-8 and UTF-16, decimal texts, and the caller buffer and array protocols.
#include <gtest/gtest.h>

#include <string>

#include "buffers.h"
#include "qo/seam.h"

namespace nQOZKA100 {
namespace {

tCaseInsensitiveBasicString wide(const char* text) {
  tCaseInsensitiveBasicString result;
  tStatus2 status;
  utf8ToWideString(text, result, status);
  EXPECT_EQ(status.code(), 0);
  return result;
}

std::u16string units(const tCaseInsensitiveBasicString& text) {
  return std::u16string(text.data(), text.size());
}

TEST(Conversion, Utf8ToUtf16) {
  EXPECT_EQ(units(wide(nullptr)), u"");
  EXPECT_EQ(units(wide("")), u"");
  EXPECT_EQ(units(wide("caf\xC3\xA9!")), u"caf\u00E9!");
  EXPECT_EQ(units(wide("\xF0\x9F\x8E\xB5")), u"\xD83C\xDFB5");
  EXPECT_EQ(units(wide("a\xFFz")), u"a\uFFFDz") << "malformed UTF-8 is no error";
}

// Malformed UTF-8 becomes what Windows' converter makes of it, in both builds, so that one text
// is one name everywhere. The units are those the 32-bit build's converter gave for each.
TEST(Conversion, MalformedUtf8AsWindowsConvertsIt) {
  struct tCase {
    const char* bytes;
    std::u16string units;
  } cases[] = {
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD"},                  // overlong: lead and second byte are one
      {"\xED\xA0\x80", u"\uFFFD\uFFFD"},                  // a surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD"},        // past U+10FFFF
      {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},        // overlong
      {"\xE0\xA0\x80", u"\u0800"},                        // the shortest three-byte form
      {"\xF0\x90\x80\x80", u"\xD800\xDC00"},              // and four-byte form
      {"\xC0\xAF/", u"\uFFFD\uFFFD/"},                    // a lead that starts nothing
      {"\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // nor does this one
      {"\xE1\x80"
       "ab",
       u"\uFFFDab"},  // cut by a byte that continues nothing
      {"\xF0\x90\x80"
       "a",
       u"\uFFFDa"},
      {"\xF1\x80\xC2\xA9", u"\uFFFD\u00A9"},
      {"a\xE1\x80", u"a\uFFFD"},  // cut by the end
      {"a\xE1/", u"a\uFFFD"},     // the rest of the text goes with it
      {"a\xF0./", u"a\uFFFD"},
      {"a\xF0./x", u"a\uFFFD./x"},
      {"\xC2\xC2\xA9", u"\uFFFD\u00A9"},
  };
  for (const tCase& c : cases) EXPECT_EQ(units(wide(c.bytes)), c.units) << c.bytes;
}

TEST(Conversion, RecordHoldingAnErrorChangesNothingButAWarningDoesNot) {
  tCaseInsensitiveBasicString text = wide("before");
  tLocalStatus record = initLocalStatus();
  record.code = -1;
  utf8ToWideStringPlain("after", text, record);
  EXPECT_EQ(units(text), u"before");
  record.code = 7;
  utf8ToWideStringPlain("after", text, record);
  EXPECT_EQ(units(text), u"after");
  EXPECT_EQ(record.code, 7);
}

TEST(Conversion, DecimalTexts) {
  struct {
    int32 value;
    const char16_t* text;
  } cases[] = {{0, u"0"}, {-2147483647 - 1, u"-2147483648"}, {907, u"907"}, {-5, u"-5"}};
  for (const auto& c : cases) {
    tCaseInsensitiveBasicString text;
    tLocalStatus record = initLocalStatus();
    int32ToWideDecimal(&c.value, text, record);
    EXPECT_EQ(units(text), c.text);
  }
}

TEST(Conversion, FailedAllocationBecomesNoMemory) {
  tCaseInsensitiveBasicString text;
  tStatus2 status;
  nQOSEAM100::failAllocation(1);
  utf8ToWideString("needs a buffer", text, status);
  nQOSEAM100::reset();
  EXPECT_EQ(status.code(), -50352);
}

struct tCopied {
  uInt32 result;
  int32 code;
  bool sizeQuery;
  std::string buffer;
};

tCopied copyOut(const char* text, uInt32 size, tTooSmall kind) {
  tCopied copied{0, 0, false, std::string(8, 'x')};
  tLocalStatus record = initLocalStatus();
  copied.result = wideToCallerBuffer(wide(text), size ? copied.buffer.data() : nullptr, size,
                                     copied.sizeQuery, record, kind);
  copied.code = record.code;
  return copied;
}

TEST(CallerBuffer, FiveByteText) {
  for (tTooSmall kind : {tTooSmall::refuse, tTooSmall::truncate}) {
    tCopied query = copyOut("hello", 0, kind);
    EXPECT_EQ(query.result, 6u);
    EXPECT_TRUE(query.sizeQuery);
    EXPECT_EQ(copyOut("hello", 6, kind).buffer, std::string("hello\0xx", 8));
  }
  tCopied refused = copyOut("hello", 5, tTooSmall::refuse);
  EXPECT_EQ(refused.code, -200228);
  EXPECT_EQ(refused.buffer, "xxxxxxxx");
  tCopied cut = copyOut("hello", 5, tTooSmall::truncate);
  EXPECT_EQ(cut.code, 200026);
  EXPECT_EQ(cut.buffer, std::string("hell\0xxx", 8));
  EXPECT_EQ(copyOut("hello", 1, tTooSmall::truncate).buffer, std::string("\0xxxxxxx", 8));
}

TEST(CallerBuffer, EmptyTextNeedsNoBytes) {
  EXPECT_EQ(copyOut("", 0, tTooSmall::refuse).result, 0u);
  EXPECT_EQ(copyOut("", 1, tTooSmall::refuse).buffer, std::string("\0xxxxxxx", 8));
}

TEST(CallerBuffer, TooSmallReportsTheSizeNeeded) {
  tStatus2 status;
  status.raise(5, "earlier", "warning", 1);
  char buffer[4] = "abc";
  bool sizeQuery = false;
  wideToCallerBufferWithReport(wide("longer"), buffer, sizeof buffer, sizeQuery, status);
  ASSERT_EQ(status.code(), -200228);
  int64 needed = 0, given = 0;
  status.description()->find(kReportBytesNeeded)->asInteger(needed);
  status.description()->find(kReportSizeGiven)->asInteger(given);
  EXPECT_EQ(needed, 7);
  EXPECT_EQ(given, 4);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(wideToCallerBufferWithReport(wide("x"), buffer, 4, sizeQuery, status), 0u);
  EXPECT_STREQ(buffer, "abc") << "a status holding an error writes nothing";
}

TEST(CallerBuffer, NameLists) {
  tNameVector names;
  names.push_back(wide("Sim1/in0"));
  names.push_back(wide("Sim2/in3"));
  char buffer[32];
  bool sizeQuery = false;
  tStatus2 status;
  EXPECT_EQ(copyStringVectorToBuffer(names, nullptr, 0, sizeQuery, status), 19u);
  sizeQuery = false;
  EXPECT_EQ(copyStringVectorToBuffer(names, buffer, 19, sizeQuery, status), 0u);
  EXPECT_STREQ(buffer, "Sim1/in0, Sim2/in3");
  copyStringVectorToBuffer(names, buffer, 18, sizeQuery, status);
  EXPECT_EQ(status.code(), -200228);

  tNameVector none;
  tStatus2 fine;
  sizeQuery = false;
  EXPECT_EQ(copyStringVectorToBuffer(none, nullptr, 0, sizeQuery, fine), 0u);
  EXPECT_FALSE(sizeQuery);
}

TEST(CallerArray, OutwardAndInward) {
  tVector<float64> values;
  for (float64 v : {1.0, 2.0, 3.0}) values.push_back(v);
  float64 array[5] = {9, 9, 9, 9, 9};
  tStatus2 status;
  EXPECT_EQ(copyVectorToArray(values, static_cast<float64*>(nullptr), 5, status), 3u);
  EXPECT_EQ(copyVectorToArray(values, array, 5, status), 0u);
  EXPECT_EQ(array[2], 3.0);
  EXPECT_EQ(array[3], 9.0);
  copyVectorToArray(values, array, 2, status);
  ASSERT_EQ(status.code(), -200234);
  int64 needed = 0;
  status.description()->find(kReportElementsNeeded)->asInteger(needed);
  EXPECT_EQ(needed, 3);

  tVector<int32> in;
  tStatus2 nullArray;
  copyArrayToVector(static_cast<const int32*>(nullptr), 0, in, nullArray);
  EXPECT_EQ(nullArray.code(), -200230);
  int64 position = 0;
  nullArray.description()->find(kReportArgumentPosition)->asInteger(position);
  EXPECT_EQ(position, 1);
}

}  // namespace
}  // namespace nQOZKA100

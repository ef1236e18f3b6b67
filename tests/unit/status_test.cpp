// The precedence rule, the C status record and report items.
#include <gtest/gtest.h>

#include <string>

#include "qo/seam.h"
#include "status.h"

namespace nQOZKA100 {
namespace {

TEST(Precedence, FirstErrorStaysAndAnErrorReplacesAWarning) {
  struct {
    int32 held, raised, expected;
  } cases[] = {
      {0, 0, 0},    {0, 5, 5},   {5, 7, 5}, {5, -1, -1},
      {-1, -2, -1}, {-1, 5, -1}, {5, 0, 5}, {0, -3, -3},
  };
  for (const auto& c : cases) {
    tStatus2 status;
    if (c.held) status.raise(c.held, "held", "first", 1);
    status.raise(c.raised, "raised", "second", 2);
    EXPECT_EQ(status.code(), c.expected) << c.held << " then " << c.raised;
    EXPECT_STREQ(status.component(), c.expected == c.held && c.held ? "held"
                                     : c.expected                   ? "raised"
                                                                    : "");
  }
}

TEST(Precedence, RaiseNamesTheSourceUnit) {
  tStatus2 status;
  raise(status, -200604);
  EXPECT_STREQ(status.component(), "qozka_utf8");
  EXPECT_STREQ(status.file(), "status_test");
  EXPECT_GT(status.line(), 0u);
}

TEST(LocalStatus, FieldsAreTruncatedAsTheRecordAllows) {
  tLocalStatus record = initLocalStatus();
  std::string exact(100, 'a'), longer = std::string(60, 'b') + std::string(41, 'c');
  EXPECT_TRUE(raiseStatusPlain(record, -1, "twelve_chars", exact.c_str(), 7));
  EXPECT_STREQ(record.component, "twelve_ch");
  EXPECT_EQ(std::string(record.file), exact);

  record = initLocalStatus();
  raiseStatusPlain(record, -1, "c", longer.c_str(), 7);
  EXPECT_EQ(std::string(record.file), longer.substr(0, 49) + ".." + longer.substr(101 - 49));
}

TEST(LocalStatus, ShortRecordCarriesOnlyItsCode) {
  tLocalStatus record = initLocalStatus();
  record.size = 8;
  EXPECT_TRUE(raiseStatusPlain(record, -7, "component", "file", 9));
  EXPECT_EQ(record.code, -7);
  EXPECT_STREQ(record.component, "");
  tStatus2 status;
  {
    tBoundLocalStatus bound(status);
    bound.record = record;
  }
  EXPECT_EQ(status.code(), -7);
  EXPECT_STREQ(status.file(), "");
}

TEST(LocalStatus, CopyFromEmptyRecordCopiesNothing) {
  tLocalStatus destination = initLocalStatus(), source = initLocalStatus();
  EXPECT_FALSE(copyLocalStatus(destination, source));
  source.code = -3;
  source.extension[0] = 11, source.extension[1] = 0, source.extension[2] = 99;
  EXPECT_TRUE(copyLocalStatus(destination, source));
  EXPECT_EQ(destination.extension[0], 11u);
  EXPECT_EQ(destination.extension[2], 0u) << "the list ends at its first 0 word";
}

TEST(LocalStatus, FoldingBackKeepsTheStatussOwnErrorAndOrigin) {
  tStatus2 status;
  status.raise(-5, "framework", "read", 3);
  {
    tBoundLocalStatus bound(status);
    EXPECT_EQ(bound.record.code, -5);
    raiseStatusPlain(bound.record, -9);  // refused: the record already holds an error
  }
  EXPECT_EQ(status.code(), -5);
  EXPECT_STREQ(status.file(), "read");
}

TEST(Description, ItemsTravelWithTheStatusAndBuildFailuresWin) {
  tStatus2 status;
  setStatusWithAttributeID(0x186C, -200557, status);
  ASSERT_EQ(status.code(), -200557);
  int64 value = 0;
  ASSERT_TRUE(status.description()->find(kReportProperty)->asInteger(value));
  EXPECT_EQ(value, 0x186C);

  tStatus2 copy;
  copy.assign(status);
  EXPECT_TRUE(copy.description()
                  ->find(kReportProperty)
                  ->equals(*status.description()->find(kReportProperty)));

  tGenericStatusDescription failing;
  failing.buildStatus.setCode(-50352);
  tStatus2 target;
  raiseWithDescription(target, -200098, failing);
  EXPECT_EQ(target.code(), -50352);
}

TEST(Description, ValueReportItemHoldsACopyOfTheValuesInOrder) {
  tGenericStatusDescription description;
  {
    nQOMDBG100::tVector<int32> values;
    for (int32 value : {12527, -1, 10322}) values.push_back(value);
    addValueReportItem(description, values);
  }
  ASSERT_EQ(description.buildStatus.code(), 0);
  auto* item =
      dynamic_cast<const tIntrinsicTypeReportable<int32>*>(description.find(kReportAcceptedValues));
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->values().size(), 3u);
  EXPECT_EQ(item->values()[0], 12527);
  EXPECT_EQ(item->values()[1], -1);
  EXPECT_EQ(item->values()[2], 10322);

  tStatus2 status;
  raise(status, -201054, &description);
  nQOULVS100::tPlainWideString text;
  status.description()->find(kReportAcceptedValues)->render(text);
  EXPECT_EQ(std::u16string(text.data(), text.size()), u"12527, -1, 10322");
}

TEST(Description, ValueReportItemKeepsItsFailureInTheDescription) {
  nQOMDBG100::tVector<int32> values;
  values.push_back(7);
  tGenericStatusDescription description;
  nQOSEAM100::failAllocation(1);
  addValueReportItem(description, values);
  nQOSEAM100::reset();
  EXPECT_EQ(description.buildStatus.code(), -50352);
  auto* item =
      dynamic_cast<const tIntrinsicTypeReportable<int32>*>(description.find(kReportAcceptedValues));
  EXPECT_TRUE(!item || item->values().empty()) << "no value is reported half copied";
}

}  // namespace
}  // namespace nQOZKA100

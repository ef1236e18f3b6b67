// The attribute primitives on attribute objects with scripted owners, strategies and observers.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "qo/seam.h"
#include "tAttribute.h"

namespace nQOZKA100 {
namespace {

using nQOMEL200::tAttributeF64;
using nQOMEL200::tAttributeF64Vector;
using nQOMEL200::tAttributeI32;
using nQOMEL200::tAttributeString;

struct tOwner : nQOMEL200::iAttributeOwner {
  bool refuses = false;
  int asked = 0;
  bool refusesChanges(tStatus2&) override {
    ++asked;
    return refuses;
  }
};

struct tCommittal : nQOMEL200::iCommittalStrategy {
  int32 answer = 1;
  int32 failWith = 0;
  int runs = 0;
  int32 commit(nQOMEL200::iAttribute&, tStatus2& status) override {
    ++runs;
    if (failWith) status.raise(failWith, "framework", "commit", 1);
    return answer;
  }
};

template <class T>
struct tCountingCoercer : nQOMEL200::iRange<T> {
  int runs = 0;
  void coerce(T&, int32, uInt32, tStatus2&) override { ++runs; }
};

tCaseInsensitiveBasicString text(const char16_t* units) {
  return tCaseInsensitiveBasicString(units, std::char_traits<char16_t>::length(units));
}

TEST(AttributeSet, NaNIsNeverUnchanged) {
  tAttributeF64 attribute;
  tCountingCoercer<float64> coercer;
  attribute.coercer = &coercer;
  tStatus2 status;
  EXPECT_EQ(rawSetAttributeValue(attribute, std::nan(""), status), 1);
  EXPECT_EQ(rawSetAttributeValue(attribute, std::nan(""), status), 1);
  EXPECT_EQ(coercer.runs, 2);
  EXPECT_EQ(rawSetAttributeValue(attribute, 2.0, status), 1);
  EXPECT_EQ(rawSetAttributeValue(attribute, 2.0, status), 0) << "a user-set equal value";
}

TEST(AttributeSet, LetterCaseAloneIsNoChange) {
  tAttributeString attribute;
  tStatus2 status;
  EXPECT_EQ(rawSetAttributeValue(attribute, text(u"Sim1/In0"), status), 1);
  EXPECT_EQ(rawSetAttributeValue(attribute, text(u"SIM1/in0"), status), 0);
  EXPECT_EQ(std::u16string(attribute.desiredValue.data(), attribute.desiredValue.size()),
            u"Sim1/In0");
}

TEST(AttributeSet, VectorsOfDifferentLengthDiffer) {
  tAttributeF64Vector attribute;
  tStatus2 status;
  tVector<float64> shorter, longer;
  shorter.push_back(1.0);
  longer.push_back(1.0);
  longer.push_back(2.0);
  EXPECT_EQ(rawSetAttributeValue(attribute, longer, status), 1);
  EXPECT_EQ(rawSetAttributeValue(attribute, shorter, status), 1);
  EXPECT_EQ(attribute.coercedValue.size(), 1u);
}

// The four changes of an attribute, each to 5: a set with rollback and a reset (to the default,
// 5), in their plain and observable forms.
using tObservableI32 = nQOMEL200::tAttributeObservable<int32>;
struct tChange {
  const char* name;
  int32 (*change)(tObservableI32& attribute, tStatus2& status);
};
const tChange changes[] = {
    {"set", [](tObservableI32& a, tStatus2& s) { return setAttributeValue(a, 5, s); }},
    {"reset", [](tObservableI32& a, tStatus2& s) { return resetAttributeValue(a, s); }},
    {"observable set",
     [](tObservableI32& a, tStatus2& s) { return setObservableAttributeValue(a, 5, s); }},
    {"observable reset",
     [](tObservableI32& a, tStatus2& s) { return resetObservableAttributeValue(a, s); }},
};

// An attribute that holds 3, set by the user, whose default is 5.
tObservableI32 holdingThree() {
  tObservableI32 attribute;
  attribute.defaultValue = 5;
  attribute.desiredValue = attribute.coercedValue = 3;
  attribute.state = tAttributeBase::kUserSet;
  return attribute;
}

// A set and a reset obey one rule: without a committal strategy a refusing owner refuses both
// and nothing changes; with one the owner is asked but the strategy decides.
TEST(AttributeSet, RefusingOwnerDecidesOnlyWithoutCommittalStrategy) {
  for (const tChange& c : changes) {
    SCOPED_TRACE(c.name);
    tObservableI32 attribute = holdingThree();
    tOwner owner;
    owner.refuses = true;
    attribute.owner = &owner;
    tStatus2 refused;
    EXPECT_EQ(c.change(attribute, refused), 0);
    EXPECT_EQ(refused.code(), -200557);
    EXPECT_EQ(attribute.coercedValue, 3);
    EXPECT_EQ(attribute.state, tAttributeBase::kUserSet);

    tCommittal committal;
    committal.answer = 7;
    attribute.committalStrategy = &committal;
    tStatus2 status;
    int asked = owner.asked;
    EXPECT_EQ(c.change(attribute, status), 7);
    EXPECT_EQ(status.code(), 0);
    EXPECT_EQ(attribute.coercedValue, 5);
    EXPECT_EQ(owner.asked, asked + 1);
  }
  tAttributeI32 unchanged;
  tOwner owner;
  owner.refuses = true;
  unchanged.owner = &owner;
  unchanged.state = tAttributeBase::kUserSet;
  tStatus2 refused;
  EXPECT_EQ(rawSetAttributeValue(unchanged, 0, refused), 0);
  EXPECT_EQ(refused.code(), -200557) << "asked before the unchanged test";
}

// A change that the committal strategy refuses leaves the values from before, in every form.
TEST(AttributeSet, FailedCommitRollsBack) {
  for (const tChange& c : changes) {
    SCOPED_TRACE(c.name);
    tObservableI32 attribute = holdingThree();
    tCommittal committal;
    committal.failWith = -300100;
    attribute.committalStrategy = &committal;
    tStatus2 status;
    EXPECT_EQ(c.change(attribute, status), 0);
    EXPECT_EQ(status.code(), -300100);
    EXPECT_EQ(attribute.desiredValue, 3);
    EXPECT_EQ(attribute.coercedValue, 3);
    EXPECT_EQ(attribute.state, tAttributeBase::kUserSet);
    EXPECT_EQ(committal.runs, 1);
  }
  tAttributeI32 attribute;
  tCommittal committal;
  committal.answer = 9;
  attribute.committalStrategy = &committal;
  tStatus2 again;
  ASSERT_EQ(setAttributeValue(attribute, 3, again), 9);
  EXPECT_EQ(setAttributeValue(attribute, 3, again), 9) << "the strategy runs for an equal value";
}

TEST(AttributeSet, AbsoluteTimesCompareByAllTheirBits) {
  nQOMEL200::tAttributeTime attribute;
  tStatus2 status;
  nQOMSEL200::tSSTimeAbsolute t{{1, 0, 5, 0}}, later{{2, 0, 5, 0}};
  EXPECT_EQ(rawSetAttributeValue(attribute, t, status), 1);
  EXPECT_EQ(rawSetAttributeValue(attribute, t, status), 0);
  EXPECT_EQ(rawSetAttributeValue(attribute, later, status), 1) << "a fraction apart";
}

TEST(AttributeSet, ResetReportsAChangeEveryTime) {
  tAttributeF64 attribute;
  attribute.defaultValue = 2.5;
  tStatus2 status;
  EXPECT_EQ(resetAttributeValue(attribute, status), 1);
  EXPECT_EQ(resetAttributeValue(attribute, status), 1);
  EXPECT_EQ(attribute.coercedValue, 2.5);
  EXPECT_EQ(attribute.state, tAttributeBase::kDefault);
}

// Runs `change` with its nth allocation failing, for n from 1 to `most`, and `check` after each
// run that failed; a run whose nth allocation was not the change's own is passed over.
template <class Change, class Check>
void failEachAllocation(uInt64 most, Change change, Check check) {
  for (uInt64 nth = 1; nth <= most; ++nth) {
    tStatus2 failing;
    nQOSEAM100::failAllocation(nth);
    change(failing);
    nQOSEAM100::reset();
    if (failing.code() != 0) check(failing);
  }
}

TEST(AttributeSet, FailedAllocationLeavesTheOldValue) {
  tAttributeString attribute;
  tStatus2 status;
  ASSERT_EQ(rawSetAttributeValue(attribute, text(u"old"), status), 1);
  tCaseInsensitiveBasicString longer = text(u"a value long enough to need a new buffer");
  failEachAllocation(
      3, [&](tStatus2& failing) { rawSetAttributeValue(attribute, longer, failing); },
      [&](const tStatus2& failing) {
        EXPECT_EQ(failing.code(), -50352);
        EXPECT_EQ(std::u16string(attribute.coercedValue.data(), attribute.coercedValue.size()),
                  u"old");
        EXPECT_EQ(std::u16string(attribute.desiredValue.data(), attribute.desiredValue.size()),
                  u"old");
      });
}

// A list of names that lost memory is reported at one line for a name and another for the
// list's own storage; either way the old list stays.
TEST(AttributeSet, ANameListTellsANameFromItsStorageWhenMemoryRunsOut) {
  nQOMEL200::tAttributeStringVector attribute;
  tNameVector names;
  names.push_back(text(u"a name long enough to need a buffer of its own"));
  names.push_back(text(u"and a second one just as long as the first name"));
  std::set<uInt32> lines;
  failEachAllocation(
      8, [&](tStatus2& failing) { rawSetAttributeValue(attribute, names, failing); },
      [&](const tStatus2& failing) {
        EXPECT_EQ(failing.code(), -50352);
        lines.insert(failing.line());
        EXPECT_TRUE(attribute.coercedValue.empty());
      });
  EXPECT_EQ(lines, (std::set<uInt32>{513, 515}));
}

TEST(AttributeCast, WrongClassOrNullGivesTheCodeAlone) {
  tAttributeI32 integer;
  nQOMEL200::tAttributeObservable<int32> observable;
  tStatus2 status;
  status.raise(200026, "earlier", "warning", 1);
  EXPECT_EQ(castAttribute<tAttributeF64>(&integer, status), nullptr);
  EXPECT_EQ(status.code(), -89000);
  tStatus2 fine;
  EXPECT_EQ(castAttribute<tAttributeI32>(&observable, fine), &observable) << "an observable is one";
  EXPECT_EQ(castAttribute<nQOMEL200::tAttributeObservable<int32>>(&integer, fine), nullptr);
  EXPECT_EQ(fine.code(), -89000);
}

struct tObserver : nQOMEL200::iObserver<int32> {
  int notified = 0;
  int32 before = 0;
  int32 failWith = 0;
  void changed(const nQOMEL200::tAttributeObservable<int32>& old,
               nQOMEL200::tAttributeObservable<int32>&, tStatus2& status) override {
    ++notified;
    before = old.coercedValue;
    if (failWith) status.raise(failWith, "framework", "observer", 1);
  }
};

TEST(AttributeObservable, ObserverSeesTheOldValueAndCanRefuse) {
  nQOMEL200::tAttributeObservable<int32> attribute;
  tObserver observer;
  tCommittal committal;
  attribute.observer = &observer;
  attribute.committalStrategy = &committal;
  tStatus2 status;
  ASSERT_EQ(setObservableAttributeValue(attribute, 4, status), 1);
  EXPECT_EQ(observer.before, 0);
  EXPECT_EQ(setObservableAttributeValue(attribute, 4, status), 1) << "unchanged, yet told";
  EXPECT_EQ(observer.notified, 2);
  EXPECT_EQ(committal.runs, 2);

  observer.failWith = -300101;
  tStatus2 refused;
  EXPECT_EQ(setObservableAttributeValue(attribute, 8, refused), 0);
  EXPECT_EQ(refused.code(), -300101);
  EXPECT_EQ(attribute.coercedValue, 4) << "restored from the copy";
  EXPECT_EQ(committal.runs, 2);
}

}  // namespace
}  // namespace nQOZKA100

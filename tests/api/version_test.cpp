// The version checks that other components of the platform make.
#include <gtest/gtest.h>

#include "qozka_version.h"

namespace {

using nQOZKA100::tSSVersion;

int32 check(uInt32 newest, uInt32 oldest, int32 status = 0) {
  nQOZKA100::compareVersion(tSSVersion{newest}, tSSVersion{oldest}, status, "tests");
  return status;
}

TEST(Version, Values) {
  int32 status = 0;
  EXPECT_EQ(nQOZKA100::getCurrentVersion(status).packed, 389071007u);
  EXPECT_EQ(nQOZKA100::getOldestCompatibleVersion(status).packed, 17842188u);
  EXPECT_EQ(status, 0);
}

TEST(Version, Ranges) {
  const uInt32 current = 389071007, oldest = 17842188;
  struct {
    uInt32 newest, oldest;
    int32 status, expected;
  } cases[] = {
      {current, oldest, 0, 0},
      {oldest, 1, 0, 0},
      {oldest - 1, 1, 0, -50253},
      {current + 5, current, 0, 0},
      {current + 5, current + 1, 0, -50252},
      {current, current + 1, 0, -50000},  // reversed, although it overlaps
      {current, oldest, 7, 7},
      {oldest - 1, 1, 7, -50253},
      {oldest - 1, 1, -5, -5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(check(c.newest, c.oldest, c.status), c.expected) << c.newest << " " << c.oldest;
}

}  // namespace

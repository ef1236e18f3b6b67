// The capability lists of the simulated devices, by value kind, and the two answers that mean
// "none".
#include <gtest/gtest.h>

#include "deviceCapabilities.h"
#include "qo/seam.h"
#include "ulvix.h"

namespace nQOZKA100 {
namespace {

tCaseInsensitiveBasicString wide(const char16_t* text) {
  return tCaseInsensitiveBasicString(text, std::char_traits<char16_t>::length(text));
}

TEST(DeviceCapabilities, ListsOfEachKind) {
  tStatus2 status;
  tVector<float64> ranges;
  getDeviceCapabilityVector(wide(u"Sim2"), 0x2990, ranges, status);  // DevAIVoltageRngs
  ASSERT_EQ(status.code(), 0);
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0], -10.0);
  EXPECT_EQ(ranges[1], 10.0);
  tVector<int32> modes;
  getDeviceCapabilityVector(wide(u"Sim1"), 0x2FDD, modes, status);  // DevAOSampModes
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[1], Ulvix_Val_ContinuousSamples);
  tNameVector sources;
  getDeviceCapabilityStringVector(wide(u"Sim1/in4"), sources, status);
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_TRUE(sources[0] == wide(u"terminal"));
  getDeviceCapabilityVector(wide(u"Sim1/in4"), 0x2FD8, modes, status);
  EXPECT_EQ(status.code(), -89000) << "names asked for as numbers";
}

// -200452 and -200197 empty the list and the status, a warning included; any other error stays
// and leaves the list alone.
TEST(DeviceCapabilities, NoneIsAnEmptyListWithoutError) {
  struct {
    int32 raised, left;
    size_t size;
  } cases[] = {{-200452, 0, 0}, {-200197, 0, 0}, {-300003, -300003, 1}};
  for (const auto& c : cases) {
    nQOSEAM100::raiseOnOperation("getDeviceCapabilitiesAttribute", c.raised);
    tStatus2 status;
    status.raise(200026, "test", "test", 1);
    tVector<int32> values;
    values.push_back(7);
    getDeviceCapabilityVector(wide(u"Sim1"), 0x2986, values, status);
    nQOSEAM100::reset();
    EXPECT_EQ(status.code(), c.left) << c.raised;
    EXPECT_EQ(values.size(), c.size) << c.raised;
  }
}

}  // namespace
}  // namespace nQOZKA100

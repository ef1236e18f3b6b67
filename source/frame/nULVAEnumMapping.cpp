#include "nULVAEnumMapping.h"

#include "ulvix.h"

namespace nQOZKA100 {
namespace {

struct tPowerUpOutputType {
  int32 framework, value;
};

constexpr tPowerUpOutputType powerUpOutputTypes[] = {
    {10322, Ulvix_Val_ChannelVoltage},
    {10134, Ulvix_Val_ChannelCurrent},
    {12527, Ulvix_Val_ChannelHighImpedance},
};

}  // namespace

int32 mapPowerUpOutputTypeToPublic(int32 frameworkValue, tStatus2& status) {
  if (status.isError()) return -1;
  for (const auto& type : powerUpOutputTypes)
    if (type.framework == frameworkValue) return type.value;
  raise(status, -50150);
  return -1;
}

}  // namespace nQOZKA100

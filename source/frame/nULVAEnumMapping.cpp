/*
 * Translates power-up output types between the public constants and the framework's numbers by
 * searching one table in either direction. A status already in error gives -1 before the table is
 * read. Only an unknown public value gets a report listing what would have been accepted; an
 * unknown framework value gets a bare code.
 */
#include "nULVAEnumMapping.h"

#include "text.h"
#include "ulvix.h"

namespace nQOZKA100 {
namespace {

struct tPowerUpOutputType {
  int32 framework, value;
  const char* name;
};

// Both searches and the list in the report read this table, so a new row serves all three.
constexpr tPowerUpOutputType powerUpOutputTypes[] = {
    {10322, Ulvix_Val_ChannelVoltage, "Ulvix_Val_ChannelVoltage"},
    {10134, Ulvix_Val_ChannelCurrent, "Ulvix_Val_ChannelCurrent"},
    {12527, Ulvix_Val_ChannelHighImpedance, "Ulvix_Val_ChannelHighImpedance"},
};

// Report item 24, the value refused, and 19, the names of the accepted constants in table order.
void refuseOutputType(int32 publicValue, tStatus2& status) {
  tGenericStatusDescription description;
  tVector<nQOMDBG100::tPlainWideString> names;
  for (const auto& type : powerUpOutputTypes) {
    tCaseInsensitiveBasicString wide(tCaseInsensitiveBasicString::firstBuffer);
    checkAllocation(wide, status);
    utf8ToWideString(type.name, wide, status);
    if (!status.isError() &&
        !names.push_back(nQOMDBG100::tPlainWideString(wide.data(), wide.size())))
      status.setCode(kOutOfMemory);
  }
  description.addLong(kReportValueGiven, publicValue);
  description.addReportItem(
      kReportAcceptedValues,
      tIntrinsicTypeReportable<nQOMDBG100::tPlainWideString>(names, description.buildStatus),
      description.buildStatus);
  // If collecting the names failed, the status keeps that failure and the refusal is not raised
  // over it.
  if (!status.isError()) raiseWithDescription(status, kPowerUpTypeNotAccepted, description);
}

}  // namespace

int32 mapPowerUpOutputType(int32 publicValue, tStatus2& status) {
  if (status.isError()) return -1;
  for (const auto& type : powerUpOutputTypes)
    if (type.value == publicValue) return type.framework;
  refuseOutputType(publicValue, status);
  return -1;
}

int32 mapPowerUpOutputTypeToPublic(int32 frameworkValue, tStatus2& status) {
  if (status.isError()) return -1;
  for (const auto& type : powerUpOutputTypes)
    if (type.framework == frameworkValue) return type.value;
  raise(status, kValueNotMapped);
  return -1;
}

}  // namespace nQOZKA100

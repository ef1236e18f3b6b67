// The calibrations of a task's channels: offset nulling and shunt calibration, and the dates of
// an analog-input channel's own calibration. Each holds the task's lock for the whole call and
// names the task in the last error.
#include "calibration.h"
#include "genericAttributes.h"
#include "qo/calibrate.h"
#include "qo/internalattributes.h"
#include "qo/names.h"
#include "tSSTimeAbsolute.h"

namespace nQOZKA100 {
namespace {

using nQOMSAI100::tChannelCalibration;
using tKind = tChannelCalibration::tKind;

using nQOMSAI100::kAttrAIChanCalCalDate;
using nQOMSAI100::kAttrAIChanCalExpDate;

// The calibration's own parameters are traced by the export; this is the rest of the frame.
int32 performCalibration(tCallFrame& call, TaskHandle taskHandle, const char channel[],
                         const tChannelCalibration& calibration) {
  if (tTask* task = call.lockTask(taskHandle)) {
    tCaseInsensitiveBasicString channels(tCaseInsensitiveBasicString::firstBuffer);
    checkAllocation(channels, call.status());
    utf8ToWideString(channel, channels, call.status());
    nQOMSAI100::filterWhiteSpaceW(channels, call.status());
    nQOMSAI100::performChannelCalibration(task, channels, calibration, call.status());
  }
  return call.finish();
}

tTraced tracedTask(const TaskHandle& taskHandle) {
  return traced("taskHandle", taskHandle, kTracePointer);
}
tTraced tracedSkip(const int32& skip) {
  return traced("skipUnsupportedChannels", skip, kTraceInt32);
}
tTraced tracedInt(const char* name, const int32& value) {
  return traced(name, value, kTraceInt32);
}
tTraced tracedValue(const char* name, const float64& value) {
  return traced(name, value, kTraceFloat64);
}

// The channels that channelName names; the text is the task's, without white space filtered.
const tNameVector* channelsOf(tTask& task, const char* channelName, tStatus2& status) {
  nQOMSAI100::tChannelListCache& cache = task.channelListCache();
  cache.workingText().clear();
  if (channelName && *channelName) utf8ToWideString(channelName, cache.workingText(), status);
  const tNameVector& channels = cache.getChannelList(cache.workingText(), status);
  return status.isError() ? nullptr : &channels;
}

int32 getChanCalDate(const char* function, TaskHandle taskHandle, const char* channelName,
                     int32 attributeID, uInt32* year, uInt32* month, uInt32* day, uInt32* hour,
                     uInt32* minute) {
  tCallFrame call(function, tracedTask(taskHandle), tracedText("channelName", channelName),
                  tracedPointer("year", year, kTraceUInt32Output),
                  tracedPointer("month", month, kTraceUInt32Output),
                  tracedPointer("day", day, kTraceUInt32Output),
                  tracedPointer("hour", hour, kTraceUInt32Output),
                  tracedPointer("minute", minute, kTraceUInt32Output));
  tTask* task = call.lockTask(taskHandle);
  const tNameVector* channels = task ? channelsOf(*task, channelName, call.status()) : nullptr;
  nQOMSEL200::tSSTimeAbsolute time{};
  if (channels)
    getChannelAttribute<nQOMEL200::tAttributeTime>(*task, *channels, attributeID, time,
                                                   call.status());
  if (channels && !call.failed())
    timeToOutputs(time, {year, month, day, hour, minute}, call.status());
  return call.finish(
      tracedOutput("*year", year, kTraceUInt32), tracedOutput("*month", month, kTraceUInt32),
      tracedOutput("*day", day, kTraceUInt32), tracedOutput("*hour", hour, kTraceUInt32),
      tracedOutput("*minute", minute, kTraceUInt32));
}

int32 setChanCalDate(const char* function, TaskHandle taskHandle, const char* channelName,
                     int32 attributeID, uInt32 year, uInt32 month, uInt32 day, uInt32 hour,
                     uInt32 minute) {
  tCallFrame call(function, tracedTask(taskHandle), tracedText("channelName", channelName),
                  traced("year", year, kTraceUInt32), traced("month", month, kTraceUInt32),
                  traced("day", day, kTraceUInt32), traced("hour", hour, kTraceUInt32),
                  traced("minute", minute, kTraceUInt32));
  tTask* task = call.lockTask(taskHandle);
  const tNameVector* channels = task ? channelsOf(*task, channelName, call.status()) : nullptr;
  nQOMSEL200::tSSTimeAbsolute time{};
  if (channels && !localCalendarToTime(&time, static_cast<int32>(year), static_cast<int32>(month),
                                       static_cast<int32>(day), static_cast<int32>(hour),
                                       static_cast<int32>(minute)))
    raise(call.status(), kValueInvalid);
  if (channels)
    setChannelAttribute<nQOMEL200::tAttributeTime>(*task, *channels, attributeID, time,
                                                   call.status());
  return call.finish();
}

}  // namespace
}  // namespace nQOZKA100

using namespace nQOZKA100;

int32 ULVIX_CALL UlvixPerformBridgeOffsetNullingCal(TaskHandle taskHandle, const char channel[]) {
  tCallFrame call(__func__, tracedTask(taskHandle), tracedText("channel", channel));
  return performCalibration(call, taskHandle, channel,
                            {"performBridgeOffsetNullingCalibration", tKind::bridgeOffsetNulling});
}

int32 ULVIX_CALL UlvixPerformBridgeOffsetNullingCalEx(TaskHandle taskHandle, const char channel[],
                                                      int32 skipUnsupportedChannels) {
  tCallFrame call(__func__, tracedTask(taskHandle), tracedText("channel", channel),
                  tracedSkip(skipUnsupportedChannels));
  return performCalibration(call, taskHandle, channel,
                            {"performBridgeOffsetNullingCalibrationEx", tKind::bridgeOffsetNulling,
                             static_cast<uInt32>(skipUnsupportedChannels)});
}

int32 ULVIX_CALL UlvixPerformThrmcplLeadOffsetNullingCal(TaskHandle taskHandle,
                                                         const char channel[],
                                                         int32 skipUnsupportedChannels) {
  tCallFrame call(__func__, tracedTask(taskHandle), tracedText("channel", channel),
                  tracedSkip(skipUnsupportedChannels));
  return performCalibration(
      call, taskHandle, channel,
      {"performThermocoupleLeadOffsetNullingCalibration", tKind::leadOffsetNulling,
       static_cast<uInt32>(skipUnsupportedChannels)});
}

int32 ULVIX_CALL UlvixPerformStrainShuntCal(TaskHandle taskHandle, const char channel[],
                                            float64 shuntResistorValue, int32 shuntResistorLocation,
                                            int32 skipUnsupportedChannels) {
  tCallFrame call(__func__, tracedTask(taskHandle), tracedText("channel", channel),
                  tracedValue("shuntResistorValue", shuntResistorValue),
                  tracedInt("shuntResistorLocation", shuntResistorLocation),
                  tracedSkip(skipUnsupportedChannels));
  return performCalibration(
      call, taskHandle, channel,
      {.operation = "performStrainShuntCalibration",
       .kind = tKind::shunt,
       .skipUnsupportedChannels = static_cast<uInt32>(skipUnsupportedChannels),
       .shuntResistorValue = shuntResistorValue,
       .shuntResistorLocation = shuntResistorLocation});
}

int32 ULVIX_CALL UlvixPerformStrainShuntCalEx(TaskHandle taskHandle, const char channel[],
                                              float64 shuntResistorValue,
                                              int32 shuntResistorLocation,
                                              int32 shuntResistorSelect, int32 shuntResistorSource,
                                              int32 skipUnsupportedChannels) {
  tCallFrame call(__func__, tracedTask(taskHandle), tracedText("channel", channel),
                  tracedValue("shuntResistorValue", shuntResistorValue),
                  tracedInt("shuntResistorLocation", shuntResistorLocation),
                  tracedInt("shuntResistorSelect", shuntResistorSelect),
                  tracedInt("shuntResistorSource", shuntResistorSource),
                  tracedSkip(skipUnsupportedChannels));
  return performCalibration(
      call, taskHandle, channel,
      {.operation = "performStrainShuntCalibrationEx",
       .kind = tKind::shunt,
       .skipUnsupportedChannels = static_cast<uInt32>(skipUnsupportedChannels),
       .shuntResistorValue = shuntResistorValue,
       .shuntResistorLocation = shuntResistorLocation,
       .shuntResistorSelect = shuntResistorSelect,
       .shuntResistorSource = shuntResistorSource});
}

int32 ULVIX_CALL UlvixPerformBridgeShuntCal(TaskHandle taskHandle, const char channel[],
                                            float64 shuntResistorValue, int32 shuntResistorLocation,
                                            float64 bridgeResistance,
                                            int32 skipUnsupportedChannels) {
  tCallFrame call(__func__, tracedTask(taskHandle), tracedText("channel", channel),
                  tracedValue("shuntResistorValue", shuntResistorValue),
                  tracedInt("shuntResistorLocation", shuntResistorLocation),
                  tracedValue("bridgeResistance", bridgeResistance),
                  tracedSkip(skipUnsupportedChannels));
  return performCalibration(
      call, taskHandle, channel,
      {.operation = "performBridgeShuntCalibration",
       .kind = tKind::shunt,
       .skipUnsupportedChannels = static_cast<uInt32>(skipUnsupportedChannels),
       .shuntResistorValue = shuntResistorValue,
       .shuntResistorLocation = shuntResistorLocation,
       .bridgeResistance = bridgeResistance});
}

int32 ULVIX_CALL UlvixPerformBridgeShuntCalEx(TaskHandle taskHandle, const char channel[],
                                              float64 shuntResistorValue,
                                              int32 shuntResistorLocation,
                                              int32 shuntResistorSelect, int32 shuntResistorSource,
                                              float64 bridgeResistance,
                                              int32 skipUnsupportedChannels) {
  tCallFrame call(__func__, tracedTask(taskHandle), tracedText("channel", channel),
                  tracedValue("shuntResistorValue", shuntResistorValue),
                  tracedInt("shuntResistorLocation", shuntResistorLocation),
                  tracedInt("shuntResistorSelect", shuntResistorSelect),
                  tracedInt("shuntResistorSource", shuntResistorSource),
                  tracedValue("bridgeResistance", bridgeResistance),
                  tracedSkip(skipUnsupportedChannels));
  return performCalibration(
      call, taskHandle, channel,
      {.operation = "performBridgeShuntCalibrationEx",
       .kind = tKind::shunt,
       .skipUnsupportedChannels = static_cast<uInt32>(skipUnsupportedChannels),
       .shuntResistorValue = shuntResistorValue,
       .shuntResistorLocation = shuntResistorLocation,
       .shuntResistorSelect = shuntResistorSelect,
       .shuntResistorSource = shuntResistorSource,
       .bridgeResistance = bridgeResistance});
}

int32 ULVIX_CALL UlvixGetAIChanCalCalDate(TaskHandle taskHandle, const char channelName[],
                                          uInt32* year, uInt32* month, uInt32* day, uInt32* hour,
                                          uInt32* minute) {
  return getChanCalDate(__func__, taskHandle, channelName, kAttrAIChanCalCalDate, year, month, day,
                        hour, minute);
}
int32 ULVIX_CALL UlvixSetAIChanCalCalDate(TaskHandle taskHandle, const char channelName[],
                                          uInt32 year, uInt32 month, uInt32 day, uInt32 hour,
                                          uInt32 minute) {
  return setChanCalDate(__func__, taskHandle, channelName, kAttrAIChanCalCalDate, year, month, day,
                        hour, minute);
}
int32 ULVIX_CALL UlvixGetAIChanCalExpDate(TaskHandle taskHandle, const char channelName[],
                                          uInt32* year, uInt32* month, uInt32* day, uInt32* hour,
                                          uInt32* minute) {
  return getChanCalDate(__func__, taskHandle, channelName, kAttrAIChanCalExpDate, year, month, day,
                        hour, minute);
}
int32 ULVIX_CALL UlvixSetAIChanCalExpDate(TaskHandle taskHandle, const char channelName[],
                                          uInt32 year, uInt32 month, uInt32 day, uInt32 hour,
                                          uInt32 minute) {
  return setChanCalDate(__func__, taskHandle, channelName, kAttrAIChanCalExpDate, year, month, day,
                        hour, minute);
}

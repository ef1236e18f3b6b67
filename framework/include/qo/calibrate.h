// Calibration of the devices: self-calibration, the external calibrations that a handle names
// from opening to closing, and the calibrations of a task's channels. Every operation takes the
// status last and does nothing when it already holds an error.
//
// An external calibration is a session: MAPIInitExtCal checks the device's password and issues
// a handle; every step names the handle, which is checked each time; only a close whose action
// commits changes what the device reports of its calibration. A closed or invented handle is an
// error.
#pragma once

#include <optional>

#include "qo/status.h"
#include "qo/strings.h"
#include "qo/tasks.h"
#include "qo/time.h"

namespace nQOMSAI100 {

using nQOMSEL200::tSSTimeAbsolute;
using nQOULVS100::tVector;

QO_API void MAPISelfCalibrate(const tCaseInsensitiveBasicString& device, tStatus2& status);
// Writes the new session's handle through `calHandle`, which must not be null.
QO_API void MAPIInitExtCal(const tCaseInsensitiveBasicString& device,
                           const tCaseInsensitiveBasicString& password, uInt32* calHandle,
                           tStatus2& status);
// The action is Ulvix_Val_Action_Commit, which keeps what the session adjusted, or
// Ulvix_Val_Action_Cancel, which forgets it.
QO_API void MAPICloseExtCal1620(uInt32 calHandle, int32 action, int32 reserved, tStatus2& status);
// Brings back what the device reported before its last committed external calibration.
QO_API void MAPIRestoreLastExternCalConst(const tCaseInsensitiveBasicString& device,
                                          tStatus2& status);
// The password is the process's: every device checks the same one.
QO_API void MAPIChangeExtCalPassword(const tCaseInsensitiveBasicString& device,
                                     const tCaseInsensitiveBasicString& password,
                                     const tCaseInsensitiveBasicString& newPassword,
                                     tStatus2& status);
QO_API void MAPIGetCalSupported(const tCaseInsensitiveBasicString& device, uInt32& supported,
                                tStatus2& status);
// The times of the last self-calibration (0x1862) and external calibration (0x1865).
QO_API void get1862(const tCaseInsensitiveBasicString& device, tSSTimeAbsolute* time,
                    tStatus2& status);
QO_API void get1865(const tCaseInsensitiveBasicString& device, tSSTimeAbsolute* time,
                    tStatus2& status);

// One argument of a calibration step, as the caller's operation passes it.
struct tCalArgument {
  enum class tKind : uInt32 { integer, number, text, numbers };
  tCalArgument(int32 value) : kind(tKind::integer), integer(value) {}
  tCalArgument(uInt32 value) : kind(tKind::integer), integer(value) {}
  tCalArgument(float64 value) : kind(tKind::number), number(value) {}
  tCalArgument(const tCaseInsensitiveBasicString& value) : kind(tKind::text), text(&value) {}
  tCalArgument(const tVector<float64>& values) : kind(tKind::numbers), numbers(&values) {}
  tKind kind;
  int64 integer = 0;
  float64 number = 0;
  const tCaseInsensitiveBasicString* text = nullptr;
  const tVector<float64>* numbers = nullptr;
};

// What a step reports back, for the operations that have outputs. No calibration arithmetic is
// done: the reading is the step's first number, the errors are 0, the expected frequency is the
// simulated timebase's and every adjustment completes.
struct tCalOutcome {
  float64 reading = 0;
  float64 gainError = 0;
  float64 offsetError = 0;
  float64 expectedFrequency = 0;
  uInt32 complete = 0;
};

// A setup, adjustment or setting of the session `calHandle`, named by the framework operation
// that the caller's function stands for; the arguments follow the handle in its order.
QO_API void MAPICalibrationStep(uInt32 calHandle, const char* operation,
                                const tCalArgument* arguments, uInt32 count, tCalOutcome* outcome,
                                tStatus2& status);
// The temperature at which the session's device is being calibrated, which a commit records.
QO_API void MAPISetCalTemp(uInt32 calHandle, const char* operation, float64 temperature,
                           tStatus2& status);
// The points at which the session's device is to be adjusted for the step described.
QO_API void MAPICalibrationPointsF64(uInt32 calHandle, const char* operation,
                                     const tCalArgument* arguments, uInt32 count,
                                     tVector<float64>& points, tStatus2& status);
QO_API void MAPICalibrationPointsI32(uInt32 calHandle, const char* operation,
                                     const tCalArgument* arguments, uInt32 count,
                                     tVector<int32>& points, tStatus2& status);
// Connects the channels to the calibration accessory by one of the connections that it offers.
QO_API void MAPILumoConnectCalAccChannels(uInt32 calHandle,
                                          const tCaseInsensitiveBasicString& channels,
                                          const tCaseInsensitiveBasicString& connection,
                                          tStatus2& status);
// The connections that a calibration accessory offers for channels of the device.
QO_API void MAPILumoGetPossibleCalAccConnections(const tCaseInsensitiveBasicString& device,
                                                 const tCaseInsensitiveBasicString& channels,
                                                 tNameVector& connections, tStatus2& status);

// A calibration of some of a task's channels (an empty name list: all of them). A setting that
// the caller's form does not take is left out, and the channel keeps its own.
struct tChannelCalibration {
  enum class tKind : uInt32 { bridgeOffsetNulling, leadOffsetNulling, shunt };
  const char* operation;  // the name the operation log shows
  tKind kind;
  uInt32 skipUnsupportedChannels = 0;
  float64 shuntResistorValue = 0;
  int32 shuntResistorLocation = 0;
  std::optional<int32> shuntResistorSelect = std::nullopt;
  std::optional<int32> shuntResistorSource = std::nullopt;
  std::optional<float64> bridgeResistance = std::nullopt;
};
QO_API void performChannelCalibration(tTask* task, const tCaseInsensitiveBasicString& channels,
                                      const tChannelCalibration& calibration, tStatus2& status);

}  // namespace nQOMSAI100

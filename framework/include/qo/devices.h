// Device services and sensor data sheets (TEDS), keyed by the name of a device or of a physical
// channel; none of them takes a task. Each takes the status last and does nothing when it
// already holds an error.
#pragma once

#include "qo/status.h"
#include "qo/strings.h"

namespace nQOMSAI100 {

using nQOMDBG100::tStatus2;
using nQOULVS100::tCaseInsensitiveBasicString;
using nQOULVS100::tNarrowString;
using nQOULVS100::tVector;

class tTask;

// Told of each task whose run a device reset ends, right before the end and right after it, on
// the resetting thread with no lock of the framework held; the task is named by its handle. The
// library drops the run's callbacks in between, as it does around a stop.
class iRunEndObserver {
 public:
  virtual void runEnding(tTask* task) = 0;
  virtual void runEnded(tTask* task) = 0;

 protected:
  ~iRunEndObserver() = default;
};

// Aborts every task that uses the device, as an abort would (the tasks stay valid and can be
// started again), each between the observer's two calls, lets go of their hold on its outputs and
// brings the outputs to rest, counters idle, and the analog outputs and digital lines to their
// power-up states (qo/services.h; at first 0 V and low). An unknown device is an error naming it.
QO_API void MAPIDeviceReset(const tCaseInsensitiveBasicString& deviceName,
                            iRunEndObserver& observer, tStatus2& status);
// Passes for a device that exists; an unknown one is an error naming it.
QO_API void MAPIDeviceSelfTest(const tCaseInsensitiveBasicString& deviceName, tStatus2& status);

// The data sheet of an analog input's sensor. `filePath` is UTF-8 held as bytes. A file that
// cannot be read, or that is larger than a sensor's memory, is an error naming the path; an
// unknown physical channel, one naming the channel.
//
// Associates the file's bytes with the physical channel, in place of what its sensor holds.
QO_API void MAPIConfigureTeds(const tCaseInsensitiveBasicString& physicalChannel,
                              const tNarrowString& filePath, tStatus2& status);
// Forgets the association; the sensor's own data sheet is in force again.
QO_API void MAPIClearTeds(const tCaseInsensitiveBasicString& physicalChannel, tStatus2& status);
// Writes the bytes, or the file's bytes when a path is given, into the sensor's memory. The
// options are the public Ulvix_Val_TEDS... values; with neither bytes nor a path there is
// nothing to write, which is an error.
QO_API void MAPIWriteToTeds(const tCaseInsensitiveBasicString& physicalChannel,
                            const tNarrowString& filePath, const tVector<uInt8>& bitStream,
                            int32 basicTEDSOptions, tStatus2& status);
// The data sheet in force on the physical channel: the one configured from a file, else what
// its sensor's memory holds; empty when there is neither.
QO_API void getTedsBitStream(const tCaseInsensitiveBasicString& physicalChannel,
                             tVector<uInt8>& bitStream, tStatus2& status);

}  // namespace nQOMSAI100

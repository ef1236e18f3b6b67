// The status codes that the library raises itself. Each has a text in the framework's table of
// descriptions; the codes that the framework raises as well are named in qo/codes.h.
#pragma once

#include "qo/codes.h"

namespace nQOZKA100 {

using nQOMSAI100::kFixedWhileRunning;
using nQOMSAI100::kNoSuchProperty;
using nQOMSAI100::kNotSupported;
using nQOMSAI100::kOutOfMemory;
using nQOMSAI100::kUnexpectedObjectKind;

enum : int32 {
  // Versions and times.
  kVersionRangeReversed = -50000,     // a version range whose newest is older than its oldest
  kTimeUnknownUnitOrEpoch = -50003,   // a unit code or epoch year outside the tables
  kValueNotMapped = -50150,           // a framework value that has no public constant
  kTimeOverflow = -50175,             // a result that does not fit, or lies outside its bounds
  kCallerNeedsNewerVersion = -50252,  // the caller asks for a newer library than this one
  kCallerNeedsOlderVersion = -50253,  // the caller asks for an older library than this supports
  kNoRangeToDescribe = -50256,        // a property whose range is not one setting's to describe

  // Texts and caller buffers.
  kTextTooLong = -52005,               // a text of 2^31 bytes or more to convert
  kConversionBufferTooSmall = -52019,  // a conversion's output buffer too small for the text
  kTextBufferTooSmall = -200228,       // a caller's text buffer too small for the text
  kArrayTooSmallForSamples = -200229,  // an array shorter than the samples times the channels
  kArrayNull = -200230,                // a NULL array where elements are asked for
  kArrayTooSmall = -200234,            // an array too small for the values to return
  kUtf16ToUtf8Failed = -200810,        // a UTF-16 text that cannot become UTF-8
  kUtf8ToUtf16Failed = -200811,        // a UTF-8 text that cannot become UTF-16
  kTextTruncated = 200026,             // a warning: the text was cut to fit the buffer

  // Arguments.
  kValueInvalid = -200077,            // an argument whose value is not accepted there
  kNoChannelOfDirection = -200092,    // a task without channels of the direction asked for
  kReadCountInvalid = -200096,        // a number of samples to read below -1
  kMoreThanOneTerminal = -200098,     // several terminals where one alone is allowed
  kReservedNotNull = -200492,         // a reserved argument that is not NULL
  kChannelIndexBeyondTask = -200570,  // a channel index past the task's channels
  kNullOutputPointer = -200604,       // a required output pointer that is NULL
  kWriteCountNegative = -200622,      // a negative number of samples to write
  kNameCountMismatch = -200672,       // expanded names and values of different numbers
  kDeviceIndexBeyondTask = -201128,   // a device index past the task's devices
  kNoChannelForTransfer = -201395,    // a task without a channel of the transfer's kind
  kReferenceCountNegative = -201430,  // a calibration adjustment given a negative count

  // Attributes.
  kAttributeReadOnly = -200231,        // a Set or Reset of an attribute that can only be read
  kAttributeNotInGroup = -200233,      // an attribute ID outside the generic function's group
  kAttributeNotResettable = -200236,   // an attribute without a default to reset to
  kNamedChannelsDisagree = -200657,    // the channels named hold different values
  kTaskChannelsDisagree = -200658,     // the task's channels hold different values
  kChannelDevicesDisagree = -200659,   // one channel's devices hold different values
  kDevicesDisagreeOnTiming = -200708,  // the task's devices hold different timing values
  kPowerUpTypeNotAccepted = -201054,   // a power-up output type that is no accepted constant
  kPowerUpArraysTooSmall = -200071,    // arrays too small for the power-up states named
  kDevicesDisagree = -224506,          // the task's devices hold different values

  // Threads and callbacks.
  kCallbacksBindThread = -200979,     // a task bound by synchronous callbacks to their thread
  kCallbacksOfOtherThread = -200990,  // synchronous callbacks registered by another thread
  kFunctionObsolete = -209823,        // a function that no longer does anything
  kSlotsNotAllocated = -224702,       // the thread-local slots could not be allocated at load
  kThreadDataNotStored = -224703,     // per-thread data or the event window could not be stored
  kSlotNotFreed = -224704,            // a thread-local slot could not be freed at unload
  kSlotNotCleared = -224705,          // a thread-local slot could not be cleared at thread end
  kRecordOutOfMemory = -224707,       // no memory for a thread's error record or search result
};

}  // namespace nQOZKA100

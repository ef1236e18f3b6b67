// The framework's own status codes. Each has a text in the framework's table of descriptions.
#pragma once

#include "qo/types.h"

namespace nQOMSAI100 {

// The codes that the framework and the library both raise.
enum : int32 {
  kOutOfMemory = -50352,           // memory could not be allocated, or no error record exists
  kUnexpectedObjectKind = -89000,  // a holder or object of another kind than the call expects
  kNotSupported = -200197,         // a property or operation that the device or channel lacks
  kNoSuchProperty = -200452,       // an attribute that the task, device or system does not have
  kFixedWhileRunning = -200557,    // a property that cannot change while the task runs
};

enum : int32 {
  kInvalidTaskHandle = -300000,   // the address is not a live task
  kMalformedNameList = -300001,   // a name list whose ranges cannot be expanded
  kClassNotRegistered = -300002,  // no class of that name in the registry
  kSeamInjected = -300003,        // a failure made by the test seam on purpose

  // The simulator's refusals.
  kUnknownTaskAction = -300004,         // a task control action that is not one of ours
  kValueNotAccepted = -300005,          // a setting outside what the simulated devices accept
  kNotSimulated = -300006,              // a setting that is stored but that the simulator lacks
  kPhysicalChannelNotFound = -300007,   // no device channel of that name and kind
  kDuplicateChannelName = -300008,      // the task has a channel of that name already
  kChannelNameCountMismatch = -300009,  // names to assign do not fit the physical channels
  kMixedChannelDirections = -300010,    // input and output channels in one task
  kScaleNotFound = -300011,             // a custom scale name that names no scale
  kTaskRunning = -300012,               // the operation needs the task stopped
  kTaskNotRunning = -300013,            // the operation needs the task running
  kTaskHasNoChannels = -300014,         // the task cannot run without channels
  kTimeout = -300015,                   // a wait ended before its condition held
  kOverrun = -300016,                   // acquired samples outgrew the buffer before being read
  kAbortedWhileWaiting = -300017,       // the task was aborted under a waiting call
  kDestroyedWhileWaiting = -300018,     // the task was cleared under a waiting call
  kScalarTransferOfMany = -300019,      // a one-value transfer on a task of several channels
  kWriteValueOutOfRange = -300020,      // a value to write lies outside the channel's range
  kReadPastEnd = -300021,               // more samples asked for than a finite acquisition has left
  kOutputLineInUse = -300022,           // an output line is reserved by another task
  kNeedsSinglePointTiming = -300023,    // waiting for a tick needs hardware-timed single point
  kNoSamplesToGenerate = -300024,       // a clocked output started before any sample was written
  kNoChannelsOfKind = -300025,          // the task has no channel of the transfer's data kind
  kDataFormatNotSupported = -300026,    // the transfer's element type is not converted here
  kEventDoesNotFitTask = -300027,       // a registered event that the task cannot produce
  kAttributeNotApplicable = -300028,    // no channel or device of the task has the property
  kNotInTask = -300029,                 // a channel or device named is not one of the task's
  kNoLinesNamed = -300030,              // a property of output lines asked of no line
  kDeviceNotFound = -300031,            // no device, or device channel, of that name
  kOutputBufferFull = -300032,          // a write needs more room than the output buffer has

  // Custom scales: what a scale, or the fit of a reverse polynomial, cannot be made of.
  kObjectNameInvalid = -300033,  // a name of a scale or saved object that could not be named again
  kScaleNameTaken = -300034,     // a scale of that name exists already
  kScaleValueNotFinite = -300035,      // a scale's number that is infinite or not a number
  kScaleSlopeZero = -300036,           // a linear scale of slope 0, which has no inverse
  kScaleMapEndsEqual = -300037,        // a map scale whose two ends are equal on one side
  kScalePolynomialConstant = -300038,  // coefficients that give one value for every input
  kScaleTableSizesDiffer = -300039,    // table columns of different sizes
  kScaleTableTooShort = -300040,       // a table of fewer than two points
  kScaleTableNotMonotonic = -300041,   // a table column neither strictly rising nor falling
  kFitOrderNegative = -300042,         // a reverse polynomial of negative order
  kFitTooFewPoints = -300043,          // fewer points to fit than coefficients to find
  kFitRankDeficient = -300044,         // too few distinct values to fit that order

  // Digital channels and software triggers.
  kLinesNotOneChannel = -300060,  // digital lines of several devices, or over 32 in one channel
  kMixedChannelKinds = -300061,   // channels of different kinds in one task
  kTriggerNotSoftware = -300062,  // a trigger sent from software, which the devices do not take

  // Saved objects and serialised tasks.
  kSavedTextMalformed = -300063,  // a serialised text or saved file with a line that cannot be read
  kSavedObjectNotFound = -300064,  // no saved task, channel or scale of that name
  kSavedObjectExists = -300065,    // a save that may not replace the object of that name
  kSavedNameInvalid = -300066,     // an empty name, or one too long for a file of the data folder
  kSavedTooLarge = -300067,        // a serialised text or saved file beyond the size read
  kSavedFileFailed = -300068,      // the data folder or a file in it could not be read or written
  kFormatNotSupported = -300069,   // a serialised form other than the plain text one
  kSavedFileInUse = -300070,       // an object's file that others kept open too long to be used
  kChannelNamesAlike = -300071,    // two channels of the task are one name without white space

  // Watchdog tasks.
  kWatchdogExpired = -300100,       // a reset of a watchdog that has expired and not been cleared
  kNotAWatchdogTask = -300101,      // a watchdog operation on a task of another kind
  kWatchdogNotSaved = -300102,      // a watchdog task cannot be saved or serialised
  kOutputHeldByWatchdog = -300103,  // a write to an output that an expired watchdog holds

  // Sensor data sheets (TEDS).
  kTedsFileUnreadable = -300120,  // a data-sheet file that cannot be opened or read
  kTedsTooLarge = -300121,        // a data sheet, or its file, larger than a sensor's memory
  kTedsNothingToWrite = -300122,  // a data-sheet write given neither bytes nor a file

  // Calibration.
  kCalPasswordWrong = -300180,     // the password does not open an external calibration
  kCalHandleUnknown = -300181,     // no open external calibration has that handle
  kCalActionUnknown = -300182,     // an end of an external calibration that is not one of ours
  kCalNothingToRestore = -300183,  // no committed external calibration to take back
  kCalNotSupported = -300184,      // a channel whose kind has no such calibration
  kCalNoSuchConnection = -300185,  // a connection that the calibration accessory does not offer

  // Device services: routes, switches, network devices, power-up states, synchronisation.
  kTerminalNotFound = -300140,         // no terminal of that name
  kTerminalsNotRoutable = -300141,     // a route between terminals that no device joins
  kDestinationDriven = -300142,        // the destination has another source already
  kRouteNotFound = -300143,            // no route from that source to that destination
  kSwitchChannelNotFound = -300144,    // no switch channel of that name in the topology
  kTopologyNotAccepted = -300145,      // a topology that the switch device does not have
  kSwitchNoPath = -300146,             // no relay joins the two channels
  kSwitchAlreadyConnected = -300147,   // the channels are connected already
  kSwitchNotConnected = -300148,       // the channels are not connected
  kRelayNotFound = -300149,            // no relay of that name
  kConnectionListMalformed = -300150,  // a connection that is not "a->b"
  kNetworkAddressTaken = -300151,      // a network address that is empty or in use
  kDeviceNameTaken = -300152,          // another device has the name already
  kPowerUpStatesDiffer = -300153,      // the lines or outputs of one entry hold different states
  kPowerUpTypeDiffers = -300154,       // an output asked for by a type that it does not have
  kPowerUpCountMismatch = -300155,     // names and values of different numbers
  kChassisNotFound = -300156,          // no chassis of that name
  kSyncSessionsExhausted = -300157,    // every synchronisation session is in use
  kSyncSessionNotFound = -300158,      // a session handle that is not open
  kSyncPortNotFound = -300159,         // a connection that is not "port->port" of the chassis
  kScanListMalformed = -300160,        // a scan list without entries, or one that is no connection
  kDeviceNameInvalid = -300161,        // a network device's name that no device can have
  kNetworkNotReserved = -300162,       // a network device that this system has not reserved

  // Attributes of what a name names.
  kScaleAttributeOfOtherType = -300200,  // a property of another type of custom scale

  // Reads.
  kReadBeyondBuffer = -300201,  // a read of more samples per channel than the input buffer holds

  // Ranges, timestamps and waits that say what they wait for.
  kRangeReversed = -300202,        // a range whose minimum is not below its maximum
  kEventHasNoTimestamp = -300203,  // a wait for the timestamp of an event that records none
  kStartTriggerPending = -300204,  // a wait that ended before the task's start trigger came
  kChangesLost = -300205,          // a source changed more often than memory could keep for a read
  kNotLineOfWatchdog = -300206,    // an expiration state's line that is not one of the device's
};

}  // namespace nQOMSAI100

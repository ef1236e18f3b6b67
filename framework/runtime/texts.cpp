// What each status code means and what to do about it. Every code that the library or the
// framework raises has a line here; a code without one has no description.
#include "texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "qo/status.h"

namespace nQOMSAI100 {
namespace {

// One row of the status table: a code and the fixed text that statusDescription hands out for it.
// Rows are filled by position, so the order of the two fields is part of how the table is written.
// The text is a string literal that lives as long as the module; callers get the pointer itself,
// not a copy, and must neither free nor change it.
struct tText {
  // The key of the binary search, so it decides where a row stands. Most codes are negative and
  // the most negative comes first: -300206 opens the table, -300000 ends the -300xxx block, and
  // the positive 200026 comes last. A new -300207 would go above the first row, and a new -300045
  // between -300060 and -300044.
  int32 code;
  // What went wrong, then a newline, then what to do about it. The compiler joins the quoted
  // pieces with nothing between them, so a piece that breaks off in mid-sentence has to end in a
  // space, or two words run together. The text has no placeholders: where it says that the report
  // names or gives something, that value has to come from an item attached to the status, not from
  // here.
  const char* text;
};

// Sorted by code, for the binary search.
constexpr tText descriptions[] = {
    {-300206,
     "A line given an expiration state is not an output of the watchdog's device of the kind "
     "that the function sets, named in full: the report gives the name and the device.\n"
     "Name each line, port, analog output or counter in full on the watchdog's device, as "
     "Sim1/port1/line0 for a watchdog of Sim1."},
    {-300205,
     "A source that the acquisition reads (an analog output read back, a counter's pulses or "
     "digital lines) changed more often between its unread samples than memory could keep, so "
     "those samples cannot be read as they were; the acquisition reads no more of them.\n"
     "Read more often, make the input buffer smaller, or change the source less often; then "
     "restart the task."},
    {-300204,
     "The wait ended before the task's start trigger came, so the task had not begun: the "
     "report gives the time of the start trigger.\n"
     "Give a timeout that reaches past that time, or start the task at an earlier time with "
     "UlvixCfgTimeStartTrig, or without a start trigger."},
    {-300203,
     "The simulated devices record the times of the start trigger and of the first sample only: "
     "the event that the report gives has none to wait for.\n"
     "Wait for Ulvix_Val_Timestamp_StartTrigger or Ulvix_Val_Timestamp_FirstSample, or read the "
     "time of another trigger from its timestamp property."},
    {-300202,
     "The range is reversed or empty: its minimum, the value given, is not below its maximum.\n"
     "Give the lower end of the range as the minimum and the higher end as the maximum."},
    {-300201,
     "The read asks for more samples per channel than the task's input buffer holds, so it "
     "could never be served; it took no sample, and those acquired wait for the next read.\n"
     "Read at most the buffer's size at a time, or make the buffer larger with "
     "UlvixCfgInputBuffer or the samples per channel of the continuous sample clock."},
    {-300200,
     "The property belongs to another type of custom scale than the one named: a slope to "
     "a linear scale, ends to a map scale, coefficients to a polynomial scale, values to a "
     "table scale; the report gives the scale, the property and any value given.\n"
     "Ask the scale for a property of its own type, which UlvixGetScaleType tells."},
    {-300185,
     "The calibration accessory offers no such connection for the channels.\n"
     "Connect them as Positive or Negative, the connections that "
     "UlvixGetPossibleLumoCalAccConnections lists."},
    {-300184,
     "A channel named cannot be calibrated this way: nulling and shunt calibration apply to "
     "analog-input channels only.\n"
     "Name only analog-input channels, or ask for channels that cannot be calibrated to be "
     "skipped."},
    {-300183,
     "The device has no committed external calibration to take back.\n"
     "Restore only after an external calibration was closed with Ulvix_Val_Action_Commit."},
    {-300182,
     "An external calibration ends with Ulvix_Val_Action_Commit or Ulvix_Val_Action_Cancel "
     "only.\n"
     "Pass one of them; the calibration stays open until then."},
    {-300181,
     "The calibration handle names no open external calibration: it was closed, or never "
     "issued.\n"
     "Open an external calibration with UlvixInitExtCal and use the handle it gives."},
    {-300180,
     "The password does not open an external calibration of this device.\n"
     "Give the device's calibration password; blanks in it do not count."},
    // Device services.
    {-300162,
     "The network device is not reserved by this system, and a device on the network answers "
     "only to the system that holds it.\n"
     "Reserve it with UlvixReserveNetworkDevice, or add it with a reservation, first."},
    {-300161,
     "The name cannot be a device's: a device name starts with a letter and holds only letters, "
     "digits and underscores, at most 1024 of them, so that a name list takes it as one device "
     "and no channel is mistaken for it.\n"
     "Give a name such as Lab_Net2, or none to have one made."},
    {-300160,
     "The scan list has no entries, or an entry that is not a connection of the form a->b.\n"
     "Give entries such as SimSwitch1/r0->SimSwitch1/c0, separated by commas; join the connections "
     "of one step with &."},
    {-300159,
     "A synchronisation connection is not of the form port->port, or names a port that no chassis "
     "has.\n"
     "Name connections such as SimChassis1/syncOut->SimChassis2/syncIn."},
    {-300158,
     "The synchronisation session handle is not that of an open session.\n"
     "Open a session before searching, and search only once in it."},
    {-300157,
     "Every synchronisation session is in use, so no search can start now.\n"
     "Wait until another search has ended, and try again."},
    {-300156,
     "No chassis has the name given.\n"
     "Name SimChassis1 or SimChassis2, or give no names to search every chassis."},
    {-300155,
     "The numbers of channel names and of values or output types given differ.\n"
     "Give one value, and one output type, for each channel named."},
    {-300154,
     "An analog output is asked for by a type of power-up state that it does not have: its "
     "power-up state is of another type.\n"
     "Ask for it among the outputs of its own type, or set its power-up state again."},
    {-300153,
     "The lines or outputs named together hold different power-up states, so no one value answers "
     "for them.\n"
     "Name lines or outputs that share one state, or ask for each of them on its own."},
    {-300152,
     "Another device has the name given already.\n"
     "Give the new device a name that no device has, or none to have one made."},
    {-300151,
     "The network address is empty, or a network device was added at it already.\n"
     "Give the address of a device that has not been added, or delete the device there first."},
    {-300150,
     "A connection of the list is not of the form a->b.\n"
     "Separate the connections with commas, and each pair of channels with ->."},
    {-300149,
     "The switch device has no relay of that name in its present topology.\n"
     "Name a relay such as SimSwitch1/r0c5: the row and the column where it sits."},
    {-300148,
     "The two switch channels are not connected.\n"
     "Disconnect only channels that a connect joined."},
    {-300147,
     "The two switch channels are connected already.\n"
     "Disconnect them first, or leave them connected."},
    {-300146,
     "No relay joins the two switch channels: a row connects to a column only.\n"
     "Connect a row, such as SimSwitch1/r0, to a column, such as SimSwitch1/c5."},
    {-300145,
     "The switch device has no topology of that name.\n"
     "Choose Matrix4x8 or Matrix2x16."},
    {-300144,
     "The switch device has no channel of that name in its present topology.\n"
     "Name a row or column of the topology, such as SimSwitch1/r0 or SimSwitch1/c5."},
    {-300143,
     "No route runs from that source terminal to that destination terminal.\n"
     "Disconnect only a route that a connect made and that nothing has tristated since."},
    {-300142,
     "The destination terminal is driven by another source already; a terminal has one source at a "
     "time.\n"
     "Disconnect the other source, or tristate the destination, before connecting this one."},
    {-300141,
     "The two terminals cannot be routed to each other: a route joins two different terminals of "
     "one device.\n"
     "Name a source and a destination on the same device, such as /Sim1/term0 and /Sim1/term3."},
    {-300140,
     "No terminal of the device has the name given: a terminal is named in full, "
     "/device/terminal, on the device that uses it.\n"
     "Name a terminal of that device; the report gives the device and the terminals it has."},

    {-300122,
     "A data sheet write was given no bytes and no file, so there is nothing to write.\n"
     "Pass the bytes of the data sheet, or the path of a file that holds them."},
    {-300121,
     "The data sheet is larger than a sensor's memory of 65536 bytes: the report names its "
     "file, or the size of the bytes given.\n"
     "Write at most 65536 bytes, and check that a path names a data-sheet file, and not another "
     "file."},
    {-300120,
     "The data-sheet file cannot be opened or read.\n"
     "Check the path that the report names, and that the file exists and may be read."},
    // Watchdog tasks.
    {-300103,
     "The output is held in its expiration state by a watchdog task that has expired: the "
     "report names the watchdog task and the output, which keeps that state until the "
     "expiration is cleared.\n"
     "Clear the watchdog's expiration (UlvixControlWatchdogTask with Ulvix_Val_ClearExpiration) "
     "or reset the device, then write or start again."},
    {-300102,
     "A watchdog task cannot be saved or turned into text: it would load as a task without "
     "channels.\n"
     "Make the watchdog task again with UlvixCreateWatchdogTimerTaskEx where it is needed."},
    {-300101,
     "The task is not a watchdog task: watchdog actions and expiration states belong to tasks "
     "made by UlvixCreateWatchdogTimerTask or UlvixCreateWatchdogTimerTaskEx.\n"
     "Pass the handle of a watchdog task."},
    {-300100,
     "The watchdog has expired, so its timer cannot be reset.\n"
     "Clear the expiration with Ulvix_Val_ClearExpiration first; the timer then starts again."},
    {-300071,
     "Two channels of the task have the name given once white space is left out of their "
     "names, as it is left out of the names of global channels, so that the save cannot tell "
     "which of them to save: the report names both. Nothing was saved.\n"
     "Save the channel from a task that holds only one of the two, or create the channels "
     "under names that differ in more than white space."},
    {-300070,
     "The saved object's file stayed open in other hands for 5 s, so that it could neither be "
     "read nor replaced: another program holds it open (saves and loads of the driver hold it "
     "for moments only); an earlier version of the object, if any, is unchanged.\n"
     "Close the program that holds files of the data folder open, then try again."},
    {-300069,
     "The serialised form asked for is not one that this driver writes or reads: the plain "
     "text form, format 0, is the only one.\n"
     "Pass format 0."},
    {-300068,
     "The data folder of saved objects, or a file in it, could not be made, read or "
     "written: the process may not read or write it, a folder stands where the object's file "
     "should be, a file where the data folder should be, or the disk is full. The report names "
     "the object, or the folder; an earlier version of the object, if any, is unchanged, "
     "unless the report's File State says what took effect.\n"
     "Check that the folder (QOULV_DATA_DIR, or the user's local application data folder) "
     "is a folder that can be read and written, and that the disk has room."},
    {-300067,
     "The saved object or serialised text is larger than a saved object can be: the report "
     "names the object and gives its size and the most that is taken, in UTF-16 units (a "
     "save of it fails and leaves the earlier version whole).\n"
     "Shorten what the object holds, such as a channel's description, or check that the text "
     "or file is a saved task, channel or scale."},
    {-300066,
     "The name of a saved object is empty, or longer than the 160 UTF-16 units (a character "
     "beyond U+FFFF taking two) that a saved object's name may have.\n"
     "Give a shorter name."},
    {-300065,
     "A saved object of this name exists already, and the save was not asked to replace it.\n"
     "Choose another name, or save with the option that replaces the existing object."},
    {-300064,
     "No saved task, global channel or scale has this name.\n"
     "Check the name, or save the object first."},
    {-300063,
     "A line of the serialised text or saved file cannot be read, or the saved file is not "
     "whole: it is damaged, cut short, changed since it was saved, or not of this driver's "
     "form. Nothing was created or changed.\n"
     "The report names the object, and the line where one is at fault; correct that line, or "
     "save the object again. A saved file changed since it was saved is named with its path: "
     "if the change was meant, delete the file's first line, and it loads as it stands."},
    {-300062,
     "The simulated devices take no trigger sent from software: a task starts when it is "
     "started, or at the time of its start trigger, and has no reference trigger.\n"
     "Leave the call out: start the task when it is to run, or give it a start at a time "
     "(UlvixCfgTimeStartTrig)."},
    {-300061,
     "A task holds channels of one kind only, and this one already has channels of another "
     "kind.\n"
     "Create these channels in a task of their own."},
    {-300060,
     "The digital lines named cannot form the channels asked for: the lines of one call must "
     "belong to one device, and a channel for all lines holds at most 32 of them.\n"
     "Name lines of one device, and at most 32 for one channel, such as Sim1/port0:1."},
    {-300044,
     "The forward polynomial takes too few distinct values over the range of x to fit a "
     "reverse polynomial of that order.\n"
     "Lower the order, widen the range of x, or check that the forward polynomial is not "
     "constant there."},
    {-300043,
     "A reverse polynomial of order n needs at least n + 1 points to fit.\n"
     "Compute more points, or lower the order."},
    {-300042,
     "The order of a reverse polynomial cannot be negative.\n"
     "Pass an order of 0 or more."},
    {-300041,
     "A column of the table scale neither rises nor falls strictly, so its values cannot be "
     "told apart in both directions.\n"
     "Give each column in strictly rising or strictly falling order, without repeated "
     "values; the report names the first point out of order."},
    {-300040,
     "A table scale needs at least two points.\n"
     "Give two or more pre-scaled values and as many scaled values."},
    {-300039,
     "The two columns of the table scale have different sizes.\n"
     "Give one scaled value for each pre-scaled value."},
    {-300038,
     "The polynomial has no coefficients, or only a constant one, so it gives one value "
     "whatever the input and cannot be inverted.\n"
     "Give forward and reverse coefficients with at least one non-zero coefficient of a "
     "power of 1 or more."},
    {-300037,
     "The two pre-scaled ends, or the two scaled ends, of the map scale are equal, so it has "
     "no line to map along.\n"
     "Give different minimum and maximum values on both sides."},
    {-300036,
     "The slope of the linear scale is 0: every value would scale to the intercept, and the "
     "scale could not be inverted.\n"
     "Give a slope other than 0."},
    {-300035,
     "A number of the scale is infinite or not a number, or a value it computes is.\n"
     "Give finite numbers; the report names the value refused."},
    {-300034,
     "A custom scale of that name exists already.\n"
     "Give the new scale a name of its own; names ignore case."},
    {-300033,
     "The name could not be given again to the calls that reach its object: it is empty, names "
     "several scales or global channels (a comma or a range such as x0:3), or holds white space, "
     "NUL or half of a UTF-16 surrogate pair, which a name in UTF-8 cannot give. Nothing was "
     "created or saved.\n"
     "Give one name, without commas, ranges or white space."},
    {-300032,
     "The samples written do not fit in the task's output buffer, so none of them "
     "were kept.\n"
     "Write fewer samples, or make the output buffer larger before writing."},
    {-300031,
     "No device, and no physical channel of a device, has the name given.\n"
     "Name a device such as Sim1, or one of its channels such as Sim1/in0."},
    {-300030,
     "This property belongs to output lines, and no line was named.\n"
     "Name the output lines whose property to read or set, such as Sim1/out0:1."},
    {-300029,
     "A channel or device named is not one of the task's.\n"
     "Name channels and devices of the task, or leave the name empty for all of them."},
    {-300028,
     "None of the channels or devices named has this property, so it has no value to "
     "read or set.\n"
     "Name channels or devices of the task that have the property, or add such channels "
     "first."},
    {-300027,
     "The task cannot produce the event that the report names: every-N-samples and sample "
     "clock events need a sample clock, an acquired-into-buffer event needs input channels "
     "and a transferred-from-buffer event output channels, and no simulated task produces "
     "another signal's events. A signal is refused when it is registered, any other event "
     "when the task is verified or started.\n"
     "Configure sample clock timing, or unregister the event before starting the "
     "task."},
    {-300026,
     "The element type of the array is not one this task's channels convert.\n"
     "Read or write analog channels as 64-bit floating-point values or raw 16-bit codes, and "
     "counters as the report says to use instead."},
    {-300025,
     "The task has no channel of the kind this transfer moves.\n"
     "Read analog values from a task of analog input channels, and write them to one "
     "of analog output channels."},
    {-300024,
     "A clocked output task was started before any sample was written to it, so it "
     "has nothing to generate.\n"
     "Write the samples to generate first, then start the task."},
    {-300023,
     "Waiting for the next sample clock tick needs a task with hardware-timed "
     "single-point timing.\n"
     "Configure the sample clock with the hardware-timed single-point sample mode."},
    {-300022,
     "An output line of the task is reserved by another task, so this task cannot "
     "use it now.\n"
     "Stop and unreserve, or clear, the other task first, or use another output "
     "line."},
    {-300021,
     "The read asked for more samples than the finite acquisition has left; it "
     "returned those that were left, which the report gives.\n"
     "Read no more than the samples per channel of the acquisition, or configure a "
     "longer one."},
    {-300020,
     "A value to write lies outside the output channel's range, so nothing was "
     "written.\n"
     "Write values between the channel's minimum and maximum, or widen its range."},
    {-300019,
     "The task has several channels, but the call transfers a single value.\n"
     "Use a function that reads or writes an array with one sample per channel, or "
     "give the task one channel."},
    {-300018,
     "The task was cleared while the call was using or waiting on it.\n"
     "Clear a task only after the calls that use it have returned, and do not use "
     "its handle afterwards."},
    {-300017,
     "The task was aborted while the call waited on it.\n"
     "Start the task again before reading, writing or waiting on it."},
    {-300016,
     "The acquisition ran ahead of the reads: more samples were acquired than the "
     "buffer holds, and the task stopped; the report gives the buffer's size and the samples "
     "acquired and read by then.\n"
     "Read more often or more samples at a time, or acquire at a lower rate; then "
     "restart the task."},
    {-300015,
     "The wait ended before the operation could complete; a read returns the samples "
     "it had.\n"
     "Give a longer timeout, ask for fewer samples, or check that the task runs at "
     "the rate expected."},
    {-300014,
     "The task has no channels, so it cannot be verified or run.\n"
     "Create at least one channel in the task first."},
    {-300013,
     "The operation needs the task to be running, and it is not.\n"
     "Start the task first; a task that was stopped or aborted meanwhile must be "
     "started again."},
    {-300012,
     "The operation that the report names cannot be done while the task is started: while "
     "it runs, or after its finite run has ended and before it is stopped.\n"
     "Stop the task with UlvixStopTask first; then make the change, or start it again."},
    {-300011,
     "The custom scale named does not exist, or, for a change or a save by its name, was not "
     "made in this process.\n"
     "Create the scale first, or use volts as the channel's units; to change a scale that is only "
     "saved, make it in this process, change it and save it again."},
    {-300010,
     "A task holds either input or output channels, never both.\n"
     "Put the input channels and the output channels in two tasks."},
    {-300009,
     "The names to assign do not match the physical channels: there must be one "
     "name, or one name per channel.\n"
     "Give a single name, which is numbered for each channel, or exactly as many "
     "names as channels."},
    {-300008,
     "The task has a channel of that name, or on that physical channel, already.\n"
     "Give the new channel another name, or leave out the physical channel that the "
     "task already uses."},
    {-300007,
     "No simulated device has a channel of that name and kind.\n"
     "Name one of the channels of that kind, which the report lists."},
    {-300006,
     "The setting that the report names has a value that the simulator keeps but does not "
     "simulate: a task with it neither starts nor transfers, and a running task refuses it.\n"
     "Give the setting what the report says to use instead."},
    {-300005,
     "A setting has a value that the simulated devices do not accept: the report names the "
     "setting and the value, and, where it can, the range or the values accepted.\n"
     "Give a value within that range, or one of the values that the setting accepts."},
    {-300004,
     "The action is not one that the task takes: the report gives the value and the "
     "actions accepted.\n"
     "Pass one of the actions that the report lists."},
    {-300003,
     "The operation failed on purpose: the test seam was armed to make it fail.\n"
     "Disarm the seam, or expect this failure in the test."},
    {-300002,
     "No class of the requested name is registered.\n"
     "Check the class name, and that the component that provides it is loaded."},
    {-300001,
     "A name list holds a range that cannot be expanded.\n"
     "Write a range as a name ending in a number, a colon and a number, such as "
     "Sim1/in0:7, with at most 65536 names in the ranges of one list."},
    {-300000,
     "The task handle does not name a task: it is NULL, was never created by this "
     "driver, or the task has been cleared.\n"
     "Pass the handle that creating or loading the task returned, and do not use it "
     "after clearing the task."},
    {-224707,
     "Memory for the thread's error record or search result could not be allocated.\n"
     "Free memory in the application and try again."},
    {-224705,
     "A thread-local slot could not be cleared when a thread ended.\n"
     "This points to a fault in the process; restart the application."},
    {-224704,
     "A thread-local slot could not be freed while the library was unloaded.\n"
     "This points to a fault in the process; restart the application."},
    {-224703,
     "The library could not store per-thread data or register its event window.\n"
     "Make sure the process can create windows and has thread-local slots to spare."},
    {-224702,
     "The library could not allocate its thread-local slots, so it cannot load.\n"
     "The process has used up its thread-local slots; load fewer modules that use them."},
    {-224506,
     "The devices of the task hold different values of this property, so no one value answers "
     "for the task; the value returned is the first device's.\n"
     "Set the property to one value for every device of the task."},
    {-209823,
     "This function is obsolete and no longer does anything.\n"
     "Use the function that replaced it."},
    {-201430,
     "The number of reference values given to a calibration adjustment is negative.\n"
     "Pass the number of elements in the reference-value array."},
    {-201395,
     "The task has no channel of the kind this read or write needs.\n"
     "Add a channel of that kind to the task, or use the function for its channels."},
    {-201128,
     "The device index is beyond the devices of the task.\n"
     "Ask for the number of devices first; indexes count from 1."},
    {-201054,
     "The power-up type is not one of the accepted values.\n"
     "Give a group's channel type as Ulvix_Val_ChannelVoltage (0) or Ulvix_Val_ChannelCurrent (1), "
     "the Accepted Values; an output type may also be Ulvix_Val_ChannelHighImpedance (2)."},
    {-200990,
     "Synchronous callbacks of this task were registered by another thread.\n"
     "Register, and unregister, all synchronous callbacks of a task on one thread."},
    {-200979,
     "The task has synchronous callbacks, which bind it to the thread that registered "
     "them; it cannot be started, stopped or cleared from another thread.\n"
     "Control and clear the task on the thread that registered its callbacks."},
    {-200811,
     "A text could not be converted from UTF-8 to UTF-16.\n"
     "Pass NUL-terminated UTF-8 text."},
    {-200810,
     "A text could not be converted from UTF-16 to UTF-8.\n"
     "This points to a damaged name inside the driver; report it with the name used."},
    {-200708,
     "The devices of the task hold different values of this timing property, so no one value "
     "answers for the task.\n"
     "Name one device with the Ex form of the Get, or set the property for every device."},
    {-200672,
     "The number of expanded channel names differs from the number of values given.\n"
     "Give one value for each channel that the names expand to."},
    {-200659,
     "The channel's devices hold different values for this property.\n"
     "Read the property of each device on its own."},
    {-200658,
     "The channels of the task hold different values for this property.\n"
     "Name the channel whose value you want."},
    {-200657,
     "The named channels hold different values for this property.\n"
     "Read the property of one channel at a time."},
    {-200622,
     "The number of samples to write is negative.\n"
     "Pass the number of samples per channel in the array, 0 or more."},
    {-200604,
     "A required output pointer is NULL.\n"
     "Pass the address of a variable to receive the result."},
    {-200570,
     "The channel index is beyond the channels of the task.\n"
     "Ask for the number of channels first; indexes count from 1."},
    {-200557,
     "This property cannot be changed now, while the task is running.\n"
     "Stop the task, change the property, and start the task again."},
    {-200492,
     "The reserved argument is not NULL.\n"
     "Pass NULL for every reserved argument."},
    {-200452,
     "The task or device lacks the property asked for: a read or write needs the "
     "task's timeout property, and a device tells only the capabilities it knows.\n"
     "Ask a device for its own capabilities; a task without its timeout is damaged: "
     "clear it and create it again."},
    {-200236,
     "The attribute has no default to go back to, so it cannot be reset.\n"
     "Set the value you want instead."},
    {-200234,
     "The array is too small for the values to be returned.\n"
     "Pass an array of at least the number of elements needed, or ask for that number "
     "first with a NULL array."},
    {-200233,
     "The attribute given is not one of the attributes of this function's group: the report "
     "names the attribute and the group that it belongs to.\n"
     "Check the ID, and use the functions of the attribute's group, or its own functions."},
    {-200231,
     "The attribute can only be read.\n"
     "Do not set it; it changes only as a result of other settings or of the task's state."},
    {-200230,
     "The array pointer is NULL although elements were asked for.\n"
     "Pass an array, or a count of 0."},
    {-200229,
     "The array holds fewer elements than the samples asked for times the number of "
     "channels.\n"
     "Pass a larger array, or ask for fewer samples."},
    {-200228,
     "The text buffer is too small for the text.\n"
     "Pass a buffer of at least the size needed, or ask for that size first with a "
     "NULL buffer."},
    {-200197,
     "This property or operation is not supported by the simulated devices, or not by the "
     "device or channel named.\n"
     "Leave the property at its default, or ask a device or channel that has it."},
    {-200098,
     "More than one terminal was given where exactly one is allowed.\n"
     "Name a single terminal."},
    {-200096,
     "The number of samples to read is below -1.\n"
     "Pass the number of samples per channel, or -1 for the driver to choose."},
    {-200092,
     "The task cannot read, or cannot write: it has no channel of that direction.\n"
     "Add input channels to read, or output channels to write."},
    {-200077,
     "An argument has a value that is not accepted here.\n"
     "Check the argument against the values the function accepts."},
    {-200071,
     "The arrays given are too small for the power-up states of the channels named.\n"
     "Pass arrays of at least as many elements as the report gives, and their size with them."},
    {-89000,
     "An attribute or object is not of the kind that the call asked for: a default or range "
     "query of another value type than the attribute's, or, in any other call, a fault in the "
     "driver.\n"
     "Ask a query in the attribute's own value type, which the attribute reference gives; "
     "otherwise report what the call was doing."},
    {-52019,
     "A text conversion found its output buffer too small.\n"
     "This points to a fault in the driver; report the text that was converted."},
    {-52005,
     "A text is too long to convert: it has 2^31 bytes or more.\n"
     "Pass a shorter text."},
    {-50352,
     "No error information has been recorded on this thread, or a record that was asked for "
     "does not exist; else memory could not be allocated.\n"
     "Ask for extended error information only after a call has failed on this thread; if one "
     "has, free memory in the application and try again."},
    {-50256,
     "The property has no range to describe here: the range belongs to one setting of one "
     "channel or device.\n"
     "Name exactly one channel, or ask for a property that has a range."},
    {-50253,
     "The calling component needs a version of this library older than it supports.\n"
     "Install a matching version of the calling component."},
    {-50252,
     "The calling component needs a newer version of this library.\n"
     "Install a newer version of this library."},
    {-50175,
     "A time value is out of range.\n"
     "Pass a time between 1970-01-01 and 2038-01-19, or a smaller interval."},
    {-50150,
     "The device returned a value that the library cannot map.\n"
     "This points to a fault in the driver; report the call."},
    {-50003,
     "A time unit or epoch is not known.\n"
     "This points to a fault in the driver; report the call."},
    {-50000,
     "A version range is reversed: its newest version is older than its oldest.\n"
     "Pass the oldest version first and the newest second."},
    {200026,
     "The text was truncated to fit the buffer.\n"
     "Pass a larger buffer, or ask for the size needed first with a NULL buffer."},
};

// Pairs the ID of a report item with the heading that reportItemLabel returns for it. It has the
// same shape as tText, but its table is scanned from the front rather than searched by halves, so
// its rows are under no rule of order.
struct tLabel {
  // Compared for equality only. Each row takes its ID from a named kReport constant, so
  // renumbering those constants needs no change here, as long as they stay distinct; if two shared
  // a number, the row that stands first would answer for both.
  int32 id;
  // Wording for the reader of a report, which need not echo the constant's name:
  // kReportHoldingTask reads "Reserved By Task", kReportVolts "Maps To Volts" and
  // kReportBufferSize "Input Buffer Size". Check this table, not the constant, when looking for
  // the code behind a heading.
  const char* label;
};

// No static_assert guards this table, since its order does not matter and a new row may go at the
// end. The price is that an item without a row is not noticed at compile time: it shows up only as
// the general heading that reportItemLabel falls back to.
constexpr tLabel labels[] = {
    {kReportChannelName, "Channel Name"},
    {kReportSizeGiven, "Size Given"},
    {kReportAcceptedValues, "Accepted Values"},
    {kReportValueGiven, "Value Given"},
    {kReportProperty, "Property"},
    {kReportValuesReturned, "Values Returned"},
    {kReportSamplesPerChannelGiven, "Samples Per Channel Given"},
    {kReportNamesGiven, "Names Given"},
    {kReportEntriesAvailable, "Entries Available"},
    {kReportBytesNeeded, "Bytes Needed"},
    {kReportElementsNeeded, "Elements Needed"},
    {kReportArgumentPosition, "Argument Position"},
    {kReportObsoleteFunction, "Obsolete Function"},
    {kReportSampleCountGiven, "Sample Count Given"},
    {kReportIndexGiven, "Index Given"},
    {kReportValueRefused, "Value Refused"},
    {kReportMinimumAccepted, "Minimum Accepted"},
    {kReportMaximumAccepted, "Maximum Accepted"},
    {kReportDevicesAvailable, "Devices Available"},
    {kReportChannelsReturned, "Channels Returned"},
    {kReportArraySizeGiven, "Array Size Given"},
    {kReportScaleName, "Scale Name"},
    {kReportSavedObject, "Saved Object"},
    {kReportLine, "Line"},
    {kReportBufferSize, "Input Buffer Size"},
    {kReportVolts, "Maps To Volts"},
    {kReportMaximumGiven, "Maximum Given"},
    {kReportUseInstead, "Use Instead"},
    {kReportStartTriggerTime, "Start Trigger Time"},
    {kReportAttributeGroup, "Attribute Group"},
    {kReportOperation, "Operation"},
    {kReportTaskState, "Task State"},
    {kReportSamplesAcquired, "Samples Acquired Per Channel"},
    {kReportSamplesRead, "Samples Read Per Channel"},
    {kReportSamplesLeft, "Samples Left Per Channel"},
    {kReportChannelsOfKind, "Channels Of That Kind"},
    {kReportArgument, "Argument"},
    {kReportBeyondAddressSpace, "Bytes Claimed Beyond The Address Space"},
    {kReportTextUnits, "Size In UTF-16 Units"},
    {kReportMostTextUnits, "Most UTF-16 Units Taken"},
    {kReportWatchdogTask, "Watchdog Task"},
    {kReportEvent, "Event"},
    {kReportHoldingTask, "Reserved By Task"},
    {kReportNotStarted, "Not Started"},
    {kReportFileState, "File State"},
    {kReportChannelsAlike, "Channels Of That Name"},
    {kReportAcceptedAbove, "Accepted Above"},
    {kReportAlsoAccepted, "Also Accepted"},
    {kReportDeviceName, "Device Name"},
    {kReportFilePath, "File Path"},
};

// What the lookups know of one attribute. attributeName, attributeGroupOf and constantNameOf each
// find a row by its ID and then use a different field of it, so one row serves all three, and an
// ID missing from the table is unknown to all three alike.
struct tAttributeName {
  // The search key; the included rows must rise by it. An ID of 0 has a meaning of its own in
  // constantNameOf, where it stands for "no attribute in particular", so a row with ID 0 would
  // have its integer flag ignored there.
  int32 id;
  // Handed out as it stands by attributeName. Both this and group are of type const char*, so a
  // row of the include file that swapped the two would still compile and would give the group
  // where the name is wanted.
  const char* name;
  // Read by constantNameOf only. With false, no value of the attribute is ever given a constant's
  // name, even one that happens to be whole: a reading of 1.0 from such an attribute stays a
  // number. With true, the value is looked up among the constants.
  bool integer;       // whether its values are integers, which constants may stand for
  // One text for both things, returned whole by attributeGroupOf; nothing here takes it apart. The
  // description of -200233 sends the reader to the group's functions, so this text has to be of
  // use to someone who called the wrong one.
  const char* group;  // its group and the generic functions that reach it
};

// Sorted by ID, as are the constants by value.
constexpr tAttributeName attributeNames[] = {
#include "attribute_names.inc"
};

// Ties an integer to the name of a constant. A row says nothing of the attributes that the
// constant is meant for, so a match shows that a constant of that value exists, not that a given
// attribute accepts it.
struct tConstantName {
  // The search key, compared as int32. constantNameOf receives its value as a float64 and converts
  // it to this type only after checking that it fits and has no fraction.
  int32 value;
  // Returned uncopied by constantNameOf, so, like the other texts in these tables, it belongs to
  // the module and not to the caller.
  const char* name;
};

// The rows are pasted in from the include file, which therefore has to hold nothing but brace
// lists in the field order value, name. They must rise by value, or the static_assert on this
// table stops the build. Should two rows share a value, the build still passes and the search
// gives the first of them, so their order then decides which name is shown.
constexpr tConstantName constantNames[] = {
#include "constant_names.inc"
};

// Checks at compile time that a table rises by one of its int32 fields. Taking the array by
// reference lets the compiler deduce its length N, so no caller passes a size that could go stale;
// a bare pointer would not compile. The pointer to member names the field, which lets one template
// serve three unrelated structs.
template <class Entry, size_t N>
constexpr bool sortedBy(const Entry (&table)[N], int32 Entry::*field) {
  // The comparison is a strict less-than, so is_sorted reports false only where a row is smaller
  // than the one before it. Codes -5, -3, -4 fail, while -5, -3, -3 pass: equal neighbours are not
  // caught here, and findSorted then gives the first of them. The lambda captures the field
  // pointer by value, and the call has to stay usable in a constant expression for the
  // static_asserts that rest on it.
  return std::is_sorted(std::begin(table), std::end(table),
                        [field](const Entry& a, const Entry& b) { return a.*field < b.*field; });
}
// A binary search in a table that is out of order does not crash but may miss rows that are there,
// so a misplaced code would quietly lose its description. This turns that mistake into a failed
// build.
static_assert(sortedBy(descriptions, &tText::code));
// Covers the rows of attribute_names.inc, which are edited away from this code: a misplaced ID
// there fails the build here, before attributeName, attributeGroupOf or constantNameOf can miss
// it.
static_assert(sortedBy(attributeNames, &tAttributeName::id));
// Without this order a constant could go unfound, and constantNameOf would return nullptr just as
// it does for a value that has no name, so that nothing would point to the table as the cause.
static_assert(sortedBy(constantNames, &tConstantName::value));

// The cases of a code whose general text would mislead, each told by a report item that only
// that case gives.
struct tCaseText {
  // The status code must match as well as the item. An item of the same ID attached to a status
  // with another code leaves that status with its own general text.
  int32 code;
  // The item that marks the case. Only its presence counts; what it holds is not looked at. When a
  // case is added, its item must not be attached to the same code in other situations, or those
  // would be given this text too.
  int32 itemID;
  // Takes the place of the general text rather than adding to it, so it has to stand on its own,
  // with both the meaning and the remedy, in the same two-part form as the texts of the main
  // table.
  const char* text;
};

// Scanned from the top, so the rows need no order by code, and one code may have several rows with
// different items. If a status carries the items of two of its rows, the upper row wins, so the
// more specific case belongs first. The row for -50352 is needed because the general text speaks
// of error information that was not recorded, which would send someone whose thread could not be
// started looking in the wrong place.
constexpr tCaseText caseDescriptions[] = {
    {-50352, kReportNotStarted,
     "The system refused to start a thread that the task needs, for want of memory or of room "
     "for another thread: the report names the thread, the system's error and the threads "
     "running then.\n"
     "Run fewer tasks with callbacks at once, or free memory in the application; then start the "
     "task again."},
};

// The entry whose field is the key, in a table sorted by that field; nullptr for none.
template <class Entry, size_t N>
const Entry* findSorted(const Entry (&table)[N], int32 key, int32 Entry::*field) {
  // lower_bound gives the first entry whose field is not less than the key, which need not be the
  // key itself. Looking for -300199 in the descriptions, it stops at -300185, the next code up.
  // The lambda compares an entry with a bare number, in that order, so no dummy entry has to be
  // built for the key. For a built-in array the iterator is a plain pointer, which is why it can
  // be returned as it is.
  auto found = std::lower_bound(std::begin(table), std::end(table), key,
                                [field](const Entry& entry, int32 k) { return entry.*field < k; });
  // The test for the end must come first: for a key above the last one, such as 300000 among the
  // descriptions, found points past the array and must not be read. The second test rejects a
  // neighbour that is not the key. A key of 0 lands on 200026, differs from it, and so gives
  // nullptr instead of the truncation text.
  return found != std::end(table) && (*found).*field == key ? found : nullptr;
}

}  // namespace

// Gives the name of an attribute by binary search, or nullptr for an ID that has no row. Callers
// have to test for nullptr before they print the result or build a string from it.
const char* attributeName(int32 attributeID) {
  // The result points into the constant table itself, so nothing is allocated and there is nothing
  // to release.
  const tAttributeName* found = findSorted(attributeNames, attributeID, &tAttributeName::id);
  // The test is what keeps an unknown ID from being a null dereference: findSorted reports a miss
  // as nullptr, and this passes the miss on to the caller in the same form.
  return found ? found->name : nullptr;
}

// Gives the group text of an attribute, or nullptr for an unknown ID. It uses the same table and
// key as attributeName, so for any one ID both functions find a row or neither does.
const char* attributeGroupOf(int32 attributeID) {
  // Searches anew instead of sharing a row with attributeName. A caller who wants both the name
  // and the group pays for two binary searches, and holds no pointer to a row between the calls.
  const tAttributeName* found = findSorted(attributeNames, attributeID, &tAttributeName::id);
  // Hands out the group field untouched, with the same guard against a miss as in attributeName.
  return found ? found->group : nullptr;
}

// Finds the name of the constant that a number stands for, so that a report can show a name in
// place of a bare value. It returns nullptr when the value is not a whole int32, when the
// attribute is unknown or does not take integers, or when no constant has the value; the caller
// cannot tell these apart and should then show the number. An attributeID of 0 skips the test of
// the attribute, for values that belong to none.
const char* constantNameOf(int32 attributeID, float64 value) {
  // Searched even when attributeID is 0; in that case the result is not used. For any other ID it
  // may be nullptr, which the test below takes as a reason to give no name.
  const tAttributeName* attribute = findSorted(attributeNames, attributeID, &tAttributeName::id);
  // The range is tested first, because converting a float64 outside int32 to an integer is
  // undefined behaviour. Both limits are exact as float64, so 2147483647 passes and 2147483648
  // does not. The comparison with trunc rejects fractions: 2.5 becomes 2 and differs. NaN fails
  // every comparison and infinity fails the range, so neither gets as far as the conversion.
  bool integer = value >= INT32_MIN && value <= INT32_MAX && value == std::trunc(value);
  // Reads as: give up unless the value is whole and, where an attribute is named, that attribute
  // is known and takes integers. With ID 0 and the value 3.0 the part after the && is not
  // evaluated, and the search goes ahead. With an ID that has no row, attribute is nullptr, and
  // the inner && stops before its flag would be read.
  if (!integer || (attributeID && !(attribute && attribute->integer))) return nullptr;
  // The conversion is exact by now: the value has been shown to lie within int32 and to have no
  // fraction, and a negative zero becomes plain 0. The search goes by the number alone; the
  // attribute has had its say in the test above and does not narrow which constants may match.
  const tConstantName* constant =
      findSorted(constantNames, static_cast<int32>(value), &tConstantName::value);
  // A whole number without a constant of its own is an ordinary outcome, as for a count or a size,
  // and not an error; nullptr tells the caller to keep the number.
  return constant ? constant->name : nullptr;
}

// Gives the general text for a bare code, without regard to the case that raised it. It returns
// nullptr for a code without a row, and 0 has none, so a caller that may hold such a code must be
// ready for nullptr. Where the whole status is at hand, use the other overload, which can choose a
// more fitting text.
const char* statusDescription(int32 code) {
  // The search reads constant data and allocates nothing, so it still works when the code to be
  // described is itself about memory that could not be had, such as -224707.
  const tText* found = findSorted(descriptions, code, &tText::code);
  return found ? found->text : nullptr;
}

// Describes a status by its code together with the items of its report. The special cases are
// tried first, and the general text is the fallback. A -50352 that carries the kReportNotStarted
// item is described as a thread that could not be started; a -50352 without it gets the general
// text about missing error information. The result is nullptr when neither table has the code.
const char* statusDescription(const nQOMDBG100::tStatus2& status) {
  // The items still belong to the status and are used only during this call. The pointer may be
  // null, which the loop tests before each use; a status without items can match no special case
  // and goes on to its general text.
  const auto* items = status.description();
  // The code is compared first, so the items are searched only for the few codes that have a case
  // of their own. The test of items has to stay in front of the find call, which would otherwise
  // go through a null pointer. The first row that matches ends the search.
  for (const tCaseText& entry : caseDescriptions)
    if (entry.code == status.code() && items && items->find(entry.itemID)) return entry.text;
  // Passing the int32 code picks the other overload, so this is a plain lookup and not a
  // recursion. It must come after the loop: asked first, it would find the general row for -50352
  // and the special text would never be reached.
  return statusDescription(status.code());
}

// Gives the heading under which a report item is shown. Unlike the other lookups it never returns
// nullptr, so a caller may use the result at once without a test.
const char* reportItemLabel(int32 itemID) {
  // A scan from front to back, since the labels are not kept in order of ID; findSorted must not
  // be used on this table as it stands. The table is short, so the scan costs little.
  for (const auto& entry : labels)
    if (entry.id == itemID) return entry.label;
  // An item whose ID has no row still gets a heading, so its value can be shown rather than
  // dropped. Several unlabelled items in one report would all read alike, which is the sign that
  // rows are wanting in the labels table.
  return "Report Item";
}

}  // namespace nQOMSAI100

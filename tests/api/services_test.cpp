// Routes, switches, network devices, switch scan tasks and synchronisation connections, through
// the exports; each effect is read back by a later call.
#include <cstring>
#include <string>
#include <thread>

#include "fixture.h"
#include "qo/services.h"

using testing_support::lastErrorText;

namespace {

// Two calls fill the text: the first, with a NULL buffer, gives the size to allocate, and the
// second writes into it. Returning through c_str() cuts the string at its first zero, so no
// terminator or unused tail is left to disturb a search or a failure message.
std::string journalText() {
  std::string text(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(text.data(), text.size());
  return text.c_str();
}

// A helper that returns a value cannot use ASSERT, which returns from a void function, so a failed
// call is recorded by EXPECT and the test goes on with whatever the count then holds.
uInt32 relayCount(const char* relay) {
  uInt32 count = 99;
  EXPECT_EQ(UlvixSwitchGetSingleRelayCount(relay, &count), 0) << lastErrorText();
  return count;
}

// The framework's list of every device, joined as a name list.
std::string deviceNames() {
  nQOMDBG100::tStatus2 status;
  nQOULVS100::tNameVector devices;
  nQOMSAI100::listDeviceNames(devices, status);
  EXPECT_EQ(status.code(), 0);
  std::string joined;
  for (const auto& name : devices) {
    // The separator goes before every name but the first, so no device at all gives an empty
    // string and two give "Sim1, Sim2".
    if (!joined.empty()) joined += ", ";
    // The cast keeps one byte of each UTF-16 unit, which is exact for ASCII names; any other
    // character would come out changed.
    for (char16_t unit : name) joined += static_cast<char>(unit);
  }
  return joined;
}

int32 relayPosition(const char* relay) {
  int32 position = 0;
  EXPECT_EQ(UlvixSwitchGetSingleRelayPos(relay, &position), 0) << lastErrorText();
  return position;
}

// Each test starts from an open matrix of 4 rows and 8 columns.
class Switch : public testing_support::Tasks {
 protected:
  // A fatal failure here makes the framework skip the test body, so no test works on a switch in
  // an unknown topology. The reset opens the relays but leaves their closing counts, so a test
  // that checks a count has to compare it with one it read earlier.
  void SetUp() override {
    ASSERT_EQ(UlvixSwitchSetTopologyAndReset("SimSwitch1", "Matrix4x8"), 0) << lastErrorText();
  }
  // The seam is reset before the base class tears down, so that the journal and whatever a test
  // made the seam raise are gone before the tasks are dealt with.
  void TearDown() override {
    nQOSEAM100::reset();
    Tasks::TearDown();
  }
};

}  // namespace

TEST(Routes, ARouteIsMadeAndRemovedOnce) {
  testing_support::startJournal();
  // Blanks around a name and after its slash do not count: the disconnect below gives the same two
  // terminals without blanks and finds this route.
  EXPECT_EQ(UlvixConnectTerms(" /Sim1/term0", "/Sim1/ term3 ", -5), 0) << lastErrorText();
  // The int32 -5 is journalled as its unsigned pattern, 2^32 - 5 = 4294967291, so a conversion
  // that clamped or dropped the sign would not match.
  EXPECT_NE(journalText().find("modifiers=" + std::to_string(0xFFFFFFFBu)), std::string::npos)
      << "the modifiers bit for bit: " << journalText();
  nQOSEAM100::reset();
  EXPECT_EQ(UlvixDisconnectTerms("/Sim1/term0", "/Sim1/term3"), 0);
  EXPECT_EQ(UlvixDisconnectTerms("/Sim1/term0", "/Sim1/term3"), -300143);
  EXPECT_NE(lastErrorText().find("/Sim1/term3"), std::string::npos) << lastErrorText();
}

// The destination term5 carries the rule. Repeating its route succeeds, another source gets
// -300142, and after a tristate of term5 the old route is gone (-300143) and term1 may take its
// place. The last tristate works from the source side and also leaves no route behind on Sim2 for
// later tests.
TEST(Routes, ADestinationHasOneSourceUntilTristated) {
  ASSERT_EQ(UlvixConnectTerms("/Sim2/term0", "/Sim2/term5", 0), 0) << lastErrorText();
  EXPECT_EQ(UlvixConnectTerms("/Sim2/term0", "/Sim2/term5", 0), 0) << "the same route again";
  EXPECT_EQ(UlvixConnectTerms("/Sim2/term1", "/Sim2/term5", 0), -300142);
  EXPECT_EQ(UlvixTristateOutputTerm("/Sim2/term5"), 0);
  EXPECT_EQ(UlvixDisconnectTerms("/Sim2/term0", "/Sim2/term5"), -300143);
  EXPECT_EQ(UlvixConnectTerms("/Sim2/term1", "/Sim2/term5", 0), 0) << lastErrorText();
  // A tristated source drives nothing any more.
  EXPECT_EQ(UlvixTristateOutputTerm("/Sim2/term1"), 0);
  EXPECT_EQ(UlvixDisconnectTerms("/Sim2/term1", "/Sim2/term5"), -300143);
}

TEST(Routes, RefusesTerminalsThatCannotBeRouted) {
  struct {
    const char *source, *destination;
    int32 code;
  } cases[] = {
      {nullptr, "/Sim1/term1", -300140},         // NULL is an empty name
      {"/Sim1/term16", "/Sim1/term1", -300140},  // past the last terminal
      {"/Sim1/term1", "/Sim2/term1", -300141},   // across devices
      {"/Sim1/term1", "/Sim1/term1", -300141},   // onto itself
  };
  // Each case pairs one bad choice with names that are otherwise valid, so the code can come from
  // that choice alone. EXPECT lets the remaining cases run after a mismatch.
  for (const auto& bad : cases)
    EXPECT_EQ(UlvixConnectTerms(bad.source, bad.destination, 0), bad.code)
        << (bad.source ? bad.source : "NULL") << " -> " << bad.destination;
}

TEST_F(Switch, ConnectClosesOneRelayAndCountsItsClosings) {
  // The count is read first because it outlives the reset in SetUp: earlier tests may already have
  // closed this relay.
  uInt32 before = relayCount("SimSwitch1/r0c5");
  testing_support::startJournal();
  // The wait argument is 7, yet the journal must show wait=1: a non-zero flag is handed on as 1.
  // The blank before the second channel is ignored as well.
  ASSERT_EQ(UlvixSwitchConnect("SimSwitch1/r0", " SimSwitch1/c5", 7), 0) << lastErrorText();
  EXPECT_NE(journalText().find("MAPISwitchConnect wait=1"), std::string::npos) << journalText();
  EXPECT_EQ(relayPosition("SimSwitch1/r0c5"), Ulvix_Val_RelayIsClosed);
  EXPECT_EQ(relayPosition("SimSwitch1/r0c4"), Ulvix_Val_RelayIsOpen);
  // The two ends may be given in either order: c5 to r0 is the connection already made, so it is
  // refused with -300147, and the disconnect below accepts the swapped order too.
  EXPECT_EQ(UlvixSwitchConnect("SimSwitch1/c5", "SimSwitch1/r0", 0), -300147);
  EXPECT_EQ(UlvixSwitchDisconnect("SimSwitch1/c5", "SimSwitch1/r0", 0), 0);
  EXPECT_EQ(UlvixSwitchDisconnect("SimSwitch1/r0", "SimSwitch1/c5", 0), -300148);
  EXPECT_EQ(relayPosition("SimSwitch1/r0c5"), Ulvix_Val_RelayIsOpen);
  // Exactly one more than before: the refused connect, the opening and the refused second
  // disconnect add nothing.
  EXPECT_EQ(relayCount("SimSwitch1/r0c5"), before + 1);
  // Two rows exist but cannot be joined to each other (-300146), whereas r4 lies past r3, the last
  // of the 4 rows, and is no channel at all (-300144).
  EXPECT_EQ(UlvixSwitchConnect("SimSwitch1/r0", "SimSwitch1/r1", 0), -300146);
  EXPECT_EQ(UlvixSwitchConnect("SimSwitch1/r4", "SimSwitch1/c1", 0), -300144);
}

TEST_F(Switch, AConnectionListMovesAllItsRelaysOrNone) {
  // The first connection is valid and the second is not, since the columns end at c7. The call
  // must check the whole list before it moves a relay, or r1c1 would be found closed below.
  EXPECT_EQ(
      UlvixSwitchConnectMulti("SimSwitch1/r1->SimSwitch1/c1, SimSwitch1/r2->SimSwitch1/c9", 0),
      -300144);
  EXPECT_EQ(relayPosition("SimSwitch1/r1c1"), Ulvix_Val_RelayIsOpen);
  // Without "->" between the channels the text is no connection, which has its own code, -300150,
  // apart from that of an unknown channel.
  EXPECT_EQ(UlvixSwitchConnectMulti("SimSwitch1/r1 SimSwitch1/c1", 0), -300150);
  ASSERT_EQ(
      UlvixSwitchConnectMulti("SimSwitch1/r1->SimSwitch1/c1, SimSwitch1/r2->SimSwitch1/c2", 1), 0)
      << lastErrorText();
  EXPECT_EQ(relayPosition("SimSwitch1/r2c2"), Ulvix_Val_RelayIsClosed);
  // Only one of the two connections is undone here, so r2c2 is still closed and gives the
  // disconnect of the whole switch something to open.
  EXPECT_EQ(UlvixSwitchDisconnectMulti("SimSwitch1/r1->SimSwitch1/c1", 0), 0);
  EXPECT_EQ(relayPosition("SimSwitch1/r1c1"), Ulvix_Val_RelayIsOpen);
  EXPECT_EQ(UlvixSwitchDisconnectAll("SimSwitch1", 0), 0);
  EXPECT_EQ(relayPosition("SimSwitch1/r2c2"), Ulvix_Val_RelayIsOpen);
  EXPECT_EQ(UlvixSwitchWaitForSettling("SimSwitch1"), 0);
  // Sim1 is a device in the device list, but not a switch, so it is refused.
  EXPECT_EQ(UlvixSwitchWaitForSettling("Sim1"), -300031);
}

// A reset of the switch device opens its relays as a reset of its topology does: the topology
// and the counts stay.
TEST_F(Switch, ADeviceResetOpensTheRelaysAndASelfTestPasses) {
  // Relay r1c12 needs this topology: the matrix from SetUp ends at column c7.
  ASSERT_EQ(UlvixSwitchSetTopologyAndReset("SimSwitch1", "Matrix2x16"), 0) << lastErrorText();
  ASSERT_EQ(UlvixSwitchCloseRelays("SimSwitch1/r1c12", 0), 0) << lastErrorText();
  // Taken after the closing, so that the comparison at the end shows that neither the self-test
  // nor the reset adds a closing or clears the count.
  uInt32 closings = relayCount("SimSwitch1/r1c12");
  EXPECT_EQ(UlvixSelfTestDevice("SimSwitch1"), 0) << lastErrorText();
  EXPECT_EQ(relayPosition("SimSwitch1/r1c12"), Ulvix_Val_RelayIsClosed) << "a self-test moves none";
  // Device names are matched without regard to case or to blanks around them.
  EXPECT_EQ(UlvixResetDevice(" simswitch1 "), 0) << lastErrorText();
  EXPECT_EQ(relayPosition("SimSwitch1/r1c12"), Ulvix_Val_RelayIsOpen);
  EXPECT_EQ(relayCount("SimSwitch1/r1c12"), closings);
}

TEST_F(Switch, RelaysOpenAndCloseByNameAndReadBackAsArrays) {
  // The range c0:1 closes r3c0 and r3c1. The list read back, c0:2, is one relay longer, so the
  // arrays must show both states in relay order: closed, closed, open.
  ASSERT_EQ(UlvixSwitchCloseRelays("SimSwitch1/r3c0:1", 0), 0) << lastErrorText();
  const char* relays = "SimSwitch1/r3c0:2";
  uInt32 read = 0;
  // A NULL array of size 0 asks for the size: the count of relays comes back both as the return
  // value and through the last argument.
  EXPECT_EQ(UlvixSwitchGetMultiRelayPos(relays, nullptr, 0, &read), 3);
  EXPECT_EQ(read, 3u);
  int32 positions[5] = {-1, -1, -1, -1, -1};
  read = 0;
  // Room for 2 of 3 values is an error, not a partial copy: the array stays as it was, while the
  // count still tells how many are needed.
  EXPECT_EQ(UlvixSwitchGetMultiRelayPos(relays, positions, 2, &read), -200234);
  EXPECT_EQ(read, 3u);
  EXPECT_EQ(positions[0], -1);
  // With more room than needed only 3 elements are written, so the fourth keeps its -1.
  EXPECT_EQ(UlvixSwitchGetMultiRelayPos(relays, positions, 5, &read), 0);
  EXPECT_EQ(positions[0], Ulvix_Val_RelayIsClosed);
  EXPECT_EQ(positions[1], Ulvix_Val_RelayIsClosed);
  EXPECT_EQ(positions[2], Ulvix_Val_RelayIsOpen);
  EXPECT_EQ(positions[3], -1);
  uInt32 counts[3] = {};
  EXPECT_EQ(UlvixSwitchGetMultiRelayCount(relays, counts, 3, nullptr), 0);
  EXPECT_EQ(counts[0], relayCount("SimSwitch1/r3c0"));
  EXPECT_EQ(UlvixSwitchOpenRelays("SimSwitch1/r3c0:1", 0), 0);
  EXPECT_EQ(relayPosition("SimSwitch1/r3c1"), Ulvix_Val_RelayIsOpen);
  // An empty list names zero relays and succeeds, whereas a name past the last column c7 fails
  // with -300149.
  EXPECT_EQ(UlvixSwitchGetMultiRelayCount("", nullptr, 0, &read), 0);
  EXPECT_EQ(read, 0u);
  EXPECT_EQ(UlvixSwitchOpenRelays("SimSwitch1/r3c8", 0), -300149);
  int32 position = 0;
  EXPECT_EQ(UlvixSwitchGetSingleRelayPos("SimSwitch1/r3c0", nullptr), -200604);
  EXPECT_EQ(UlvixSwitchGetSingleRelayPos("SimSwitch1/r3c9", &position), -300149);
}

TEST_F(Switch, ATopologyNamesItsOwnChannels) {
  // A name that is no topology gets its own code, -300145.
  EXPECT_EQ(UlvixSwitchSetTopologyAndReset("SimSwitch1", "Matrix9x9"), -300145);
  ASSERT_EQ(UlvixSwitchSetTopologyAndReset("SimSwitch1", "Matrix2x16"), 0);
  // Column c15 exists in this matrix but not in the 4x8 one, and row r2 the other way round: the
  // channel names accepted must be those of the topology set last.
  EXPECT_EQ(UlvixSwitchConnect("SimSwitch1/r1", "SimSwitch1/c15", 0), 0) << lastErrorText();
  EXPECT_EQ(UlvixSwitchConnect("SimSwitch1/r2", "SimSwitch1/c0", 0), -300144);
  // Setting the topology already in use is still a reset, so the relay closed above must open.
  ASSERT_EQ(UlvixSwitchSetTopologyAndReset("SimSwitch1", "Matrix2x16"), 0);
  EXPECT_EQ(relayPosition("SimSwitch1/r1c15"), Ulvix_Val_RelayIsOpen) << "a reset opens relays";
}

TEST_F(Switch, FindPathAnswersSizeQueriesAndAlwaysItsStatus) {
  const std::string path = "SimSwitch1/r0->SimSwitch1/c1";
  int32 status = 0;
  // The size asked for includes the terminator: two channel names of 13 characters and the arrow
  // make 28, so the answer is 29.
  EXPECT_EQ(UlvixSwitchFindPath("SimSwitch1/r0", "SimSwitch1/c1", nullptr, 0, &status),
            static_cast<int32>(path.size() + 1));
  EXPECT_EQ(status, Ulvix_Val_PathFree);
  char small[8] = "unused";
  status = 0;
  // A buffer too small fails and is left untouched, but the status is still delivered. It was
  // cleared just before, so the value checked comes from this call.
  EXPECT_EQ(UlvixSwitchFindPath("SimSwitch1/r0", "SimSwitch1/c1", small, 8, &status), -200228);
  EXPECT_STREQ(small, "unused");
  EXPECT_EQ(status, Ulvix_Val_PathFree);
  ASSERT_EQ(UlvixSwitchConnect("SimSwitch1/r0", "SimSwitch1/c1", 0), 0);
  char whole[64] = {};
  EXPECT_EQ(UlvixSwitchFindPath("SimSwitch1/r0", "SimSwitch1/c1", whole, 64, &status), 0);
  EXPECT_EQ(whole, path);
  EXPECT_EQ(status, Ulvix_Val_PathInPlace);
  // Two columns cannot be connected, yet the call returns 0: the answer is in the status, and a
  // caller who looks only at the return value would miss it.
  EXPECT_EQ(UlvixSwitchFindPath("SimSwitch1/c0", "SimSwitch1/c1", whole, 64, &status), 0);
  EXPECT_EQ(status, Ulvix_Val_PathImpossible);
}

TEST_F(Switch, AScanTaskRunsItsEntriesOverTheRelaysWhenItStarts) {
  // A comma separates the entries and "&" joins connections within one entry, so this list has two
  // entries and three relays: r0c7, then r1c7 with r2c6.
  const char* list =
      "SimSwitch1/r0->SimSwitch1/c7, SimSwitch1/r1->SimSwitch1/c7&SimSwitch1/r2->"
      "SimSwitch1/c6";
  uInt32 before[] = {relayCount("SimSwitch1/r0c7"), relayCount("SimSwitch1/r1c7"),
                     relayCount("SimSwitch1/r2c6")};
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixSwitchCreateScanList(list, &task), 0) << lastErrorText();
  EXPECT_EQ(relayCount("SimSwitch1/r0c7"), before[0]) << "nothing runs before the start";
  // The counts are read right after the start returns, without a wait, so the relays must have
  // moved within the start. Each rises by one, and r2c6 is open again afterwards.
  ASSERT_EQ(UlvixStartTask(task), 0) << lastErrorText();
  EXPECT_EQ(relayCount("SimSwitch1/r0c7"), before[0] + 1);
  EXPECT_EQ(relayCount("SimSwitch1/r1c7"), before[1] + 1);
  EXPECT_EQ(relayCount("SimSwitch1/r2c6"), before[2] + 1);
  EXPECT_EQ(relayPosition("SimSwitch1/r2c6"), Ulvix_Val_RelayIsOpen);
  EXPECT_EQ(UlvixClearTask(task), 0);
}

// A scan task's text keeps its list and settings: the task made of it runs the same list.
TEST_F(Switch, AScanTaskKeepsItsListInItsText) {
  TaskHandle scan = nullptr;
  ASSERT_EQ(UlvixSwitchCreateScanList("SimSwitch1/r3->SimSwitch1/c1", &scan), 0);
  adopt(scan);
  ASSERT_EQ(UlvixSetSwitchScanBreakMode(scan, Ulvix_Val_NoAction), 0);
  char text[1024];
  ASSERT_EQ(UlvixInternalSaveTaskToString(scan, "", 0, text, sizeof text), 0) << lastErrorText();
  TaskHandle copy = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(text, 0, "", &copy), 0) << lastErrorText();
  adopt(copy);
  int32 mode = 0;
  EXPECT_EQ(UlvixGetSwitchScanBreakMode(copy, &mode), 0);
  EXPECT_EQ(mode, Ulvix_Val_NoAction);
  // The original task is never started, so a closing counted from here on can come only from the
  // copy, which shows that the list travelled in the text.
  uInt32 before = relayCount("SimSwitch1/r3c1");
  ASSERT_EQ(UlvixStartTask(copy), 0) << lastErrorText();
  EXPECT_EQ(relayCount("SimSwitch1/r3c1"), before + 1);
}

TEST_F(Switch, AScanListWithoutAHandleOrWithoutConnectionsMakesNoTask) {
  testing_support::startJournal();
  // The missing handle must be refused before a task is made, because nobody could clear that
  // task; the journal shows that no creation was attempted.
  EXPECT_EQ(UlvixSwitchCreateScanList("SimSwitch1/r0->SimSwitch1/c0", nullptr), -200604);
  EXPECT_EQ(journalText().find("MAPICreate"), std::string::npos) << journalText();
  TaskHandle task = nullptr;
  // A single channel is not a connection. The handle stays NULL, and the error text quotes the
  // entry at fault.
  EXPECT_EQ(UlvixSwitchCreateScanList("SimSwitch1/r0", &task), -300160);
  EXPECT_EQ(task, nullptr);
  EXPECT_NE(lastErrorText().find("SimSwitch1/r0"), std::string::npos) << lastErrorText();
}

// The device's attributes follow its topology; a channel's use and the device's settings are
// kept, and values the switch cannot take are refused.
TEST_F(Switch, TheSwitchsAttributesFollowItsTopologyAndKeepItsSettings) {
  uInt32 rows = 0, columns = 0, relays = 0;
  ASSERT_EQ(UlvixSwitchSetTopologyAndReset("SimSwitch1", "Matrix2x16"), 0);
  EXPECT_EQ(UlvixGetSwitchDevNumRows("SimSwitch1", &rows), 0);
  EXPECT_EQ(UlvixGetSwitchDevNumColumns("SimSwitch1", &columns), 0);
  EXPECT_EQ(UlvixGetSwitchDevNumRelays("SimSwitch1", &relays), 0);
  // One number checks both values: 2 * 100 + 16 = 216, while swapped rows and columns would give
  // 1602.
  EXPECT_EQ(rows * 100 + columns, 216u);
  EXPECT_EQ(relays, 32u);
  int32 size = UlvixGetSwitchDevRelayList("SimSwitch1", nullptr, 0);
  std::string list(size, '?');
  // One byte short is already too small, and the string of question marks shows that not even part
  // of the list was written.
  EXPECT_EQ(UlvixGetSwitchDevRelayList("SimSwitch1", list.data(), size - 1), -200228);
  EXPECT_EQ(list, std::string(size, '?')) << "nothing written";
  ASSERT_EQ(UlvixGetSwitchDevRelayList("SimSwitch1", list.data(), size), 0);
  // The first two names take 15 + 2 + 15 = 32 characters, which also fixes the order: columns run
  // within a row.
  EXPECT_EQ(list.substr(0, 32), "SimSwitch1/r0c0, SimSwitch1/r0c1");
  // The last name has 16 characters, so the final 17 bytes include the terminator, which the sized
  // string constructor takes in as well.
  EXPECT_EQ(list.substr(size - 17), std::string("SimSwitch1/r1c15", 17)) << list;

  ASSERT_EQ(UlvixSetSwitchDevAutoConnAnlgBus("SimSwitch1", 5), 0);
  bool32 flag = 0;
  EXPECT_EQ(UlvixGetSwitchDevAutoConnAnlgBus("SimSwitch1", &flag), 0);
  EXPECT_EQ(flag, 1u) << "a Set hands over 1 for any non-zero value";
  EXPECT_EQ(UlvixSetSwitchDevSettlingTime("SimSwitch1", -1.0), -300005);
  ASSERT_EQ(UlvixSetSwitchChanUsage("SimSwitch1/c15", Ulvix_Val_Load), 0) << lastErrorText();
  int32 usage = 0;
  EXPECT_EQ(UlvixGetSwitchChanUsage(" simswitch1/C15 ", &usage), 0);
  EXPECT_EQ(usage, Ulvix_Val_Load);
  EXPECT_EQ(UlvixSetSwitchChanUsage("SimSwitch1/c15", 7), -300005);
  // Zeroed so that the -1 below can only have been stored by the failed Get. Columns end at c15,
  // so c16 is no channel.
  usage = 0;
  EXPECT_EQ(UlvixGetSwitchChanUsage("SimSwitch1/c16", &usage), -300144);
  EXPECT_EQ(usage, -1) << "a failed Get leaves its preset";
  EXPECT_NE(lastErrorText().find("SimSwitch1/c16"), std::string::npos) << lastErrorText();
  // The switch keeps a channel's use and its own settings beyond this test, so both are set again
  // here for the tests that follow.
  EXPECT_EQ(UlvixSetSwitchChanUsage("SimSwitch1/c15", Ulvix_Val_Source), 0);
  EXPECT_EQ(UlvixSetSwitchDevAutoConnAnlgBus("SimSwitch1", 0), 0);
}

// A scan task's settings belong to its switch; no other task's devices have them. A list that
// would run again and again is kept but not simulated.
TEST_F(Switch, OnlyAScanTaskHasScanSettings) {
  TaskHandle other = inputTask("Sim1/in0");
  int32 mode = 0;
  bool32 waiting = 7;
  // A task without a switch is no error for a Get: it succeeds and gives the preset, -1 for the
  // mode and 0 for the flag, which started at 7. The NULL pointer is still refused.
  EXPECT_EQ(UlvixGetSwitchScanRepeatMode(other, &mode), 0);
  EXPECT_EQ(mode, -1);
  EXPECT_EQ(UlvixGetSwitchScanWaitingForAdv(other, &waiting), 0);
  EXPECT_EQ(waiting, 0u);
  EXPECT_EQ(UlvixSetSwitchScanRepeatMode(other, Ulvix_Val_Cont), 0) << "nothing to change";
  EXPECT_EQ(UlvixGetSwitchScanRepeatMode(other, nullptr), -200604);

  TaskHandle scan = nullptr;
  ASSERT_EQ(UlvixSwitchCreateScanList("SimSwitch1/r0->SimSwitch1/c0", &scan), 0);
  adopt(scan);
  EXPECT_EQ(UlvixGetSwitchScanRepeatMode(scan, &mode), 0);
  EXPECT_EQ(mode, Ulvix_Val_Finite);
  ASSERT_EQ(UlvixSetSwitchScanRepeatMode(scan, Ulvix_Val_Cont), 0);
  // The start is what refuses the continuous mode; setting it succeeds. The refusal does not spoil
  // the task: once the mode is reset to finite, the same task starts.
  EXPECT_EQ(UlvixStartTask(scan), -300006);
  ASSERT_EQ(UlvixResetSwitchScanRepeatMode(scan), 0);
  EXPECT_EQ(UlvixStartTask(scan), 0) << lastErrorText();
}

// A network device passes a self-test only while this system holds its reservation.
TEST(NetworkDevices, JoinTheDeviceListAndAreReservedUntilReleased) {
  constexpr int32 kNotReserved = -300162;
  // A size of 0 asks for the buffer size, with or without a buffer: 1025 holds the longest name of
  // 1024 characters and its terminator. It adds no device, or the real call below would find the
  // address taken.
  EXPECT_EQ(UlvixAddNetworkDevice("10.0.0.7", "Lab Net", 1, 5, nullptr, 0), 1025);
  char name[32] = "left";
  EXPECT_EQ(UlvixAddNetworkDevice("10.0.0.7", "Lab Net", 1, 5, name, 0), 1025);
  EXPECT_STREQ(name, "left");
  testing_support::startJournal();
  ASSERT_EQ(UlvixAddNetworkDevice(" 10.0.0.7", "Lab Net", 2, 5, name, sizeof name), 0)
      << lastErrorText();
  // The blank inside the requested name is dropped, so the caller must go on with the name handed
  // back, not the one it passed.
  EXPECT_STREQ(name, "LabNet");
  // The flag arrives as the 2 that was passed, unlike the wait flag of a switch connect, which is
  // turned into 1.
  EXPECT_NE(journalText().find("reserve=2"), std::string::npos) << journalText();
  EXPECT_EQ(deviceNames(), "Sim1, Sim2, SimSwitch1, LabNet");
  EXPECT_EQ(UlvixSelfTestDevice("labnet"), 0) << lastErrorText();
  EXPECT_EQ(UlvixUnreserveNetworkDevice("LabNet"), 0);
  EXPECT_EQ(UlvixSelfTestDevice("LabNet"), kNotReserved);
  EXPECT_NE(lastErrorText().find("Device Name: LabNet"), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixReserveNetworkDevice("LabNet", 2), 0);
  EXPECT_NE(journalText().find("override=2"), std::string::npos) << journalText();
  EXPECT_EQ(UlvixSelfTestDevice("LabNet"), 0) << lastErrorText();
  EXPECT_EQ(UlvixResetDevice("LabNet"), -200197) << "it has nothing that a reset brings back";

  EXPECT_EQ(UlvixAddNetworkDevice("10.0.0.8", "Plain", 0, 5, name, sizeof name), 0);
  EXPECT_EQ(UlvixSelfTestDevice("Plain"), kNotReserved) << "added without a reservation";
  EXPECT_EQ(UlvixDeleteNetworkDevice("Plain"), 0);
  // The name is new but the address belongs to LabNet, and an address can be added only once.
  EXPECT_EQ(UlvixAddNetworkDevice("10.0.0.7", "Other", 0, 5, name, sizeof name), -300151);
  EXPECT_EQ(UlvixDeleteNetworkDevice("LabNet"), 0);
  EXPECT_EQ(UlvixReserveNetworkDevice("LabNet", 0), -300031);
  EXPECT_EQ(UlvixSelfTestDevice("LabNet"), -300031);
  EXPECT_EQ(deviceNames(), "Sim1, Sim2, SimSwitch1");
  // No fixture cleans up after these tests, so the journal started above is ended here.
  nQOSEAM100::reset();
}

// A name must be one device in a name list, name no channel, and be no other device's.
TEST(NetworkDevices, ANameIsADeviceNameThatNoDeviceHas) {
  constexpr int32 kNameInvalid = -300161, kNameTaken = -300152;
  char given[1025] = "";
  ASSERT_EQ(UlvixAddNetworkDevice("10.0.1.1", "Lab_Net2", 0, 5, given, sizeof given), 0)
      << lastErrorText();
  const std::string longest(1024, 'n');
  // The literal with the two UTF-8 bytes is split after \xA4 because a hex escape takes in all hex
  // digits that follow, and the letter b is one. The last three names differ from existing devices
  // only in case, which still counts as taken.
  const struct {
    std::string name;
    int32 code;
  } cases[] = {
      {"Lab,Net", kNameInvalid},
      {"Sim1/in0", kNameInvalid},
      {"Lab:2", kNameInvalid},
      {"2Lab", kNameInvalid},
      {"_Lab", kNameInvalid},
      {"Lab-Net", kNameInvalid},
      {"L\xC3\xA4"
       "b",
       kNameInvalid},
      {longest + "n", kNameInvalid},
      {"lab_net2", kNameTaken},
      {"SIM2", kNameTaken},
      {"simswitch1", kNameTaken},
  };
  for (const auto& [name, code] : cases) {
    SCOPED_TRACE(name.substr(0, 16));
    EXPECT_EQ(UlvixAddNetworkDevice("10.0.1.2", name.c_str(), 0, 5, given, sizeof given), code);
    // At most 8 characters are compared, which is enough to recognise each name; shorter names are
    // compared whole.
    EXPECT_NE(lastErrorText().find("Device Name: " + name.substr(0, 8)), std::string::npos)
        << lastErrorText().substr(0, 300);
  }
  EXPECT_EQ(deviceNames(), "Sim1, Sim2, SimSwitch1, Lab_Net2") << "none of them was added";
  char product[64] = "";
  EXPECT_EQ(UlvixGetDevProductType("Sim1/in0", product, sizeof product), -200197)
      << "the channel is no device";
  // The address refused throughout the loop is still free, and 1024 characters with their
  // terminator exactly fill the buffer.
  ASSERT_EQ(UlvixAddNetworkDevice("10.0.1.2", longest.c_str(), 0, 5, given, sizeof given), 0)
      << lastErrorText().substr(0, 300);
  EXPECT_EQ(given, longest);
  EXPECT_EQ(UlvixDeleteNetworkDevice(longest.c_str()), 0);
  EXPECT_EQ(UlvixDeleteNetworkDevice("Lab_Net2"), 0);
}

// With an empty name the device is named NetDevice1, which needs 11 bytes and not 4. The error
// does not undo the addition: a caller who gets -200228 has a device to delete.
TEST(NetworkDevices, ANameThatDoesNotFitFailsAfterTheDeviceWasAdded) {
  char name[4] = "abc";
  EXPECT_EQ(UlvixAddNetworkDevice("10.0.0.9", "", 0, 5, name, sizeof name), -200228);
  EXPECT_STREQ(name, "abc");
  EXPECT_EQ(UlvixDeleteNetworkDevice("NetDevice1"), 0) << "the device was added";
}

TEST(SyncConnections, AThreadReadsOnlyItsOwnSearches) {
  ASSERT_EQ(UlvixAutoConfigureKimbraSyncConnections("SimChassis1, SimChassis2", 1), 0)
      << lastErrorText();
  const std::string text = "SimChassis1/syncOut->SimChassis2/syncIn";
  // The text has 19 + 2 + 18 = 39 characters, so 40 bytes are needed.
  EXPECT_EQ(UlvixGetAutoConfiguredKimbraSyncConnections(nullptr, 0),
            static_cast<int32>(text.size() + 1));
  char cut[5] = {};
  // Here a short buffer gets a cut text and a positive warning, where other calls write nothing
  // and fail: 5 bytes hold 4 characters and the terminator.
  EXPECT_EQ(UlvixGetAutoConfiguredKimbraSyncConnections(cut, sizeof cut), 200026);
  EXPECT_STREQ(cut, "SimC");
  char whole[64] = {};
  EXPECT_EQ(UlvixGetAutoConfiguredKimbraSyncConnections(whole, sizeof whole), 0);
  EXPECT_EQ(whole, text);
  int32 elsewhere = 0;
  // The new thread has made no search, so there is no text for it to read. Joining before the
  // check makes its result visible here and ends its use of the shared buffer.
  std::thread([&] { elsewhere = UlvixGetAutoConfiguredKimbraSyncConnections(whole, 64); }).join();
  EXPECT_EQ(elsewhere, -50352);
  EXPECT_EQ(UlvixAutoConfigureKimbraSyncConnections("SimChassis9", 1), -300156);
  EXPECT_EQ(UlvixGetAutoConfiguredKimbraSyncConnections(whole, sizeof whole), 0);
  EXPECT_EQ(whole, text) << "a failed search keeps the earlier text";
}

TEST(SyncConnections, ConfiguredPortsWithoutACableAreFoundDisconnected) {
  const char* uncabled = "SimChassis2/syncOut->SimChassis1/syncIn";
  bool32 disconnected = 7;
  ASSERT_EQ(UlvixAreConfiguredKimbraSyncPortsDisconnected("", 1, &disconnected), 0);
  EXPECT_EQ(disconnected, 0u);
  // An empty text needs 0 bytes: its terminator is not counted.
  EXPECT_EQ(UlvixGetDisconnectedKimbraSyncPorts(nullptr, 0), 0) << "an empty text";
  EXPECT_EQ(UlvixAddKimbraSyncConnection("SimChassis2/syncOut"), -300159);
  // Adding a connection only configures it and succeeds without a cable; the next search is what
  // finds its two ports disconnected.
  ASSERT_EQ(UlvixAddKimbraSyncConnection(uncabled), 0) << lastErrorText();
  ASSERT_EQ(UlvixAreConfiguredKimbraSyncPortsDisconnected("", 1, &disconnected), 0);
  EXPECT_EQ(disconnected, 1u);
  char ports[64] = {};
  EXPECT_EQ(UlvixGetDisconnectedKimbraSyncPorts(ports, sizeof ports), 0);
  EXPECT_STREQ(ports, "SimChassis2/syncOut, SimChassis1/syncIn");
  ASSERT_EQ(UlvixRemoveKimbraSyncConnection(uncabled), 0);
  // The flag may be left out. The search still runs and replaces the earlier list of ports with an
  // empty one.
  ASSERT_EQ(UlvixAreConfiguredKimbraSyncPortsDisconnected("", 1, nullptr), 0);
  EXPECT_EQ(UlvixGetDisconnectedKimbraSyncPorts(nullptr, 0), 0);
}

// A search that fails after its session opened must still close it: more failures than there
// are sessions leave the next search room to run.
TEST(SyncConnections, AFailedSearchReleasesItsSession) {
  // The same chassis succeeds below with 1, so it is the -1 that is refused, each time with the
  // same code; a session left open would change the result sooner or later.
  for (int attempt = 0; attempt < 6; ++attempt)
    ASSERT_EQ(UlvixAutoConfigureKimbraSyncConnections("SimChassis1", -1), -300005);
  EXPECT_EQ(UlvixAutoConfigureKimbraSyncConnections("SimChassis1", 1), 0) << lastErrorText();
}

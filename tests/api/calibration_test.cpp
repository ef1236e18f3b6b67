// External calibration sessions, the per-model calibration functions, channel calibrations and
// calibration dates, seen through the exports and the framework's operation log. The tests run
// with QOULV_CAL_PASSWORD set to "s3cret word", but for one, which sets it itself.
#include <charconv>
#include <cstring>
#include <map>
#include <string>

#include "fixture.h"
#include "platform/win32.h"

namespace {

using testing_support::lastErrorText;
using testing_support::startJournal;

// The blanks sit elsewhere than in the configured password, so each session opened with this
// constant also shows that blanks are filtered before the comparison.
constexpr char kPassword[] = " s3cret  word ";  // blanks do not count
constexpr int32 kPasswordWrong = -300180, kHandleUnknown = -300181, kNotSupported = -300184;

// The first call, without a buffer, gives the size and the second fills the text. Returning
// c_str() ends the result at the first NUL, so that a NUL counted in the size cannot make the
// comparison with a plain string fail.
std::string journal() {
  std::string text(nQOSEAM100::journal(nullptr, 0), '\0');
  nQOSEAM100::journal(text.data(), text.size());
  return text.c_str();
}

// Formats a value as the log prints it: to_chars without a precision gives the fewest digits that
// read back as the same number, so 100.0 becomes "100" and 0.5 stays "0.5". It writes no NUL,
// hence the string is built from the range up to ptr. 32 characters hold any float64 in this form.
std::string shortest(float64 value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Opens an external calibration of Sim1 and cancels it at the end, unless a test closed it.
class Session : public testing::Test {
 protected:
  // A failed open is fatal here, so the test body is skipped. TearDown still runs then, and its
  // close of handle 0 is refused without a check of the result.
  void SetUp() override {
    ASSERT_EQ(UlvixInitExtCal("Sim1", kPassword, &handle), 0) << lastErrorText();
  }
  // The reset runs after each test of this fixture, so a body that starts a journal need not end
  // it. A plain TEST that starts one must call reset itself.
  void TearDown() override {
    if (open) UlvixCloseExtCal(handle, Ulvix_Val_Action_Cancel);
    nQOSEAM100::reset();
  }
  // Clears the flag before the call, so TearDown does not close the handle again even if this
  // close fails. A test that expects a close to be refused calls UlvixCloseExtCal directly, and
  // one that opens another session into handle must set open again.
  int32 close(int32 action) {
    open = false;
    return UlvixCloseExtCal(handle, action);
  }
  uInt32 handle = 0;
  bool open = true;
};

// ---- Every per-model function, by the shape of its parameters ---------------------------------

struct tRow {
  const char* name;
  // Selects the branch of callEntry, and with it the type that entry is cast to. A row with the
  // wrong shape would call its function through a wrong signature, which is undefined behaviour.
  const char* shape;
  // The number put in place of {f} in the expected log line. Shapes without {f}, such as LP, LA
  // and LS, ignore it.
  int32 calFunction;
  // The operation name expected in the log, for those shapes whose branch does not fix the name
  // itself.
  const char* operation;
  // Read for the shape fixedSetup alone, as the text of a number; it must not be null there, since
  // it goes to strtod.
  const char* parameter;
  // The entry point with its real type removed, so that functions of different signatures fit in
  // one table. It may be called only after as() has cast it back to that type.
  void (*entry)();
};
const tRow rows[] = {
#include "calibration_rows.inc"
};

constexpr char kChannels[] = "Sim1/in0, Sim1/in1";
// kChannels as the log must show it: quoted, and without the blank after the comma. An entry point
// that passed the caller's text on unfiltered would fail the comparison.
const std::string kFiltered = "\"Sim1/in0,Sim1/in1\"";

// Calls the entry point with the shape's fixed arguments; answers the framework operation and
// the arguments after the handle that the log must show, with the calibration function as {f}.
struct tCall {
  // Empty arguments mean that the log line ends after the handle.
  std::string operation, arguments;
};
template <class F>
F as(void (*entry)()) {
  return reinterpret_cast<F>(entry);
}
using tPoints = int32(ULVIX_CALL*)(uInt32, float64*, uInt32);
using tChannelValue = int32(ULVIX_CALL*)(uInt32, const char*, float64);
using tRange = int32(ULVIX_CALL*)(uInt32, float64, float64);

// The shapes that get adjustment points check their own result and return early, because they
// answer a count; the others leave result and expected to the common check at the end. The checks
// are EXPECTs, as a fatal ASSERT cannot be used in a function that returns a value.
tCall callEntry(const tRow& row, uInt32 h) {
  const std::string shape = row.shape, op = row.operation;
  const std::string ch = kFiltered;
  // A null array of size 0 asks for the number of points, which is 3, and the query still reaches
  // the framework and its log.
  if (shape == "PF" || shape == "TP" || shape == "LP") {
    EXPECT_EQ(as<tPoints>(row.entry)(h, nullptr, 0), 3);
    if (shape == "LP") return {op, ""};
    return {shape == "PF" ? "MAPIHSeriesGetAdjustmentPointsF64" : "MAPITersaGetAdjustmentPointsF64",
            "{f}"};
  }
  if (shape == "PI") {
    EXPECT_EQ(as<int32(ULVIX_CALL*)(uInt32, int32*, uInt32)>(row.entry)(h, nullptr, 0), 3);
    return {"MAPIHSeriesGetAdjustmentPointsI32", "{f}"};
  }
  if (shape == "PC") {
    EXPECT_EQ(
        as<int32(ULVIX_CALL*)(uInt32, int32, float64*, uInt32)>(row.entry)(h, 10045, nullptr, 0),
        3);
    return {"MAPIHSeriesGetAdjustmentPointsF64WithCoupling", "{f} 10045"};
  }
  if (shape == "PR") {
    EXPECT_EQ(as<int32(ULVIX_CALL*)(uInt32, float64, float64, float64*, uInt32)>(row.entry)(
                  h, -5, 7.5, nullptr, 0),
              3);
    // The entry point takes -5 before 7.5, but the framework operation takes the pair the other
    // way round. The other shapes that take this range expect the same swap, and two unequal
    // numbers make a missed one visible.
    return {"MAPIHSeriesGetAdjustmentPointsF64WithRange", "{f} 7.5 -5"};
  }
  if (shape == "PP") {
    EXPECT_EQ(as<int32(ULVIX_CALL*)(uInt32, const char*, float64*, uInt32)>(row.entry)(h, kChannels,
                                                                                       nullptr, 0),
              3);
    return {"MAPIHSeriesGetAdjustmentPointsF64WithPhysicalChannels", "{f} " + ch};
  }
  int32 result = 0;
  tCall expected;
  if (shape == "A" || shape == "SF" || shape == "TA") {
    result = as<tChannelValue>(row.entry)(h, kChannels, 2.5);
    expected = {shape == "A"    ? "MAPIHSeriesAdjustPhysicalChannels"
                : shape == "SF" ? "MAPIHSeriesCalSetupF64"
                                : "MAPITersaAdjustPhysicalChannels",
                "{f} " + ch + " 2.5"};
  } else if (shape == "AC") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, float64, int32)>(row.entry)(h, kChannels,
                                                                                    2.5, 10045);
    // The caller gives 2.5 and then 10045, while the operation takes them in the opposite order.
    // The next shape, AT, has its integer before the value on both sides.
    expected = {"MAPIHSeriesAdjustPhysicalChannelsF64WithCoupling", "{f} " + ch + " 10045 2.5"};
  } else if (shape == "AT") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, int32, float64)>(row.entry)(h, kChannels,
                                                                                    10322, 2.5);
    expected = {"MAPIHSeriesAdjustPhysicalChannelsWithTerminalConfig", "{f} " + ch + " 10322 2.5"};
  } else if (shape == "AR") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, float64, float64, float64)>(row.entry)(
        h, kChannels, -5, 7.5, 2.5);
    expected = {"MAPIHSeriesAdjustPhysicalChannelsWithRange", "{f} " + ch + " 7.5 -5 2.5"};
  } else if (shape == "O") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*)>(row.entry)(h, kChannels);
    expected = {"MAPIHSeriesOffsetAdjustPhysicalChannels", "{f} " + ch};
  } else if (shape == "OR") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, float64, float64)>(row.entry)(h, kChannels,
                                                                                      -5, 7.5);
    expected = {"MAPIHSeriesOffsetAdjustPhysicalChannelsWithRange", "{f} " + ch + " 7.5 -5"};
  } else if (shape == "S") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, int32)>(row.entry)(h, kChannels, 3);
    expected = {"MAPIHSeriesWriteSetupCodeToPhysicalChannels", "{f} " + ch + " 3"};
  } else if (shape == "TR") {
    result = as<tRange>(row.entry)(h, -5, 7.5);
    expected = {"MAPITersaCalRangeSetup", "{f} 7.5 -5"};
  } else if (shape == "TB") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, int32, float64)>(row.entry)(h, kChannels,
                                                                                    16163, 2.0);
    expected = {"MAPITersaCalBridgeSetup", "{f} " + ch + " 16163 2"};
  } else if (shape == "TE") {
    // The outputs start at values that the call must change: error outputs left alone would add up
    // to 2 instead of 0, and the reading must become the 2.5 passed in.
    float64 reading = 0, gainError = 1, offsetError = 1;
    result = as<int32(ULVIX_CALL*)(uInt32, float64, float64*, float64*, float64*)>(row.entry)(
        h, 2.5, &reading, &gainError, &offsetError);
    EXPECT_EQ(reading, 2.5);
    EXPECT_EQ(gainError + offsetError, 0.0);
    expected = {"MAPITersaAdjustWithErrorReporting", "{f} 2.5"};
  } else if (shape == "LA") {
    result = as<int32(ULVIX_CALL*)(uInt32, float64)>(row.entry)(h, 2.5);
    expected = {op, "2.5"};
  } else if (shape == "LS") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, float64, float64)>(row.entry)(h, kChannels,
                                                                                      -5, 7.5);
    expected = {op, ch + " 7.5 -5"};
  } else if (shape == "setup") {
    // From this shape on the calibration function comes last in the log line, not directly after
    // the handle as in the MAPI operations above.
    result = as<tChannelValue>(row.entry)(h, kChannels, 2.5);
    expected = {op, ch + " 2.5 {f}"};
  } else if (shape == "fixedSetup") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*)>(row.entry)(h, kChannels);
    // The caller gives no value for this shape; the entry point supplies its own, which the row
    // holds as text. Parsing and formatting it again gives the log's spelling, so a row with
    // "100.0" expects 100.
    expected = {op, ch + " " + shortest(std::strtod(row.parameter, nullptr)) + " {f}"};
  } else if (shape == "adjust") {
    result = as<tRange>(row.entry)(h, 2.5, 1.25);
    expected = {op, "2.5 1.25 {f}"};
  } else if (shape == "rangeSetup") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, int32, uInt32)>(row.entry)(h, kChannels, 3,
                                                                                   4095);
    expected = {op, ch + " 3 4095 {f}"};
  } else if (shape == "rangeAdjust") {
    result = as<int32(ULVIX_CALL*)(uInt32, float64)>(row.entry)(h, 1.25);
    expected = {op, "1.25 {f}"};
  } else if (shape == "excitationSetup") {
    result = as<int32(ULVIX_CALL*)(uInt32, const char*, float64, float64)>(row.entry)(h, kChannels,
                                                                                      2.5, 1000);
    expected = {op, ch + " 2.5 1000 {f}"};
  } else if (shape == "sourceAdjust") {
    result = as<int32(ULVIX_CALL*)(uInt32, float64, float64, int32)>(row.entry)(h, 2.5, 1.25, 1);
    // The integer 1 given by the caller reaches the framework as a quoted name, not as a number.
    expected = {op, "2.5 1.25 \"Loopback180\" {f}"};
  } else {
    // A new shape in the table needs a branch here. Without one, nothing is called, and the test
    // fails instead of passing over the row.
    ADD_FAILURE() << "no call for the shape " << shape;
  }
  EXPECT_EQ(result, 0) << lastErrorText();
  return expected;
}

TEST_F(Session, EveryPerModelFunctionPassesItsCalibrationFunctionAndArgumentsInOrder) {
  for (const tRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Starting the journal anew for each row lets the comparison cover the whole log, so an
    // additional framework operation fails the test as surely as a wrong one.
    startJournal();
    tCall expected = callEntry(row, handle);
    std::string arguments = expected.arguments;
    // For a handle of 4 and a calibration function of 12568, the shape O gives the arguments 12568
    // "Sim1/in0,Sim1/in1", and the line has the operation and 4 in front of them. Only the first
    // {f} is replaced; no shape has two.
    if (auto at = arguments.find("{f}"); at != std::string::npos)
      arguments.replace(at, 3, std::to_string(row.calFunction));
    std::string line = expected.operation + " " + std::to_string(handle);
    if (!arguments.empty()) line += " " + arguments;
    EXPECT_EQ(journal(), line + "\n");
  }
}

TEST_F(Session, AliasesAndSharedOperationsReachTheSameFrameworkCall) {
  struct {
    int32(ULVIX_CALL* function)(uInt32, float64);
    const char* operation;
  } cases[] = {
      {UlvixQSeriesCalAdjust, "MAPIQSeriesCalAdjust"},
      {UlvixAdjustModC04Cal, "MAPIQSeriesCalAdjust"},
      {UlvixAdjustModE01Cal, "MAPIQSeriesCalAdjust"},
      {UlvixJSeriesCalAdjust, "MAPIJSeriesCalAdjust"},
      {UlvixSCBaseboardCalAdjust, "MAPIJSeriesCalAdjust"},
      {UlvixAdjustVeskAICal, "adjustVeskAICal"},
  };
  for (const auto& one : cases) {
    startJournal();
    ASSERT_EQ(one.function(handle, 5.0), 0) << one.operation;
    std::string expected = std::string(one.operation) + ' ' + std::to_string(handle);
    // The short form has no flag parameter and logs a flag of 0 in front of the value; the Ex form
    // called below puts its own flag in that place.
    expected += one.function == UlvixAdjustVeskAICal ? " 0 5\n" : " 5\n";
    EXPECT_EQ(journal(), expected);
  }
  startJournal();
  ASSERT_EQ(UlvixAdjustVeskAICalEx(handle, 5.0, 5), 0);
  // A flag of 5 is neither 0 nor 1, so the log tells a flag that is reduced to 1 from one that is
  // passed on unchanged.
  ASSERT_EQ(UlvixAdjustModB01Cal(handle, "Sim1/in0", 100.0, 5, 1.5), 0);
  std::string h = std::to_string(handle);
  EXPECT_EQ(journal(), "adjustVeskAICal " + h + " 5 5\nmoduleModB01CalAdjust " + h +
                           " \"Sim1/in0\" 100 1 1.5\n")
      << "the inputs-shorted flag bit for bit, the track-and-hold flag as 0 or 1";
}

// ---- Sessions --------------------------------------------------------------------------------

TEST(CalibrationSession, AWrongPasswordOrDeviceOpensNothing) {
  // A value that no open has given: it must survive each refusal, and used as a handle at the end
  // it must be unknown.
  uInt32 handle = 77;
  EXPECT_EQ(UlvixInitExtCal("Sim1", "s3cret", &handle), kPasswordWrong);
  EXPECT_EQ(UlvixInitExtCal("Sim1", "", &handle), kPasswordWrong);
  EXPECT_EQ(handle, 77u);
  // The latest failure was the one with the empty password, so a match here would mean that the
  // message gives away the configured password, which contains this word.
  EXPECT_EQ(lastErrorText().find("s3cret"), std::string::npos);
  EXPECT_LT(UlvixInitExtCal("NoSuchDevice", kPassword, &handle), 0);
  EXPECT_EQ(handle, 77u);
  EXPECT_EQ(UlvixJSeriesCalAdjust(handle, 1.0), kHandleUnknown);
}

TEST(CalibrationSession, ANullHandlePointerIsRefusedBeforeAnyEffect) {
  startJournal();
  EXPECT_EQ(UlvixInitExtCal("Sim1", kPassword, nullptr), -200604);
  EXPECT_EQ(journal(), "");
  nQOSEAM100::reset();
}

TEST_F(Session, AClosedOrInventedHandleGetsAnError) {
  uInt32 second = 0;
  ASSERT_EQ(UlvixInitExtCal("Sim2", kPassword, &second), 0);
  EXPECT_NE(second, handle);
  EXPECT_EQ(UlvixCloseExtCal(second, Ulvix_Val_Action_Cancel), 0);
  EXPECT_EQ(UlvixHSeriesSetCalTemp(second, 30.0), kHandleUnknown);
  EXPECT_EQ(UlvixCloseExtCal(second, Ulvix_Val_Action_Cancel), kHandleUnknown);
  EXPECT_EQ(UlvixAdjustModC01Cal(handle + 1000, "Sim1/in0", 1.0), kHandleUnknown);
  // The handle is checked before the size query is answered; otherwise this call would return 3.
  EXPECT_EQ(UlvixGetModC01CalAdjustPoints(0, nullptr, 0), kHandleUnknown);
  EXPECT_EQ(UlvixAdjustModB04Cal(0, "Sim1/in0", 1.0, 2.0), kHandleUnknown);
  EXPECT_EQ(UlvixAdjustModC01Cal(handle, "Sim1/in0", 1.0), 0) << "the open one still works";
  // Calls the export and not close(), so the fixture still counts the session as open, and the
  // close after it shows that the refusal left the handle usable.
  EXPECT_LT(UlvixCloseExtCal(handle, 12345), 0) << "an unknown action leaves it open";
  EXPECT_EQ(close(Ulvix_Val_Action_Cancel), 0);
}

TEST_F(Session, TheModB04AdjustsLikeTheModB02WithItsOwnCalibrationFunction) {
  startJournal();
  ASSERT_EQ(UlvixAdjustModB02Cal(handle, "Sim1/in0 ", 2.0, 0.5), 0);
  ASSERT_EQ(UlvixAdjustModB04Cal(handle, "Sim1/in0 ", 2.0, 0.5), 0);
  // The two lines differ only in the calibration function at the end, 12568 and 12570. The blank
  // after in0 is gone, and 2.0 is logged as 2.
  std::string line = "aiChanGainCalAdjust " + std::to_string(handle) + " \"Sim1/in0\" 2 0.5 ";
  EXPECT_EQ(journal(), line + "12568\n" + line + "12570\n");
}

struct tCalibrationInfo {
  // In the order of the getter's outputs, with the year first. The defaulted comparison covers
  // these five and the temperature, so a change in any of them counts.
  uInt32 fields[5] = {};
  float64 temperature = 0;
  bool operator==(const tCalibrationInfo&) const = default;
};
// Reads Sim1, the device that the fixture opens. The checks are not fatal: after a failed read the
// fields keep their zeros or whatever the call wrote.
tCalibrationInfo externalCalibration() {
  tCalibrationInfo info;
  uInt32* f = info.fields;
  EXPECT_EQ(UlvixGetExtCalLastDateAndTime("Sim1", &f[0], &f[1], &f[2], &f[3], &f[4]), 0);
  EXPECT_EQ(UlvixGetExtCalLastTemp("Sim1", &info.temperature), 0);
  return info;
}

TEST_F(Session, OnlyACommitChangesTheCalibrationInformation) {
  tCalibrationInfo before = externalCalibration();
  ASSERT_EQ(UlvixHSeriesSetCalTemp(handle, 31.5), 0);
  ASSERT_EQ(UlvixAdjustModC01Cal(handle, "Sim1/in0", 1.0), 0);
  EXPECT_EQ(externalCalibration(), before) << "nothing changes while the session is open";
  EXPECT_EQ(close(Ulvix_Val_Action_Cancel), 0);
  EXPECT_EQ(externalCalibration(), before);

  ASSERT_EQ(UlvixInitExtCal("Sim1", kPassword, &handle), 0);
  // close() cleared the flag and SetUp does not run again, so without this line an assertion that
  // fails before the commit would leave the session open after the test.
  open = true;
  ASSERT_EQ(UlvixHSeriesSetCalTemp(handle, 31.5), 0);
  EXPECT_EQ(close(Ulvix_Val_Action_Commit), 0);
  tCalibrationInfo after = externalCalibration();
  EXPECT_EQ(after.temperature, 31.5);
  EXPECT_GE(after.fields[0], 2026u) << "dated now";

  // The restore brings back both the date and the temperature from before the commit, so Sim1 ends
  // as it began. Only one earlier calibration is kept, which is why a second restore has nothing
  // to go back to and fails.
  EXPECT_EQ(UlvixRestoreLastExtCalConst(" Sim1 "), 0);
  EXPECT_EQ(externalCalibration(), before);
  EXPECT_LT(UlvixRestoreLastExtCalConst("Sim1"), 0) << "one restore per commit";
}

TEST(CalibrationSession, AChangedPasswordOpensFromThenOn) {
  EXPECT_EQ(UlvixChangeExtCalPassword("Sim1", "wrong", "other"), kPasswordWrong);
  ASSERT_EQ(UlvixChangeExtCalPassword("Sim1", kPassword, "other"), 0);
  uInt32 handle = 0;
  // The password was changed through Sim1, yet it is Sim2 that refuses the old one: the devices
  // share a single password.
  EXPECT_EQ(UlvixInitExtCal("Sim2", kPassword, &handle), kPasswordWrong);
  ASSERT_EQ(UlvixInitExtCal("Sim2", "o t h e r", &handle), 0);
  EXPECT_EQ(UlvixCloseExtCal(handle, Ulvix_Val_Action_Cancel), 0);
  // Puts back the password that the other tests in the same process open their sessions with.
  ASSERT_EQ(UlvixChangeExtCalPassword("Sim1", "other", kPassword), 0);
}

TEST(CalibrationSession, NoPasswordReachesTheOperationLog) {
  startJournal();
  uInt32 handle = 0;
  ASSERT_EQ(UlvixInitExtCal("Sim1", kPassword, &handle), 0);
  EXPECT_EQ(UlvixChangeExtCalPassword("Sim1", "wrong", "s3cret"), kPasswordWrong);
  EXPECT_EQ(UlvixCloseExtCal(handle, Ulvix_Val_Action_Cancel), 0);
  std::string log = journal();
  // Shows that the log was recording at all; on an empty log the searches for the passwords would
  // succeed without proving anything.
  EXPECT_NE(log.find("MAPIInitExtCal"), std::string::npos);
  EXPECT_EQ(log.find("s3cret"), std::string::npos) << log;
  EXPECT_EQ(log.find("wrong"), std::string::npos) << log;
  nQOSEAM100::reset();
}

// The password is read once, at first use, as the environment holds it in UTF-16: a character
// outside the code page, or beyond U+FFFF, counts as the caller's UTF-8 gives it. The test sets
// the variable before anything reads it, so it runs alone (api_tests_wide_password) in a process
// whose environment holds no password.
TEST(CalibrationPassword, IsReadFromTheEnvironmentAsWideText) {
  const WCHAR* variable = platform::asWCHAR(u"QOULV_CAL_PASSWORD");
  // Without a buffer the function returns the size needed, NUL included, and 0 if there is no such
  // variable. Any other answer means that the process already has a password, which may have been
  // read before.
  if (GetEnvironmentVariableW(variable, nullptr, 0) != 0)
    GTEST_SKIP() << "run alone by api_tests_wide_password";
  ASSERT_TRUE(
      SetEnvironmentVariableW(variable, platform::asWCHAR(u"p\u00E4ss \u65E5\u672C \U0001D11E")));
  uInt32 handle = 0;
  // One question mark for each of the four characters outside ASCII, with the blanks dropped. A
  // read through a narrow code page could turn the password into this text and accept it.
  EXPECT_EQ(UlvixInitExtCal("Sim1", "p?ss???", &handle), kPasswordWrong)
      << "what a code page would make of it";
  EXPECT_EQ(UlvixInitExtCal("Sim1", "", &handle), kPasswordWrong);
  // The same text in UTF-8 without its blanks. The last character, U+1D11E, is four bytes here and
  // a surrogate pair of two units in the environment, so the comparison has to convert whole
  // characters.
  ASSERT_EQ(UlvixInitExtCal("Sim1", "p\xC3\xA4ss\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9D\x84\x9E", &handle),
            0)
      << lastErrorText();
  EXPECT_EQ(UlvixCloseExtCal(handle, Ulvix_Val_Action_Cancel), 0);
}

// ---- Outputs and points ----------------------------------------------------------------------

TEST_F(Session, AdjustmentPointsFollowTheArrayRules) {
  float64 points[4] = {9, 9, 9, 9};
  EXPECT_EQ(UlvixGetModC01CalAdjustPoints(handle, nullptr, 0), 3);
  // Two places cannot hold the three points, so the call is refused and writes none of them, not
  // even those that would fit.
  EXPECT_EQ(UlvixGetModC01CalAdjustPoints(handle, points, 2), -200234);
  EXPECT_EQ(points[0], 9.0);
  EXPECT_EQ(UlvixGetModC01CalAdjustPoints(handle, points, 4), 0);
  EXPECT_EQ(points[2], 10.0);
  EXPECT_EQ(points[3], 9.0) << "the rest of the array is left alone";
  int32 codes[3] = {};
  EXPECT_EQ(UlvixGetModC47CalAdjustPoints(handle, codes, 3), 0);
  EXPECT_EQ(codes[2], 65535);
}

TEST_F(Session, OutputPointersAreRefusedWhenNullAndWrittenOtherwise) {
  startJournal();
  float64 reading = 0;
  EXPECT_EQ(UlvixSetupVeskAOTimebaseCal(handle, nullptr), -200604);
  // One null among valid pointers is enough for the refusal, and it comes before the adjustment,
  // as the empty journal shows.
  EXPECT_EQ(UlvixAdjustModD07Cal(handle, 1.0, &reading, nullptr, &reading), -200604);
  EXPECT_EQ(journal(), "") << "nothing reached the framework";
  float64 expected = 0;
  EXPECT_EQ(UlvixSetupVeskAOTimebaseCal(handle, &expected), 0);
  EXPECT_EQ(expected, 10e6);
  bool32 complete = 0;
  EXPECT_EQ(UlvixAdjustVeskAOTimebaseCal(handle, 10e6, &complete), 0);
  EXPECT_EQ(complete, 1u);
  // This output is optional, unlike the others in this test: a null pointer means that the caller
  // does not want the answer.
  EXPECT_EQ(UlvixAdjustVeskAOTimebaseCal(handle, 10e6, nullptr), 0);
  bool32 supported = 7;
  EXPECT_EQ(UlvixDeviceSupportsCal("Sim1", nullptr), -200604);
  EXPECT_LT(UlvixDeviceSupportsCal("NoSuchDevice", &supported), 0);
  // A failed query overwrites the output with 0, whereas a failed UlvixInitExtCal leaves the
  // caller's handle as it was.
  EXPECT_EQ(supported, 0u);
  EXPECT_EQ(UlvixDeviceSupportsCal("Sim1", &supported), 0);
  EXPECT_EQ(supported, 1u);
}

TEST_F(Session, TheModB15ChecksItsReferenceValues) {
  const float64 values[] = {1.0, 2.0};
  startJournal();
  EXPECT_EQ(UlvixAdjustModB15Cal(handle, "Sim1/in0", nullptr, 4), -200230);
  EXPECT_EQ(UlvixAdjustModB15Cal(handle, "Sim1/in0", values, -1), -201430);
  // Both arguments are bad, and the code is the one for the null array: that check comes before
  // the one on the count. A null array is accepted only with a count of 0, which logs an empty
  // list.
  EXPECT_EQ(UlvixAdjustModB15Cal(handle, "Sim1/in0", nullptr, -1), -200230);
  EXPECT_EQ(journal(), "");
  EXPECT_EQ(UlvixAdjustModB15Cal(handle, "Sim1/in0", nullptr, 0), 0);
  EXPECT_EQ(UlvixAdjustModB15Cal(handle, "Sim1/in0", values, 2), 0);
  std::string line = "MAPILumoModB15CalAdjust " + std::to_string(handle) + " \"Sim1/in0\" ";
  EXPECT_EQ(journal(), line + "[]\n" + line + "[1 2]\n");
}

TEST_F(Session, TheAccessoryConnectsOnlyByAConnectionThatItOffers) {
  EXPECT_EQ(UlvixConnectLumoCalAccChans(handle, "Sim1/in0", "Bogus"), -300185);
  const std::string text = lastErrorText();
  EXPECT_NE(text.find("Value Given: Bogus"), std::string::npos) << text;
  EXPECT_NE(text.find("Positive or Negative"), std::string::npos) << text;
  EXPECT_EQ(UlvixConnectLumoCalAccChans(handle, "Sim1/in0", ""), -300185);
  // The connection is matched without regard to case or to the blanks around it.
  EXPECT_EQ(UlvixConnectLumoCalAccChans(handle, "Sim1/in0", " negative "), 0) << lastErrorText();
  EXPECT_EQ(UlvixDisconnectLumoCalAccChans(handle), 0);
  EXPECT_EQ(UlvixConnectLumoCalAccChans(handle + 1000, "Sim1/in0", "Positive"), kHandleUnknown);
}

TEST(CalibrationAccessory, PossibleConnectionsFollowTheTextRules) {
  const char joined[] = "Positive, Negative";
  // The size answered includes the NUL: 18 characters and 1 make 19. A buffer of 18 is therefore
  // refused and stays untouched, while one of 19 takes the whole text.
  EXPECT_EQ(UlvixGetPossibleLumoCalAccConnections("Sim1", "Sim1/in0", nullptr, 0),
            static_cast<int32>(sizeof joined));
  char text[sizeof joined] = "untouched";
  EXPECT_EQ(UlvixGetPossibleLumoCalAccConnections("Sim1", "Sim1/in0", text, sizeof text - 1),
            -200228);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(UlvixGetPossibleLumoCalAccConnections("Sim1", "Sim1/in0", text, sizeof text), 0);
  EXPECT_STREQ(text, joined);
  EXPECT_LT(UlvixGetPossibleLumoCalAccConnections("NoSuchDevice", "", text, sizeof text), 0);
}

// ---- Channels of a task and their dates ------------------------------------------------------

class ChannelCalibration : public testing_support::Tasks {};

TEST_F(ChannelCalibration, NullingAndShuntResultsLandOnTheChannels) {
  TaskHandle task = inputTask("Sim1/in0:1");
  float64 value = 0;
  // Null in place of the channel names means every channel of the task, so the result can be read
  // from in1, which is not named here.
  ASSERT_EQ(UlvixPerformBridgeOffsetNullingCal(task, nullptr), 0) << lastErrorText();
  EXPECT_EQ(UlvixGetAIBridgeInitialVoltage(task, "Sim1/in1", &value), 0);
  EXPECT_EQ(value, 0.0005);
  ASSERT_EQ(UlvixPerformThrmcplLeadOffsetNullingCal(task, "Sim1/in0", 0), 0) << lastErrorText();
  EXPECT_EQ(UlvixGetAIThrmcplLeadOffsetVoltage(task, "Sim1/in0", &value), 0);
  EXPECT_EQ(value, 0.0005);
  ASSERT_EQ(
      UlvixPerformBridgeShuntCalEx(task, "Sim1/in0, Sim1/in1", 100000.25, Ulvix_Val_InternalShunt,
                                   Ulvix_Val_Shunt_A, Ulvix_Val_Source_Internal, 350.0, 0),
      0)
      << lastErrorText();
  EXPECT_EQ(UlvixGetAIBridgeShuntCalShuntCalAActualResistance(task, "Sim1/in1", &value), 0);
  // The resistance given to the calibration is what the channel records, with its fraction intact.
  EXPECT_EQ(value, 100000.25);
}

// The forms without a shunt select and source, or without a bridge resistance, keep the
// channel's own.
TEST_F(ChannelCalibration, AShuntCalibrationKeepsWhatItsFormIsNotGiven) {
  TaskHandle task = inputTask("Sim1/in0");
  ASSERT_EQ(UlvixSetAIBridgeShuntCalSelect(task, "", Ulvix_Val_Shunt_B), 0) << lastErrorText();
  ASSERT_EQ(UlvixSetAIBridgeShuntCalShuntCalASrc(task, "", Ulvix_Val_Source_External), 0)
      << lastErrorText();
  ASSERT_EQ(UlvixSetAIBridgeNomResistance(task, "", 120.0), 0) << lastErrorText();
  // Reads the three settings back after each form, so that a form which overwrites a setting it
  // was not given shows up at once.
  auto expectKept = [task](int32 select, int32 source, float64 resistance) {
    int32 value = 0;
    float64 ohms = 0;
    EXPECT_EQ(UlvixGetAIBridgeShuntCalSelect(task, "", &value), 0);
    EXPECT_EQ(value, select);
    EXPECT_EQ(UlvixGetAIBridgeShuntCalShuntCalASrc(task, "", &value), 0);
    EXPECT_EQ(value, source);
    EXPECT_EQ(UlvixGetAIBridgeNomResistance(task, "", &ohms), 0);
    EXPECT_EQ(ohms, resistance);
  };
  ASSERT_EQ(UlvixPerformStrainShuntCal(task, "", 100000.0, Ulvix_Val_InternalShunt, 0), 0)
      << lastErrorText();
  expectKept(Ulvix_Val_Shunt_B, Ulvix_Val_Source_External, 120.0);
  // This form takes a bridge resistance but no select or source: 350 replaces the 120, and the
  // other two stay. The strain form after it does the opposite and leaves the 350.
  ASSERT_EQ(UlvixPerformBridgeShuntCal(task, "", 100000.0, Ulvix_Val_InternalShunt, 350.0, 0), 0);
  expectKept(Ulvix_Val_Shunt_B, Ulvix_Val_Source_External, 350.0);
  ASSERT_EQ(UlvixPerformStrainShuntCalEx(task, "", 100000.0, Ulvix_Val_InternalShunt,
                                         Ulvix_Val_Shunt_AandB, Ulvix_Val_Source_Internal, 0),
            0);
  expectKept(Ulvix_Val_Shunt_AandB, Ulvix_Val_Source_Internal, 350.0);
  // A select or source that the channels do not take is refused before any channel records it.
  EXPECT_EQ(UlvixPerformBridgeShuntCalEx(task, "", 1000.0, Ulvix_Val_InternalShunt, 12345,
                                         Ulvix_Val_Source_External, 120.0, 0),
            -300005);
  EXPECT_EQ(UlvixPerformStrainShuntCalEx(task, "", 1000.0, Ulvix_Val_InternalShunt,
                                         Ulvix_Val_Shunt_A, 12345, 0),
            -300005);
  expectKept(Ulvix_Val_Shunt_AandB, Ulvix_Val_Source_Internal, 350.0);
}

TEST_F(ChannelCalibration, RefusedHandlesAndChannelsChangeNothing) {
  EXPECT_LT(UlvixPerformBridgeOffsetNullingCal(nullptr, ""), 0);
  TaskHandle cleared = newTask();
  clear(cleared);
  EXPECT_LT(UlvixPerformStrainShuntCal(cleared, "", 1000.0, Ulvix_Val_InternalShunt, 0), 0);
  TaskHandle output = outputTask("Sim1/out0");
  // The last argument decides about channels that do not support the calibration: with 0 they are
  // an error, with 1 they are passed over and the call succeeds.
  EXPECT_EQ(UlvixPerformBridgeOffsetNullingCalEx(output, "", 0), kNotSupported);
  EXPECT_EQ(UlvixPerformBridgeOffsetNullingCalEx(output, "", 1), 0) << "skipped";
  TaskHandle input = inputTask("Sim1/in0");
  EXPECT_LT(UlvixPerformBridgeOffsetNullingCal(input, "Sim1/in5"), 0) << "not in the task";
}

TEST_F(ChannelCalibration, ChannelCalibrationDatesRoundTripInLocalTime) {
  TaskHandle task = inputTask("Sim1/in0:1");
  uInt32 f[5] = {};
  EXPECT_EQ(UlvixGetAIChanCalCalDate(task, "Sim1/in0", &f[0], &f[1], &f[2], &f[3], &f[4]), -200077)
      << "never set: 1904";
  // The empty name sets the date on both channels, and five different numbers would reveal any two
  // fields that changed places.
  ASSERT_EQ(UlvixSetAIChanCalExpDate(task, "", 2027, 3, 4, 5, 6), 0) << lastErrorText();
  EXPECT_EQ(UlvixGetAIChanCalExpDate(task, "Sim1/in1", &f[0], &f[1], &f[2], &f[3], &f[4]), 0);
  EXPECT_EQ((std::vector<uInt32>(f, f + 5)), (std::vector<uInt32>{2027, 3, 4, 5, 6}));
  EXPECT_EQ(UlvixSetAIChanCalExpDate(task, "", 1969, 3, 4, 5, 6), -200077);
  // Each output may be null by itself, so a caller can ask for the year alone.
  EXPECT_EQ(UlvixGetAIChanCalExpDate(task, "Sim1/in0", &f[0], nullptr, nullptr, nullptr, nullptr),
            0);
  EXPECT_EQ(f[0], 2027u) << "a refused date leaves the attribute as it was";
  EXPECT_LT(UlvixGetAIChanCalExpDate(nullptr, "", &f[0], &f[1], &f[2], &f[3], &f[4]), 0);
}

TEST(CalibrationDates, TheFactoryCalibrationIsDatedAndASelfCalibrationRedatesIt) {
  uInt32 f[5] = {};
  ASSERT_EQ(UlvixGetSelfCalLastDateAndTime("Sim2", &f[0], &f[1], &f[2], &f[3], &f[4]), 0);
  // West of Greenwich that moment still belongs to the old year: at UTC-5 it is 19:00 on 31
  // December 2024. The check holds only while nothing in the same process has calibrated Sim2
  // before.
  EXPECT_TRUE(f[0] == 2025u || f[0] == 2024u) << "2025-01-01 00:00 UTC in local time";
  ASSERT_EQ(UlvixSelfCal(" Sim2 "), 0);
  ASSERT_EQ(UlvixGetSelfCalLastDateAndTime("Sim2", &f[0], nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_GE(f[0], 2026u);
  EXPECT_LT(UlvixSelfCal("NoSuchDevice"), 0);
}

}  // namespace

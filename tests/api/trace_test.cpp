// The records of traced calls, as the recording tracing library beside this program sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tracelog/recorder.h"
#include "ulvix.h"

namespace {

// Returns what the recorder holds, one record per line. The first call asks for the size and the
// second fills the string; reading through c_str() stops at the first NUL, so padding does not
// become a last line.
std::vector<std::string> records() {
  std::string text(QoTraceRecorderRead(nullptr, 0), '\0');
  QoTraceRecorderRead(text.data(), text.size());
  std::vector<std::string> lines;
  std::istringstream in(text.c_str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Two lower-case digits per byte, in memory order: the bytes AB CD give "abcd", and an int32 of 1
// on a little-endian machine gives "01000000".
std::string hex(const void* value, size_t size) {
  std::string text;
  // Two digits and the terminating NUL.
  char two[3];
  for (size_t at = 0; at < size; ++at) {
    std::snprintf(two, sizeof two, "%02x", static_cast<const unsigned char*>(value)[at]);
    text += two;
  }
  return text;
}

// Gives the bytes of the object itself. For a pointer variable that is the address, but an array
// passed directly would give its elements; this is why tests copy an array's address into a
// variable such as forwardAt first.
template <class T>
std::string hex(const T& value) {
  return hex(&value, sizeof value);
}

// Every record of one call names its cookie; this takes it out.
std::string withoutCookie(const std::string& line) {
  // "call 17 UlvixStartTask 501" becomes "call UlvixStartTask 501". The rest keeps its leading
  // blank, so it joins the kind directly, and blanks inside quoted texts stay as they were.
  std::istringstream in(line);
  std::string kind, cookie, rest;
  in >> kind >> cookie;
  std::getline(in, rest);
  return kind + rest;
}

// A pointer is recorded with its own size: 4 bytes in the product, 8 on a 64-bit host.
const std::string pointerSizes =
    std::to_string(sizeof(void*)) + " " + std::to_string(sizeof(void*)) + " ";

// The recorder keeps one record per line, so a newline inside a text appears in it as a backslash
// and an n. Expected texts have to be changed in the same way before comparing.
std::string escaped(const std::string& text) {
  std::string result;
  for (char c : text) c == '\n' ? result.append("\\n") : result.append(1, c);
  return result;
}

// Switches the recorder on with an empty store before each test and off after it. It does not
// clear tasks, so the tests clear their own.
class Traced : public testing::Test {
 protected:
  void SetUp() override {
    QoTraceRecorderSetMode(1);
    QoTraceRecorderClear();
  }
  void TearDown() override { QoTraceRecorderSetMode(0); }

  // All records since the last clear, without cookies. Cookies are numbers given out while
  // running, so exact comparisons have to leave them out.
  std::vector<std::string> lines() {
    std::vector<std::string> plain;
    for (const auto& line : records()) plain.push_back(withoutCookie(line));
    return plain;
  }
};

TEST_F(Traced, ErrorStringRecordsItsParametersOutputAndResult) {
  char text[300];
  int32 code = -200604;
  uInt32 size = sizeof text;
  // hex(text) would give the 300 characters of the array; the record holds the address, which
  // needs a pointer variable.
  char* buffer = text;
  ASSERT_EQ(UlvixGetErrorString(code, text, size), 0);
  int32 retval = 0;
  // A value's record holds its position, name, type code, element size, total bytes and the bytes
  // in hex; a text has code 110, its length and the quoted text. Outputs count again from 0 with
  // the result after them, and the last digit of the result is 1 for success and 0 for failure.
  // The two end records give the number of positions used.
  std::vector<std::string> expected = {
      "call UlvixGetErrorString 501",
      "param 0 errorCode 75 4 4 " + hex(code),
      "param 1 errorString 89 " + pointerSizes + hex(buffer),
      "param 2 bufferSize 71 4 4 " + hex(size),
      "endparams 3",
      "return 0 errorString 110 1 " + std::to_string(std::strlen(text)) + " \"" + escaped(text) +
          "\"",
      "result 1 retval 75 4 4 " + hex(retval) + " 1",
      "endreturns 2",
  };
  auto got = lines();
  // Stops the test when the counts differ, because the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(got.size(), expected.size()) << testing::PrintToString(got);
  for (size_t at = 0; at < got.size(); ++at) EXPECT_EQ(got[at], expected[at]);
}

TEST_F(Traced, SizeQueryRecordsTheSizeAsSuccess) {
  // A null buffer of size 0 asks for the size needed, which comes back as a positive result. The
  // record calls that result "size" instead of "retval" and still marks it as success.
  int32 needed = UlvixGetErrorString(-200604, nullptr, 0);
  auto got = lines();
  // The call, three parameters, endparams, one output, the result and endreturns. A parameter's
  // record is at its position plus one.
  ASSERT_EQ(got.size(), 8u);
  // A null pointer has type code 93 where a real buffer has 89, and its bytes are all zero: two
  // digits for each byte of the pointer.
  EXPECT_EQ(got[2], "param 1 errorString 93 " + pointerSizes + std::string(2 * sizeof(void*), '0'));
  // rfind(text, 0) looks only at position 0, so a result of 0 means that the line starts with the
  // text.
  EXPECT_EQ(got[5].rfind("return 0 errorString 93 " + pointerSizes, 0), 0u);
  EXPECT_EQ(got[6], "result 1 size 75 4 4 " + hex(needed) + " 1");
}

TEST_F(Traced, TextOutputNeverReadsBeyondTheSizeGiven) {
  // Four characters without a NUL, of which the call is told of three. A trace that looked for the
  // end of the text by itself would run past the array.
  char unterminated[4] = {'a', 'b', 'c', 'd'};
  int32 failed = 0;
  // The call is the first one made by a new thread. join() has to come before the checks: it makes
  // the result and the records complete, and the lambda uses locals of this test by reference.
  std::thread([&] { failed = UlvixGetExtendedErrorInfo(unterminated, 3); }).join();
  EXPECT_EQ(failed, -50352);
  for (const auto& line : lines()) {
    if (line.rfind("return", 0) != 0) continue;
    // The call failed, so the output is recorded as a text of length 0 and none of the four
    // letters appears.
    EXPECT_EQ(line, "return 0 errorString 110 1 0 \"\"");
  }
}

TEST_F(Traced, ModeWordSwitchesTracingWhileRunning) {
  QoTraceRecorderSetMode(0);
  // The counter is not assumed to start at 0, so it is read before the call and only the
  // difference is tested.
  uInt32 asked = QoTraceRecorderCookieRequests();
  char text[16];
  UlvixGetErrorString(0, text, sizeof text);
  EXPECT_TRUE(records().empty());
  EXPECT_EQ(QoTraceRecorderCookieRequests(), asked) << "a new library's word off: nobody asks";
  QoTraceRecorderSetMode(1);
  UlvixGetErrorString(0, text, sizeof text);
  EXPECT_EQ(records().size(), 8u);
}

TEST_F(Traced, UntracedFunctionsRecordNothing) {
  char text[64];
  UlvixInternalGetLocalizedErrorString(0, 0, text, sizeof text);
  UlvixInternalGetLastErrorDescription(0, -1, text, sizeof text);
  EXPECT_TRUE(records().empty());
}

// The records of the first call of the named function, by its cookie, without the cookie.
std::vector<std::string> recordsOf(const std::string& name) {
  // The call record is the first of a call, so it fixes the cookie before that call's other
  // records arrive. Matching by cookie keeps the records together even when a nested call writes
  // its own between them.
  std::string cookie;
  std::vector<std::string> one;
  for (const auto& line : records()) {
    std::istringstream in(line);
    std::string kind, number, function;
    in >> kind >> number >> function;
    // Only the first call of that name is taken, because the cookie is never replaced once found.
    // If the function was not traced the result is empty, so check the size before indexing it.
    if (cookie.empty() && kind == "call" && function == name) cookie = number;
    if (!cookie.empty() && number == cookie) one.push_back(withoutCookie(line));
  }
  return one;
}

TEST_F(Traced, StartTaskIsRecordedUnderItsNameAndAgainByTaskControl) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -10, 10, Ulvix_Val_Volts, nullptr),
            0);
  // Drops the records of creating the task and its channel; recordsOf then finds only what the
  // start causes.
  QoTraceRecorderClear();
  ASSERT_EQ(UlvixStartTask(task), 0);
  // The call, its one parameter, endparams, the result and endreturns.
  EXPECT_EQ(recordsOf("UlvixStartTask").size(), 5u) << testing::PrintToString(lines());
  auto control = recordsOf("UlvixTaskControl");
  ASSERT_GE(control.size(), 3u);
  EXPECT_EQ(control[2], "param 1 action 110 1 20 \"Ulvix_Val_Task_Start\"");
  UlvixClearTask(task);
}

TEST_F(Traced, EnumerationsNamedConstantsAndInputArrays) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  int32 units = Ulvix_Val_Volts;
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -10, 10, units, nullptr), 0);
  auto create = recordsOf("UlvixCreateAIVoltageChan");
  // Eight parameters and four framing records. The ASSERT also protects the indexes used below.
  ASSERT_EQ(create.size(), 12u) << testing::PrintToString(create);
  // The argument was -1. Further down, the -1 given as the number of samples is recorded as
  // Ulvix_Val_Auto: the name depends on the parameter as well as on the number.
  EXPECT_EQ(create[4], "param 3 terminalConfig 110 1 21 \"Ulvix_Val_Cfg_Default\"");
  // An enumeration is recorded as two int32, the ID of an attribute and the value, hence the
  // element size of 4 and the total of 8 bytes.
  int32 pair[2] = {0x1094, units};
  EXPECT_EQ(create[7], "param 6 units 103 4 8 " + hex(pair, sizeof pair));

  QoTraceRecorderClear();
  float64 data[4];
  // The result is not checked, as only the record of the sample count matters here.
  UlvixReadAnalogF64(task, -1, 1, 0, data, 4, nullptr, nullptr);
  EXPECT_EQ(lines()[2], "param 1 numSampsPerChan 110 1 14 \"Ulvix_Val_Auto\"");
  UlvixClearTask(task);

  TaskHandle output = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &output), 0);
  ASSERT_EQ(UlvixCreateAOVoltageChan(output, "Sim1/out0", "", -10, 10, Ulvix_Val_Volts, nullptr),
            0);
  QoTraceRecorderClear();
  const float64 values[2] = {1.0, 2.0};
  UlvixWriteAnalogF64(output, 2, 1, 1, 1, values, nullptr, nullptr);
  auto write = lines();
  ASSERT_GE(write.size(), 11u);
  // The write has eight arguments but nine positions: the array is recorded at 5 as a pointer and
  // at 6 as its values, two samples of 8 bytes. Everything after it moves up by one.
  EXPECT_EQ(write[7], "param 6 writeArray 20 8 16 " + hex(values, sizeof values));
  EXPECT_EQ(write[10], "endparams 9");
  UlvixClearTask(output);
}

// A scale's arrays take two positions each, the pointer and the elements; the units are an
// enumeration named by the pre-scaled units attribute.
TEST_F(Traced, PolynomialScaleRecordsEachArrayTwice) {
  const float64 forward[] = {1, 2}, reverse[] = {-0.5, 0.5};
  // The addresses need variables of their own, since hex() of the arrays would give the
  // coefficients.
  const float64* forwardAt = forward;
  const float64* reverseAt = reverse;
  uInt32 two = 2;
  int32 units[2] = {0x18F7, Ulvix_Val_Volts}, retval = 0;
  ASSERT_EQ(UlvixCreatePolynomialScale("tracedPoly", forward, 2, reverse, 2, Ulvix_Val_Volts, "V"),
            0);
  // Seven arguments give nine positions because both arrays count twice. Each array's 16 bytes are
  // two coefficients of 8 bytes.
  std::vector<std::string> expected = {
      "call UlvixCreatePolynomialScale 501",
      "param 0 name 110 1 10 \"tracedPoly\"",
      "param 1 forwardCoeffs 20 " + pointerSizes + hex(forwardAt),
      "param 2 forwardCoeffs 20 8 16 " + hex(forward, sizeof forward),
      "param 3 numForwardCoeffsIn 71 4 4 " + hex(two),
      "param 4 reverseCoeffs 20 " + pointerSizes + hex(reverseAt),
      "param 5 reverseCoeffs 20 8 16 " + hex(reverse, sizeof reverse),
      "param 6 numReverseCoeffsIn 71 4 4 " + hex(two),
      "param 7 preScaledUnits 103 4 8 " + hex(units, sizeof units),
      "param 8 scaledUnits 110 1 1 \"V\"",
      "endparams 9",
      "result 0 retval 75 4 4 " + hex(retval) + " 1",
      "endreturns 1",
  };
  EXPECT_EQ(lines(), expected);
}

// The reverse coefficients are recorded only when they were written: order + 1 of them.
TEST_F(Traced, ReverseCoefficientsAreRecordedOnlyAfterSuccess) {
  const float64 forward[] = {0, 1};
  // Order 3 writes four coefficients, which are the 32 bytes in the return record below.
  float64 reverse[4] = {};
  float64* reverseAt = reverse;
  ASSERT_EQ(UlvixCalculateReversePolyCoeff(forward, 2, -1, 1, 10, 3, reverse), 0);
  auto fitted = lines();
  // Eight positions, since the forward array takes two while the output array is a parameter only
  // as its pointer, then endparams, the output, the result and endreturns.
  ASSERT_EQ(fitted.size(), 13u) << testing::PrintToString(fitted);
  EXPECT_EQ(fitted[8], "param 7 reverseCoeffs 20 " + pointerSizes + hex(reverseAt));
  EXPECT_EQ(fitted[9], "endparams 8");
  EXPECT_EQ(fitted[10], "return 0 reverseCoeffs 20 8 32 " + hex(reverse, sizeof reverse));
  EXPECT_EQ(fitted[12], "endreturns 2");

  QoTraceRecorderClear();
  // An order of -1 is refused. The output record is still there, so the count stays 13, but it
  // holds the pointer in place of the coefficients.
  EXPECT_EQ(UlvixCalculateReversePolyCoeff(forward, 2, -1, 1, 10, -1, reverse), -300042);
  auto refused = lines();
  ASSERT_EQ(refused.size(), 13u) << testing::PrintToString(refused);
  EXPECT_EQ(refused[10], "return 0 reverseCoeffs 20 " + pointerSizes + hex(reverseAt));
  // The first 16 characters are exactly "result 1 retval ", which leaves the value out of the
  // comparison.
  EXPECT_EQ(refused[11].substr(0, 16), "result 1 retval ");
}

// The generated accessors record their key after the task and an int32 as the pair of its
// attribute ID and value; a text Get that answers a size query records only the size.
TEST_F(Traced, GeneratedAccessorsRecordTheirKeyAndValues) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -10, 10, Ulvix_Val_Volts, nullptr),
            0);
  QoTraceRecorderClear();
  int32 type = 0;
  ASSERT_EQ(UlvixGetSampTimingType(task, &type), 0);
  int32* place = &type;
  // Built after the Get, so that it holds the value just read. The first number is the attribute's
  // ID as it stands in the record.
  int32 pair[2] = {0x1347, type}, retval = 0;
  float64 maximum = 5.0;
  ASSERT_EQ(UlvixSetAIMax(task, "Sim1/in0", maximum), 0);
  // With no buffer the accessor returns a size. No output is recorded for it, so the result has
  // position 0; the size query of UlvixGetErrorString above does record its null output and has
  // its result at 1.
  int32 size = UlvixGetAICustomScaleName(task, "", nullptr, 0);
  std::vector<std::string> expected = {
      "call UlvixGetSampTimingType 501",
      "param 0 taskHandle 93 " + pointerSizes + hex(task),
      "param 1 data 86 " + pointerSizes + hex(place),
      "endparams 2",
      "return 0 *data 103 4 8 " + hex(pair, sizeof pair),
      "result 1 retval 75 4 4 " + hex(retval) + " 1",
      "endreturns 2",
      "call UlvixSetAIMax 501",
      "param 0 taskHandle 93 " + pointerSizes + hex(task),
      "param 1 channel 110 1 8 \"Sim1/in0\"",
      "param 2 data 19 8 8 " + hex(maximum),
      "endparams 3",
      "result 0 retval 75 4 4 " + hex(retval) + " 1",
      "endreturns 1",
      "call UlvixGetAICustomScaleName 501",
      "param 0 taskHandle 93 " + pointerSizes + hex(task),
      "param 1 channel 110 1 0 \"\"",
      "param 2 data 93 " + pointerSizes + hex(static_cast<void*>(nullptr)),
      "param 3 bufferSize 71 4 4 " + hex(uInt32{0}),
      "endparams 4",
      "result 0 size 75 4 4 " + hex(size) + " 1",
      "endreturns 1",
  };
  EXPECT_EQ(lines(), expected);
  UlvixClearTask(task);
}

// A name-keyed accessor records its key under its own parameter name, and the system's none;
// a text output is the text written, never more than the caller's buffer holds: nothing after
// a buffer too small, and what lies past the NUL never.
TEST_F(Traced, NameKeyedAccessorsRecordTheirKeyAndNoMoreTextThanWritten) {
  // The product type does not fit in four characters, so the call fails. The letters would appear
  // in the record if the trace copied the buffer regardless.
  char unterminated[4] = {'x', 'x', 'x', 'x'};
  ASSERT_EQ(UlvixGetDevProductType(" Sim1 ", unterminated, sizeof unterminated), -200228);
  char listed[32];
  // Fills the buffer with letters first, so a record that went on past the NUL would show an x
  // after the device names.
  std::memset(listed, 'x', sizeof listed);
  ASSERT_EQ(UlvixGetSysDevNames(listed, sizeof listed), 0);
  auto failed = recordsOf("UlvixGetDevProductType");
  ASSERT_EQ(failed.size(), 8u) << testing::PrintToString(lines());
  // The device name is recorded as the caller gave it, with both blanks, hence a length of 6.
  EXPECT_EQ(failed[1], "param 0 device 110 1 6 \" Sim1 \"");
  EXPECT_EQ(failed[5], "return 0 data 110 1 0 \"\"");
  auto system = recordsOf("UlvixGetSysDevNames");
  // One record fewer than the device accessor: without a key, the data pointer itself is position
  // 0.
  ASSERT_EQ(system.size(), 7u) << testing::PrintToString(lines());
  EXPECT_EQ(system[1].rfind("param 0 data 89 ", 0), 0u);
  // 4 + 2 + 4 + 2 + 10 = 22 characters, although the buffer holds 32.
  EXPECT_EQ(system[4], "return 0 data 110 1 22 \"Sim1, Sim2, SimSwitch1\"");
}

// A signal ID is recorded by its public name when it has one, else as the number.
TEST_F(Traced, ExportSignalRecordsTheSignalByName) {
  // There is no task, and the results are ignored: the parameters are recorded whether or not the
  // call succeeds.
  UlvixExportSignal(nullptr, Ulvix_Val_SampleClock, "/Sim1/PFI0");
  int32 unnamed = 12490;
  UlvixExportSignal(nullptr, unnamed, nullptr);
  auto all = lines();
  // Seven records for each call, so the second call starts at index 7 and its signal ID is at 9.
  ASSERT_EQ(all.size(), 14u) << testing::PrintToString(all);
  EXPECT_EQ(all[2], "param 1 signalID 110 1 21 \"Ulvix_Val_SampleClock\"");
  EXPECT_EQ(all[3], "param 2 outputTerminal 110 1 10 \"/Sim1/PFI0\"");
  EXPECT_EQ(all[9], "param 1 signalID 75 4 4 " + hex(unnamed));
  EXPECT_EQ(all[10],
            "param 2 outputTerminal 93 " + pointerSizes + hex(static_cast<const void*>(nullptr)));
}

TEST_F(Traced, AbsoluteTimesAreRecordedAsTheirSixteenBytes) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -10, 10, Ulvix_Val_Volts, nullptr),
            0);
  // Four different words, so that a record with the words out of order would not match.
  const UlvixAbsoluteTime time{{1, 2, 3, 4}};
  QoTraceRecorderClear();
  ASSERT_EQ(UlvixSetFirstSampClkWhen(task, time), 0);
  auto set = lines();
  ASSERT_EQ(set.size(), 6u) << testing::PrintToString(set);
  EXPECT_EQ(set[1], "param 0 taskHandle 93 " + pointerSizes + hex(task));
  // The structure is passed by value and recorded as 16 elements of one byte, not as a pointer.
  EXPECT_EQ(set[2], "param 1 timestamp 108 1 16 " + hex(time));
  EXPECT_EQ(set[3], "endparams 2");

  QoTraceRecorderClear();
  UlvixAbsoluteTime read{};
  ASSERT_EQ(UlvixGetFirstSampClkWhen(task, &read), 0);
  auto get = lines();
  ASSERT_EQ(get.size(), 6u) << testing::PrintToString(get);
  EXPECT_EQ(get[2], "endparams 1") << "the data pointer is not recorded";
  EXPECT_EQ(get[3], "return 0 timestamp 108 1 16 " + hex(time));

  QoTraceRecorderClear();
  // With a null pointer there is no time to record, so the return record is missing: five records
  // instead of six, and the result moves to position 0.
  EXPECT_EQ(UlvixGetFirstSampClkWhen(task, nullptr), -200604);
  auto refused = lines();
  ASSERT_EQ(refused.size(), 5u) << testing::PrintToString(refused);
  EXPECT_EQ(refused[3].rfind("result 0 retval 75", 0), 0u) << refused[3];
  UlvixClearTask(task);
}

TEST_F(Traced, ObsoleteEntryPointsTraceTheirQualifiedNameAndNoParameters) {
  int32 failed = UlvixSetTimingSyncPulseForce(nullptr, 1);
  // The initialisers run from left to right, so code is set before it is passed. Both calls come
  // in the order of the expected records.
  int32 code = -200279, answer = UlvixIsReadOrWriteLate(code);
  // Only the first function has a qualified name and no parameters; the second records its error
  // code. The last digit of the results is 0 for the failed call and 1 for the other.
  std::vector<std::string> expected = {
      "call nQOZKA100::UlvixSetTimingSyncPulseForce 501",
      "endparams 0",
      "result 0 retval 75 4 4 " + hex(failed) + " 0",
      "endreturns 1",
      "call UlvixIsReadOrWriteLate 501",
      "param 0 errorCode 75 4 4 " + hex(code),
      "endparams 1",
      "result 0 retval 75 4 4 " + hex(answer) + " 1",
      "endreturns 1",
  };
  EXPECT_EQ(lines(), expected);
}

// The mask accessors share one body, but each records under its own name; the channel setting
// KondiCalEnable records nothing.
TEST_F(Traced, CapabilityMasksUnderTheirOwnNamesAndKondiCalEnableNotAtAll) {
  int32 mask = 0;
  const char* device = "Sim1";
  ASSERT_EQ(UlvixGetDevAOTrigUsage(device, &mask), 0);
  int32* place = &mask;
  int32 retval = 0;
  // The mask is recorded as one plain int32 of 4 bytes, not as the pair of attribute ID and value
  // used for enumerations.
  std::vector<std::string> expected = {
      "call UlvixGetDevAOTrigUsage 501",
      "param 0 device 110 1 4 \"Sim1\"",
      "param 1 data 86 " + pointerSizes + hex(place),
      "endparams 2",
      "return 0 *data 75 4 4 " + hex(mask),
      "result 1 retval 75 4 4 " + hex(retval) + " 1",
      "endreturns 2",
  };
  EXPECT_EQ(lines(), expected);

  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -10, 10, Ulvix_Val_Volts, nullptr),
            0);
  QoTraceRecorderClear();
  // Starts as 0, so the 1 read back shows that the setting took effect although neither call left
  // a record.
  bool32 enabled = 0;
  EXPECT_EQ(UlvixSetKondiCalEnable(task, "", 1), 0);
  EXPECT_EQ(UlvixGetKondiCalEnable(task, "", &enabled), 0);
  EXPECT_EQ(enabled, 1u);
  EXPECT_TRUE(records().empty()) << testing::PrintToString(lines());
  UlvixClearTask(task);
}

// Run with the recorder reporting version 2.6: the built-in word stays on and every call asks
// the library for a cookie, which it refuses while its own word is off.
TEST(OldTracingLibrary, EveryCallAsksForACookie) {
  // Without the variable the recorder does not report the old version and the expectation would
  // not hold, so the test skips itself in an ordinary run.
  if (!std::getenv("QOTRACE_RECORDER_VERSION")) GTEST_SKIP() << "run by traced_tests_old_library";
  QoTraceRecorderSetMode(0);
  char text[16];
  UlvixGetErrorString(0, text, sizeof text);
  // Taken after a first call, so that anything asked only once at the beginning is not counted;
  // the second call must then add exactly one request.
  uInt32 asked = QoTraceRecorderCookieRequests();
  UlvixGetErrorString(0, text, sizeof text);
  EXPECT_EQ(QoTraceRecorderCookieRequests(), asked + 1);
}

}  // namespace

namespace {

// The line grouping and the trigger ID are recorded by name for their named values, else as
// numbers; a digital creator's result is "error".
TEST_F(Traced, DigitalGroupingAndTriggerIDsByName) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  // The values are paired with the end of their expected record. 2 is accepted by the function but
  // has no name, so it appears as a 4-byte number.
  const std::pair<int32, std::string> groupings[] = {
      {0, "110 1 21 \"Ulvix_Val_ChanPerLine\""},
      {1, "110 1 25 \"Ulvix_Val_ChanForAllLines\""},
      {2, "75 4 4 " + hex(int32{2})},
  };
  // One line for each creation, as all three channels go into the same task. The name hides the
  // fixture's lines() here, so the records are read through recordsOf.
  const char* lines[] = {"Sim1/port0/line0", "Sim1/port0/line1", "Sim1/port0/line2"};
  for (size_t at = 0; at < 3; ++at) {
    QoTraceRecorderClear();
    ASSERT_EQ(UlvixCreateDIChan(task, lines[at], "", groupings[at].first), 0);
    auto create = recordsOf("UlvixCreateDIChan");
    ASSERT_EQ(create.size(), 8u) << testing::PrintToString(create);
    EXPECT_EQ(create[4], "param 3 lineGrouping " + groupings[at].second);
    EXPECT_EQ(create[6].rfind("result 0 error 75", 0), 0u) << create[6];
  }
  ASSERT_EQ(UlvixStartTask(task), 0);
  const std::pair<int32, std::string> triggers[] = {
      {12491, "110 1 22 \"Ulvix_Val_StartTrigger\""},
      {7, "75 4 4 " + hex(int32{7})},
  };
  for (const auto& [id, recorded] : triggers) {
    QoTraceRecorderClear();
    // Both triggers are refused, the one with a name too, yet the ID is recorded before the result
    // is known.
    EXPECT_LT(UlvixSendSoftwareTrigger(task, id), 0);
    auto send = recordsOf("UlvixSendSoftwareTrigger");
    ASSERT_GE(send.size(), 4u) << testing::PrintToString(send);
    EXPECT_EQ(send[2], "param 1 triggerID " + recorded);
  }
  UlvixClearTask(task);
}

// An unsigned binary read records its own call around the signed one it makes, and both the
// same result.
TEST_F(Traced, UnsignedBinaryReadRecordsTheSignedReadInside) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in0", "", -1, -10, 10, Ulvix_Val_Volts, nullptr),
            0);
  QoTraceRecorderClear();
  uInt16 codes[2] = {};
  bool32 reserved = 0;
  int32 result = UlvixReadBinaryU16(task, 2, 10, 1, codes, 2, nullptr, &reserved);
  EXPECT_EQ(result, -200492);
  auto all = lines();
  ASSERT_GE(all.size(), 2u);
  // The outer call and its first parameter come before anything of the inner call, which shows
  // which of the two encloses the other.
  EXPECT_EQ(all[0].rfind("call UlvixReadBinaryU16", 0), 0u);
  EXPECT_EQ(all[1].rfind("param 0 taskHandle", 0), 0u);
  // The records of the two calls are mixed in the store; separating them by cookie makes fixed
  // indexes possible.
  auto outer = recordsOf("UlvixReadBinaryU16"), inner = recordsOf("UlvixReadBinaryI16");
  // The call, eight parameters, endparams, three outputs, the result and endreturns. The result is
  // therefore at index 13 with position 3.
  ASSERT_EQ(outer.size(), 15u) << testing::PrintToString(all);
  ASSERT_EQ(inner.size(), 15u);
  // The same array has type code 6 in the unsigned call and 8 in the signed one.
  EXPECT_EQ(outer[5].rfind("param 4 readArray 6 " + pointerSizes, 0), 0u) << outer[5];
  EXPECT_EQ(inner[5].rfind("param 4 readArray 8 " + pointerSizes, 0), 0u) << inner[5];
  // Two elements of 2 bytes make 4. The array is recorded although the call failed.
  EXPECT_EQ(outer[10], "return 0 readArray 6 2 4 " + hex(codes, sizeof codes));
  EXPECT_EQ(outer[13], inner[13]) << "the same result";
  EXPECT_EQ(outer[13], "result 3 retval 75 4 4 " + hex(result) + " 0");
  UlvixClearTask(task);
}

// A data-sheet stream takes two positions, the pointer and its bytes; the options are a plain
// number.
TEST_F(Traced, TedsBitStreamIsRecordedAsPointerAndBytes) {
  const uInt8 stream[] = {0xAB, 0xCD};
  // The address is recorded at position 1 and the two bytes at position 2, so four arguments give
  // five positions.
  const uInt8* streamAt = stream;
  uInt32 two = 2;
  int32 options = Ulvix_Val_TEDS_WriteWhole, retval = 0;
  ASSERT_EQ(UlvixWriteToTEDSFromArray("Sim1/in7", stream, two, options), 0);
  std::vector<std::string> expected = {
      "call UlvixWriteToTEDSFromArray 501",
      "param 0 physicalChannel 110 1 8 \"Sim1/in7\"",
      "param 1 bitStream 10 " + pointerSizes + hex(streamAt),
      "param 2 bitStream 10 1 2 abcd",
      "param 3 arraySize 71 4 4 " + hex(two),
      "param 4 basicTEDSOptions 75 4 4 " + hex(options),
      "endparams 5",
      "result 0 retval 75 4 4 " + hex(retval) + " 1",
      "endreturns 1",
  };
  EXPECT_EQ(lines(), expected);
}

// Calibration: never a password's characters, and the shared operation of a per-model function
// under its own name with the model's calibration function.
TEST_F(Traced, CalibrationPasswordsAreRecordedAsPointersOnly) {
  uInt32 handle = 0;
  ASSERT_EQ(UlvixInitExtCal("Sim1", "s3cret word", &handle), 0);
  // Refused because of the wrong old password. A failed call must hide both of its passwords as
  // well.
  EXPECT_LT(UlvixChangeExtCalPassword("Sim1", "s3cret wrong", "s3cret new"), 0);
  ASSERT_EQ(UlvixCloseExtCal(handle, Ulvix_Val_Action_Cancel), 0);
  auto got = lines();
  // With no records at all, the loop below would find no password and prove nothing.
  ASSERT_FALSE(got.empty());
  int passwords = 0;
  for (const auto& line : got) {
    EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    // Leaving out the first letter matches both password and newPassword. 93 is the code of a bare
    // pointer. The opening call adds one such record and the change adds two.
    if (line.find("assword 93 ") != std::string::npos) ++passwords;
  }
  EXPECT_EQ(passwords, 3) << "password, and password and newPassword";
}

TEST_F(Traced, CalibrationPerModelFunctionsShowTheSharedOperationAndTheModel) {
  uInt32 handle = 0;
  ASSERT_EQ(UlvixInitExtCal("Sim1", "s3cret word", &handle), 0);
  // Removes the records of opening the session, so the first adjustment starts at index 0.
  QoTraceRecorderClear();
  ASSERT_EQ(UlvixAdjustModC08GainCal(handle, "Sim1/in0", Ulvix_Val_Volts, 1.0), 0);
  // A size query: with no array the result is the number of points, 3 here.
  ASSERT_EQ(UlvixGetModC55AICalAdjustPoints(handle, 0.0, 10.0, nullptr, 0), 3);
  ASSERT_EQ(UlvixCloseExtCal(handle, Ulvix_Val_Action_Cancel), 0);
  auto got = lines();
  ASSERT_GE(got.size(), 14u);
  EXPECT_EQ(got[0], "call UlvixHSeriesAdjustPhysicalChannels 501");
  EXPECT_EQ(got[2], "param 1 calFunction 110 1 17 \"CalFunctionModC08\"");
  // Ulvix_Val_Volts is passed where the shared operation expects a usage type. It has no name
  // there, so an empty text is recorded, not the number.
  EXPECT_EQ(got[4].rfind("param 3 usageType 110 1 0 ", 0), 0u) << "a value without a name";
  EXPECT_EQ(got[6], "endparams 5");
  // The first call takes nine records: the call, five parameters, endparams, the result and
  // endreturns.
  auto size = got.begin() + 9;
  ASSERT_EQ(*size, "call UlvixHSeriesGetAdjustmentPointsF64WithRange 501");
  EXPECT_EQ(size[2], "param 1 calFunction 110 1 19 \"CalFunctionModC54AI\"");
  EXPECT_EQ(size[3].rfind("param 2 rangeMax 81 8 8 ", 0), 0u) << "the maximum first";
  EXPECT_EQ(size[6], "endparams 5");
  EXPECT_EQ(size[7], "endreturns 0") << "a size query records no output";
}

}  // namespace

// A bridge's array takes its own position, as the pointer, and its count's, as the values; a
// TEDS bridge's units are named by the TEDS units attribute; the output kinds and the power reads
// record their results under their own rules.
TEST_F(Traced, AnalogKindsRecordArraysUnitsAndResultsByTheirRules) {
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  const float64 forward[] = {0, 1, 2, 3}, reverse[] = {0, 1};
  const float64* forwardAt = forward;
  ASSERT_EQ(UlvixCreateAIForceBridgePolynomialChan(
                task, "Sim1/in1", "", -100, 100, Ulvix_Val_Newtons, Ulvix_Val_FullBridge,
                Ulvix_Val_InternalExcitation, 2.5, 350, forward, 4, reverse, 2,
                Ulvix_Val_MillivoltsPerVolt, Ulvix_Val_Newtons, ""),
            0);
  auto bridge = recordsOf("UlvixCreateAIForceBridgePolynomialChan");
  // 17 arguments and 17 positions, plus four framing records. Unlike the scale's arrays, these add
  // no position, because the values stand where the count would.
  ASSERT_EQ(bridge.size(), 21u) << testing::PrintToString(bridge);
  EXPECT_EQ(bridge[11], "param 10 forwardCoeffs 20 " + pointerSizes + hex(forwardAt));
  EXPECT_EQ(bridge[12], "param 11 forwardCoeffs 20 8 32 " + hex(forward, sizeof forward));
  EXPECT_EQ(bridge[14], "param 13 reverseCoeffs 20 8 16 " + hex(reverse, sizeof reverse));
  EXPECT_EQ(bridge[18], "endparams 17");
  EXPECT_EQ(bridge[19].rfind("result 0 retval 75", 0), 0u) << bridge[19];

  QoTraceRecorderClear();
  ASSERT_EQ(UlvixCreateTEDSAIBridgeChan(task, "Sim1/in0", "", -1, 1, Ulvix_Val_MillivoltsPerVolt,
                                        Ulvix_Val_InternalExcitation, 2.5, ""),
            0);
  // The first number is the attribute ID under which the record names the units; the second is the
  // value passed.
  int32 units[2] = {0x21E0, Ulvix_Val_MillivoltsPerVolt};
  EXPECT_EQ(recordsOf("UlvixCreateTEDSAIBridgeChan")[6],
            "param 5 units 103 4 8 " + hex(units, sizeof units));
  UlvixClearTask(task);

  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  QoTraceRecorderClear();
  ASSERT_EQ(UlvixCreateAOCurrentChan(task, "Sim1/out0", "", 0, 0.01, Ulvix_Val_Amps, ""), 0);
  auto current = recordsOf("UlvixCreateAOCurrentChan");
  ASSERT_EQ(current.size(), 11u) << testing::PrintToString(current);
  // The output creator calls its result "error", where the bridge creator above calls it "retval".
  EXPECT_EQ(current[9].rfind("result 0 error 75", 0), 0u) << current[9];
  UlvixClearTask(task);

  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  ASSERT_EQ(UlvixCreateAIPowerChan(task, "Sim1/supply", "", 7.5, 1, 1), 0);
  QoTraceRecorderClear();
  int16 volts[2] = {}, amps[2] = {};
  ASSERT_EQ(UlvixReadPowerBinaryI16(task, 2, 10, 0, volts, amps, 2, nullptr, nullptr), 0);
  auto read = recordsOf("UlvixReadPowerBinaryI16");
  // The buffer started as zeros, so this makes sure that real samples are compared with the record
  // below.
  EXPECT_NE(volts[0], 0);
  ASSERT_GE(read.size(), 12u) << testing::PrintToString(read);
  EXPECT_EQ(read[4], "param 3 fillMode 110 1 24 \"Ulvix_Val_GroupByChannel\"");
  // Nine parameters and endparams come first, which puts the first output at index 11: two samples
  // of 2 bytes, 4 in all.
  EXPECT_EQ(read[11].rfind("return 0 readArrayVoltage 8 2 4 " + hex(volts, sizeof volts), 0), 0u)
      << read[11];
  UlvixClearTask(task);
}

// The power-up functions trace the first group only, under the names they are known by; a NULL
// size pointer is recorded as the pointer, never read.
TEST_F(Traced, PowerUpStatesRecordTheirFirstGroupAndANullSizeAsAPointer) {
  // No check of the result: the call has nowhere to write, and only its record is of interest.
  UlvixGetAnalogPowerUpStatesWithOutputType("Sim1/out0", nullptr, nullptr, nullptr);
  auto all = lines();
  ASSERT_GE(all.size(), 4u) << testing::PrintToString(all);
  EXPECT_EQ(all[0], "call __UlvixGetAnalogPowerUpStatesWithOutputType 501");
  EXPECT_EQ(all[2],
            "param 1 arraySizePtr 93 " + pointerSizes + hex(static_cast<const void*>(nullptr)));

  QoTraceRecorderClear();
  // Two groups of channel, state and type, ended by the null pointer. Four recorded positions, the
  // device and the first group, show that the second group is left out.
  UlvixSetAnalogPowerUpStates("Sim1", "out0", 1.0, Ulvix_Val_ChannelCurrent, "out1", 2.0, 0,
                              nullptr);
  all = lines();
  ASSERT_GE(all.size(), 5u) << testing::PrintToString(all);
  EXPECT_EQ(all[0], "call __UlvixSetAnalogPowerUpStatesFromParmInfo 501");
  EXPECT_EQ(all[4], "param 3 channelType 110 1 24 \"Ulvix_Val_ChannelCurrent\"");
  EXPECT_EQ(all[5], "endparams 4");

  QoTraceRecorderClear();
  int32 state = Ulvix_Val_High;
  UlvixGetDigitalPowerUpStates("Sim1", "port0/line7", &state, nullptr);
  all = lines();
  // Built after the call, so it holds whatever state the function wrote, next to the attribute ID.
  int32 pair[] = {0x2972, state};
  ASSERT_GE(all.size(), 5u) << testing::PrintToString(all);
  EXPECT_EQ(all[4], "return 0 *state 103 4 8 " + hex(pair, sizeof pair));
}

namespace {

// The texts by which the calibration functions and the timestamp wait name the values of the
// header's constants, so that a constant numbered other than the devices number it is named
// wrong or not at all.
TEST_F(Traced, ConstantsAreNamedByTheDevicesOwnTexts) {
  // One constant of the header and the text expected in its record; an empty text stands for a
  // value that is recorded without a name.
  struct tNamed {
    int32 value;
    const char* text;
  };
  // Add a row when a usage type is added. Each value is passed to a calibration setup whose result
  // does not matter, because the name is recorded either way.
  const tNamed usageTypes[] = {
      {Ulvix_Val_Measure_Voltage, "UsageTypeAIVoltage"},
      {Ulvix_Val_Measure_Current, "UsageTypeAICurrent"},
      {Ulvix_Val_Measure_VoltageRMS, "UsageTypeAIVoltageACRMS"},
      {Ulvix_Val_Measure_CurrentRMS, "UsageTypeAICurrentACRMS"},
      {Ulvix_Val_Measure_Thermocouple, "UsageTypeAITemperatureThermocouple"},
      {Ulvix_Val_Measure_RTD, "UsageTypeAITemperatureRTD"},
      {Ulvix_Val_Measure_Thermistor, "UsageTypeAITemperatureThermistor"},
      {Ulvix_Val_Measure_BuiltInTemperature, "UsageTypeAITemperatureBuiltInSensor"},
      {Ulvix_Val_Measure_FrequencyFromVoltage, "UsageTypeAIFrequencyVoltage"},
      {Ulvix_Val_Measure_PeriodFromVoltage, "UsageTypeAIPeriodVoltage"},
      {Ulvix_Val_Measure_Resistance, "UsageTypeAIResistance"},
      {Ulvix_Val_Measure_Strain, "UsageTypeAIStrainStrainGage"},
      {Ulvix_Val_Measure_ForceBridge, "UsageTypeAIForceBridge"},
      {Ulvix_Val_Measure_PressureBridge, "UsageTypeAIPressureBridge"},
      {Ulvix_Val_Measure_TorqueBridge, "UsageTypeAITorqueBridge"},
      {Ulvix_Val_Measure_VoltageWithExcitation, "UsageTypeAIVoltageCustomWithExcitation"},
      {Ulvix_Val_Measure_CurrentWithExcitation, "UsageTypeAICurrentCustomWithExcitation"},
      {Ulvix_Val_Measure_LVDTPosition, "UsageTypeAIPositionLinearLVDT"},
      {Ulvix_Val_Measure_RVDTPosition, "UsageTypeAIPositionAngularRVDT"},
      {Ulvix_Val_Measure_EddyCurrentPosition, "UsageTypeAIPositionEddyCurrentProxProbe"},
      {Ulvix_Val_Measure_Acceleration, "UsageTypeAIAccelerationAccelerometerVoltageInput"},
      {Ulvix_Val_Measure_AccelerationFromCurrent,
       "UsageTypeAIAccelerationAccelerometerCurrentInput"},
      {Ulvix_Val_Measure_IEPEVelocity, "UsageTypeAIVelocityIEPESensor"},
      {Ulvix_Val_Measure_IEPEForce, "UsageTypeAIForceIEPESensor"},
      {Ulvix_Val_Measure_SoundPressure, "UsageTypeAISoundPressureMicrophone"},
      {Ulvix_Val_Measure_Charge, "UsageTypeAICharge"},
      {Ulvix_Val_Measure_ChargeAcceleration, "UsageTypeAIAccelerationCharge"},
      {Ulvix_Val_Measure_FourWireDCAcceleration, "UsageTypeAIAcceleration4WireDCVoltage"},
      {Ulvix_Val_Measure_DiodeTest, "UsageTypeAIDiodeTest"},
      {Ulvix_Val_Measure_TEDS, "UsageTypeAITeds"},
      {Ulvix_Val_Measure_RosetteStrain, ""},  // measurements of the simulator's own
      {Ulvix_Val_Measure_Bridge, ""},
  };
  const tNamed couplings[] = {
      {Ulvix_Val_Coupling_AC, "CouplingAC"},
      {Ulvix_Val_Coupling_DC, "CouplingDC"},
      {Ulvix_Val_Coupling_GND, "CouplingGND"},
      {Ulvix_Val_Coupling_HFReject, "CouplingHFReject"},
      {Ulvix_Val_Coupling_LFReject, "CouplingLFReject"},
      {Ulvix_Val_Coupling_NoiseReject, "CouplingNoiseReject"},
      {Ulvix_Val_Coupling_ACPlusHFReject, "CouplingACPlusHFReject"},
  };
  // Two different constants, the plain quarter bridge and the 120 ohm one, are expected under the
  // same text.
  const tNamed bridges[] = {
      {Ulvix_Val_FullBridge, "FullBridge"},
      {Ulvix_Val_HalfBridge, "HalfBridge"},
      {Ulvix_Val_QuarterBridge120Ohm, "QuarterBridge120OhmCompletionResistor"},
      {Ulvix_Val_QuarterBridge350Ohm, "QuarterBridge350OhmCompletionResistor"},
      {Ulvix_Val_QuarterBridge, "QuarterBridge120OhmCompletionResistor"},
      {Ulvix_Val_NoBridge, ""},
  };
  const tNamed powerCalibrations[] = {
      {Ulvix_Val_PowerCal_RemoteVoltage, "RemoteVoltage"},
      {Ulvix_Val_PowerCal_LocalVoltage, "LocalVoltage"},
      {Ulvix_Val_PowerCal_Current, "Current"},
  };
  const tNamed timestampEvents[] = {
      {Ulvix_Val_Timestamp_ReferenceTrigger, "ReferenceTrigger"},
      {Ulvix_Val_Timestamp_StartTrigger, "StartTrigger"},
      {Ulvix_Val_Timestamp_ArmStartTrigger, "ArmStartTrigger"},
      {Ulvix_Val_Timestamp_FirstSample, "FirstSample"},
  };
  // The calibration functions below take this handle, while the timestamp wait takes the task.
  uInt32 handle = 0;
  ASSERT_EQ(UlvixInitExtCal("Sim1", "s3cret word", &handle), 0);
  TaskHandle task = nullptr;
  ASSERT_EQ(UlvixCreateTask("", &task), 0);
  // The one record of the call that names the value, without its position.
  auto recorded = [this](const char* name) {
    // Looks for a parameter with this name and type code 110, and returns the line from the name
    // on. When there is none, it returns a sentence that cannot equal an expected record, so the
    // failure message explains itself.
    for (const auto& line : lines())
      if (line.rfind("param ", 0) == 0 && line.find(std::string(" ") + name + " 110 ") != line.npos)
        return line.substr(line.find(name));
    return std::string("no record of ") + name;
  };
  // Builds the record from the table's text and its length; an empty text gives a length of 0 and
  // two quotation marks.
  auto expected = [](const char* name, const tNamed& named) {
    return std::string(name) + " 110 1 " + std::to_string(std::strlen(named.text)) + " \"" +
           named.text + "\"";
  };
  auto check = [&](const char* name, const auto& table, const auto& call) {
    for (const tNamed& named : table) {
      SCOPED_TRACE(named.value);
      // Cleared before every call, since recorded() takes the first match and would otherwise find
      // the value before.
      QoTraceRecorderClear();
      call(named.value);
      EXPECT_EQ(recorded(name), expected(name, named));
    }
  };
  check("usageType", usageTypes,
        [&](int32 value) { UlvixSetupModB17Cal(handle, "Sim1/in0", value); });
  check("coupling", couplings,
        [&](int32 value) { UlvixGetModC57CalAdjustPoints(handle, value, nullptr, 0); });
  check("bridgeConfiguration", bridges,
        [&](int32 value) { UlvixSetupModD07Cal(handle, "Sim1/in0", value, 2.5); });
  check("powerCalibrationType", powerCalibrations,
        [&](int32 value) { UlvixGetModE03CalAdjustPoints(handle, value, nullptr, 0); });
  check("timestampEvent", timestampEvents, [&](int32 value) {
    // A wait of 0 returns without holding up the test; whether the event was ever recorded is not
    // checked.
    UlvixAbsoluteTime time{};
    UlvixWaitForValidTimestamp(task, value, 0, &time);
  });
  EXPECT_EQ(UlvixCloseExtCal(handle, Ulvix_Val_Action_Cancel), 0);
  EXPECT_EQ(UlvixClearTask(task), 0);
}

}  // namespace

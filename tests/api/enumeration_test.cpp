// One name at a time out of a task's channels, read channels and devices.
#include <cstring>

#include "api/fixture.h"

namespace {

using testing_support::lastErrorText;

// Checks the calls that return one channel, read channel or device name by its position, and what
// they answer when the position or the buffer is wrong. Each test builds a task with the fixture's
// helpers, then asks for names by an index that starts at 1. A refused call must leave the
// caller's buffer as it was, which two of the tests detect by filling it with "untouched" first.
class NthName : public testing_support::Tasks {};

using tNthFunction = int32(ULVIX_CALL*)(TaskHandle, uInt32, char*, int32);

TEST_F(NthName, IndexesCountFromOneAndStopAtTheList) {
  // The range in0:1 gives two channels and Sim2/in3 a third, so 4 is the first channel index
  // refused. Devices count once each, so there it is 3.
  TaskHandle task = inputTask("Sim1/in0:1, Sim2/in3");
  struct {
    tNthFunction get;
    uInt32 index;
    int32 result;
    const char* name;  // or the report of a refused index
  } cases[] = {
      {UlvixGetNthTaskChannel, 1, 0, "Sim1/in0"},
      {UlvixGetNthTaskChannel, 3, 0, "Sim2/in3"},
      {UlvixGetNthTaskChannel, 4, -200570, "Index Given: 4\nEntries Available: 3"},
      {UlvixGetNthTaskChannel, 0, -200570, "Index Given: 0"},
      {UlvixGetNthTaskReadChannel, 2, 0, "Sim1/in1"},
      {UlvixGetNthTaskReadChannel, 4, -200570, "Entries Available: 3"},
      {UlvixGetNthTaskDevice, 2, 0, "Sim2"},
      {UlvixGetNthTaskDevice, 3, -201128, "Index Given: 3\nDevices Available: 2"},
      {UlvixGetNthTaskDevice, 0, -201128, "Devices Available: 2"},
  };
  for (const auto& c : cases) {
    char buffer[32] = "untouched";
    EXPECT_EQ(c.get(task, c.index, buffer, sizeof buffer), c.result) << c.name;
    if (c.result == 0) {
      EXPECT_STREQ(buffer, c.name);
    } else {
      EXPECT_STREQ(buffer, "untouched");
      EXPECT_NE(lastErrorText().find(c.name), std::string::npos) << lastErrorText();
    }
  }
}

TEST_F(NthName, BufferSizes) {
  TaskHandle task = inputTask("Sim1/in0, Sim1/in12");
  // sizeof counts the terminator: nine characters and a NUL make 10, so a size of 9 is refused
  // outright instead of yielding a shortened name.
  const int32 needed = sizeof "Sim1/in12";
  EXPECT_EQ(UlvixGetNthTaskChannel(task, 2, nullptr, 0), needed);
  EXPECT_EQ(UlvixGetNthTaskChannel(task, 2, nullptr, -5), needed) << "a NULL buffer asks";
  EXPECT_EQ(UlvixGetNthTaskChannel(task, 3, nullptr, 0), -200570) << "the index comes first";
  struct {
    int32 size;
    int32 result;
  } cases[] = {{needed, 0}, {needed - 1, -200228}, {-1, -200228}, {INT32_MIN, -200228}};
  for (const auto& c : cases) {
    char buffer[16] = "untouched";
    EXPECT_EQ(UlvixGetNthTaskChannel(task, 2, buffer, c.size), c.result) << c.size;
    EXPECT_STREQ(buffer, c.result == 0 ? "Sim1/in12" : "untouched") << c.size;
  }
}

TEST_F(NthName, ReadChannelsAreThoseARead) {
  TaskHandle task = inputTask("Sim1/in0:2");
  ASSERT_EQ(UlvixSetReadChannelsToRead(task, "Sim1/in2"), 0);
  char buffer[16] = "";
  EXPECT_EQ(UlvixGetNthTaskReadChannel(task, 1, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "Sim1/in2");
  EXPECT_EQ(UlvixGetNthTaskReadChannel(task, 2, buffer, sizeof buffer), -200570);
  EXPECT_EQ(UlvixGetNthTaskChannel(task, 3, buffer, sizeof buffer), 0) << "the task keeps three";
  // A task without inputs is refused with a code of its own, not as an index beyond the list.
  EXPECT_EQ(UlvixGetNthTaskReadChannel(outputTask("Sim1/out0"), 1, buffer, sizeof buffer), -200092);
}

}  // namespace

// Channels as an earlier version saved them, through the shared library. Its creators left some
// settings at the table's default that today's set, and its files lack their lines: the kind of
// an excitation by current (resistive and IEPE sensors), its shape AC (position sensors), and a
// counter's terminals, which named no output.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "api/fixture.h"
#include "api/saved_forms.h"

namespace {

using testing_support::lastErrorText;
using testing_support::serialised;

class EarlierChannels : public testing_support::Tasks {};

struct tKind {
  const char* kind;
  std::function<int32(TaskHandle)> create;
};

// Every channel kind of the catalogue, with arguments of its own.
const std::vector<tKind>& everyKind() {
#define CHANNEL_KIND(kind, call, ...) {#kind, [](TaskHandle task) { return call; }},
  static const std::vector<tKind> kinds = {
#include "channel_kind_rows.inc"
#include "counter_kind_rows.inc"
  };
#undef CHANNEL_KIND
  return kinds;
}

// Today's text of a task as an earlier version wrote it: without the numbering line, and without
// the lines of what its creators did not set.
std::string asEarlierVersionWrote(const std::string& today) {
  static const std::regex unwritten(
      "# numbering: 2\n|0x17F6 = set [0-9]+\n|0x17FB = set [0-9]+\n"
      "|0x[0-9A-F]+ = default \"/Sim1/Ctr[0-3]InternalOutput\"\n");
  return std::regex_replace(today, unwritten, "");
}

// A channel of every kind, saved as an earlier version saved it, loads from a text and from a
// file as today's creator makes it: every setting, the ones that file lacks too, reads the same.
TEST_F(EarlierChannels, AnEarlierChannelLoadsAsTodaysCreatorMakesIt) {
  const std::set<std::string> lacking = {
      "AIRTDChan",          "AIThrmstrChanIex", "AIResistanceChan",  "AIAccelChan",
      "AIVelocityIEPEChan", "AIForceIEPEChan",  "AIMicrophoneChan",  "AIPosLVDTChan",
      "AIPosRVDTChan",      "TEDSAIRTDChan",    "TEDSAIPosLVDTChan", "CIFreqChan",
      "CICountEdgesChan",   "CIPeriodChan",     "COPulseChanFreq"};
  const char* folder = std::getenv("QOULV_DATA_DIR");
  ASSERT_NE(folder, nullptr) << "QOULV_DATA_DIR names the tests' data folder";
  const std::filesystem::path file = std::filesystem::path(folder) / "task-earlier.ini";
  std::set<std::string> lacked;
  for (const tKind& kind : everyKind()) {
    SCOPED_TRACE(kind.kind);
    TaskHandle task = newTask("earlier");
    ASSERT_EQ(kind.create(task), 0) << lastErrorText();
    const std::string today = serialised(task), earlier = asEarlierVersionWrote(today);
    if (earlier.size() + std::strlen("# numbering: 2\n") != today.size()) lacked.insert(kind.kind);
    TaskHandle fromText = nullptr;
    ASSERT_EQ(UlvixInternalCreateTaskFromString(earlier.c_str(), 0, "", &fromText), 0)
        << lastErrorText();
    adopt(fromText);
    EXPECT_EQ(serialised(fromText), today) << earlier;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "[saved]\nname = \"earlier\"\n"
                                                            << earlier;
    TaskHandle fromFile = nullptr;
    ASSERT_EQ(UlvixLoadTask("earlier", &fromFile), 0) << lastErrorText();
    adopt(fromFile);
    EXPECT_EQ(serialised(fromFile), today);
    clear(task);
  }
  for (const std::string& kind : lacking) EXPECT_EQ(lacked.count(kind), 1u) << kind;
  EXPECT_EQ(UlvixDeleteSavedTask("earlier"), 0);
}

}  // namespace

// Sensor data sheets (TEDS) through the shared library, in a temporary folder of the test's own
// whose name holds a blank and non-ASCII letters.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "api/fixture.h"
#include "qo/devices.h"

namespace {

using testing_support::lastErrorText;
namespace fs = std::filesystem;
using tBytes = std::vector<uInt8>;

// The data sheet in force on a physical channel, as the framework gives it.
tBytes sheetOf(const char16_t* channel) {
  nQOULVS100::tCaseInsensitiveBasicString name(channel,
                                               std::char_traits<char16_t>::length(channel));
  nQOULVS100::tVector<uInt8> bytes;
  nQOMDBG100::tStatus2 status;
  nQOMSAI100::getTedsBitStream(name, bytes, status);
  EXPECT_FALSE(status.isError()) << status.code();
  return tBytes(bytes.begin(), bytes.end());
}

class Teds : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              fs::path(u8"ulvix données " +
                       std::u8string(reinterpret_cast<const char8_t*>(
                           testing::UnitTest::GetInstance()->current_test_info()->name())));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A file of the folder holding the bytes; its path as UTF-8.
  std::string file(const char8_t* name, const tBytes& bytes) {
    fs::path path = folder_ / fs::path(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return utf8(path);
  }
  std::string missing() { return utf8(folder_ / fs::path(u8"absent é.ted")); }
  static std::string utf8(const fs::path& path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
  }

 private:
  fs::path folder_;
};

const tBytes sheet = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0};

// The configured sheet is in force until it is cleared; then the sensor's own is again.
TEST_F(Teds, ConfiguredFileIsInForceUntilCleared) {
  std::string path = file(u8"data sheet é.ted", sheet);
  ASSERT_EQ(UlvixConfigureTEDS(" Sim1/in3 ", ("  " + path + " ").c_str()), 0) << lastErrorText();
  EXPECT_EQ(sheetOf(u"Sim1/in3"), sheet);
  const uInt8 written[] = {1, 2, 3};
  ASSERT_EQ(UlvixWriteToTEDSFromArray("Sim1/in3", written, 3, Ulvix_Val_TEDS_WriteWhole), 0);
  EXPECT_EQ(sheetOf(u"Sim1/in3"), sheet) << "the configured sheet hides the sensor's";
  ASSERT_EQ(UlvixClearTEDS("sim1/IN3"), 0) << lastErrorText();
  EXPECT_EQ(sheetOf(u"Sim1/in3"), tBytes({1, 2, 3}));
}

// The physical channel's attributes read the sheet in force: its bytes, and the sensor's
// identity in its first eight.
TEST_F(Teds, ThePhysicalChannelShowsTheSheetInForce) {
  std::string path = file(u8"identity.ted", sheet);
  ASSERT_EQ(UlvixConfigureTEDS("Sim1/in6", path.c_str()), 0) << lastErrorText();
  tBytes bytes(sheet.size());
  EXPECT_EQ(UlvixGetPhysicalChanTEDSBitStream("Sim1/in6", nullptr, 0), int32(sheet.size()));
  ASSERT_EQ(UlvixGetPhysicalChanTEDSBitStream("Sim1/in6", bytes.data(), bytes.size()), 0);
  EXPECT_EQ(bytes, sheet);
  uInt32 manufacturer = 0, model = 0, version = 0, serial = 0;
  char letter[4] = "?";
  EXPECT_EQ(UlvixGetPhysicalChanTEDSMfgID("Sim1/in6", &manufacturer), 0);
  EXPECT_EQ(UlvixGetPhysicalChanTEDSModelNum("Sim1/in6", &model), 0);
  EXPECT_EQ(UlvixGetPhysicalChanTEDSVersionNum("Sim1/in6", &version), 0);
  EXPECT_EQ(UlvixGetPhysicalChanTEDSSerialNum("Sim1/in6", &serial), 0);
  EXPECT_EQ(UlvixGetPhysicalChanTEDSVersionLetter("Sim1/in6", letter, sizeof letter), 0);
  EXPECT_EQ(manufacturer, 0x2010u);
  EXPECT_EQ(model, 0xC0u);
  EXPECT_EQ(version, 20u);
  EXPECT_EQ(serial, 0x807060u);
  EXPECT_STREQ(letter, "B");
  EXPECT_EQ(UlvixClearTEDS("Sim1/in6"), 0);
}

TEST_F(Teds, WritesFillTheSensorsMemory) {
  std::string path = file(u8"sheet ü.ted", sheet);
  ASSERT_EQ(UlvixWriteToTEDSFromFile("Sim2/in4", path.c_str(), Ulvix_Val_TEDS_WriteWhole), 0)
      << lastErrorText();
  EXPECT_EQ(sheetOf(u"Sim2/in4"), sheet);
  // Keeping the basic data sheet keeps the first 8 bytes of what the memory held.
  const uInt8 written[] = {0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9};
  ASSERT_EQ(UlvixWriteToTEDSFromArray("Sim2/in4", written, 11, Ulvix_Val_TEDS_KeepBasic), 0);
  EXPECT_EQ(sheetOf(u"Sim2/in4"),
            tBytes({0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 7, 8, 9}));
  EXPECT_EQ(UlvixWriteToTEDSFromArray("Sim2/in4", written, 2, 12345), -300005);
  EXPECT_EQ(sheetOf(u"Sim2/in4").size(), 11u) << "a refused write changes nothing";
}

TEST_F(Teds, FilesThatCannotBeUsedAreRefusedByPath) {
  std::string absent = missing();
  EXPECT_EQ(UlvixConfigureTEDS("Sim1/in5", absent.c_str()), -300120);
  EXPECT_NE(lastErrorText().find(absent), std::string::npos) << lastErrorText();
  EXPECT_EQ(UlvixWriteToTEDSFromFile("Sim1/in5", absent.c_str(), Ulvix_Val_TEDS_WriteWhole),
            -300120);
}

// Every route takes a data sheet of at most a sensor's memory, 65536 bytes, and a larger one
// changes nothing; the report names the file, or the size of the bytes given.
TEST_F(Teds, EveryRouteTakesAtMostTheSensorsMemory) {
  struct {
    size_t size;
    int32 code;
  } const cases[] = {{65536, 0}, {65537, -300121}, {70000, -300121}, {200000, -300121}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.size);
    const tBytes bytes(each.size, 2);
    const tBytes& kept = each.code ? sheet : bytes;
    std::string path = file(u8"sheet é.ted", bytes);
    ASSERT_EQ(UlvixWriteToTEDSFromArray("Sim2/in7", sheet.data(), sheet.size(),
                                        Ulvix_Val_TEDS_WriteWhole),
              0);
    EXPECT_EQ(
        UlvixWriteToTEDSFromArray("Sim2/in7", bytes.data(), each.size, Ulvix_Val_TEDS_WriteWhole),
        each.code);
    if (each.code) {
      EXPECT_NE(lastErrorText().find(std::to_string(each.size)), std::string::npos)
          << lastErrorText();
    }
    EXPECT_EQ(UlvixWriteToTEDSFromFile("Sim2/in7", path.c_str(), Ulvix_Val_TEDS_WriteWhole),
              each.code);
    EXPECT_EQ(sheetOf(u"Sim2/in7"), kept);
    EXPECT_EQ(UlvixConfigureTEDS("Sim2/in7", path.c_str()), each.code);
    if (each.code) {
      EXPECT_NE(lastErrorText().find(path), std::string::npos) << lastErrorText();
    }
    EXPECT_EQ(sheetOf(u"Sim2/in7"), kept);
    EXPECT_EQ(UlvixClearTEDS("Sim2/in7"), 0);
  }
}

TEST_F(Teds, UnknownPhysicalChannelsAreRefusedByName) {
  std::string path = file(u8"a.ted", sheet);
  const char* unknown[] = {"Sim1/in32", "Sim1/out0", "Sim3/in0", ""};
  for (const char* channel : unknown) {
    SCOPED_TRACE(channel);
    EXPECT_EQ(UlvixConfigureTEDS(channel, path.c_str()), -300007);
    EXPECT_NE(lastErrorText().find(channel), std::string::npos) << lastErrorText();
    EXPECT_EQ(lastErrorText().find("Task Name"), std::string::npos) << "no task is named";
    EXPECT_EQ(UlvixClearTEDS(channel), -300007);
    EXPECT_EQ(UlvixWriteToTEDSFromArray(channel, sheet.data(), 2, Ulvix_Val_TEDS_WriteWhole),
              -300007);
  }
}

// A NULL stream with a count is refused before the framework is asked; with no count it is an
// empty stream, which writes nothing and says so.
TEST_F(Teds, ArrayFormChecksTheStreamAgainstItsCount) {
  auto askedToWrite = [] {
    std::string journal(nQOSEAM100::journal(nullptr, 0), '\0');
    nQOSEAM100::journal(journal.data(), journal.size());
    return journal.find("MAPIWriteToTeds") != std::string::npos;
  };
  testing_support::startJournal();
  EXPECT_EQ(UlvixWriteToTEDSFromArray("Sim1/in6", nullptr, 2, Ulvix_Val_TEDS_WriteWhole), -200230);
  EXPECT_FALSE(askedToWrite());
  EXPECT_EQ(UlvixWriteToTEDSFromArray("Sim1/in6", nullptr, 0, Ulvix_Val_TEDS_WriteWhole), -300122);
  EXPECT_TRUE(askedToWrite());
  nQOSEAM100::reset();
  EXPECT_EQ(UlvixWriteToTEDSFromFile("Sim1/in6", "  ", Ulvix_Val_TEDS_WriteWhole), -300122);
  EXPECT_EQ(sheetOf(u"Sim1/in6"), tBytes());
}

}  // namespace

// The walks over a task's attribute objects, on tasks of the simulated devices.
#include <gtest/gtest.h>

#include "genericAttributes.h"
#include "qo/mapi.h"
#include "ulvix.h"

namespace nQOZKA100 {
namespace {

using nQOMEL200::tAttributeF64;
using nQOMEL200::tAttributeString;

constexpr int32 aiMax = 0x17DD, sampClkRate = 0x1344;

tCaseInsensitiveBasicString wide(const char16_t* text) {
  return tCaseInsensitiveBasicString(text, std::char_traits<char16_t>::length(text));
}

tNameVector names(std::initializer_list<const char16_t*> list) {
  tNameVector vector;
  for (const char16_t* name : list) vector.push_back(wide(name));
  return vector;
}

int64 reportItem(const tStatus2& status, int32 id) {
  int64 value = 0;
  const iVariantReportable* item = status.description() ? status.description()->find(id) : nullptr;
  if (item) item->asInteger(value);
  return item ? value : -1;
}

class GenericAttributes : public testing::Test {
 protected:
  void SetUp() override {
    tCaseInsensitiveBasicString name;
    nQOMSAI100::MAPICreateTask(&task_, name, name, name, nullptr, status);
    slot_ = nQOMSAI100::tTaskSyncManager::getInstance()->referenceTask(task_, status);
    ASSERT_TRUE(slot_);
    tNameVector& list = task().channelListCache().getChannelListForInitialization();
    nQOMSAI100::MAPICreateAIVoltageChan(task_, wide(u"Sim1/in0:1"), wide(u"a, b"), -1, -5, 5,
                                        Ulvix_Val_Volts, wide(u""), list, status);
    ASSERT_EQ(status.code(), 0);
  }
  void TearDown() override {
    tStatus2 ignored;
    if (slot_) nQOMSAI100::tTaskSyncManager::getInstance()->releaseTaskMutex(slot_);
    nQOMSAI100::MAPIDestroyTask(task_, nullptr, ignored);
  }
  // The task itself, as the library holds it under a reference.
  tTask& task() { return *slot_; }

  tTask* task_ = nullptr;  // its handle
  tTask* slot_ = nullptr;
  tStatus2 status;
};

TEST_F(GenericAttributes, ChannelsThatDisagreeAreNamedByHowManyWereGiven) {
  float64 value = 0;
  getChannelAttribute<tAttributeF64>(task(), names({}), aiMax, value, status);
  EXPECT_EQ(value, 5.0) << "what the creator was given";
  setChannelAttribute<tAttributeF64>(task(), names({u"B"}), aiMax, 2.0, status);
  ASSERT_EQ(status.code(), 0);
  struct {
    tNameVector channels;
    int32 code;
    float64 value;
  } cases[] = {
      {names({}), -200658, 99}, {names({u"b"}), 0, 2.0}, {names({u"a", u"b"}), -200657, 99}};
  for (auto& c : cases) {
    tStatus2 read;
    value = 99;
    getChannelAttribute<tAttributeF64>(task(), c.channels, aiMax, value, read);
    EXPECT_EQ(read.code(), c.code);
    EXPECT_EQ(value, c.value) << "a failed read writes nothing";
    if (c.code != 0) {
      EXPECT_EQ(reportItem(read, kReportProperty), aiMax);
    }
  }
}

TEST_F(GenericAttributes, FailedSetNamesTheChannelAndKeepsEarlierOnes) {
  int32 unused = 0;
  nQOMSAI100::MAPIControl130(&task(), Ulvix_Val_Task_Commit, unused, status);
  setChannelAttribute<tAttributeF64>(task(), names({}), aiMax, 3.0, status);
  ASSERT_EQ(status.code(), 0) << "a committed task takes changes";
  nQOMSAI100::MAPIControl130(&task(), Ulvix_Val_Task_Start, unused, status);
  tStatus2 refused;
  setChannelAttribute<tAttributeF64>(task(), names({u"b"}), aiMax, 4.0, refused);
  EXPECT_EQ(refused.code(), -200557);
  const iVariantReportable* channel = refused.description()->find(kReportChannelName);
  ASSERT_NE(channel, nullptr);
  nQOMDBG100::tPlainWideString text;
  channel->render(text);
  EXPECT_EQ(std::u16string(text.data(), text.size()), u"b");
}

// An object of another class is a bare -89000, from a set or a reset: no description, and so
// no channel's name.
TEST_F(GenericAttributes, AnObjectOfAnotherClassIsABareCode) {
  tStatus2 set, reset;
  setChannelAttribute<nQOMEL200::tAttributeI32>(task(), names({u"b"}), aiMax, 3, set);
  resetChannelAttribute<nQOMEL200::tAttributeI32>(task(), names({u"a", u"b"}), aiMax, reset);
  for (const tStatus2* status : {&set, &reset}) {
    EXPECT_EQ(status->code(), -89000);
    EXPECT_EQ(status->description(), nullptr);
  }
}

TEST_F(GenericAttributes, TextsAgreeIgnoringLetterCase) {
  constexpr int32 physicalChanName = 0x18F5;
  setChannelAttribute<tAttributeString>(task(), names({u"a"}), physicalChanName, wide(u"Gain"),
                                        status);
  setChannelAttribute<tAttributeString>(task(), names({u"b"}), physicalChanName, wide(u"GAIN"),
                                        status);
  tCaseInsensitiveBasicString value;
  getChannelAttribute<tAttributeString>(task(), names({}), physicalChanName, value, status);
  EXPECT_EQ(status.code(), 0);
  EXPECT_EQ(std::u16string(value.data(), value.size()), u"Gain") << "the first one's letters";
}

TEST_F(GenericAttributes, MissingChannelsAndPropertiesAreErrors) {
  float64 value = 7;
  tStatus2 unknown;
  getChannelAttribute<tAttributeF64>(task(), names({u"c"}), aiMax, value, unknown);
  EXPECT_EQ(unknown.code(), nQOMSAI100::kNotInTask);
  tStatus2 none;
  getChannelAttribute<tAttributeF64>(task(), names({}), 0x7777, value, none);
  EXPECT_EQ(none.code(), nQOMSAI100::kAttributeNotApplicable) << "never the preset as a value";
  EXPECT_EQ(value, 7.0);
}

TEST_F(GenericAttributes, TimingIsReadOverTheNamedDevices) {
  nQOMSAI100::MAPICfgSampClkTiming(&task(), wide(u""), 2500, Ulvix_Val_RisingEdge,
                                   Ulvix_Val_FiniteSamples, 10, status);
  float64 rate = 0;
  getTimingAttribute<tAttributeF64>(task(), names({u"sim1"}), sampClkRate, rate, status);
  EXPECT_EQ(rate, 2500.0);
  setTimingAttribute<tAttributeF64>(task(), nQOMSAI100::emptyDeviceList(), sampClkRate, 100.0,
                                    status);
  getTimingAttribute<tAttributeF64>(task(), nQOMSAI100::emptyDeviceList(), sampClkRate, rate,
                                    status);
  EXPECT_EQ(rate, 100.0);
  EXPECT_EQ(status.code(), 0);
  tStatus2 foreign;
  getTimingAttribute<tAttributeF64>(task(), names({u"Sim2"}), sampClkRate, rate, foreign);
  EXPECT_EQ(foreign.code(), nQOMSAI100::kNotInTask);
}

// Devices that disagree: the first device's value stays, with -224506 naming the attribute.
TEST_F(GenericAttributes, DevicesThatDisagreeLeaveTheFirstDevicesValue) {
  constexpr int32 readSleepTime = 0x22B0;
  tNameVector& list = task().channelListCache().getChannelListForInitialization();
  nQOMSAI100::MAPICreateAIVoltageChan(task_, wide(u"Sim2/in0"), wide(u"c"), -1, -5, 5,
                                      Ulvix_Val_Volts, wide(u""), list, status);
  setDeviceAttribute<tAttributeF64>(task(), readSleepTime, 0.25, status);
  nQOMSAI100::tAttributeList devices;
  nQOMSAI100::getDeviceAttributePtrVtr(task(), readSleepTime, devices, status);
  ASSERT_EQ(devices.size(), 2u);
  ASSERT_EQ(status.code(), 0);
  static_cast<tAttributeF64*>(devices[1]->dynamicCast(tAttributeF64::classID))->coercedValue = 1;
  float64 value = 7;
  tStatus2 read;
  getDeviceAttribute<tAttributeF64>(task(), readSleepTime, value, read);
  EXPECT_EQ(read.code(), -224506);
  EXPECT_EQ(reportItem(read, kReportProperty), readSleepTime);
  EXPECT_EQ(value, 0.25);
}

TEST_F(GenericAttributes, AnEmptyListHasNeitherValueNorDefault) {
  tAttributeList empty;
  float64 candidate = 7;
  tStatus2 current, defaults;
  readAgreedValue<tAttributeF64, tCastRule::plain>(empty, candidate, current);
  readAgreedValue<tAttributeF64, tCastRule::plain, tReading::defaults>(empty, candidate, defaults);
  EXPECT_EQ(current.code(), nQOMSAI100::kAttributeNotApplicable);
  EXPECT_EQ(defaults.code(), nQOMSAI100::kAttributeNotApplicable);
}

TEST_F(GenericAttributes, ACoercerRefusesATerminalConfigurationOutsideItsList) {
  constexpr int32 aiTermCfg = 0x1097;
  setChannelAttribute<nQOMEL200::tAttributeI32>(task(), names({u"a"}), aiTermCfg, Ulvix_Val_Diff,
                                                status);
  ASSERT_EQ(status.code(), 0);
  tStatus2 refused;
  setChannelAttribute<nQOMEL200::tAttributeI32>(task(), names({u"a"}), aiTermCfg, 12345, refused);
  EXPECT_EQ(refused.code(), nQOMSAI100::kValueNotAccepted);
  int32 value = 0;
  getChannelAttribute<nQOMEL200::tAttributeI32>(task(), names({u"a"}), aiTermCfg, value, status);
  EXPECT_EQ(value, Ulvix_Val_Diff) << "a refused value leaves the one before";
}

}  // namespace
}  // namespace nQOZKA100

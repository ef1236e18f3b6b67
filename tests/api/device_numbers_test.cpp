// The constants whose numbers are the devices' own, through the shared library: each number is
// the header's constant of its meaning, taken by its creator and Set, read back, and reported by
// the capability masks; and a task that an earlier version saved with its own numbers loads
// with the same settings. The numbers are written here as the devices give them, apart from the
// header and the accepted values, so that a constant or an accepted value numbered otherwise
// fails.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "api/fixture.h"
#include "api/saved_forms.h"

namespace {

using testing_support::lastErrorText;

class DeviceNumbers : public testing_support::Tasks {
 protected:
  TaskHandle bridgeTask() {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateAIBridgeChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_MillivoltsPerVolt,
                                      Ulvix_Val_FullBridge, Ulvix_Val_InternalExcitation, 2.5, 350,
                                      nullptr),
              0)
        << lastErrorText();
    return task;
  }
  TaskHandle frequencyTask() {
    TaskHandle task = newTask();
    EXPECT_EQ(UlvixCreateCIFreqChan(task, "Sim1/ctr0", "", 1, 1e6, Ulvix_Val_Hertz,
                                    Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, nullptr),
              0)
        << lastErrorText();
    return task;
  }
};

struct tNumbered {
  int32 constant;
  int32 number;
  int32 maskBit;       // in the capability mask of its kind; 0 for none
  int32 bitNamed = 0;  // the header's constant of that bit
};

TEST_F(DeviceNumbers, TerminalConfigurationsAreTakenReadBackAndReported) {
  const tNumbered configurations[] = {
      {Ulvix_Val_RSE, 10083, 1, Ulvix_Val_TermCfgBit_RSE},
      {Ulvix_Val_NRSE, 10078, 2, Ulvix_Val_TermCfgBit_NRSE},
      {Ulvix_Val_Diff, 10106, 4, Ulvix_Val_TermCfgBit_Diff},
      {Ulvix_Val_PseudoDiff, 12529, 8, Ulvix_Val_TermCfgBit_PseudoDiff},
  };
  int32 inputs = 0, outputs = 0;
  ASSERT_EQ(UlvixGetPhysicalChanAITermCfgs("Sim1/in0", &inputs), 0);
  ASSERT_EQ(UlvixGetPhysicalChanAOTermCfgs("Sim1/out0", &outputs), 0);
  EXPECT_EQ(outputs, 1) << "an output's configuration is fixed";
  TaskHandle frequency = newTask();
  ASSERT_EQ(UlvixCreateCIFreqChan(frequency, "Sim1/ctr0", "", 1, 1e6, Ulvix_Val_Hertz,
                                  Ulvix_Val_RisingEdge, Ulvix_Val_OneCounter, 0.001, 4, nullptr),
            0)
      << lastErrorText();
  TaskHandle output = outputTask("Sim1/out0");
  for (const tNumbered& c : configurations) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(c.constant, c.number);
    EXPECT_EQ(c.bitNamed, c.maskBit);
    EXPECT_NE(inputs & c.maskBit, 0) << "every input configuration is reported";
    TaskHandle task = newTask();
    ASSERT_EQ(
        UlvixCreateAIVoltageChan(task, "Sim1/in0", "", c.number, -5, 5, Ulvix_Val_Volts, nullptr),
        0)
        << lastErrorText();
    int32 held = 0;
    EXPECT_EQ(UlvixGetAITermCfg(task, "", &held), 0);
    EXPECT_EQ(held, c.number);
    EXPECT_EQ(UlvixSetAITermCfg(task, "", c.number), 0) << lastErrorText();
    EXPECT_EQ(UlvixSetCIFreqTermCfg(frequency, "", c.number), 0) << lastErrorText();
    EXPECT_EQ(UlvixGetCIFreqTermCfg(frequency, "", &held), 0);
    EXPECT_EQ(held, c.number);
    bool reported = (outputs & c.maskBit) != 0;
    EXPECT_EQ(UlvixSetAOTermCfg(output, "", c.number), reported ? 0 : -300005) << lastErrorText();
  }
  int32 fresh = 0;
  EXPECT_EQ(UlvixGetAOTermCfg(outputTask("Sim2/out1"), "", &fresh), 0);
  EXPECT_EQ(fresh, 10083) << "an output reads the configuration it has";
}

// Each kind of channel reads the header's constant of its type, and a channel that an earlier
// version saved with the number that a digital input had then reads today's.
TEST_F(DeviceNumbers, EachChannelReadsTheTypeOfItsKind) {
  const struct {
    int32 (*create)(TaskHandle);
    int32 constant;
    int32 number;
  } kinds[] = {
      {[](TaskHandle t) {
         return UlvixCreateAIVoltageChan(t, "Sim1/in0", "", Ulvix_Val_Cfg_Default, -5, 5,
                                         Ulvix_Val_Volts, nullptr);
       },
       Ulvix_Val_ChanType_AnalogInput, 20018},
      {[](TaskHandle t) {
         return UlvixCreateAOVoltageChan(t, "Sim1/out0", "", -5, 5, Ulvix_Val_Volts, nullptr);
       },
       Ulvix_Val_ChanType_AnalogOutput, 20019},
      {[](TaskHandle t) {
         return UlvixCreateDIChan(t, "Sim1/port0", "", Ulvix_Val_ChanForAllLines);
       },
       Ulvix_Val_ChanType_DigitalInput, 20021},
      {[](TaskHandle t) {
         return UlvixCreateDOChan(t, "Sim1/port0", "", Ulvix_Val_ChanForAllLines);
       },
       Ulvix_Val_ChanType_DigitalOutput, 20022},
      {[](TaskHandle t) { return UlvixCreateAIPowerChan(t, "Sim1/supply", "", 5, 1, 1); },
       Ulvix_Val_ChanType_Power, 20250},
      {[](TaskHandle t) {
         return UlvixCreateCICountEdgesChan(t, "Sim1/ctr0", "", Ulvix_Val_RisingEdge, 0,
                                            Ulvix_Val_CountingUp);
       },
       Ulvix_Val_ChanType_CounterInput, 20350},
      {[](TaskHandle t) {
         return UlvixCreateCOPulseChanFreq(t, "Sim1/ctr1", "", Ulvix_Val_Hertz, Ulvix_Val_LevelLow,
                                           0, 1000, 0.5);
       },
       Ulvix_Val_ChanType_CounterOutput, 20351},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.number);
    EXPECT_EQ(kind.constant, kind.number);
    TaskHandle task = newTask();
    ASSERT_EQ(kind.create(task), 0) << lastErrorText();
    int32 type = 0;
    EXPECT_EQ(UlvixGetChanType(task, "", &type), 0) << lastErrorText();
    EXPECT_EQ(type, kind.number);
  }
  const char earlier[] =
      "[task]\nname = \"earlierLines\"\n[channel]\nname = \"Sim1/port0\"\nkind = digitalInput\n"
      "physical = \"Sim1/port0\"\n0x187F = set 20400\n[timing]\n[read]\n[write]\n";
  TaskHandle loaded = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(earlier, 0, "", &loaded), 0) << lastErrorText();
  adopt(loaded);
  int32 type = 0;
  EXPECT_EQ(UlvixGetChanType(loaded, "", &type), 0) << lastErrorText();
  EXPECT_EQ(type, 20021);
}

TEST_F(DeviceNumbers, CouplingsAreTakenAndReadBackAndDCIsTheOneReported) {
  const tNumbered couplings[] = {
      {Ulvix_Val_Coupling_AC, 10045, 1, Ulvix_Val_CouplingBit_AC},
      {Ulvix_Val_Coupling_DC, 10050, 2, Ulvix_Val_CouplingBit_DC},
      {Ulvix_Val_Coupling_GND, 10066, 4, Ulvix_Val_CouplingBit_GND},
      {Ulvix_Val_Coupling_HFReject, 10067, 8, Ulvix_Val_CouplingBit_HFReject},
      {Ulvix_Val_Coupling_LFReject, 10075, 16, Ulvix_Val_CouplingBit_LFReject},
      {Ulvix_Val_Coupling_NoiseReject, 10229, 32, Ulvix_Val_CouplingBit_NoiseReject},
      {Ulvix_Val_Coupling_ACPlusHFReject, 10477, 0, 0},
  };
  int32 mask = 0;
  ASSERT_EQ(UlvixGetDevAICouplings("Sim1", &mask), 0);
  EXPECT_EQ(mask, 2);
  TaskHandle task = inputTask("Sim1/in0");
  int32 held = 0;
  EXPECT_EQ(UlvixGetAICoupling(task, "", &held), 0);
  EXPECT_EQ(held, 10050) << "a fresh input is DC-coupled, as the device is";
  for (const tNumbered& c : couplings) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(c.constant, c.number);
    EXPECT_EQ(c.bitNamed, c.maskBit);
    EXPECT_EQ(UlvixSetAICoupling(task, "", c.number), 0) << lastErrorText();
    EXPECT_EQ(UlvixGetAICoupling(task, "", &held), 0);
    EXPECT_EQ(held, c.number);
    // The inputs are DC-coupled alone: any other coupling is kept, and the start refuses it.
    EXPECT_EQ(UlvixTaskControl(task, Ulvix_Val_Task_Verify), c.maskBit == 2 ? 0 : -300006);
  }
  EXPECT_EQ(UlvixSetAICoupling(task, "", 12345), -300005) << "no coupling";
}

TEST_F(DeviceNumbers, BridgeConfigurationsAreTakenByTheCreatorAndTheSet) {
  const tNumbered bridges[] = {
      {Ulvix_Val_FullBridge, 10182, 0},
      {Ulvix_Val_HalfBridge, 10187, 0},
      {Ulvix_Val_QuarterBridge120Ohm, 16163, 0},
      {Ulvix_Val_QuarterBridge350Ohm, 16164, 0},
  };
  for (const tNumbered& c : bridges) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(c.constant, c.number);
    TaskHandle task = newTask();
    ASSERT_EQ(UlvixCreateAIBridgeChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_MillivoltsPerVolt,
                                      c.number, Ulvix_Val_InternalExcitation, 2.5, 350, nullptr),
              0)
        << lastErrorText();
    int32 held = 0;
    EXPECT_EQ(UlvixGetAIBridgeCfg(task, "", &held), 0);
    EXPECT_EQ(held, c.number);
    EXPECT_EQ(UlvixSetAIBridgeCfg(task, "", c.number), 0) << lastErrorText();
  }
  EXPECT_EQ(Ulvix_Val_QuarterBridge, 16163);
}

TEST_F(DeviceNumbers, OtherNumbersOfTheDevices) {
  const tNumbered others[] = {
      {Ulvix_Val_PowerCal_RemoteVoltage, 0x3AFC, 0},
      {Ulvix_Val_PowerCal_LocalVoltage, 0x3AFD, 0},
      {Ulvix_Val_PowerCal_Current, 0x3AFE, 0},
      {Ulvix_Val_Timestamp_ReferenceTrigger, 12490, 0},
      {Ulvix_Val_Timestamp_StartTrigger, 12491, 0},
      {Ulvix_Val_Timestamp_ArmStartTrigger, 14641, 0},
      {Ulvix_Val_Timestamp_FirstSample, 16130, 0},
      {Ulvix_Val_Trigger_Off, 10230, 0},
      {Ulvix_Val_Trigger_DigitalEdge, 10150, 0},
      {Ulvix_Val_ChannelVoltage, 0, 0},  // the power-up output types keep numbers of their own
      {Ulvix_Val_ChannelCurrent, 1, 0},
      {Ulvix_Val_ChannelHighImpedance, 2, 0},
  };
  for (const tNumbered& c : others) EXPECT_EQ(c.constant, c.number);
}

// A task of a thermocouple, a bridge and a differential input, saved and then written back with
// the numbers an earlier version gave their measurements, configurations and bridge, loads as
// the task it was, from a text and from a file; so does a transfer mechanism set to 0, which an
// earlier version took and read before its list was given. A value of another setting that is
// one of those numbers stays as it is, and so does every value of a text that gives today's
// numbering.
TEST_F(DeviceNumbers, AFileOfEarlierNumbersLoadsAsTheSameSettings) {
  TaskHandle task = newTask("numbers");
  ASSERT_EQ(UlvixCreateAIThrmcplChan(task, "Sim1/in1", "", 0, 100, Ulvix_Val_DegreesCelsius,
                                     Ulvix_Val_Thermocouple_K, Ulvix_Val_BuiltInCJC, 25, nullptr),
            0)
      << lastErrorText();
  ASSERT_EQ(UlvixCreateAIBridgeChan(task, "Sim1/in3", "", -2.5, 7.5, Ulvix_Val_MillivoltsPerVolt,
                                    16163, Ulvix_Val_InternalExcitation, 2.5, 350, nullptr),
            0)
      << lastErrorText();
  ASSERT_EQ(UlvixCreateAIVoltageChan(task, "Sim1/in5", "", 10106, -5, 5, Ulvix_Val_Volts, nullptr),
            0)
      << lastErrorText();
  ASSERT_EQ(UlvixSetAIExcitVal(task, "Sim1/in5", 20004), 0) << lastErrorText();
  ASSERT_EQ(UlvixSetAIDataXferMech(task, "Sim1/in5", Ulvix_Val_Transfer_DirectMemory), 0)
      << lastErrorText();
  ASSERT_EQ(UlvixSetAIExcitSense(task, "Sim1/in5", Ulvix_Val_Sense_Local), 0) << lastErrorText();
  std::string today = testing_support::serialised(task);
  ASSERT_EQ(today.rfind("# numbering: 2\n", 0), 0) << today;
  struct {
    const char* now;
    const char* earlier;
  } renumbered[] = {
      {"0x695 = set 10303\n", "0x695 = set 20213\n"},    // the thermocouple measurement
      {"0x87 = set 16163\n", "0x87 = set 20181\n"},      // the quarter bridge
      {"0x1097 = set 10106\n", "0x1097 = set 20004\n"},  // the differential input
      {"0x1821 = set 20315\n", "0x1821 = set 0\n"},      // the transfer mechanism
      {"0x30FD = set 21061\n", "0x30FD = set 0\n"},      // where the excitation is sensed
  };
  std::string earlier = today.substr(today.find('\n') + 1);  // without the numbering line
  for (const auto& number : renumbered) {
    size_t at = earlier.find(number.now);
    ASSERT_NE(at, std::string::npos) << number.now << today;
    earlier.replace(at, std::strlen(number.now), number.earlier);
  }
  TaskHandle loaded = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(earlier.c_str(), 0, "", &loaded), 0)
      << lastErrorText() << earlier;
  adopt(loaded);
  EXPECT_EQ(testing_support::serialised(loaded), today) << earlier;
  // The same text with today's numbering line holds those numbers as they stand: nothing of a
  // text of today is renumbered.
  const std::string asToday = "# numbering: 2\n" + earlier;
  TaskHandle kept = nullptr;
  ASSERT_EQ(UlvixInternalCreateTaskFromString(asToday.c_str(), 0, "", &kept), 0) << lastErrorText();
  adopt(kept);
  EXPECT_EQ(testing_support::serialised(kept), asToday);
  // The same as a file of the data folder, which that version began with its [saved] section.
  std::filesystem::path folder = std::getenv("QOULV_DATA_DIR");
  std::ofstream(folder / "task-numbers.ini", std::ios::binary) << "[saved]\nname = \"numbers\"\n"
                                                               << earlier;
  TaskHandle file = nullptr;
  ASSERT_EQ(UlvixLoadTask("numbers", &file), 0) << lastErrorText();
  adopt(file);
  EXPECT_EQ(testing_support::serialised(file), today);
  EXPECT_EQ(UlvixDeleteSavedTask("numbers"), 0);
  float64 excitation = 0;
  EXPECT_EQ(UlvixGetAIExcitVal(loaded, "Sim1/in5", &excitation), 0);
  EXPECT_EQ(excitation, 20004);
}

// The number settings take every int32, and one that holds an earlier number of a constant holds
// a number like any other: it reads back the same from a file and a text of today, and from those
// of the earlier numbering, which renumber only the enumerations whose lists hold the constant.
TEST_F(DeviceNumbers, ANumberSettingKeepsAnEarlierConstantsNumberInEverySavedForm) {
  const struct {
    const char* what;
    std::function<TaskHandle()> make;
    std::function<int32(TaskHandle, int32)> set;
    std::function<int32(TaskHandle, int32*)> get;
  } settings[] = {
      {"ReadOffset", [&] { return inputTask("Sim1/in0"); }, UlvixSetReadOffset, UlvixGetReadOffset},
      {"WriteOffset", [&] { return outputTask("Sim1/out0"); }, UlvixSetWriteOffset,
       UlvixGetWriteOffset},
      {"AIBridgeBalanceCoarsePot", [&] { return bridgeTask(); },
       [](TaskHandle t, int32 v) { return UlvixSetAIBridgeBalanceCoarsePot(t, "", v); },
       [](TaskHandle t, int32* v) { return UlvixGetAIBridgeBalanceCoarsePot(t, "", v); }},
      {"AIBridgeBalanceFinePot", [&] { return bridgeTask(); },
       [](TaskHandle t, int32 v) { return UlvixSetAIBridgeBalanceFinePot(t, "", v); },
       [](TaskHandle t, int32* v) { return UlvixGetAIBridgeBalanceFinePot(t, "", v); }},
      {"CISampClkOverrunSentinelVal", [&] { return frequencyTask(); },
       [](TaskHandle t, int32 v) { return UlvixSetCISampClkOverrunSentinelVal(t, "", v); },
       [](TaskHandle t, int32* v) { return UlvixGetCISampClkOverrunSentinelVal(t, "", v); }},
  };
  const char* folder = std::getenv("QOULV_DATA_DIR");
  ASSERT_NE(folder, nullptr) << "QOULV_DATA_DIR names the tests' data folder";
  const std::filesystem::path file = std::filesystem::path(folder) / "task-numbers.ini";
  auto fromFile = [&](const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    TaskHandle loaded = nullptr;
    EXPECT_EQ(UlvixLoadTask("numbers", &loaded), 0) << lastErrorText();
    return loaded;
  };
  auto fromText = [](const std::string& text) {
    TaskHandle loaded = nullptr;
    EXPECT_EQ(UlvixInternalCreateTaskFromString(text.c_str(), 0, "", &loaded), 0)
        << lastErrorText();
    return loaded;
  };
  for (const auto& setting : settings) {
    for (int32 number : {20002, 20003, 20004, 20005, 20179, 20181, 20213, 20218, 20235}) {
      SCOPED_TRACE(std::string(setting.what) + " " + std::to_string(number));
      TaskHandle task = setting.make();
      ASSERT_EQ(setting.set(task, number), 0) << lastErrorText();
      ASSERT_EQ(UlvixSaveTask(task, "numbers", "", Ulvix_Val_Save_Overwrite), 0) << lastErrorText();
      std::ifstream in(file, std::ios::binary);
      const std::string saved{std::istreambuf_iterator<char>(in), {}},
          text = testing_support::serialised(task);
      // What the earlier numbering wrote: no mark of the whole, no numbering line.
      const std::string earlierText = text.substr(text.find('\n') + 1),
                        earlierFile = "[saved]\nname = \"numbers\"\n" + earlierText;
      const struct {
        const char* form;
        TaskHandle loaded;
      } forms[] = {
          {"a saved file", fromFile(saved)},
          {"a text", fromText(text)},
          {"an earlier file", fromFile(earlierFile)},
          {"an earlier text", fromText(earlierText)},
      };
      for (const auto& form : forms) {
        if (!form.loaded) continue;
        adopt(form.loaded);
        int32 value = 0;
        EXPECT_EQ(setting.get(form.loaded, &value), 0) << form.form;
        EXPECT_EQ(value, number) << form.form;
      }
    }
  }
  EXPECT_EQ(UlvixDeleteSavedTask("numbers"), 0);
}

}  // namespace

// The values that the simulated devices accept for some attributes, and the coercer that holds
// an attribute to them. An attribute with a range gets the one coercer of its value type, with
// the place of its range in the table as the coercer's context; it refuses a value outside the
// range and describes the range in report items.
#include "qo/codes.h"
#include "task.h"
#include "ulvix.h"

namespace nQOMSAI100 {
namespace {

using nQOMDBG100::tIntrinsicTypeReportable;
using nQOMDBG100::tStatus2Description;
using nQOULVS100::tPlainWideString;

constexpr char kUnit[] = "ranges";
// The report item of a range that is a list of the values it takes.
constexpr int32 kItemAcceptedValues = 19;

constexpr int32 terminalConfigs[] = {Ulvix_Val_RSE, Ulvix_Val_NRSE, Ulvix_Val_Diff,
                                     Ulvix_Val_PseudoDiff};

// The analog channel kinds' units, sensitivity units and settings; each kind's units list
// takes a custom scale as well.
constexpr int32 ampUnits[] = {Ulvix_Val_Amps, Ulvix_Val_FromCustomScale};
constexpr int32 voltUnits[] = {Ulvix_Val_Volts, Ulvix_Val_FromCustomScale};
constexpr int32 temperatureUnits[] = {Ulvix_Val_DegreesCelsius, Ulvix_Val_DegreesFahrenheit,
                                      Ulvix_Val_Kelvins, Ulvix_Val_DegreesRankine,
                                      Ulvix_Val_FromCustomScale};
constexpr int32 frequencyUnits[] = {Ulvix_Val_Hertz, Ulvix_Val_FromCustomScale};
constexpr int32 resistanceUnits[] = {Ulvix_Val_Ohms, Ulvix_Val_FromCustomScale};
constexpr int32 strainUnits[] = {Ulvix_Val_Strain, Ulvix_Val_FromCustomScale};
constexpr int32 forceUnits[] = {Ulvix_Val_Newtons, Ulvix_Val_Pounds, Ulvix_Val_KilogramForce,
                                Ulvix_Val_FromCustomScale};
constexpr int32 pressureUnits[] = {Ulvix_Val_Pascals, Ulvix_Val_PoundsPerSquareInch, Ulvix_Val_Bar,
                                   Ulvix_Val_FromCustomScale};
constexpr int32 torqueUnits[] = {Ulvix_Val_NewtonMetres, Ulvix_Val_InchPounds, Ulvix_Val_FootPounds,
                                 Ulvix_Val_FromCustomScale};
constexpr int32 bridgeUnits[] = {Ulvix_Val_MillivoltsPerVolt, Ulvix_Val_VoltsPerVolt,
                                 Ulvix_Val_FromCustomScale};
constexpr int32 lengthUnits[] = {Ulvix_Val_Metres, Ulvix_Val_Inches, Ulvix_Val_FromCustomScale};
constexpr int32 angleUnits[] = {Ulvix_Val_Degrees, Ulvix_Val_Radians, Ulvix_Val_FromCustomScale};
constexpr int32 accelerationUnits[] = {Ulvix_Val_StandardGravities,
                                       Ulvix_Val_MetresPerSecondSquared,
                                       Ulvix_Val_InchesPerSecondSquared, Ulvix_Val_FromCustomScale};
constexpr int32 velocityUnits[] = {Ulvix_Val_MetresPerSecond, Ulvix_Val_InchesPerSecond,
                                   Ulvix_Val_FromCustomScale};
constexpr int32 soundPressureUnits[] = {Ulvix_Val_Pascals, Ulvix_Val_FromCustomScale};
constexpr int32 chargeUnits[] = {Ulvix_Val_Coulombs, Ulvix_Val_PicoCoulombs,
                                 Ulvix_Val_FromCustomScale};
constexpr int32 lvdtSensitivityUnits[] = {Ulvix_Val_MillivoltsPerVoltPerMillimetre,
                                          Ulvix_Val_MillivoltsPerVoltPerMil};
constexpr int32 rvdtSensitivityUnits[] = {Ulvix_Val_MillivoltsPerVoltPerDegree,
                                          Ulvix_Val_MillivoltsPerVoltPerRadian};
constexpr int32 proximitySensitivityUnits[] = {Ulvix_Val_MillivoltsPerMillimetre,
                                               Ulvix_Val_MillivoltsPerMil};
constexpr int32 accelerationSensitivityUnits[] = {Ulvix_Val_MillivoltsPerStandardGravity,
                                                  Ulvix_Val_VoltsPerStandardGravity};
constexpr int32 velocitySensitivityUnits[] = {Ulvix_Val_MillivoltsPerMillimetrePerSecond,
                                              Ulvix_Val_MillivoltsPerInchPerSecond};
constexpr int32 forceSensitivityUnits[] = {Ulvix_Val_MillivoltsPerNewton,
                                           Ulvix_Val_MillivoltsPerPound};
constexpr int32 chargeSensitivityUnits[] = {Ulvix_Val_PicoCoulombsPerStandardGravity,
                                            Ulvix_Val_PicoCoulombsPerMetrePerSecondSquared};
constexpr int32 fourWireSensitivityUnits[] = {Ulvix_Val_MillivoltsPerVoltPerStandardGravity};
constexpr int32 shuntLocations[] = {Ulvix_Val_InternalShunt, Ulvix_Val_ExternalShunt};
constexpr int32 thermocoupleTypes[] = {Ulvix_Val_Thermocouple_J, Ulvix_Val_Thermocouple_K,
                                       Ulvix_Val_Thermocouple_N, Ulvix_Val_Thermocouple_R,
                                       Ulvix_Val_Thermocouple_S, Ulvix_Val_Thermocouple_T,
                                       Ulvix_Val_Thermocouple_B, Ulvix_Val_Thermocouple_E};
constexpr int32 cjcSources[] = {Ulvix_Val_BuiltInCJC, Ulvix_Val_ConstantCJC, Ulvix_Val_ChannelCJC};
constexpr int32 rtdTypes[] = {Ulvix_Val_RTD_Pt385, Ulvix_Val_RTD_Pt392, Ulvix_Val_RTD_Custom};
constexpr int32 resistanceConfigs[] = {Ulvix_Val_TwoWire, Ulvix_Val_ThreeWire, Ulvix_Val_FourWire};
constexpr int32 excitationSources[] = {Ulvix_Val_InternalExcitation, Ulvix_Val_ExternalExcitation,
                                       Ulvix_Val_NoExcitation};
constexpr int32 strainBridges[] = {Ulvix_Val_StrainFullBridge1,   Ulvix_Val_StrainFullBridge2,
                                   Ulvix_Val_StrainFullBridge3,   Ulvix_Val_StrainHalfBridge1,
                                   Ulvix_Val_StrainHalfBridge2,   Ulvix_Val_StrainQuarterBridge1,
                                   Ulvix_Val_StrainQuarterBridge2};
constexpr int32 bridges[] = {Ulvix_Val_FullBridge, Ulvix_Val_HalfBridge, Ulvix_Val_QuarterBridge,
                             Ulvix_Val_NoBridge};
constexpr int32 rosettes[] = {Ulvix_Val_RosetteRectangular, Ulvix_Val_RosetteDelta,
                              Ulvix_Val_RosetteTee};
constexpr int32 rosetteMeasurements[] = {
    Ulvix_Val_PrincipalStrain1, Ulvix_Val_PrincipalStrain2,   Ulvix_Val_PrincipalStrainAngle,
    Ulvix_Val_CartesianStrainX, Ulvix_Val_CartesianStrainY,   Ulvix_Val_CartesianShearStrainXY,
    Ulvix_Val_MaxShearStrain,   Ulvix_Val_MaxShearStrainAngle};
constexpr int32 excitationWirings[] = {Ulvix_Val_FourWireExcitation, Ulvix_Val_FiveWireExcitation,
                                       Ulvix_Val_SixWireExcitation};
constexpr int32 bridgeElectricalUnits[] = {Ulvix_Val_MillivoltsPerVolt, Ulvix_Val_VoltsPerVolt};
constexpr int32 bridgePhysicalUnits[] = {Ulvix_Val_Newtons,
                                         Ulvix_Val_Pounds,
                                         Ulvix_Val_KilogramForce,
                                         Ulvix_Val_Pascals,
                                         Ulvix_Val_PoundsPerSquareInch,
                                         Ulvix_Val_Bar,
                                         Ulvix_Val_NewtonMetres,
                                         Ulvix_Val_InchPounds,
                                         Ulvix_Val_FootPounds};
constexpr int32 bridgeScalings[] = {Ulvix_Val_TwoPointLinearScaling, Ulvix_Val_TableScaling,
                                    Ulvix_Val_PolynomialScaling};
constexpr int32 waveforms[] = {Ulvix_Val_SineWave, Ulvix_Val_TriangleWave, Ulvix_Val_SquareWave,
                               Ulvix_Val_SawtoothWave};

// The values from minimum to maximum, or, with a list, exactly its values.
struct tAcceptedValues {
  int32 id;
  tScope scope;
  float64 minimum = 0, maximum = 0;
  const int32* list = nullptr;
  uInt32 count = 0;

  bool accepts(float64 value) const {
    if (!list) return value >= minimum && value <= maximum;
    for (uInt32 at = 0; at < count; ++at)
      if (list[at] == value) return true;
    return false;
  }
};

const tAcceptedValues ranges[] = {
    {kAttrSampClkRate, tScope::timing, kMinimumSampleRate, kMaximumSampleRate},
    {kAttrAIMax, tScope::channel, groupOf(tChannelKind::analogInput).minimum,
     groupOf(tChannelKind::analogInput).maximum},
    {kAttrAIMin, tScope::channel, groupOf(tChannelKind::analogInput).minimum,
     groupOf(tChannelKind::analogInput).maximum},
    {kAttrAITermCfg, tScope::channel, 0, 0, terminalConfigs, std::size(terminalConfigs)},
    {Ulvix_Attr_AICurrentUnits, tScope::channel, 0, 0, ampUnits, std::size(ampUnits)},
    {Ulvix_Attr_AICurrentACRMSUnits, tScope::channel, 0, 0, ampUnits, std::size(ampUnits)},
    {Ulvix_Attr_AIVoltageACRMSUnits, tScope::channel, 0, 0, voltUnits, std::size(voltUnits)},
    {Ulvix_Attr_AITempUnits, tScope::channel, 0, 0, temperatureUnits, std::size(temperatureUnits)},
    {Ulvix_Attr_AIFreqUnits, tScope::channel, 0, 0, frequencyUnits, std::size(frequencyUnits)},
    {Ulvix_Attr_AIResistanceUnits, tScope::channel, 0, 0, resistanceUnits,
     std::size(resistanceUnits)},
    {Ulvix_Attr_AIStrainUnits, tScope::channel, 0, 0, strainUnits, std::size(strainUnits)},
    {Ulvix_Attr_AIForceUnits, tScope::channel, 0, 0, forceUnits, std::size(forceUnits)},
    {Ulvix_Attr_AIPressureUnits, tScope::channel, 0, 0, pressureUnits, std::size(pressureUnits)},
    {Ulvix_Attr_AITorqueUnits, tScope::channel, 0, 0, torqueUnits, std::size(torqueUnits)},
    {Ulvix_Attr_AIBridgeUnits, tScope::channel, 0, 0, bridgeUnits, std::size(bridgeUnits)},
    {Ulvix_Attr_AILVDTUnits, tScope::channel, 0, 0, lengthUnits, std::size(lengthUnits)},
    {Ulvix_Attr_AIEddyCurrentProxProbeUnits, tScope::channel, 0, 0, lengthUnits,
     std::size(lengthUnits)},
    {Ulvix_Attr_AIRVDTUnits, tScope::channel, 0, 0, angleUnits, std::size(angleUnits)},
    {Ulvix_Attr_AIAccelUnits, tScope::channel, 0, 0, accelerationUnits,
     std::size(accelerationUnits)},
    {Ulvix_Attr_AIVelocityUnits, tScope::channel, 0, 0, velocityUnits, std::size(velocityUnits)},
    {Ulvix_Attr_AISoundPressureUnits, tScope::channel, 0, 0, soundPressureUnits,
     std::size(soundPressureUnits)},
    {Ulvix_Attr_AIChargeUnits, tScope::channel, 0, 0, chargeUnits, std::size(chargeUnits)},
    {Ulvix_Attr_AOCurrentUnits, tScope::channel, 0, 0, ampUnits, std::size(ampUnits)},
    {Ulvix_Attr_AILVDTSensitivityUnits, tScope::channel, 0, 0, lvdtSensitivityUnits,
     std::size(lvdtSensitivityUnits)},
    {Ulvix_Attr_AIRVDTSensitivityUnits, tScope::channel, 0, 0, rvdtSensitivityUnits,
     std::size(rvdtSensitivityUnits)},
    {Ulvix_Attr_AIEddyCurrentProxProbeSensitivityUnits, tScope::channel, 0, 0,
     proximitySensitivityUnits, std::size(proximitySensitivityUnits)},
    {Ulvix_Attr_AIAccelSensitivityUnits, tScope::channel, 0, 0, accelerationSensitivityUnits,
     std::size(accelerationSensitivityUnits)},
    {Ulvix_Attr_AIVelocityIEPESensorSensitivityUnits, tScope::channel, 0, 0,
     velocitySensitivityUnits, std::size(velocitySensitivityUnits)},
    {Ulvix_Attr_AIForceIEPESensorSensitivityUnits, tScope::channel, 0, 0, forceSensitivityUnits,
     std::size(forceSensitivityUnits)},
    {Ulvix_Attr_AIAccelChargeSensitivityUnits, tScope::channel, 0, 0, chargeSensitivityUnits,
     std::size(chargeSensitivityUnits)},
    {Ulvix_Attr_AIAccel4WireDCVoltageSensitivityUnits, tScope::channel, 0, 0,
     fourWireSensitivityUnits, std::size(fourWireSensitivityUnits)},
    {Ulvix_Attr_AICurrentShuntLoc, tScope::channel, 0, 0, shuntLocations,
     std::size(shuntLocations)},
    {Ulvix_Attr_AIThrmcplType, tScope::channel, 0, 0, thermocoupleTypes,
     std::size(thermocoupleTypes)},
    {Ulvix_Attr_AIThrmcplCJCSrc, tScope::channel, 0, 0, cjcSources, std::size(cjcSources)},
    {Ulvix_Attr_AIRTDType, tScope::channel, 0, 0, rtdTypes, std::size(rtdTypes)},
    {Ulvix_Attr_AIResistanceCfg, tScope::channel, 0, 0, resistanceConfigs,
     std::size(resistanceConfigs)},
    {Ulvix_Attr_AIExcitSrc, tScope::channel, 0, 0, excitationSources, std::size(excitationSources)},
    {Ulvix_Attr_AIStrainGageCfg, tScope::channel, 0, 0, strainBridges, std::size(strainBridges)},
    {Ulvix_Attr_AIBridgeCfg, tScope::channel, 0, 0, bridges, std::size(bridges)},
    {Ulvix_Attr_AIRosetteStrainGageRosetteType, tScope::channel, 0, 0, rosettes,
     std::size(rosettes)},
    {Ulvix_Attr_AIRosetteStrainGageRosetteMeasType, tScope::channel, 0, 0, rosetteMeasurements,
     std::size(rosetteMeasurements)},
    {Ulvix_Attr_AIACExcitWireMode, tScope::channel, 0, 0, excitationWirings,
     std::size(excitationWirings)},
    {Ulvix_Attr_AIBridgeElectricalUnits, tScope::channel, 0, 0, bridgeElectricalUnits,
     std::size(bridgeElectricalUnits)},
    {Ulvix_Attr_AIBridgePhysicalUnits, tScope::channel, 0, 0, bridgePhysicalUnits,
     std::size(bridgePhysicalUnits)},
    {Ulvix_Attr_AIBridgeScaleType, tScope::channel, 0, 0, bridgeScalings,
     std::size(bridgeScalings)},
    {Ulvix_Attr_AOFuncGenType, tScope::channel, 0, 0, waveforms, std::size(waveforms)},
    {Ulvix_Attr_PwrVoltageSetpoint, tScope::channel, 0, kSupplyMaximumVolts},
    {Ulvix_Attr_PwrCurrentSetpoint, tScope::channel, 0, kSupplyMaximumAmps},
    {kAttrAOMax, tScope::channel, groupOf(tChannelKind::analogOutput).minimum,
     groupOf(tChannelKind::analogOutput).maximum},
    {kAttrAOMin, tScope::channel, groupOf(tChannelKind::analogOutput).minimum,
     groupOf(tChannelKind::analogOutput).maximum},
};

const tAcceptedValues* findRange(int32 id, tScope scope) {
  for (const auto& range : ranges)
    if (range.id == id && range.scope == scope) return &range;
  return nullptr;
}

void addNumber(tStatus2Description& description, int32 item, float64 value, tStatus2& status) {
  tIntrinsicTypeReportable<tPlainWideString> reportable(numberText(value), status);
  description.addReportItem(item, reportable, status);
}

bool sameItems(const tStatus2Description* copy, const tStatus2Description& original) {
  if (!copy || copy->size() != original.size()) return false;
  for (size_t at = 0; at < original.size(); ++at)
    if (!(*copy)[at].value->equals(*original[at].value)) return false;
  return true;
}

void describe(const tAcceptedValues& range, tStatus2& described, tStatus2& status) {
  tStatus2Description description;
  if (range.list) {
    tVector<int32> values;
    if (!values.assign(range.list, range.count)) status.setCode(-50352);
    description.addReportItem(kItemAcceptedValues, tIntrinsicTypeReportable<int32>(values, status),
                              status);
  } else {
    addNumber(description, kReportMinimumAccepted, range.minimum, status);
    addNumber(description, kReportMaximumAccepted, range.maximum, status);
  }
  if (status.isError()) return;
  described.setDescription(description);
  if (!sameItems(described.description(), description))
    status.setCode(-50352);  // a copy short of memory would read as another range
}

void refuseOutside(const tAcceptedValues& range, float64 value, tStatus2& status) {
  if (range.accepts(value)) return;
  raiseOutsideRange(status, kUnit, __LINE__,
                    {range.id, value, range.minimum, range.maximum, NAN, range.list, range.count});
}

template <class T>
class tRangeCoercer final : public nQOMEL200::iRange<T>, public nQOMEL200::iRange2<T> {
 public:
  void coerce(T& value, int32, uInt32 context, tStatus2& status) override {
    if (!status.isError()) refuseOutside(ranges[context], static_cast<float64>(value), status);
  }
  void describeRange(int32, uInt32 context, tStatus2& range, tStatus2& status) override {
    if (!status.isError()) describe(ranges[context], range, status);
  }
};

}  // namespace

template <class T>
void attachRange(nQOMEL200::tAttribute<T>& attribute, tScope scope) {
  static tRangeCoercer<T> coercer;
  if (const tAcceptedValues* range = findRange(attribute.id, scope)) {
    attribute.coercer = &coercer;
    attribute.coercerContext = static_cast<uInt32>(range - ranges);
  }
}
template void attachRange(nQOMEL200::tAttribute<int32>&, tScope);
template void attachRange(nQOMEL200::tAttribute<uInt32>&, tScope);
template void attachRange(nQOMEL200::tAttribute<uInt64>&, tScope);
template void attachRange(nQOMEL200::tAttribute<float64>&, tScope);

void checkAccepted(int32 id, tScope scope, float64 value, tStatus2& status) {
  if (const tAcceptedValues* range = findRange(id, scope)) refuseOutside(*range, value, status);
}

bool hasAcceptedValues(int32 id, tScope scope) {
  return findRange(id, scope) != nullptr;
}

}  // namespace nQOMSAI100

/*
 * ulvix.h: the C interface of the Ulvix data-acquisition driver, UTF-8 variant.
 *
 * Every function returns an int32 status: 0 for success, a negative error or a positive warning.
 * UlvixGetErrorString describes any code; UlvixGetExtendedErrorInfo reports the calling thread's
 * last error in full. Every text is NUL-terminated UTF-8, in and out. Malformed UTF-8 in a text
 * given to the driver is read with U+FFFD in place of each bad sequence.
 *
 * Text outputs follow one rule: pass NULL or a size of 0 to learn the size needed, the NUL
 * included; the function then returns that size (0 for an empty text) and writes nothing.
 *
 * The functions may be called from any thread. Calls on one task run one after another.
 */
#ifndef ULVIX_H
#define ULVIX_H

#ifdef _WIN32
#define ULVIX_CALL __stdcall
#define ULVIX_CDECL __cdecl
#else
#define ULVIX_CALL
#define ULVIX_CDECL
#endif

#if defined(QOZKA_BUILDING_LIBRARY) && !defined(_WIN32)
#define ULVIX_EXPORT __attribute__((visibility("default")))
#else
#define ULVIX_EXPORT
#endif
/* A second name of the function `entry`: the same entry point. */
#define ULVIX_EXPORT_ALIAS(entry) ULVIX_EXPORT
/* A __stdcall function that the DLL exports under its decorated name, "_Name@bytes". */
#define ULVIX_EXPORT_DECORATED ULVIX_EXPORT

typedef signed char int8;
typedef unsigned char uInt8;
typedef signed short int16;
typedef unsigned short uInt16;
typedef signed int int32;
typedef unsigned int uInt32;
typedef float float32;
typedef double float64;
typedef signed long long int64;
typedef unsigned long long uInt64;
typedef uInt32 bool32;

/* A unit of UTF-16 text, as the two INI functions take it. */
#if defined(_WIN32)
typedef wchar_t UlvixWideChar;
#elif defined(__cplusplus)
typedef char16_t UlvixWideChar;
#else
typedef unsigned short UlvixWideChar;
#endif

/* A task: created by UlvixCreateTask or UlvixLoadTask, ended by UlvixClearTask. */
typedef void* TaskHandle;

/* Values that several functions share. */
#define Ulvix_Val_Auto (-1)             /* samples per channel: as many as there are */
#define Ulvix_Val_WaitInfinitely (-1.0) /* timeout: no limit */
#define Ulvix_Val_GroupByChannel 0      /* array layout: each channel's samples together */
#define Ulvix_Val_GroupByScanNumber 1   /* array layout: one sample of each channel in turn */
#define Ulvix_Val_Cfg_Default (-1)      /* terminal configuration: the channel's default */
#define Ulvix_Val_ChanPerLine 0         /* digital lines: one channel for each line */
#define Ulvix_Val_ChanForAllLines 1     /* digital lines: one channel for all the lines named */

/* Task actions of UlvixTaskControl. */
#define Ulvix_Val_Task_Start 0
#define Ulvix_Val_Task_Stop 1
#define Ulvix_Val_Task_Verify 2
#define Ulvix_Val_Task_Commit 3
#define Ulvix_Val_Task_Reserve 4
#define Ulvix_Val_Task_Unreserve 5
#define Ulvix_Val_Task_Abort 6

/* Event registration: the every-N-samples events, and the options bits. */
#define Ulvix_Val_Acquired_Into_Buffer 1
#define Ulvix_Val_Transferred_From_Buffer 2
#define Ulvix_Val_SynchronousEventCallbacks 0x00000001 /* run on the registering thread */
#define Ulvix_Val_StdcallEventCallbacks 0x40000000     /* call the callback as __stdcall */

/* Signals of events, exports and software triggers. */
#define Ulvix_Val_AIConvertClock 12484
#define Ulvix_Val_10MHzRefClock 12536
#define Ulvix_Val_20MHzTimebaseClock 12486
#define Ulvix_Val_SampleClock 12487
#define Ulvix_Val_ReferenceTrigger 12488
#define Ulvix_Val_StartTrigger 12491
#define Ulvix_Val_AIHoldCmpltEvent 12492
#define Ulvix_Val_CounterOutputEvent 12494
#define Ulvix_Val_ChangeDetectionEvent 12511
#define Ulvix_Val_WDTExpiredEvent 12512
#define Ulvix_Val_SampleCompleteEvent 12530

/* Events whose time UlvixWaitForValidTimestamp waits for. */
#define Ulvix_Val_Timestamp_ReferenceTrigger 12490
#define Ulvix_Val_Timestamp_StartTrigger 12491
#define Ulvix_Val_Timestamp_ArmStartTrigger 14641
#define Ulvix_Val_Timestamp_FirstSample 16130

/* Units, terminal configurations, edges and sample modes. */
#define Ulvix_Val_Volts 20000
#define Ulvix_Val_FromCustomScale 20001
#define Ulvix_Val_RSE 10083
#define Ulvix_Val_NRSE 10078
#define Ulvix_Val_Diff 10106
#define Ulvix_Val_PseudoDiff 12529
#define Ulvix_Val_RisingEdge 20006
#define Ulvix_Val_FallingEdge 20007
#define Ulvix_Val_FiniteSamples 20008
#define Ulvix_Val_ContinuousSamples 20009
#define Ulvix_Val_HWTimedSinglePoint 20010

/* Power-up output types of an analog output channel. */
#define Ulvix_Val_ChannelVoltage 0
#define Ulvix_Val_ChannelCurrent 1
#define Ulvix_Val_ChannelHighImpedance 2

/* Counter channels: units, directions, methods, decodings, index phases, synchronisation,
   levels, and the measurements and pulses that CIMeasType and COOutputType report. */
#define Ulvix_Val_Hertz 20300
#define Ulvix_Val_Seconds 20301
#define Ulvix_Val_Degrees 20302
#define Ulvix_Val_Metres 20303
#define Ulvix_Val_RevolutionsPerSecond 20304
#define Ulvix_Val_MetresPerSecond 20305
#define Ulvix_Val_TimebaseTicks 20319
#define Ulvix_Val_CountingUp 20306
#define Ulvix_Val_CountingDown 20320
#define Ulvix_Val_CountingByInput 20321 /* the direction input says: high counts up */
#define Ulvix_Val_OneCounter 20307
#define Ulvix_Val_TwoCountersFast 20322
#define Ulvix_Val_TwoCountersWide 20323
#define Ulvix_Val_DecodeEveryEdge 20310 /* four counts for each pulse of A */
#define Ulvix_Val_DecodeEdgesOfA 20324  /* two counts for each pulse of A */
#define Ulvix_Val_DecodeRisingA 20325   /* one count for each pulse of A */
#define Ulvix_Val_DecodeTwoPulses 20326 /* A counts up, B counts down */
#define Ulvix_Val_IndexAHighBHigh 20311
#define Ulvix_Val_IndexAHighBLow 20327
#define Ulvix_Val_IndexALowBHigh 20328
#define Ulvix_Val_IndexALowBLow 20329
#define Ulvix_Val_SyncPulsePerSecond 20312
#define Ulvix_Val_SyncTimeCode 20330
#define Ulvix_Val_SyncNone 20331
#define Ulvix_Val_LevelLow 20317
#define Ulvix_Val_LevelHigh 20332
#define Ulvix_Val_Measure_Frequency 20318
#define Ulvix_Val_Measure_Period 20333
#define Ulvix_Val_Measure_EdgeCount 20334
#define Ulvix_Val_Measure_DutyCycle 20335
#define Ulvix_Val_Measure_PulseWidth 20336
#define Ulvix_Val_Measure_SemiPeriod 20337
#define Ulvix_Val_Measure_TwoEdgeSeparation 20338
#define Ulvix_Val_Measure_LinearPosition 20339
#define Ulvix_Val_Measure_AngularPosition 20340
#define Ulvix_Val_Measure_LinearVelocity 20341
#define Ulvix_Val_Measure_AngularVelocity 20342
#define Ulvix_Val_Measure_GPSTimestamp 20343
#define Ulvix_Val_Measure_PulseFrequency 20344
#define Ulvix_Val_Measure_PulseTime 20345
#define Ulvix_Val_Measure_PulseTicks 20346
#define Ulvix_Val_Pulses_ByFrequency 20347
#define Ulvix_Val_Pulses_ByTime 20348
#define Ulvix_Val_Pulses_ByTicks 20349
/* The one value of each of these settings of a counter input: what its counter does. */
#define Ulvix_Val_Logic_Plain 20308           /* ...LogicLvlBehavior: levels as they come */
#define Ulvix_Val_Gate_CountWhileHigh 20309   /* CICountEdgesGateWhen */
#define Ulvix_Val_Overrun_StopWithError 20313 /* CISampClkOverrunBehavior */
#define Ulvix_Val_Response_Flat 20314         /* CIFilterResponse: a flat pass band */
/* How a channel's samples move (...DataXferMech), and when an input's or an output's move
 * (...DataXferReqCond: while samples wait, or while the output's memory has room). */
#define Ulvix_Val_Transfer_DirectMemory 20315
#define Ulvix_Val_Transfer_Interrupts 20982
#define Ulvix_Val_Transfer_ProgrammedIO 20983
#define Ulvix_Val_Transfer_WhileNotEmpty 20316
#define Ulvix_Val_Transfer_WhileNotFull 20984
/* What an exported clock or event puts out: a pulse at each tick or event, a level that toggles at
 * each (...OutputBehavior), or, of a handshake's event, a level held until the handshake ends.
 * Its pulses' polarity and its active level are Ulvix_Val_High or Ulvix_Val_Low. A ready-for-
 * transfer event is deasserted when the output's memory is full, or holds the custom threshold's
 * samples (ExportedRdyForXferEventDeassertCond). */
#define Ulvix_Val_Pulse 20985
#define Ulvix_Val_Toggle 20986
#define Ulvix_Val_Interlocked 20987
#define Ulvix_Val_Deassert_WhenFull 20988
#define Ulvix_Val_Deassert_AtCustomThreshold 20989
/* Units of the analog channel kinds, each kind's own besides Ulvix_Val_FromCustomScale. */
#define Ulvix_Val_Amps 20100
#define Ulvix_Val_DegreesCelsius 20101
#define Ulvix_Val_DegreesFahrenheit 20102
#define Ulvix_Val_Kelvins 20103
#define Ulvix_Val_DegreesRankine 20104
#define Ulvix_Val_Ohms 20105
#define Ulvix_Val_Strain 20106
#define Ulvix_Val_Newtons 20107
#define Ulvix_Val_Pounds 20108
#define Ulvix_Val_KilogramForce 20109
#define Ulvix_Val_Pascals 20110
#define Ulvix_Val_PoundsPerSquareInch 20111
#define Ulvix_Val_Bar 20112
#define Ulvix_Val_NewtonMetres 20113
#define Ulvix_Val_InchPounds 20114
#define Ulvix_Val_FootPounds 20115
#define Ulvix_Val_MillivoltsPerVolt 20116
#define Ulvix_Val_VoltsPerVolt 20117
#define Ulvix_Val_Inches 20118
#define Ulvix_Val_Radians 20119
#define Ulvix_Val_StandardGravities 20120
#define Ulvix_Val_MetresPerSecondSquared 20121
#define Ulvix_Val_InchesPerSecondSquared 20122
#define Ulvix_Val_InchesPerSecond 20123
#define Ulvix_Val_Coulombs 20124
#define Ulvix_Val_PicoCoulombs 20125

/* Units of a sensor's sensitivity. */
#define Ulvix_Val_MillivoltsPerVoltPerMillimetre 20130
#define Ulvix_Val_MillivoltsPerVoltPerMil 20131 /* a mil: a thousandth of an inch */
#define Ulvix_Val_MillivoltsPerVoltPerDegree 20132
#define Ulvix_Val_MillivoltsPerVoltPerRadian 20133
#define Ulvix_Val_MillivoltsPerMillimetre 20134
#define Ulvix_Val_MillivoltsPerMil 20135
#define Ulvix_Val_MillivoltsPerStandardGravity 20136
#define Ulvix_Val_VoltsPerStandardGravity 20137
#define Ulvix_Val_MillivoltsPerMillimetrePerSecond 20138
#define Ulvix_Val_MillivoltsPerInchPerSecond 20139
#define Ulvix_Val_MillivoltsPerNewton 20140
#define Ulvix_Val_MillivoltsPerPound 20141
#define Ulvix_Val_PicoCoulombsPerStandardGravity 20142
#define Ulvix_Val_PicoCoulombsPerMetrePerSecondSquared 20143
#define Ulvix_Val_MillivoltsPerVoltPerStandardGravity 20144

/* Where a current input's shunt resistor is. */
#define Ulvix_Val_InternalShunt 20150
#define Ulvix_Val_ExternalShunt 20151
/* Thermocouple types, and where the cold-junction temperature comes from. */
#define Ulvix_Val_Thermocouple_J 20152
#define Ulvix_Val_Thermocouple_K 20153
#define Ulvix_Val_Thermocouple_N 20154
#define Ulvix_Val_Thermocouple_R 20155
#define Ulvix_Val_Thermocouple_S 20156
#define Ulvix_Val_Thermocouple_T 20157
#define Ulvix_Val_Thermocouple_B 20158
#define Ulvix_Val_Thermocouple_E 20159
#define Ulvix_Val_BuiltInCJC 20160
#define Ulvix_Val_ConstantCJC 20161 /* cjcVal */
#define Ulvix_Val_ChannelCJC 20162  /* cjcChannel */
/* Resistance temperature detectors by their temperature coefficient, or a custom one. */
#define Ulvix_Val_RTD_Pt385 20163
#define Ulvix_Val_RTD_Pt392 20164
#define Ulvix_Val_RTD_Custom 20165
/* The wires of a resistance measurement. */
#define Ulvix_Val_TwoWire 20166
#define Ulvix_Val_ThreeWire 20167
#define Ulvix_Val_FourWire 20168
/* Where excitation comes from. */
#define Ulvix_Val_InternalExcitation 20169
#define Ulvix_Val_ExternalExcitation 20170
#define Ulvix_Val_NoExcitation 20171
/* Strain gage bridges. */
#define Ulvix_Val_StrainFullBridge1 20172
#define Ulvix_Val_StrainFullBridge2 20173
#define Ulvix_Val_StrainFullBridge3 20174
#define Ulvix_Val_StrainHalfBridge1 20175
#define Ulvix_Val_StrainHalfBridge2 20176
#define Ulvix_Val_StrainQuarterBridge1 20177
#define Ulvix_Val_StrainQuarterBridge2 20178
/* Bridges of the other bridge kinds (AIBridgeCfg), and of the calibration functions that take
   one. A quarter bridge is completed by a resistor of 120 or 350 ohms; Ulvix_Val_QuarterBridge
   is the first. */
#define Ulvix_Val_FullBridge 10182
#define Ulvix_Val_HalfBridge 10187
#define Ulvix_Val_QuarterBridge120Ohm 16163
#define Ulvix_Val_QuarterBridge350Ohm 16164
#define Ulvix_Val_QuarterBridge Ulvix_Val_QuarterBridge120Ohm
#define Ulvix_Val_NoBridge 20182
/* Strain rosettes, and what each rosette channel measures. */
#define Ulvix_Val_RosetteRectangular 20183
#define Ulvix_Val_RosetteDelta 20184
#define Ulvix_Val_RosetteTee 20185
#define Ulvix_Val_PrincipalStrain1 20186
#define Ulvix_Val_PrincipalStrain2 20187
#define Ulvix_Val_PrincipalStrainAngle 20188
#define Ulvix_Val_CartesianStrainX 20189
#define Ulvix_Val_CartesianStrainY 20190
#define Ulvix_Val_CartesianShearStrainXY 20191
#define Ulvix_Val_MaxShearStrain 20192
#define Ulvix_Val_MaxShearStrainAngle 20193
/* The wiring of AC excitation (position sensors). */
#define Ulvix_Val_FourWireExcitation 20194
#define Ulvix_Val_FiveWireExcitation 20195
#define Ulvix_Val_SixWireExcitation 20196
/* Waveforms of a function-generator output. */
#define Ulvix_Val_SineWave 20197
#define Ulvix_Val_TriangleWave 20198
#define Ulvix_Val_SquareWave 20199
#define Ulvix_Val_SawtoothWave 20200
/* How a bridge's electrical values become physical ones (AIBridgeScaleType). */
#define Ulvix_Val_TwoPointLinearScaling 20240
#define Ulvix_Val_TableScaling 20241
#define Ulvix_Val_PolynomialScaling 20242
/* An analog input's converter: its timing mode (AIADCTimingMode), when it zeroes itself
   (AIAutoZeroMode), how its raw samples are packed (AIRawDataCompressionType). */
#define Ulvix_Val_ADC_Automatic 21050
#define Ulvix_Val_ADC_HighResolution 21051
#define Ulvix_Val_ADC_HighSpeed 21052
#define Ulvix_Val_ADC_Best50HzRejection 21053
#define Ulvix_Val_ADC_Best60HzRejection 21054
#define Ulvix_Val_AutoZero_None 21055
#define Ulvix_Val_AutoZero_Once 21056
#define Ulvix_Val_AutoZero_EverySample 21057
#define Ulvix_Val_Compression_None 21058
#define Ulvix_Val_Compression_LosslessPacking 21059
#define Ulvix_Val_Compression_LossyLSBRemoval 21060
/* Where excitation or a supply senses its voltage (AIExcitSense, PwrRemoteSense); excitation's
   kind (AIExcitDCorAC, AIExcitVoltageOrCurrent); what an output or excitation does while its task
   is idle (AOIdleOutputBehavior, AIExcitIdleOutputBehavior, PwrIdleOutputBehavior). */
#define Ulvix_Val_Sense_Local 21061
#define Ulvix_Val_Sense_Remote 21062
#define Ulvix_Val_Excitation_DC 21063
#define Ulvix_Val_Excitation_AC 21064
#define Ulvix_Val_Excitation_Voltage 21065
#define Ulvix_Val_Excitation_Current 21066
#define Ulvix_Val_Idle_Hold 21067
#define Ulvix_Val_Idle_Zero 21068
#define Ulvix_Val_Idle_HighImpedance 21069
/* Power for a sensor (AISensorPowerCfg, AISensorPowerType). */
#define Ulvix_Val_SensorPower_Off 21070
#define Ulvix_Val_SensorPower_On 21071
#define Ulvix_Val_SensorPower_DC 21072
#define Ulvix_Val_SensorPower_AC 21073
#define Ulvix_Val_SensorPower_BipolarDC 21074
/* An internal or external source: of a lowpass filter's switched-capacitor clock
   (AILowpassSwitchCapClkSrc), a shunt calibration's resistor (AIBridgeShuntCalShuntCalASrc), an
   analog output converter's reference and offset (AODACRefSrc, AODACOffsetSrc). */
#define Ulvix_Val_Source_Internal 21075
#define Ulvix_Val_Source_External 21076
/* A filter's type (AIDigFltrType) and, besides Ulvix_Val_Response_Flat, its response
   (AIDigFltrResponse, AIFilterResponse). */
#define Ulvix_Val_Filter_Lowpass 21077
#define Ulvix_Val_Filter_Highpass 21078
#define Ulvix_Val_Filter_Bandpass 21079
#define Ulvix_Val_Filter_Notch 21080
#define Ulvix_Val_Response_Sharp 21081
#define Ulvix_Val_Response_LinearPhase 21082
/* The shunt resistors of a shunt calibration (AIBridgeShuntCalSelect). */
#define Ulvix_Val_Shunt_A 21083
#define Ulvix_Val_Shunt_B 21084
#define Ulvix_Val_Shunt_AandB 21085
/* An analog output: its resolution's units (AOResolutionUnits), a function generator's
   modulation (AOFuncGenModulationType). */
#define Ulvix_Val_Bits 21086
#define Ulvix_Val_Modulation_None 21087
#define Ulvix_Val_Modulation_AM 21088
#define Ulvix_Val_Modulation_FM 21089
/* Digital lines: their logic family (DILogicFamily, DOLogicFamily) and how an output drives
   (DOOutputDriveType). They sample or change at the sample clock's Ulvix_Val_RisingEdge or
   _FallingEdge (DIAcquireOn, DOGenerateOn), and start, pause and end in Ulvix_Val_High, _Low or
   _NoChange (DOLineStatesStartState, ...PausedState, ...DoneState). */
#define Ulvix_Val_LogicFamily_5V 21090
#define Ulvix_Val_LogicFamily_3V3 21091
#define Ulvix_Val_LogicFamily_2V5 21092
#define Ulvix_Val_LogicFamily_1V8 21093
#define Ulvix_Val_Drive_ActiveBoth 21094
#define Ulvix_Val_Drive_OpenCollector 21095
/* What a counter output may generate (COConstrainedGenMode), and what a channel does when its
   synchronisation unlocks (ChanSyncUnlockBehavior). */
#define Ulvix_Val_Generation_Unconstrained 21096
#define Ulvix_Val_Generation_FixedHalfDutyCycle 21097
#define Ulvix_Val_Unlock_StopWithError 21098
#define Ulvix_Val_Unlock_Ignore 21099

/* What an analog input measures (AIMeasType), as its creator made it, and the usage types that
   the calibration functions take. The last five no channel of the simulated devices measures. */
#define Ulvix_Val_Measure_Voltage 10322
#define Ulvix_Val_Measure_Current 10134
#define Ulvix_Val_Measure_VoltageRMS 10350
#define Ulvix_Val_Measure_CurrentRMS 10351
#define Ulvix_Val_Measure_Thermocouple 10303
#define Ulvix_Val_Measure_RTD 10301
#define Ulvix_Val_Measure_Thermistor 10302
#define Ulvix_Val_Measure_BuiltInTemperature 10311
#define Ulvix_Val_Measure_FrequencyFromVoltage 10181
#define Ulvix_Val_Measure_Resistance 10278
#define Ulvix_Val_Measure_Strain 10300
#define Ulvix_Val_Measure_RosetteStrain 20220
#define Ulvix_Val_Measure_ForceBridge 15899
#define Ulvix_Val_Measure_PressureBridge 15902
#define Ulvix_Val_Measure_TorqueBridge 15905
#define Ulvix_Val_Measure_Bridge 20224
#define Ulvix_Val_Measure_VoltageWithExcitation 10323
#define Ulvix_Val_Measure_LVDTPosition 10352
#define Ulvix_Val_Measure_RVDTPosition 10353
#define Ulvix_Val_Measure_EddyCurrentPosition 14835
#define Ulvix_Val_Measure_Acceleration 10355 /* an accelerometer's voltage */
#define Ulvix_Val_Measure_IEPEVelocity 15966
#define Ulvix_Val_Measure_IEPEForce 15895
#define Ulvix_Val_Measure_SoundPressure 10354
#define Ulvix_Val_Measure_Charge 16105
#define Ulvix_Val_Measure_ChargeAcceleration 16104
#define Ulvix_Val_Measure_FourWireDCAcceleration 16106
#define Ulvix_Val_Measure_CurrentWithExcitation 10136
#define Ulvix_Val_Measure_PeriodFromVoltage 10257
#define Ulvix_Val_Measure_AccelerationFromCurrent 10356 /* an accelerometer's current */
#define Ulvix_Val_Measure_DiodeTest 10357
#define Ulvix_Val_Measure_TEDS 12531

/* Couplings of an analog input (AICoupling; the simulated inputs are DC-coupled alone), of an
   analog trigger (AnlgEdgeStartTrigCoupling and its siblings), and of the calibration functions
   that take one. */
#define Ulvix_Val_Coupling_AC 10045
#define Ulvix_Val_Coupling_DC 10050
#define Ulvix_Val_Coupling_GND 10066
#define Ulvix_Val_Coupling_HFReject 10067
#define Ulvix_Val_Coupling_LFReject 10075
#define Ulvix_Val_Coupling_NoiseReject 10229
#define Ulvix_Val_Coupling_ACPlusHFReject 10477

/* What a power module's calibration adjusts (UlvixGetModE03CalAdjustPoints and its siblings). */
#define Ulvix_Val_PowerCal_RemoteVoltage 0x3AFC
#define Ulvix_Val_PowerCal_LocalVoltage 0x3AFD
#define Ulvix_Val_PowerCal_Current 0x3AFE

/* What an analog output generates (AOOutputType). */
#define Ulvix_Val_Output_Voltage 20020
#define Ulvix_Val_Output_Current 20245
#define Ulvix_Val_Output_FunctionGenerator 20246

/* What a channel is (ChanType), as its creator made it. */
#define Ulvix_Val_ChanType_AnalogInput 20018
#define Ulvix_Val_ChanType_AnalogOutput 20019
#define Ulvix_Val_ChanType_DigitalInput 20021
#define Ulvix_Val_ChanType_DigitalOutput 20022
#define Ulvix_Val_ChanType_Power 20250
#define Ulvix_Val_ChanType_CounterInput 20350
#define Ulvix_Val_ChanType_CounterOutput 20351

/* What a device is and how it is reached (DevProductCategory, DevBusType), and the types of a
   custom scale (ScaleType). */
#define Ulvix_Val_Category_Simulated 20800
#define Ulvix_Val_Bus_Simulated 20801
#define Ulvix_Val_Scale_Linear 20802
#define Ulvix_Val_Scale_Map 20803
#define Ulvix_Val_Scale_Polynomial 20804
#define Ulvix_Val_Scale_Table 20805

/* An absolute time: a signed 128-bit count of 2^-64 s since 1904-01-01 00:00 UTC, least
   significant word first (words 0 and 1 the fraction of a second, 2 and 3 the seconds). */
typedef struct {
  uInt32 word[4];
} UlvixAbsoluteTime;

/* Event callbacks. Each runs on the framework's event thread, or, when registered with
   Ulvix_Val_SynchronousEventCallbacks, on the registering thread while it dispatches window
   messages; __cdecl unless registered with Ulvix_Val_StdcallEventCallbacks (then cast a
   __stdcall function to this type). A callback may call any function of the interface,
   including stopping and clearing its own task, but does not free the DLL: the program frees it
   once the callback has returned. Its result is ignored. */
typedef int32(ULVIX_CDECL* UlvixEveryNSamplesEventCallbackPtr)(TaskHandle taskHandle,
                                                               int32 everyNsamplesEventType,
                                                               uInt32 nSamples, void* callbackData);
typedef int32(ULVIX_CDECL* UlvixDoneEventCallbackPtr)(TaskHandle taskHandle, int32 status,
                                                      void* callbackData);
typedef int32(ULVIX_CDECL* UlvixSignalEventCallbackPtr)(TaskHandle taskHandle, int32 signalID,
                                                        void* callbackData);

#ifdef __cplusplus
extern "C" {
#endif

/*
 * The description of a status code, of any origin.
 *   errorString, bufferSize: the caller's buffer and its size in bytes. A text longer than the
 *     buffer is cut to bufferSize - 1 bytes (possibly inside a multi-byte character) and ends
 *     with a NUL; the function then returns warning 200026.
 * A code that no part of the driver raises gets a text that says so.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetErrorString(int32 errorCode, char errorString[],
                                                  uInt32 bufferSize);

/*
 * The calling thread's last error in full: its description, then its report (the values the
 * failing call reported, the name of its task, and its code). Only errors are kept; a call that
 * succeeds or warns leaves the last error as it was. On a thread that has had no error the
 * function fails with -50352. Buffer rules as UlvixGetErrorString.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetExtendedErrorInfo(char errorString[], uInt32 bufferSize);

/*
 * UlvixGetErrorString in a chosen language: 0 to 5; any other value counts as 0. The driver's
 * texts are English in every language.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetLocalizedErrorString(int32 language, int32 errorCode,
                                                                   char errorString[],
                                                                   uInt32 bufferSize);

/*
 * The calling thread's last error as one JSON object: {"code", "component", "file", "line",
 * "items": [{"id", "label", "value"}]}. kind and language choose the text resource: language -1
 * translates nothing (labels come out as the numbers that name them); otherwise kind 1 and 2
 * and every language give English labels. Buffer rules as UlvixGetErrorString.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetLastErrorDescription(int32 kind, int32 language,
                                                                   char errorString[],
                                                                   uInt32 bufferSize);

/* ---- Tasks ---------------------------------------------------------------------------- */

/*
 * Creates an empty task. taskName: a name for it (blanks are removed; NULL or "" lets the
 * driver choose one). *taskHandle receives the task, which is the caller's until
 * UlvixClearTask; a NULL taskHandle gives -200604.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCreateTask(const char taskName[], TaskHandle* taskHandle);

/*
 * Loads the task saved under taskName (blanks are removed) by UlvixSaveTask, in this process or
 * another. *taskHandle receives the new task; a NULL taskHandle gives -200604.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixLoadTask(const char taskName[], TaskHandle* taskHandle);

/*
 * A task as one text and back, in the form of a saved task. fileFormat: 0, the only form.
 * UlvixInternalSaveTaskToString writes the text into buffer by the text rule; taskName, when not
 * "" or NULL, is the name the text gives the task. UlvixInternalCreateTaskFromString makes a new
 * task from such a text, named taskName or, for "" or NULL, as the text names it; a damaged text
 * gives an error whose report names the line, and makes nothing.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalCreateTaskFromString(const char text[], int32 fileFormat,
                                                                const char taskName[],
                                                                TaskHandle* taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalSaveTaskToString(TaskHandle taskHandle,
                                                            const char taskName[], int32 fileFormat,
                                                            char buffer[], uInt32 bufferSize);

/*
 * The same in UTF-16, exported as _UlvixCreateTaskFromINI@12 and _UlvixGetTaskAsINI@16 (find
 * them with GetProcAddress under those names). NULL texts are empty ones; a NULL taskHandle
 * gives -200604. UlvixGetTaskAsINI reads the task through taskHandle; bufferSize counts 16-bit
 * units: NULL or 0 asks for the size (the terminating 0 included, so 1 for an empty text), and
 * a buffer too small gets nothing and -200228. It waits for a call in progress on the task, such
 * as a read, so that the text is of the task as no other call is changing it.
 */
ULVIX_EXPORT_DECORATED int32 ULVIX_CALL UlvixCreateTaskFromINI(const UlvixWideChar iniText[],
                                                               const UlvixWideChar taskName[],
                                                               TaskHandle* taskHandle);
ULVIX_EXPORT_DECORATED int32 ULVIX_CALL UlvixGetTaskAsINI(const UlvixWideChar taskName[],
                                                          TaskHandle* taskHandle,
                                                          UlvixWideChar buffer[],
                                                          uInt32 bufferSize);

/* Adds the global channels saved under the names of the list (UlvixSaveGlobalChan) to the task,
   all or, after an error, none. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixAddGlobalChansToTask(TaskHandle taskHandle,
                                                        const char channelNames[]);

/*
 * Stops the task if it runs and ends it. No callback of the task runs after this returns
 * (queued synchronous ones are dropped when the thread dispatches them). A call blocked on the
 * task ends with an error. The handle must not be used again. On a task whose synchronous
 * callbacks another thread registered: -200979, and nothing is done.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixClearTask(TaskHandle taskHandle);

/*
 * Moves the task through its states: Ulvix_Val_Task_Start, _Stop, _Verify, _Commit, _Reserve,
 * _Unreserve, _Abort. Start, stop, unreserve and abort of a task with synchronous callbacks are
 * refused (-200979) on any thread but the registering one. An abort does not wait for a read or
 * write in progress: that call ends with an error.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixTaskControl(TaskHandle taskHandle, int32 action);
ULVIX_EXPORT int32 ULVIX_CALL UlvixStartTask(TaskHandle taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixStopTask(TaskHandle taskHandle);

/* Waits until a finite task has acquired or generated all its samples. timeout: seconds, or
   Ulvix_Val_WaitInfinitely. Other calls on the task wait meanwhile; control calls do not. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWaitUntilTaskDone(TaskHandle taskHandle, float64 timeout);

/* *isTaskDone: 0 while the task runs, else 1: not started yet, finished or stopped. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixIsTaskDone(TaskHandle taskHandle, bool32* isTaskDone);

/* Waits for the next tick of a hardware-timed single-point task's sample clock; *isLate (may be
   NULL) tells whether a tick was missed. timeout in seconds. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWaitForNextSampleClock(TaskHandle taskHandle, float64 timeout,
                                                          bool32* isLate);

/* Waits until the time of an event of the running task is known (Ulvix_Val_Timestamp_...: the
   start trigger, or the first sample, once it is taken) and writes it to *timestamp; the other
   events have no time (-300203). timeout in seconds. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWaitForValidTimestamp(TaskHandle taskHandle,
                                                         int32 timestampEvent, float64 timeout,
                                                         UlvixAbsoluteTime* timestamp);

/* ---- Saved tasks, global channels and scales --------------------------------------------- */

/*
 * Saved objects are files of the data folder: QOULV_DATA_DIR when set, else "qoulv" in the
 * user's local application data folder. Names lose their blanks and compare without regard to
 * case; saveAs "" or NULL keeps the object's own name. author is kept as given, trimmed at its
 * ends. options: Ulvix_Val_Save_Overwrite replaces an object of that name (else the save is
 * refused), and _AllowInteractiveEditing and _AllowInteractiveDeletion are kept with the object.
 * A save replaces the earlier version in one step: a failed one leaves it whole. A save or
 * delete that has returned 0 is on the disk, and outlasts a power loss.
 */
#define Ulvix_Val_Save_Overwrite 1
#define Ulvix_Val_Save_AllowInteractiveEditing 2
#define Ulvix_Val_Save_AllowInteractiveDeletion 4
ULVIX_EXPORT int32 ULVIX_CALL UlvixSaveTask(TaskHandle taskHandle, const char saveAs[],
                                            const char author[], uInt32 options);
/* Saves the channel channelName of the task as a global channel. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSaveGlobalChan(TaskHandle taskHandle, const char channelName[],
                                                  const char saveAs[], const char author[],
                                                  uInt32 options);
/* Saves a custom scale made by this process; a channel of any process can then name it, and its
   properties read by its name there. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSaveScale(const char scaleName[], const char saveAs[],
                                             const char author[], uInt32 options);
ULVIX_EXPORT int32 ULVIX_CALL UlvixDeleteSavedTask(const char taskName[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixDeleteSavedGlobalChan(const char channelName[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixDeleteSavedScale(const char scaleName[]);

/* ---- Watchdog timer tasks -------------------------------------------------------------- */

/* Expiration states of digital and counter output lines, and the output types of analog ones. */
#define Ulvix_Val_High 20900
#define Ulvix_Val_Low 20901
#define Ulvix_Val_NoChange 20902 /* the line keeps its state; also an analog output type */
#define Ulvix_Val_Voltage 20903  /* an analog output type: the expiration state is in volts */

/* Actions of UlvixControlWatchdogTask, besides Ulvix_Val_Task_Abort. */
#define Ulvix_Val_ResetTimer 20905      /* the running timer starts again from its timeout */
#define Ulvix_Val_ClearExpiration 20906 /* not expired, the outputs free; the timer restarts */

/* One line text (a digital line or port, or a name list of them) and its expiration state. */
typedef struct {
  const char* lines;
  int32 expState;
} UlvixWatchdogLineState;

/*
 * Creates a watchdog task on deviceName: once started, it expires unless reset within timeout
 * seconds (-1: never), driving each digital line and analog output of the device that has an
 * expiration state to it and reading back WatchdogHasExpired 1 until cleared. An expired watchdog
 * holds those outputs in their expiration states, also once it is stopped, until its expiration
 * is cleared (UlvixControlWatchdogTask) or the device reset: meanwhile a write of another task to
 * one of them, and the start of a task that has one, is refused with -300103, naming the
 * watchdog task and the output; a task that ran before the expiry runs on. An expiration drives
 * no counter on the simulated devices: a counter's expiration state other than
 * Ulvix_Val_NoChange refuses to start. The fixed pair (lines, expState) gives the
 * first digital lines' state (NULL or "" names none); further pairs of a line text and an int32
 * state follow, ended by a NULL line text. taskName as for UlvixCreateTask; a NULL taskHandle
 * gives -200604 and nothing is made. The caller removes the arguments.
 */
ULVIX_EXPORT int32 ULVIX_CDECL UlvixCreateWatchdogTimerTask(const char deviceName[],
                                                            const char taskName[],
                                                            TaskHandle* taskHandle, float64 timeout,
                                                            const char lines[], int32 expState,
                                                            ...);
/* The same with the further pairs in an array ended by a pair whose line text is NULL (pairList
   NULL: none). */
ULVIX_EXPORT int32 ULVIX_CDECL __UlvixCreateWatchdogTimerTaskFromParmInfo(
    const char deviceName[], const char taskName[], TaskHandle* taskHandle, float64 timeout,
    const char lines[], int32 expState, const UlvixWatchdogLineState pairList[]);
/* The same without expiration states. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCreateWatchdogTimerTaskEx(const char deviceName[],
                                                             const char taskName[],
                                                             TaskHandle* taskHandle,
                                                             float64 timeout);

/*
 * Expiration states of the lines that channelNames names (a name list, expanded: it must give
 * arraySize names), element k for name k: analog outputs take a value and an output type,
 * counter outputs and digital lines a state (a counter's other than Ulvix_Val_NoChange is kept,
 * and its task refuses to start on the simulated devices). A NULL argument gives -200230, the last
 * NULL argument's position in its report; a count that differs, -200672. Not while the task runs.
 * They wait for a call in progress on the task, as the Sets of those states do.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgWatchdogAOExpirStates(TaskHandle taskHandle,
                                                            const char channelNames[],
                                                            const float64 expirStateArray[],
                                                            const int32 outputTypeArray[],
                                                            uInt32 arraySize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgWatchdogCOExpirStates(TaskHandle taskHandle,
                                                            const char channelNames[],
                                                            const int32 expirStateArray[],
                                                            uInt32 arraySize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgWatchdogDOExpirStates(TaskHandle taskHandle,
                                                            const char channelNames[],
                                                            const int32 expirStateArray[],
                                                            uInt32 arraySize);

/*
 * Ulvix_Val_ResetTimer, Ulvix_Val_ClearExpiration, or Ulvix_Val_Task_Abort, which aborts the
 * task from any thread, also one that did not register its synchronous callbacks.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixControlWatchdogTask(TaskHandle taskHandle, int32 action);

/* ---- Timing ---------------------------------------------------------------------------- */

/*
 * Samples on a clock. source: its terminal ("" or NULL for the task's own clock); rate:
 * samples per second per channel; activeEdge: Ulvix_Val_RisingEdge or _FallingEdge;
 * sampleMode: Ulvix_Val_FiniteSamples (sampsPerChan samples per channel), _ContinuousSamples
 * (sampsPerChan sizes an automatic input buffer when larger, UlvixCfgInputBuffer) or
 * _HWTimedSinglePoint.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgSampClkTiming(TaskHandle taskHandle, const char source[],
                                                    float64 rate, int32 activeEdge,
                                                    int32 sampleMode, uInt64 sampsPerChan);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgPipelinedSampClkTiming(TaskHandle taskHandle,
                                                             const char source[], float64 rate,
                                                             int32 activeEdge, int32 sampleMode,
                                                             uInt64 sampsPerChan);
/* The timing types that SampTimingType reads: the timing function that last set it, or on
   demand (the default: each read or write at once). */
#define Ulvix_Val_Timing_SampleClock 20011
#define Ulvix_Val_Timing_OnDemand 20012
#define Ulvix_Val_Timing_Handshake 20013
#define Ulvix_Val_Timing_Implicit 20014
#define Ulvix_Val_Timing_ChangeDetection 20015
#define Ulvix_Val_Timing_BurstHandshake 20016
#define Ulvix_Val_Timing_PipelinedSampleClock 20017
/* The other timing types are kept, and a task with them refuses to start, a running task to
   take them: the simulated devices have no handshaking lines, change detection or bursts. */
/* What a clock's overrun does (SampClkOverrunBehavior), and an output's underflow
   (SampClkUnderflowBehavior, ImplicitUnderflowBehavior). */
#define Ulvix_Val_Overrun_Ignore 21000
#define Ulvix_Val_Underflow_StopWithError 21001
#define Ulvix_Val_Underflow_PauseUntilData 21002
/* A handshake: when it starts (HshkStartCond), at which edge of its trigger an input samples
   (HshkSampleInputDataWhen); its trigger (HshkTrigType) is Ulvix_Val_Interlocked. */
#define Ulvix_Val_Handshake_StartImmediately 21003
#define Ulvix_Val_Handshake_WaitForTrigger 21004
#define Ulvix_Val_Handshake_SampleOnAssert 21005
#define Ulvix_Val_Handshake_SampleOnDeassert 21006
/* The timebase of a device's conversion clock (AIConvTimebaseSrc). */
#define Ulvix_Val_Timebase_SampleClock 21007
#define Ulvix_Val_Timebase_Master 21008
#define Ulvix_Val_Timebase_Onboard 21009
/* Units of a delay (StartTrigDelayUnits, DelayFromSampClkDelayUnits, the filters' delays), besides
   Ulvix_Val_Seconds and Ulvix_Val_TimebaseTicks. */
#define Ulvix_Val_SampleClockPeriods 21010
/* What a sync pulse is (SyncPulseType), and a trigger's part in synchronised devices
   (TriggerSyncType). */
#define Ulvix_Val_SyncPulse_Onboard 21011
#define Ulvix_Val_SyncPulse_DigitalEdge 21012
#define Ulvix_Val_SyncPulse_Time 21013
#define Ulvix_Val_TriggerSync_None 21014
#define Ulvix_Val_TriggerSync_Master 21015
#define Ulvix_Val_TriggerSync_Slave 21016
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgHandshakingTiming(TaskHandle taskHandle, int32 sampleMode,
                                                        uInt64 sampsPerChan);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgImplicitTiming(TaskHandle taskHandle, int32 sampleMode,
                                                     uInt64 sampsPerChan);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgChangeDetectionTiming(TaskHandle taskHandle,
                                                            const char risingEdgeChan[],
                                                            const char fallingEdgeChan[],
                                                            int32 sampleMode, uInt64 sampsPerChan);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgBurstHandshakingTimingImportClock(
    TaskHandle taskHandle, int32 sampleMode, uInt64 sampsPerChan, float64 sampleClkRate,
    const char sampleClkSrc[], int32 sampleClkActiveEdge, int32 pauseWhen,
    int32 readyEventActiveLevel);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgBurstHandshakingTimingExportClock(
    TaskHandle taskHandle, int32 sampleMode, uInt64 sampsPerChan, float64 sampleClkRate,
    const char sampleClkOutpTerm[], int32 sampleClkPulsePolarity, int32 pauseWhen,
    int32 readyEventActiveLevel);

/* Start and reference triggers. The types that StartTrigType, RefTrigType and PauseTrigType
   take; the advance, arm start and watchdog expiration triggers take the first two. */
#define Ulvix_Val_Trigger_Off 10230
#define Ulvix_Val_Trigger_DigitalEdge 10150
#define Ulvix_Val_Trigger_AnalogEdge 20400
#define Ulvix_Val_Trigger_AnalogMultiEdge 20401
#define Ulvix_Val_Trigger_AnalogWindow 20402
#define Ulvix_Val_Trigger_DigitalPattern 20403
#define Ulvix_Val_Trigger_Time 20404
/* Analog slopes, window conditions, pattern conditions and the timescales of a time trigger. */
#define Ulvix_Val_Slope_Rising 20410
#define Ulvix_Val_Slope_Falling 20411
#define Ulvix_Val_Window_Entering 20412
#define Ulvix_Val_Window_Leaving 20413
#define Ulvix_Val_Pattern_Matches 20414
#define Ulvix_Val_Pattern_Differs 20415
#define Ulvix_Val_Timescale_Host 20416
#define Ulvix_Val_Timescale_Device 20417
/* When an analog pause trigger pauses: above or below its level (AnlgLvlPauseTrigWhen), inside
   or outside its window (AnlgWinPauseTrigWhen). */
#define Ulvix_Val_Level_Above 21017
#define Ulvix_Val_Level_Below 21018
#define Ulvix_Val_Window_Inside 21019
#define Ulvix_Val_Window_Outside 21020

/* Each function sets the trigger's type and the attributes of its form on every device of the
   task, or turns the trigger off; while the task runs: -300012. A digital-edge source names one
   terminal (several: -200098, the trigger stays as it was); the multi-edge sources are a channel
   list passed as given, with one slope and one level for each (NULL array: -200230). Of the start
   triggers the simulated devices wait for a start at a time (UlvixCfgTimeStartTrig) alone: a
   task with any other refuses to start with -300006. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixDisableStartTrig(TaskHandle taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgDigEdgeStartTrig(TaskHandle taskHandle,
                                                       const char triggerSource[],
                                                       int32 triggerEdge);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgAnlgEdgeStartTrig(TaskHandle taskHandle,
                                                        const char triggerSource[],
                                                        int32 triggerSlope, float64 triggerLevel);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgAnlgMultiEdgeStartTrig(TaskHandle taskHandle,
                                                             const char triggerSources[],
                                                             int32 triggerSlopeArray[],
                                                             float64 triggerLevelArray[],
                                                             uInt32 arraySize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgAnlgWindowStartTrig(TaskHandle taskHandle,
                                                          const char triggerSource[],
                                                          int32 triggerWhen, float64 windowTop,
                                                          float64 windowBottom);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgTimeStartTrig(TaskHandle taskHandle,
                                                    UlvixAbsoluteTime timestamp, int32 timescale);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgDigPatternStartTrig(TaskHandle taskHandle,
                                                          const char triggerSource[],
                                                          const char triggerPattern[],
                                                          int32 triggerWhen);
/* The reference triggers are kept and read back, but the simulated devices take none: a task with
   one refuses to start with -300006, and the devices' trigger usages (UlvixGetDevAITrigUsage)
   name the start trigger alone. A pretrigger count acts only with a reference trigger. For the
   samples before an event, turn the reference trigger off (UlvixDisableRefTrig), read a
   continuous acquisition as it runs, keep the last samples, and stop the task after the event. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixDisableRefTrig(TaskHandle taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgDigEdgeRefTrig(TaskHandle taskHandle,
                                                     const char triggerSource[], int32 triggerEdge,
                                                     uInt32 pretriggerSamples);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgAnlgEdgeRefTrig(TaskHandle taskHandle,
                                                      const char triggerSource[],
                                                      int32 triggerSlope, float64 triggerLevel,
                                                      uInt32 pretriggerSamples);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgAnlgMultiEdgeRefTrig(
    TaskHandle taskHandle, const char triggerSources[], int32 triggerSlopeArray[],
    float64 triggerLevelArray[], uInt32 pretriggerSamples, uInt32 arraySize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgAnlgWindowRefTrig(TaskHandle taskHandle,
                                                        const char triggerSource[],
                                                        int32 triggerWhen, float64 windowTop,
                                                        float64 windowBottom,
                                                        uInt32 pretriggerSamples);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgDigPatternRefTrig(TaskHandle taskHandle,
                                                        const char triggerSource[],
                                                        const char triggerPattern[],
                                                        int32 triggerWhen,
                                                        uInt32 pretriggerSamples);

/* Turns the advance trigger off (AdvTrigType Ulvix_Val_Trigger_Off). */
ULVIX_EXPORT int32 ULVIX_CALL UlvixDisableAdvTrig(TaskHandle taskHandle);
/* Makes the advance trigger a digital-edge trigger (Ulvix_Val_Trigger_DigitalEdge) on one
   terminal, with the active edge Ulvix_Val_RisingEdge or _FallingEdge. Each step is its
   attribute's setter; the first error stops, and what was set stays set. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgDigEdgeAdvTrig(TaskHandle taskHandle,
                                                     const char triggerSource[], int32 triggerEdge);

/* Routes a signal of the task (Ulvix_Val_SampleClock, _StartTrigger, ...) to the output
   terminals named, white space removed; "" or NULL routes it nowhere. What it sets is the
   signal's Exported...OutputTerm attribute. While the task runs: -300012. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixExportSignal(TaskHandle taskHandle, int32 signalID,
                                                const char outputTerminal[]);

/* ---- Buffers --------------------------------------------------------------------------- */

/*
 * Sizes the task's input or output buffer to numSampsPerChan samples per channel: the same as
 * UlvixSetBufInputBufSize or UlvixSetBufOutputBufSize, whose result it returns. Until a size is
 * set the buffer is automatic: an acquisition with a sample clock keeps a second of samples and
 * at least 10000 (continuous: at least its sampsPerChan) unread before it overruns; a clocked
 * output holds what is written. A continuous read of more samples per channel than the input
 * buffer holds is refused at once (-300201), unless the acquisition has overrun (-300016). A set
 * output buffer refuses a write that does not fit in it.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgInputBuffer(TaskHandle taskHandle, uInt32 numSampsPerChan);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCfgOutputBuffer(TaskHandle taskHandle, uInt32 numSampsPerChan);

/* ---- Events ---------------------------------------------------------------------------- */

/*
 * Calls callbackFunction every nSamples samples acquired into (Ulvix_Val_Acquired_Into_Buffer)
 * or transferred from (Ulvix_Val_Transferred_From_Buffer) the task's buffer; NULL unregisters.
 * options: Ulvix_Val_SynchronousEventCallbacks and Ulvix_Val_StdcallEventCallbacks, or 0.
 * Synchronous callbacks bind the task to the registering thread (see UlvixTaskControl), which
 * must dispatch its window messages for them to run. callbackData is passed to the callback.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixRegisterEveryNSamplesEvent(
    TaskHandle task, int32 everyNsamplesEventType, uInt32 nSamples, uInt32 options,
    UlvixEveryNSamplesEventCallbackPtr callbackFunction, void* callbackData);
/* Calls callbackFunction once when the task finishes, with its final status. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixRegisterDoneEvent(TaskHandle task, uInt32 options,
                                                     UlvixDoneEventCallbackPtr callbackFunction,
                                                     void* callbackData);
/* Calls callbackFunction on each occurrence of a signal: Ulvix_Val_SampleClock, the one signal
   whose events the simulated devices produce (any other: -300027, naming it). */
ULVIX_EXPORT int32 ULVIX_CALL UlvixRegisterSignalEvent(TaskHandle task, int32 signalID,
                                                       uInt32 options,
                                                       UlvixSignalEventCallbackPtr callbackFunction,
                                                       void* callbackData);

/* ---- Channels -------------------------------------------------------------------------- */

/*
 * The creators of every channel kind (UlvixCreateAIVoltageChan, UlvixCreateCIFreqChan, ...),
 * each adding channels of its kind to a task.
 */
#include "ulvix_channels.h"

/* Removes the named channels, whose creation failed, from the task. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalDisableChannel(TaskHandle taskHandle,
                                                          const char channelNames[]);

/* ---- Custom scales --------------------------------------------------------------------- */

/*
 * A custom scale turns the pre-scaled values of a channel (preScaledUnits: Ulvix_Val_Volts)
 * into values in scaledUnits, a free label, and back. A channel created with units
 * Ulvix_Val_FromCustomScale and customScaleName reads and writes the scale's values, and its
 * minVal and maxVal are in them. Scales last for the life of the process. name: one name,
 * compared without regard to case, which no other scale has; white space is removed from name
 * and scaledUnits. A scale that could not be inverted is refused: a slope of 0, equal map ends,
 * a constant polynomial, table columns of different sizes or not strictly monotonic.
 */
/* scaled = slope * prescaled + yIntercept. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCreateLinScale(const char name[], float64 slope,
                                                  float64 yIntercept, int32 preScaledUnits,
                                                  const char scaledUnits[]);
/* The straight line through (prescaledMin, scaledMin) and (prescaledMax, scaledMax). */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCreateMapScale(const char name[], float64 prescaledMin,
                                                  float64 prescaledMax, float64 scaledMin,
                                                  float64 scaledMax, int32 preScaledUnits,
                                                  const char scaledUnits[]);
/*
 * Polynomials with their coefficients lowest power first: forwardCoeffs give the scaled value of
 * a pre-scaled one, reverseCoeffs the pre-scaled value of a scaled one (see
 * UlvixCalculateReversePolyCoeff). Neither array may be NULL, even with a count of 0.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCreatePolynomialScale(
    const char name[], const float64 forwardCoeffs[], uInt32 numForwardCoeffsIn,
    const float64 reverseCoeffs[], uInt32 numReverseCoeffsIn, int32 preScaledUnits,
    const char scaledUnits[]);
/*
 * Straight lines between the points (prescaledVals[i], scaledVals[i]), and beyond the first and
 * last point the lines of the end segments. Both columns hold as many values, two or more, each
 * strictly rising or strictly falling.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCreateTableScale(const char name[],
                                                    const float64 prescaledVals[],
                                                    uInt32 numPrescaledValsIn,
                                                    const float64 scaledVals[],
                                                    uInt32 numScaledValsIn, int32 preScaledUnits,
                                                    const char scaledUnits[]);
/*
 * Fits the reverse of the forward polynomial by least squares: x as a polynomial of order
 * reversePolyOrder in y = forward(x), over numPointsToCompute values of x spread evenly from
 * minValX to maxValX. reverseCoeffs receives reversePolyOrder + 1 coefficients, lowest power
 * first, and nothing on failure. Refused: a negative order, fewer points than coefficients, and
 * a forward polynomial with too few distinct values over the range for the order.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixCalculateReversePolyCoeff(
    const float64 forwardCoeffs[], uInt32 numForwardCoeffsIn, float64 minValX, float64 maxValX,
    int32 numPointsToCompute, int32 reversePolyOrder, float64 reverseCoeffs[]);

/* ---- Reading --------------------------------------------------------------------------- */

/* Where a read starts (ReadRelativeTo, with ReadOffset), whether an acquisition may overwrite
   samples not yet read (ReadOverWrite), and how a read or a write waits for its samples or room
   (ReadWaitMode, WriteWaitMode; RealTimeWaitForNextSampClkWaitMode takes all but sleep). */
#define Ulvix_Val_Read_CurrentPosition 21030
#define Ulvix_Val_Read_FirstSample 21031
#define Ulvix_Val_Read_FirstPretriggerSample 21032
#define Ulvix_Val_Read_ReferenceTrigger 21033
#define Ulvix_Val_Read_MostRecentSample 21034
#define Ulvix_Val_Unread_Keep 21035
#define Ulvix_Val_Unread_Overwrite 21036
#define Ulvix_Val_Wait_Block 21037
#define Ulvix_Val_Wait_Yield 21038
#define Ulvix_Val_Wait_Sleep 21039 /* ReadSleepTime, WriteSleepTime */
#define Ulvix_Val_Wait_Poll 21040

/*
 * Reads numSampsPerChan samples of every channel (Ulvix_Val_Auto: as many as there are, at most
 * what readArray holds) into readArray, which holds arraySizeInSamps values, laid out
 * Ulvix_Val_GroupByChannel or Ulvix_Val_GroupByScanNumber. timeout: seconds to wait for the
 * samples, or Ulvix_Val_WaitInfinitely. *sampsPerChanRead (may be NULL) gets the samples read
 * per channel, also when the call fails part-way. reserved: NULL.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 float64 timeout, bool32 fillMode,
                                                 float64 readArray[], uInt32 arraySizeInSamps,
                                                 int32* sampsPerChanRead, bool32* reserved);
/* One sample of a task of one channel. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadAnalogScalarF64(TaskHandle taskHandle, float64 timeout,
                                                       float64* value, bool32* reserved);
/* Raw codes, scan after scan; *numBytesPerSamp gets the bytes of one scan. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadRaw(TaskHandle taskHandle, int32 numSampsPerChan,
                                           float64 timeout, void* readArray,
                                           uInt32 arraySizeInBytes, int32* sampsRead,
                                           int32* numBytesPerSamp, bool32* reserved);
/* UlvixReadAnalogF64, and each channel's start time (t0Array, 100-ns units since 0001-01-01)
   and sample interval (dtArray, 100-ns units); both hold timingArraySize values. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalReadAnalogWaveform(
    TaskHandle taskHandle, int32 numSampsPerChan, float64 timeout, bool32 fillMode, int64 t0Array[],
    int64 dtArray[], uInt32 timingArraySize, float64 readArray[], uInt32 arraySizeInSamps,
    int32* sampsPerChanRead, bool32* reserved);

/*
 * Binary reads: the unscaled codes of analog inputs, as UlvixReadAnalogF64 lays them out. The
 * unsigned forms return the same bits as the signed ones.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 float64 timeout, bool32 fillMode,
                                                 int16 readArray[], uInt32 arraySizeInSamps,
                                                 int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadBinaryU16(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 float64 timeout, bool32 fillMode,
                                                 uInt16 readArray[], uInt32 arraySizeInSamps,
                                                 int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadBinaryI32(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 float64 timeout, bool32 fillMode,
                                                 int32 readArray[], uInt32 arraySizeInSamps,
                                                 int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadBinaryU32(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 float64 timeout, bool32 fillMode,
                                                 uInt32 readArray[], uInt32 arraySizeInSamps,
                                                 int32* sampsPerChanRead, bool32* reserved);
/*
 * Digital reads: each sample of a channel is its lines' states, the first line in bit 0, cut to
 * the element's width. The first arraySizeInSamps elements of readArray are set to 0 first, so
 * a failed read leaves zeros where nothing was read.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadDigitalU8(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 float64 timeout, bool32 fillMode,
                                                 uInt8 readArray[], uInt32 arraySizeInSamps,
                                                 int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadDigitalU16(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  float64 timeout, bool32 fillMode,
                                                  uInt16 readArray[], uInt32 arraySizeInSamps,
                                                  int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  float64 timeout, bool32 fillMode,
                                                  uInt32 readArray[], uInt32 arraySizeInSamps,
                                                  int32* sampsPerChanRead, bool32* reserved);
/* One sample of a task of one digital channel; *value is 0 after a failure. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadDigitalScalarU32(TaskHandle taskHandle, float64 timeout,
                                                        uInt32* value, bool32* reserved);
/* One byte for each line, 0 or 1; each sample of a channel takes *numBytesPerSamp bytes (the
   most lines of any channel of the task). arraySizeInBytes counts bytes. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan,
                                                    float64 timeout, bool32 fillMode,
                                                    uInt8 readArray[], uInt32 arraySizeInBytes,
                                                    int32* sampsPerChanRead, int32* numBytesPerSamp,
                                                    bool32* reserved);

/*
 * Counter samples, one value each: as UlvixReadAnalogF64, from the task's counter channels. The
 * forms without fillMode lay the array out by channel (UlvixReadCounterU32: by scan). The
 * uInt32 forms read edge counts and measurements in ticks. The scalar forms read a task of one
 * counter channel; more channels are refused.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCounterF64(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  float64 timeout, float64 readArray[],
                                                  uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                                                  bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCounterF64Ex(TaskHandle taskHandle, int32 numSampsPerChan,
                                                    float64 timeout, bool32 fillMode,
                                                    float64 readArray[], uInt32 arraySizeInSamps,
                                                    int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCounterScalarF64(TaskHandle taskHandle, float64 timeout,
                                                        float64* value, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCounterU32(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  float64 timeout, uInt32 readArray[],
                                                  uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                                                  bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCounterU32Ex(TaskHandle taskHandle, int32 numSampsPerChan,
                                                    float64 timeout, bool32 fillMode,
                                                    uInt32 readArray[], uInt32 arraySizeInSamps,
                                                    int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCounterScalarU32(TaskHandle taskHandle, float64 timeout,
                                                        uInt32* value, bool32* reserved);
/*
 * Pulses measured as pairs, into two arrays of arraySizeInSamps elements each, laid out as
 * dataLayout says. *sampsPerChanRead is written only when the read succeeds; after an error
 * the arrays hold zeros.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan,
                                               float64 timeout, bool32 dataLayout,
                                               float64 readArrayFrequency[],
                                               float64 readArrayDutyCycle[],
                                               uInt32 arraySizeInSamps, int32* sampsPerChanRead,
                                               bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCtrTime(TaskHandle taskHandle, int32 numSampsPerChan,
                                               float64 timeout, bool32 dataLayout,
                                               float64 readArrayHighTime[],
                                               float64 readArrayLowTime[], uInt32 arraySizeInSamps,
                                               int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCtrTicks(TaskHandle taskHandle, int32 numSampsPerChan,
                                                float64 timeout, bool32 dataLayout,
                                                uInt32 readArrayHighTicks[],
                                                uInt32 readArrayLowTicks[], uInt32 arraySizeInSamps,
                                                int32* sampsPerChanRead, bool32* reserved);
/* One pair of a task of one counter channel; the outputs are left alone when none was read. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCtrFreqScalar(TaskHandle taskHandle, float64 timeout,
                                                     float64* frequency, float64* dutyCycle,
                                                     bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCtrTimeScalar(TaskHandle taskHandle, float64 timeout,
                                                     float64* highTime, float64* lowTime,
                                                     bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadCtrTicksScalar(TaskHandle taskHandle, float64 timeout,
                                                      uInt32* highTicks, uInt32* lowTicks,
                                                      bool32* reserved);
/*
 * Reads numSampsPerChan voltage and current pairs of every power channel into readArrayVoltage
 * and readArrayCurrent, each of arraySizeInSamps values, laid out as fillMode says (as
 * UlvixReadAnalogF64). *sampsPerChanRead (may be NULL) gets the pairs read per channel, also
 * after a failure, and the arrays hold those pairs. The binary form reads the device's codes.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadPowerF64(TaskHandle taskHandle, int32 numSampsPerChan,
                                                float64 timeout, bool32 fillMode,
                                                float64 readArrayVoltage[],
                                                float64 readArrayCurrent[], uInt32 arraySizeInSamps,
                                                int32* sampsPerChanRead, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadPowerBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan,
                                                      float64 timeout, bool32 fillMode,
                                                      int16 readArrayVoltage[],
                                                      int16 readArrayCurrent[],
                                                      uInt32 arraySizeInSamps,
                                                      int32* sampsPerChanRead, bool32* reserved);
/* One pair of a task of one power channel; *voltage and *current are 0 unless it was read. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixReadPowerScalarF64(TaskHandle taskHandle, float64 timeout,
                                                      float64* voltage, float64* current,
                                                      bool32* reserved);

/* ---- Writing --------------------------------------------------------------------------- */

/* Where a write goes (WriteRelativeTo, with WriteOffset), whether a clocked output generates its
   buffer again and again (WriteRegenMode), and where a late hardware-timed single-point write
   goes out (RealTimeWriteRecoveryMode): at the next tick, or at the tick it is for. */
#define Ulvix_Val_Write_CurrentPosition 21041
#define Ulvix_Val_Write_FirstSample 21042
#define Ulvix_Val_Regen_Allow 21043
#define Ulvix_Val_Regen_Never 21044
#define Ulvix_Val_Recovery_NextTick 21045
#define Ulvix_Val_Recovery_SkipLate 21046

/*
 * Writes numSampsPerChan samples of every channel from writeArray, laid out as dataLayout says.
 * autoStart: start the task with the write if it is not running. timeout: seconds to wait for
 * room. *sampsPerChanWritten (may be NULL) gets the samples written per channel. reserved: NULL.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteAnalogF64(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  bool32 autoStart, float64 timeout,
                                                  bool32 dataLayout, const float64 writeArray[],
                                                  int32* sampsPerChanWritten, bool32* reserved);
/* One value to a task of one channel. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteAnalogScalarF64(TaskHandle taskHandle, bool32 autoStart,
                                                        float64 timeout, float64 value,
                                                        bool32* reserved);
/* Raw codes, scan after scan. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteRaw(TaskHandle taskHandle, int32 numSamps, bool32 autoStart,
                                            float64 timeout, const void* writeArray,
                                            int32* sampsPerChanWritten, bool32* reserved);

/*
 * Binary writes: the codes of analog outputs (16 bits: a 32-bit value must lie within
 * -32768 to 32767); digital writes: each channel's lines take the bits of its sample, the first
 * line bit 0. Arguments as UlvixWriteAnalogF64. A digital write with a sample clock is not
 * simulated.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteBinaryI16(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  bool32 autoStart, float64 timeout,
                                                  bool32 dataLayout, const int16 writeArray[],
                                                  int32* sampsPerChanWritten, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteBinaryU16(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  bool32 autoStart, float64 timeout,
                                                  bool32 dataLayout, const uInt16 writeArray[],
                                                  int32* sampsPerChanWritten, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteBinaryI32(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  bool32 autoStart, float64 timeout,
                                                  bool32 dataLayout, const int32 writeArray[],
                                                  int32* sampsPerChanWritten, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteBinaryU32(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  bool32 autoStart, float64 timeout,
                                                  bool32 dataLayout, const uInt32 writeArray[],
                                                  int32* sampsPerChanWritten, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteDigitalU8(TaskHandle taskHandle, int32 numSampsPerChan,
                                                  bool32 autoStart, float64 timeout,
                                                  bool32 dataLayout, const uInt8 writeArray[],
                                                  int32* sampsPerChanWritten, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteDigitalU16(TaskHandle taskHandle, int32 numSampsPerChan,
                                                   bool32 autoStart, float64 timeout,
                                                   bool32 dataLayout, const uInt16 writeArray[],
                                                   int32* sampsPerChanWritten, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteDigitalU32(TaskHandle taskHandle, int32 numSampsPerChan,
                                                   bool32 autoStart, float64 timeout,
                                                   bool32 dataLayout, const uInt32 writeArray[],
                                                   int32* sampsPerChanWritten, bool32* reserved);
/* One value to a task of one digital channel. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteDigitalScalarU32(TaskHandle taskHandle, bool32 autoStart,
                                                         float64 timeout, uInt32 value,
                                                         bool32* reserved);
/* One byte for each line (0 low, any other value high), as many for each channel as
   UlvixGetWriteDigitalLinesBytesPerChan tells. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteDigitalLines(TaskHandle taskHandle, int32 numSampsPerChan,
                                                     bool32 autoStart, float64 timeout,
                                                     bool32 dataLayout, const uInt8 writeArray[],
                                                     int32* sampsPerChanWritten, bool32* reserved);

/* Asserts a trigger of a running task from software. The simulated devices take no trigger sent
   from software (they have no reference trigger): every trigger gives -300062. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSendSoftwareTrigger(TaskHandle taskHandle, int32 triggerID);

/*
 * New pulses for the counter outputs: numSampsPerChan pairs of every counter channel, given as
 * two arrays laid out as dataLayout says; the last pair of each channel is generated from now
 * on. reserved is not looked at.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteCtrFreq(TaskHandle taskHandle, int32 numSampsPerChan,
                                                bool32 autoStart, float64 timeout,
                                                bool32 dataLayout, const float64 frequency[],
                                                const float64 dutyCycle[],
                                                int32* numSampsPerChanWritten, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteCtrTime(TaskHandle taskHandle, int32 numSampsPerChan,
                                                bool32 autoStart, float64 timeout,
                                                bool32 dataLayout, const float64 highTime[],
                                                const float64 lowTime[],
                                                int32* numSampsPerChanWritten, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteCtrTicks(TaskHandle taskHandle, int32 numSampsPerChan,
                                                 bool32 autoStart, float64 timeout,
                                                 bool32 dataLayout, const uInt32 highTicks[],
                                                 const uInt32 lowTicks[],
                                                 int32* numSampsPerChanWritten, bool32* reserved);
/* One pair to a task of one counter channel. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteCtrFreqScalar(TaskHandle taskHandle, bool32 autoStart,
                                                      float64 timeout, float64 frequency,
                                                      float64 dutyCycle, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteCtrTimeScalar(TaskHandle taskHandle, bool32 autoStart,
                                                      float64 timeout, float64 highTime,
                                                      float64 lowTime, bool32* reserved);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteCtrTicksScalar(TaskHandle taskHandle, bool32 autoStart,
                                                       float64 timeout, uInt32 highTicks,
                                                       uInt32 lowTicks, bool32* reserved);

/* Tells whether errorCode reports a read or write that came too late. No code of this driver
   does, so the answer is always 0; the thread's last error is left as it was. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixIsReadOrWriteLate(int32 errorCode);

/* ---- Devices, file logging and sensor data sheets ------------------------------------- */

/*
 * A device reset aborts every task that uses the device, as an abort would (the tasks stay
 * valid and can be started again), and brings its outputs to rest: analog outputs at 0 V,
 * digital lines low, counters idle and free. The self-test passes for a device that exists.
 * deviceName names one device, blanks ignored; an unknown one: -300031, naming it.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetDevice(const char deviceName[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSelfTestDevice(const char deviceName[]);

/* Logging modes (LoggingMode): none, samples to the file only, to the file and to reads. */
#define Ulvix_Val_LogOff 20700
#define Ulvix_Val_LogOnly 20701
#define Ulvix_Val_LogAndRead 20702
/* What logging does with its file (LoggingXLDFOperation): opens an existing one, opens or
   creates one, creates one or replaces what is there, creates one that must not exist. */
#define Ulvix_Val_LogOpen 20705
#define Ulvix_Val_LogOpenOrCreate 20706
#define Ulvix_Val_LogCreateOrReplace 20707
#define Ulvix_Val_LogCreate 20708

/*
 * Sets the task's LoggingFilePath, LoggingMode, LoggingXLDFGroupName and LoggingXLDFOperation.
 * The path and group name are free text: blanks at their ends are dropped, those inside kept.
 * Neither function waits for another call on the task. No file is written: a task whose mode is
 * not Ulvix_Val_LogOff refuses to start with -300006, and a running task refuses such a mode.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixConfigureLogging(TaskHandle taskHandle, const char filePath[],
                                                    int32 loggingMode, const char groupName[],
                                                    int32 operation);
/* Sets LoggingFilePath: the file that logging goes on in. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixStartNewFile(TaskHandle taskHandle, const char filePath[]);

/* What a data-sheet write does with the sensor's basic data sheet, its first 8 bytes, which
   identify it: replaces it with the bytes given, or keeps it and writes the rest. */
#define Ulvix_Val_TEDS_WriteWhole 20710
#define Ulvix_Val_TEDS_KeepBasic 20711

/*
 * The data sheet (TEDS) of the sensor on an analog input, physicalChannel such as "Sim1/in0",
 * blanks ignored; an unknown one: -300007. filePath is UTF-8 free text (blanks at its ends
 * dropped) naming a file; one that cannot be read: -300120, naming the path. A data sheet holds
 * at most 65536 bytes, a sensor's memory, whether it comes from a file or from bitStream; a
 * larger one: -300121, naming the path or the size.
 *
 * UlvixConfigureTEDS puts the file's data sheet in force on the channel in place of the
 * sensor's own, until UlvixClearTEDS. The writes store a data sheet in the sensor's memory:
 * arraySize bytes of bitStream (NULL with a count other than 0: -200230), or the file's bytes.
 * A write of nothing: -300122.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixConfigureTEDS(const char physicalChannel[],
                                                 const char filePath[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixClearTEDS(const char physicalChannel[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteToTEDSFromArray(const char physicalChannel[],
                                                        const uInt8 bitStream[], uInt32 arraySize,
                                                        int32 basicTEDSOptions);
ULVIX_EXPORT int32 ULVIX_CALL UlvixWriteToTEDSFromFile(const char physicalChannel[],
                                                       const char filePath[],
                                                       int32 basicTEDSOptions);

/* ---- Obsolete -------------------------------------------------------------------------- */

/*
 * Functions of features the driver no longer has: the gain and offset adjustment of the ModC41
 * and ModC42 modules, and the SyncPulseForce timing and NextWriteIsLast write attributes. Each
 * accepts its arguments, reads and writes none of them (a task handle is not checked), and
 * returns -209823, whose report names the function.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModC41GainCal(uInt32 calHandle, const char channelNames[],
                                                       float64 value);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModC41OffsetCal(uInt32 calHandle,
                                                         const char channelNames[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModC42GainCal(uInt32 calHandle, const char channelNames[],
                                                       float64 value);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModC42OffsetCal(uInt32 calHandle,
                                                         const char channelNames[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetTimingSyncPulseForce(TaskHandle taskHandle, bool32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetTimingSyncPulseForce(TaskHandle taskHandle, bool32 data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetTimingSyncPulseForce(TaskHandle taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetWriteNextWriteIsLast(TaskHandle taskHandle, bool32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetWriteNextWriteIsLast(TaskHandle taskHandle, bool32 data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetWriteNextWriteIsLast(TaskHandle taskHandle);

/* ---- The contents of a task ----------------------------------------------------------- */

/*
 * One name of a task's list, chosen by index (1 for the first): of its channels, of the channels
 * a read returns (see UlvixSetReadChannelsToRead), or of the devices it uses. An index of 0 or
 * beyond the list gives -200570 (channels) or -201128 (devices). Buffer rules as for text
 * outputs: NULL or a bufferSize of 0 asks for the size; a buffer too small, or a negative
 * bufferSize, gets nothing and -200228.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetNthTaskChannel(TaskHandle taskHandle, uInt32 index,
                                                     char buffer[], int32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetNthTaskReadChannel(TaskHandle taskHandle, uInt32 index,
                                                         char buffer[], int32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetNthTaskDevice(TaskHandle taskHandle, uInt32 index,
                                                    char buffer[], int32 bufferSize);

/* ---- Attributes ------------------------------------------------------------------------ */

/*
 * Each attribute has its ID, Ulvix_Attr_<Name>, and accessors: UlvixGet<Name>(taskHandle, data)
 * writes the value through data (a text: into a buffer of bufferSize bytes, with the size rule
 * above and -200228 for a buffer that is too small; an array: into arraySizeInElements elements,
 * -200234 when too few), UlvixSet<Name>(taskHandle, data) changes it, and UlvixReset<Name>
 * returns it to its default. An attribute kept per device takes a device text after the task
 * (UlvixGet<Name>Ex); its form without Ex means every device of the task.
 *
 * The attributes of a device, a physical channel or a custom scale take its name in place of
 * the task (blanks ignored), and those of the system take nothing before data. A list of names
 * is one text, the names separated by ", ". A capability that a device or channel does not have
 * is an empty list, not an error; a name that names nothing fails with an error that quotes it.
 * The generic functions, declared after the accessors, reach an attribute by its ID and take its
 * value through `...`, in the attribute's own C type: 5000.0 for a float64, never 5000.
 */
#include "ulvix_attributes.h"

/*
 * The units that TEDS data give for one channel: channel names one channel of the task, blanks
 * ignored (NULL or "" names none), and the text has the size rule above. A channel without TEDS
 * data fails.
 */
#define Ulvix_Attr_AITEDSUnits 0x21E0
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetAITEDSUnits(TaskHandle taskHandle, const char channel[],
                                                  char data[], uInt32 bufferSize);

/*
 * Absolute-time attributes, copied word for word both ways: the times at which the start and
 * arm-start triggers fire, of the sync pulse and of the first sample clock, which can be set
 * and reset; and the timestamps that the devices record, read only: the start trigger's and
 * the first sample's hold the start's time from the task's first start on (a start at a time
 * gives that time, before it has come), and are 0 before then; the reference and arm-start
 * triggers', which the devices do not take, stay 0. A Get of a task writes all 16 bytes at
 * data: zeros when the value cannot be read. A handle that names no task, NULL or a cleared
 * task's, fails and leaves the 16 bytes untouched; a NULL data gives -200604.
 */
#define Ulvix_Attr_ArmStartTrigTrigWhen 0x3131
#define Ulvix_Attr_StartTrigTrigWhen 0x304D
#define Ulvix_Attr_SyncPulseTimeWhen 0x3137
#define Ulvix_Attr_FirstSampClkWhen 0x3182
#define Ulvix_Attr_StartTrigTimestampVal 0x314B
#define Ulvix_Attr_RefTrigTimestampVal 0x312F
#define Ulvix_Attr_ArmStartTrigTimestampVal 0x3134
#define Ulvix_Attr_FirstSampTimestampVal 0x313A
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetArmStartTrigTrigWhen(TaskHandle taskHandle,
                                                           UlvixAbsoluteTime* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetArmStartTrigTrigWhen(TaskHandle taskHandle,
                                                           UlvixAbsoluteTime data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetArmStartTrigTrigWhen(TaskHandle taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetStartTrigTrigWhen(TaskHandle taskHandle,
                                                        UlvixAbsoluteTime* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetStartTrigTrigWhen(TaskHandle taskHandle,
                                                        UlvixAbsoluteTime data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetStartTrigTrigWhen(TaskHandle taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetSyncPulseTimeWhen(TaskHandle taskHandle,
                                                        UlvixAbsoluteTime* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetSyncPulseTimeWhen(TaskHandle taskHandle,
                                                        UlvixAbsoluteTime data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetSyncPulseTimeWhen(TaskHandle taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetFirstSampClkWhen(TaskHandle taskHandle,
                                                       UlvixAbsoluteTime* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetFirstSampClkWhen(TaskHandle taskHandle,
                                                       UlvixAbsoluteTime data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetFirstSampClkWhen(TaskHandle taskHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetStartTrigTimestampVal(TaskHandle taskHandle,
                                                            UlvixAbsoluteTime* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetRefTrigTimestampVal(TaskHandle taskHandle,
                                                          UlvixAbsoluteTime* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetArmStartTrigTimestampVal(TaskHandle taskHandle,
                                                               UlvixAbsoluteTime* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetFirstSampTimestampVal(TaskHandle taskHandle,
                                                            UlvixAbsoluteTime* data);

/* ---- Attribute defaults and ranges ------------------------------------------------------ */

/*
 * The default of an attribute of a task, named by its ID, and the values it accepts; nothing
 * changes. Chan: the attribute of the channels named by channel (NULL or "": every channel of
 * the task); their defaults must agree (-200658 when no channel was named, else -200657, or
 * -200659 when one name stands for several channels). Timing and Trig: a timing or trigger
 * attribute of the task, which the two names read alike; the devices' defaults must agree
 * (-200708). The suffix is the attribute's value type: I32, U32 (bool32 too), U64, F64, or String
 * (channel and scale names too), whose text has the size rule above with -200228 for a buffer that
 * is too small; a suffix of another type than the attribute's gives -89000. A scalar default
 * gets -1 (I32) or 0 in *data before anything else, and keeps it when the call fails; a NULL data
 * gives -200604.
 *
 * A range is a JSON object, {"code", "component", "file", "line", "items": [{"id", "label",
 * "value"}]}, whose items are the accepted values: item 19 lists them, or items 320 and 321
 * give the least and the greatest. It has the text rule of String. It needs exactly one
 * attribute that knows its range: -50256 for none, for several channels, or for an attribute
 * that takes any value of its type.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultI32(TaskHandle taskHandle,
                                                                      const char channel[],
                                                                      int32 attribute, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultU32(TaskHandle taskHandle,
                                                                      const char channel[],
                                                                      int32 attribute,
                                                                      uInt32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultU64(TaskHandle taskHandle,
                                                                      const char channel[],
                                                                      int32 attribute,
                                                                      uInt64* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultF64(TaskHandle taskHandle,
                                                                      const char channel[],
                                                                      int32 attribute,
                                                                      float64* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeDefaultString(
    TaskHandle taskHandle, const char channel[], int32 attribute, char data[], uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultI32(TaskHandle taskHandle,
                                                                        int32 attribute,
                                                                        int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultU32(TaskHandle taskHandle,
                                                                        int32 attribute,
                                                                        uInt32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultU64(TaskHandle taskHandle,
                                                                        int32 attribute,
                                                                        uInt64* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultF64(TaskHandle taskHandle,
                                                                        int32 attribute,
                                                                        float64* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeDefaultString(TaskHandle taskHandle,
                                                                           int32 attribute,
                                                                           char data[],
                                                                           uInt32 bufferSize);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeDefaultI32)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeDefaultI32(TaskHandle taskHandle, int32 attribute,
                                                         int32* data);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeDefaultU32)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeDefaultU32(TaskHandle taskHandle, int32 attribute,
                                                         uInt32* data);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeDefaultU64)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeDefaultU64(TaskHandle taskHandle, int32 attribute,
                                                         uInt64* data);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeDefaultF64)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeDefaultF64(TaskHandle taskHandle, int32 attribute,
                                                         float64* data);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeDefaultString)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeDefaultString(TaskHandle taskHandle, int32 attribute,
                                                            char data[], uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeI32(TaskHandle taskHandle,
                                                                    const char channel[],
                                                                    int32 attribute, char data[],
                                                                    uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeU32(TaskHandle taskHandle,
                                                                    const char channel[],
                                                                    int32 attribute, char data[],
                                                                    uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeU64(TaskHandle taskHandle,
                                                                    const char channel[],
                                                                    int32 attribute, char data[],
                                                                    uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeF64(TaskHandle taskHandle,
                                                                    const char channel[],
                                                                    int32 attribute, char data[],
                                                                    uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetChanAttributeRangeString(TaskHandle taskHandle,
                                                                       const char channel[],
                                                                       int32 attribute, char data[],
                                                                       uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeI32(TaskHandle taskHandle,
                                                                      int32 attribute, char data[],
                                                                      uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeU32(TaskHandle taskHandle,
                                                                      int32 attribute, char data[],
                                                                      uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeU64(TaskHandle taskHandle,
                                                                      int32 attribute, char data[],
                                                                      uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeF64(TaskHandle taskHandle,
                                                                      int32 attribute, char data[],
                                                                      uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInternalGetTimingAttributeRangeString(TaskHandle taskHandle,
                                                                         int32 attribute,
                                                                         char data[],
                                                                         uInt32 bufferSize);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeRangeI32)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeRangeI32(TaskHandle taskHandle, int32 attribute,
                                                       char data[], uInt32 bufferSize);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeRangeU32)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeRangeU32(TaskHandle taskHandle, int32 attribute,
                                                       char data[], uInt32 bufferSize);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeRangeU64)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeRangeU64(TaskHandle taskHandle, int32 attribute,
                                                       char data[], uInt32 bufferSize);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeRangeF64)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeRangeF64(TaskHandle taskHandle, int32 attribute,
                                                       char data[], uInt32 bufferSize);
ULVIX_EXPORT_ALIAS(UlvixInternalGetTimingAttributeRangeString)
int32 ULVIX_CALL UlvixInternalGetTrigAttributeRangeString(TaskHandle taskHandle, int32 attribute,
                                                          char data[], uInt32 bufferSize);

/*
 * Attributes whose accessors differ from that pattern.
 */
#define Ulvix_Attr_TaskName 0x1276
#define Ulvix_Attr_ReadChannelsToRead 0x1823
#define Ulvix_Attr_ChanIsGlobal 0x2304
#define Ulvix_Attr_DevAITrigUsage 0x2986
#define Ulvix_Attr_DevAOTrigUsage 0x2987
#define Ulvix_Attr_DevDITrigUsage 0x2988
#define Ulvix_Attr_DevDOTrigUsage 0x2989
#define Ulvix_Attr_DevCITrigUsage 0x298A
#define Ulvix_Attr_DevCOTrigUsage 0x298B
#define Ulvix_Attr_DevAICouplings 0x2994
#define Ulvix_Attr_PhysicalChanAITermCfgs 0x2342
#define Ulvix_Attr_PhysicalChanAOTermCfgs 0x29A3
#define Ulvix_Attr_PhysicalChanAOSupportedPowerUpOutputTypes 0x304E

/* The task's name, under the text rules above. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetTaskName(TaskHandle taskHandle, char* data,
                                               uInt32 bufferSize);

/*
 * The channels that a read returns, in the task's order, as one text "a, b"; by default every
 * channel of the task. The Set takes names or ranges of channels of the task ("Sim1/in0:2");
 * NULL or "" selects every channel again, as the Reset does. A task that cannot read: -200092.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetReadChannelsToRead(TaskHandle taskHandle, char* data,
                                                         uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetReadChannelsToRead(TaskHandle taskHandle, const char* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetReadChannelsToRead(TaskHandle taskHandle);

/* *data: 1 when every channel named (NULL or "" for all of the task) is a global channel. A
   NULL data is allowed: the answer is then dropped. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetChanIsGlobal(TaskHandle taskHandle, const char* channel,
                                                   bool32* data);
/* A channel setting, kept for the channels named; not recorded in the call trace. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetKondiCalEnable(TaskHandle taskHandle, const char* channel,
                                                     bool32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetKondiCalEnable(TaskHandle taskHandle, const char* channel,
                                                     bool32 data);

/*
 * What a device, or one of its physical channels, can do, as a bit mask in *data (0 when it
 * can do none of it; a NULL data returns 0 at once). Trigger usages of the device's analog,
 * digital and counter inputs and outputs: 1 the reference trigger, 8 the start trigger, and 2,
 * 4, 16, 32 trigger kinds that the simulated devices do not have. Couplings of its analog
 * inputs: a bit of Ulvix_Val_CouplingBit_ for each coupling (Ulvix_Val_Coupling_ACPlusHFReject
 * has none). Terminal configurations of an analog input or output channel: a bit of
 * Ulvix_Val_TermCfgBit_ for each (NRSE for inputs only).
 */
#define Ulvix_Val_CouplingBit_AC 1
#define Ulvix_Val_CouplingBit_DC 2
#define Ulvix_Val_CouplingBit_GND 4
#define Ulvix_Val_CouplingBit_HFReject 8
#define Ulvix_Val_CouplingBit_LFReject 16
#define Ulvix_Val_CouplingBit_NoiseReject 32
#define Ulvix_Val_TermCfgBit_RSE 1
#define Ulvix_Val_TermCfgBit_NRSE 2
#define Ulvix_Val_TermCfgBit_Diff 4
#define Ulvix_Val_TermCfgBit_PseudoDiff 8
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDevAITrigUsage(const char* device, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDevAOTrigUsage(const char* device, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDevDITrigUsage(const char* device, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDevDOTrigUsage(const char* device, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDevCITrigUsage(const char* device, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDevCOTrigUsage(const char* device, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDevAICouplings(const char* device, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetPhysicalChanAITermCfgs(const char* physicalChannel,
                                                             int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetPhysicalChanAOTermCfgs(const char* physicalChannel,
                                                             int32* data);
/* The power-up output types an analog output channel accepts, Ulvix_Val_ChannelVoltage and its
   siblings, under the array rules above. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetPhysicalChanAOSupportedPowerUpOutputTypes(
    const char* physicalChannel, int32* data, uInt32 arraySizeInElements);

/* Not available on these devices: each returns -200197 and leaves *data alone. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetSampClkTimingResponseMode(TaskHandle taskHandle, int32* data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetSampClkTimingResponseMode(TaskHandle taskHandle, int32 data);
ULVIX_EXPORT int32 ULVIX_CALL UlvixResetSampClkTimingResponseMode(TaskHandle taskHandle);

/* ---- Calibration ------------------------------------------------------------------------- */

/*
 * A self-calibration is one call. An external calibration spans calls: UlvixInitExtCal opens it
 * with the device's calibration password (blanks in it do not count) and writes a handle to
 * *calHandle; the setup, adjustment and point functions of the device's family take that handle
 * first; UlvixCloseExtCal ends it with Ulvix_Val_Action_Commit, which keeps the adjustments and
 * updates the device's external calibration date and temperature, or Ulvix_Val_Action_Cancel,
 * which changes nothing. A closed or invented handle is an error. Device names and the channel
 * texts of these functions ignore blanks. Dates are local time, in five fields; the seconds are
 * dropped.
 *
 * A function that returns adjustment points copies them to adjustmentPoints; with NULL or a
 * bufferSize of 0 it returns the number of points instead, and a bufferSize below that number
 * gives -200234. A range is given as minimum, then maximum.
 */
#define Ulvix_Val_Action_Commit 20980
#define Ulvix_Val_Action_Cancel 20981

ULVIX_EXPORT int32 ULVIX_CALL UlvixSelfCal(const char deviceName[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixInitExtCal(const char deviceName[], const char password[],
                                              uInt32* calHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixCloseExtCal(uInt32 calHandle, int32 action);
/* Takes back the last committed external calibration of the device. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixRestoreLastExtCalConst(const char deviceName[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixChangeExtCalPassword(const char deviceName[],
                                                        const char password[],
                                                        const char newPassword[]);
/* *calSupported is written also when the call fails, then 0. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixDeviceSupportsCal(const char deviceName[], bool32* calSupported);
/* Any of the five outputs may be NULL. A date before 1970 gives -200077 and zeros. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetSelfCalLastDateAndTime(const char deviceName[], uInt32* year,
                                                             uInt32* month, uInt32* day,
                                                             uInt32* hour, uInt32* minute);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetExtCalLastDateAndTime(const char deviceName[], uInt32* year,
                                                            uInt32* month, uInt32* day,
                                                            uInt32* hour, uInt32* minute);

/*
 * Nulling and shunt calibration of a task's analog-input channels (NULL or "" for all of them).
 * With skipUnsupportedChannels not 0, channels that cannot be calibrated so are passed over;
 * else they fail the call, which then changes no channel.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixPerformBridgeOffsetNullingCal(TaskHandle taskHandle,
                                                                 const char channel[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixPerformBridgeOffsetNullingCalEx(TaskHandle taskHandle,
                                                                   const char channel[],
                                                                   int32 skipUnsupportedChannels);
ULVIX_EXPORT int32 ULVIX_CALL UlvixPerformThrmcplLeadOffsetNullingCal(
    TaskHandle taskHandle, const char channel[], int32 skipUnsupportedChannels);
ULVIX_EXPORT int32 ULVIX_CALL UlvixPerformStrainShuntCal(TaskHandle taskHandle,
                                                         const char channel[],
                                                         float64 shuntResistorValue,
                                                         int32 shuntResistorLocation,
                                                         int32 skipUnsupportedChannels);
ULVIX_EXPORT int32 ULVIX_CALL UlvixPerformStrainShuntCalEx(
    TaskHandle taskHandle, const char channel[], float64 shuntResistorValue,
    int32 shuntResistorLocation, int32 shuntResistorSelect, int32 shuntResistorSource,
    int32 skipUnsupportedChannels);
ULVIX_EXPORT int32 ULVIX_CALL UlvixPerformBridgeShuntCal(
    TaskHandle taskHandle, const char channel[], float64 shuntResistorValue,
    int32 shuntResistorLocation, float64 bridgeResistance, int32 skipUnsupportedChannels);
ULVIX_EXPORT int32 ULVIX_CALL UlvixPerformBridgeShuntCalEx(
    TaskHandle taskHandle, const char channel[], float64 shuntResistorValue,
    int32 shuntResistorLocation, int32 shuntResistorSelect, int32 shuntResistorSource,
    float64 bridgeResistance, int32 skipUnsupportedChannels);

/* The calibration date of an analog-input channel's own calibration, and its expiry date. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetAIChanCalCalDate(TaskHandle taskHandle,
                                                       const char channelName[], uInt32* year,
                                                       uInt32* month, uInt32* day, uInt32* hour,
                                                       uInt32* minute);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetAIChanCalCalDate(TaskHandle taskHandle,
                                                       const char channelName[], uInt32 year,
                                                       uInt32 month, uInt32 day, uInt32 hour,
                                                       uInt32 minute);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetAIChanCalExpDate(TaskHandle taskHandle,
                                                       const char channelName[], uInt32* year,
                                                       uInt32* month, uInt32* day, uInt32* hour,
                                                       uInt32* minute);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetAIChanCalExpDate(TaskHandle taskHandle,
                                                       const char channelName[], uInt32 year,
                                                       uInt32 month, uInt32 day, uInt32 hour,
                                                       uInt32 minute);

/* Series, dynamic-signal and module adjustments inside an external calibration. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixJSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSCBaseboardCalAdjust(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixQSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT_ALIAS(UlvixQSeriesCalAdjust)
int32 ULVIX_CALL UlvixAdjustModC04Cal(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT_ALIAS(UlvixQSeriesCalAdjust)
int32 ULVIX_CALL UlvixAdjustModC05Cal(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT_ALIAS(UlvixQSeriesCalAdjust)
int32 ULVIX_CALL UlvixAdjustModE01Cal(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixVSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixYSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixZSeriesCalAdjust(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustTqcTimebaseCal(uInt32 calHandle,
                                                        float64 referenceFrequency);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustVeskAICal(uInt32 calHandle, float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustVeskAICalEx(uInt32 calHandle, float64 referenceVoltage,
                                                     bool32 inputsShorted);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustVeskAICalWithGainAndCoupling(uInt32 calHandle,
                                                                      int32 coupling, float64 gain,
                                                                      float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustVeskAOCal(uInt32 calHandle, uInt32 channel,
                                                   float64 requestedLowVoltage,
                                                   float64 actualLowVoltage,
                                                   float64 requestedHighVoltage,
                                                   float64 actualHighVoltage, float64 gainSetting);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustVeskTimebaseCal(uInt32 calHandle,
                                                         float64 referenceFrequency);
/* expectedFrequency must not be NULL. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupVeskAOTimebaseCal(uInt32 calHandle,
                                                          float64* expectedFrequency);
/* calComplete may be NULL. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustVeskAOTimebaseCal(uInt32 calHandle,
                                                           float64 measuredFrequency,
                                                           bool32* calComplete);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB18Cal(uInt32 calHandle, const char channelName[],
                                                   float64 gain, float64 offset);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB01Cal(uInt32 calHandle, const char channelNames[],
                                                   float64 lowPassFreq, bool32 trackHoldEnabled,
                                                   float64 inputVal);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB02Cal(uInt32 calHandle, const char channelNames[],
                                                   float64 gain, float64 inputVal);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB03Cal(uInt32 calHandle, const char channelNames[],
                                                   float64 gain, float64 inputVal);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB04Cal(uInt32 calHandle, const char channelNames[],
                                                   float64 gain, float64 inputVal);

/* The Lumo and dynamic-signal models with functions of their own shape. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupModB9xCal(uInt32 calHandle, const char channel[],
                                                  float64 excitationVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB9xCal(uInt32 calHandle, float64 referenceVoltage,
                                                   float64 referenceExcitation,
                                                   int32 shuntLocation);
/* The range is given as maximum, then minimum. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupModB13Cal(uInt32 calHandle, const char channel[],
                                                  int32 usageType, float64 rangeMax,
                                                  float64 rangeMin, float64 excitationVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupModB12Cal(uInt32 calHandle, const char channel[],
                                                  int32 outputType, float64 outputValue);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB12Cal(uInt32 calHandle, const char channel[],
                                                   float64 refVal);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetModB12CalAdjustPoints(uInt32 calHandle, int32 outputType,
                                                            float64 adjustmentPoints[],
                                                            uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB14Cal(uInt32 calHandle, const char channel[],
                                                   float64 referenceVoltage);
/* refValues may be NULL only with numRefValues 0; a negative count gives -201430. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB15Cal(uInt32 calHandle, const char channel[],
                                                   const float64 refValues[], int32 numRefValues);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetModB16AdjustPoints(uInt32 calHandle, int32 usageType,
                                                         float64 gain, float64 adjustmentPoints[],
                                                         uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupModB16Cal(uInt32 calHandle, const char channelNames[],
                                                  int32 usageType, float64 gain,
                                                  float64 outputVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModB16Cal(uInt32 calHandle, const char channelNames[],
                                                   float64 referenceVoltage);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupModB17Cal(uInt32 calHandle, const char channelNames[],
                                                  int32 usageType);

/* The Lumo calibration accessory. The possible connections are one text, joined by ", ". */
ULVIX_EXPORT int32 ULVIX_CALL UlvixConnectLumoCalAccChans(uInt32 calHandle,
                                                          const char channelNames[],
                                                          const char connection[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixDisconnectLumoCalAccChans(uInt32 calHandle);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetPossibleLumoCalAccConnections(const char deviceName[],
                                                                    const char channelNames[],
                                                                    char connections[],
                                                                    uInt32 connectionsBufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetLumoCalAccBridgeOutput(uInt32 calHandle,
                                                             float64 voltsPerVolt);

/* Setups of two plug-in modules, and the ModE03 power module by calibration type. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupModC17Cal(uInt32 calHandle, const char channelNames[],
                                                  float64 rangeMin, float64 rangeMax,
                                                  int32 usageType);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupModC18Cal(uInt32 calHandle, const char channelNames[],
                                                  float64 rangeMin, float64 rangeMax,
                                                  int32 usageType, int32 bridgeConfig);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetModE03CalAdjustPoints(uInt32 calHandle,
                                                            int32 powerCalibrationType,
                                                            float64 adjustmentPoints[],
                                                            uInt32 bufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetupModE03Cal(uInt32 calHandle, const char channelNames[],
                                                  float64 adjustmentPoint,
                                                  int32 powerCalibrationType);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAdjustModE03Cal(uInt32 calHandle, const char channelNames[],
                                                   float64 referenceValue,
                                                   int32 powerCalibrationType);

/* The temperature at which the device of an external calibration is being calibrated; a commit
   records it as the external calibration temperature. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixHSeriesSetCalTemp(uInt32 calHandle, float64 temperature);
ULVIX_EXPORT int32 ULVIX_CALL UlvixTersaSetCalTemp(uInt32 calHandle, float64 temperature);
ULVIX_EXPORT int32 ULVIX_CALL UlvixVeskSetCalTemp(uInt32 calHandle, float64 temperature);

/* The per-model functions, by model: UlvixGet<Model>CalAdjustPoints, UlvixSetup<Model>Cal,
   UlvixAdjust<Model>Cal, and for some models UlvixAdjust<Model>GainCal and
   UlvixAdjust<Model>OffsetCal. */
#include "ulvix_calibration.h"

#ifdef __cplusplus
}
#endif

#include "ulvix_services.h"

#endif /* ULVIX_H */

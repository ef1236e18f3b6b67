/*
 * ulvix_services.h: the device services outside tasks, included by ulvix.h. Routes between
 * terminals, switch devices, network devices, power-up states and the synchronisation
 * connections between chassis. None of them takes a task; each names what it works on by text,
 * from which white space is removed unless said otherwise.
 */
#ifndef ULVIX_SERVICES_H
#define ULVIX_SERVICES_H

#ifdef __cplusplus
extern "C" {
#endif

/* Relay positions and path states of the switch functions. */
#define Ulvix_Val_RelayIsOpen 20600
#define Ulvix_Val_RelayIsClosed 20601
#define Ulvix_Val_PathFree 20602       /* the path can be made */
#define Ulvix_Val_PathInPlace 20603    /* the channels are connected already */
#define Ulvix_Val_PathImpossible 20604 /* no path joins the channels */

/* Power-up states of digital lines (besides Ulvix_Val_High and Ulvix_Val_Low) and their pull
   resistors. A device's power-up logic family is one of the lines' own, Ulvix_Val_LogicFamily_5V
   and its siblings. */
#define Ulvix_Val_Tristate 20607
#define Ulvix_Val_PullUp 20608
#define Ulvix_Val_PullDown 20609

/* The use of a switch channel (SwitchChanUsage), and how a switch scan moves from one entry to
   the next (SwitchScanBreakMode) and how often it runs its list (SwitchScanRepeatMode). */
#define Ulvix_Val_Source 20620
#define Ulvix_Val_Load 20621
#define Ulvix_Val_ReservedForRouting 20622
#define Ulvix_Val_NoAction 20623        /* the next entry's connections are made at once */
#define Ulvix_Val_BreakBeforeMake 20624 /* an entry's connections go before the next's are made */
#define Ulvix_Val_Finite 20625          /* the list runs once */
#define Ulvix_Val_Cont 20626            /* the list runs again and again: kept, not simulated */

/*
 * Routes. A terminal is named with its device, as /Sim1/term0; a destination has one source at a
 * time. signalModifiers reaches the simulated devices unchanged; they route alike whatever it
 * holds.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixConnectTerms(const char sourceTerminal[],
                                                const char destinationTerminal[],
                                                int32 signalModifiers);
ULVIX_EXPORT int32 ULVIX_CALL UlvixDisconnectTerms(const char sourceTerminal[],
                                                   const char destinationTerminal[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixTristateOutputTerm(const char outputTerminal[]);

/*
 * Switch devices. A connection list is "a->b, c->d"; a relay list names relays, as
 * SimSwitch1/r0c0:3. The path of UlvixSwitchFindPath follows the text rule of this header (a
 * path that does not fit gives -200228 and nothing), and *pathStatus is written in any case.
 * The multi-relay functions answer a NULL array or a size of 0 with the number of relays; an
 * array too small gets nothing and -200234; the number of relays goes to the last argument
 * when it is not NULL.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchSetTopologyAndReset(const char deviceName[],
                                                             const char newTopology[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchConnect(const char switchChannel1[],
                                                 const char switchChannel2[],
                                                 bool32 waitForSettling);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchDisconnect(const char switchChannel1[],
                                                    const char switchChannel2[],
                                                    bool32 waitForSettling);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchConnectMulti(const char connectionList[],
                                                      bool32 waitForSettling);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchDisconnectMulti(const char connectionList[],
                                                         bool32 waitForSettling);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchOpenRelays(const char relayList[], bool32 waitForSettling);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchCloseRelays(const char relayList[],
                                                     bool32 waitForSettling);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchDisconnectAll(const char deviceName[],
                                                       bool32 waitForSettling);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchWaitForSettling(const char deviceName[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchFindPath(const char switchChannel1[],
                                                  const char switchChannel2[], char path[],
                                                  uInt32 pathBufferSize, int32* pathStatus);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchGetSingleRelayPos(const char relayName[], int32* relayPos);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchGetSingleRelayCount(const char relayName[], uInt32* count);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchGetMultiRelayPos(const char relayList[], int32 relayPos[],
                                                          uInt32 relayPosArraySize,
                                                          uInt32* numRelayPossRead);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchGetMultiRelayCount(const char relayList[], uInt32 count[],
                                                            uInt32 countArraySize,
                                                            uInt32* numRelayCountsRead);
/* A task that runs the scan list's entries over the switch's relays when it starts. */
ULVIX_EXPORT int32 ULVIX_CALL UlvixSwitchCreateScanList(const char scanList[],
                                                        TaskHandle* taskHandle);

/*
 * Network devices. A NULL deviceNameOut or a size of 0 answers 1025, the size any name fits,
 * and adds nothing; a name that does not fit deviceNameOut gives -200228 after the device was
 * added.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixAddNetworkDevice(const char IPAddress[], const char deviceName[],
                                                    bool32 attemptReservation, float64 timeout,
                                                    char deviceNameOut[],
                                                    uInt32 deviceNameOutBufferSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixReserveNetworkDevice(const char deviceName[],
                                                        bool32 overrideReservation);
ULVIX_EXPORT int32 ULVIX_CALL UlvixUnreserveNetworkDevice(const char deviceName[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixDeleteNetworkDevice(const char deviceName[]);

/*
 * Power-up states, which a device takes when it is reset. The variable arguments come in groups
 * after the first one, and a NULL in place of a group's channel names ends them: pass it always.
 * Channel names are those of the device ("port0/line0:3", "out0"), kept as they are; each
 * group's lines or outputs must share one state for a Get to answer. A Get writes each group's
 * variable, and none after an error.
 *   digital Set: names, int32 state (Ulvix_Val_High, _Low, _Tristate), ...
 *   digital Get: names, int32* state, ...
 *   pull Set and Get: as the digital ones, with Ulvix_Val_PullUp or _PullDown
 *   analog Set: names, float64 value, int32 Ulvix_Val_ChannelVoltage or _ChannelCurrent, ...
 *   analog Get: names, float64* value, int32 channel type, ...
 * The FromParmInfo forms take the first group and a pointer to the rest, as laid out by a
 * 32-bit caller.
 */
ULVIX_EXPORT int32 ULVIX_CDECL UlvixSetDigitalPowerUpStates(const char deviceName[],
                                                            const char channelNames[], int32 state,
                                                            ...);
ULVIX_EXPORT int32 ULVIX_CDECL UlvixGetDigitalPowerUpStates(const char deviceName[],
                                                            const char channelName[], int32* state,
                                                            ...);
ULVIX_EXPORT int32 ULVIX_CDECL UlvixSetDigitalPullUpPullDownStates(const char deviceName[],
                                                                   const char channelName[],
                                                                   int32 state, ...);
ULVIX_EXPORT int32 ULVIX_CDECL UlvixGetDigitalPullUpPullDownStates(const char deviceName[],
                                                                   const char channelName[],
                                                                   int32* state, ...);
ULVIX_EXPORT int32 ULVIX_CDECL __UlvixSetDigitalPowerUpStatesFromParmInfo(const char deviceName[],
                                                                          const char channelNames[],
                                                                          int32 state,
                                                                          const void* rest);
ULVIX_EXPORT int32 ULVIX_CDECL __UlvixGetDigitalPowerUpStatesFromParmInfo(const char deviceName[],
                                                                          const char channelName[],
                                                                          int32* state,
                                                                          const void* rest);
ULVIX_EXPORT int32 ULVIX_CDECL __UlvixSetDigitalPullUpPullDownStatesFromParmInfo(
    const char deviceName[], const char channelName[], int32 state, const void* rest);
ULVIX_EXPORT int32 ULVIX_CDECL __UlvixGetDigitalPullUpPullDownStatesFromParmInfo(
    const char deviceName[], const char channelName[], int32* state, const void* rest);
ULVIX_EXPORT int32 ULVIX_CALL UlvixSetDigitalLogicFamilyPowerUpState(const char deviceName[],
                                                                     int32 logicFamily);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDigitalLogicFamilyPowerUpState(const char deviceName[],
                                                                     int32* logicFamily);
ULVIX_EXPORT int32 ULVIX_CDECL UlvixSetAnalogPowerUpStates(const char deviceName[],
                                                           const char channelNames[], float64 state,
                                                           int32 channelType, ...);
ULVIX_EXPORT int32 ULVIX_CDECL UlvixGetAnalogPowerUpStates(const char deviceName[],
                                                           const char channelName[], float64* state,
                                                           int32 channelType, ...);
ULVIX_EXPORT int32 ULVIX_CDECL __UlvixSetAnalogPowerUpStatesFromParmInfo(const char deviceName[],
                                                                         const char channelNames[],
                                                                         float64 state,
                                                                         int32 channelType,
                                                                         const void* rest);
ULVIX_EXPORT int32 ULVIX_CDECL __UlvixGetAnalogPowerUpStatesFromParmInfo(const char deviceName[],
                                                                         const char channelName[],
                                                                         float64* state,
                                                                         int32 channelType,
                                                                         const void* rest);
/*
 * By output type, for physical channels named in full ("Sim1/out0:1"): arraySize values and
 * output types (Ulvix_Val_ChannelVoltage, _ChannelCurrent, _ChannelHighImpedance), one for each
 * channel named. The Get writes as many as *arraySizePtr allows, and the number in it.
 */
ULVIX_EXPORT int32 ULVIX_CDECL
UlvixSetAnalogPowerUpStatesWithOutputType(const char physChanNames[], const float64 stateArray[],
                                          const int32 channelTypeArray[], uInt32 arraySize);
ULVIX_EXPORT int32 ULVIX_CDECL UlvixGetAnalogPowerUpStatesWithOutputType(const char channelNames[],
                                                                         float64 stateArray[],
                                                                         int32 channelTypeArray[],
                                                                         uInt32* arraySizePtr);
ULVIX_EXPORT_ALIAS(UlvixSetAnalogPowerUpStatesWithOutputType)
int32 ULVIX_CDECL __UlvixSetAnalogPowerUpStatesWithOutputType(const char physChanNames[],
                                                              const float64 stateArray[],
                                                              const int32 channelTypeArray[],
                                                              uInt32 arraySize);
ULVIX_EXPORT_ALIAS(UlvixGetAnalogPowerUpStatesWithOutputType)
int32 ULVIX_CDECL __UlvixGetAnalogPowerUpStatesWithOutputType(const char channelNames[],
                                                              float64 stateArray[],
                                                              int32 channelTypeArray[],
                                                              uInt32* arraySizePtr);

/*
 * Synchronisation connections between chassis (SimChassis1, SimChassis2; ports syncOut and
 * syncIn). A search keeps its result for the calling thread, which the Get of its kind reads
 * under the truncating text rule; -50352 before the thread's first successful search.
 */
ULVIX_EXPORT int32 ULVIX_CALL UlvixAutoConfigureKimbraSyncConnections(const char chassisNames[],
                                                                      float64 timeout);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAreConfiguredKimbraSyncPortsDisconnected(
    const char chassisNames[], float64 timeout, bool32* disconnectedPortsExist);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetAutoConfiguredKimbraSyncConnections(char portList[],
                                                                          uInt32 portListSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixGetDisconnectedKimbraSyncPorts(char portList[],
                                                                  uInt32 portListSize);
ULVIX_EXPORT int32 ULVIX_CALL UlvixAddKimbraSyncConnection(const char portList[]);
ULVIX_EXPORT int32 ULVIX_CALL UlvixRemoveKimbraSyncConnection(const char portList[]);

#ifdef __cplusplus
}
#endif

#endif /* ULVIX_SERVICES_H */

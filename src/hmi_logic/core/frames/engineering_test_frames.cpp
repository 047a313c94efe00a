/*
 * Copies the engineering test values from seven frames into globals, each frame described by a
 * table of signals and their globals. The two static frames are only stored. The five dynamic ones
 * share receiveDynamic, which stores the values and then tells the test chart that its inputs
 * changed. Related values are partly spread over several frames, so the globals together may mix
 * values of different age.
 */
#include "hmi_logic/core/frames/engineering_test_frames.h"

#include "hmi_logic/core/frames/signal_global.h"
#include "hmi_logic/core/signals/engineering_test_signals.h"
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"

namespace {

// The part number arrives as single characters, four for the prefix and three for the suffix, each
// with its own global. The u8EtmVopsConfig bytes of the same frame are not listed, because they
// live in an array that HmiRxEtmStatic fills in a loop.
constexpr SignalGlobal kStatic[] = {
    GLOBAL(u8EtmPartNumberPrefixChar0),
    GLOBAL(u8EtmPartNumberPrefixChar1),
    GLOBAL(u8EtmPartNumberPrefixChar2),
    GLOBAL(u8EtmPartNumberPrefixChar3),
    GLOBAL(u8EtmPartNumberSuffixChar0),
    GLOBAL(u8EtmPartNumberSuffixChar1),
    GLOBAL(u8EtmPartNumberSuffixChar2),
    GLOBAL(u16EtmRomLevel),
    GLOBAL(u16EtmNvmRomLevel),
    GLOBAL(u8EtmEepromLevel),
    GLOBAL(u16EtmManufDate),
    GLOBAL(u8EtmFuelSenderBStatus),
    GLOBAL(u8EtmManufConfigByte1),
    GLOBAL(u8EtmManufConfigByte2),
};

// Two more numbers in the same form, each with four prefix and three suffix characters: 14 entries
// in all.
constexpr SignalGlobal kStatic2[] = {
    GLOBAL(u8EtmCoreNumberPrefixChar0), GLOBAL(u8EtmCoreNumberPrefixChar1),
    GLOBAL(u8EtmCoreNumberPrefixChar2), GLOBAL(u8EtmCoreNumberPrefixChar3),
    GLOBAL(u8EtmCoreNumberSuffixChar0), GLOBAL(u8EtmCoreNumberSuffixChar1),
    GLOBAL(u8EtmCoreNumberSuffixChar2), GLOBAL(u8EtmSwNumberPrefixChar0),
    GLOBAL(u8EtmSwNumberPrefixChar1),   GLOBAL(u8EtmSwNumberPrefixChar2),
    GLOBAL(u8EtmSwNumberPrefixChar3),   GLOBAL(u8EtmSwNumberSuffixChar0),
    GLOBAL(u8EtmSwNumberSuffixChar1),   GLOBAL(u8EtmSwNumberSuffixChar2),
};

// Most values here are followed by their own status. The status of the ROM and EEPROM levels also
// comes with this frame, while the levels themselves come with kStatic, so level and status can
// date from different moments.
constexpr SignalGlobal kDynamic1[] = {
    GLOBAL(u16EtmBatteryADCounts),
    GLOBAL(u16EtmBatteryVolts),
    GLOBAL(u8EtmDigitalInputsPortC),
    GLOBAL(u8EtmDigitalInputsPortE),
    GLOBAL(u8EtmDimmingStepDayOrNight),
    GLOBAL(u8EtmDimmingStepLevel),
    GLOBAL(u8EtmEepromLevelStatus),
    GLOBAL(u16EtmFuelAFEBias),
    GLOBAL(u16EtmFuelDisplayedAFE),
    GLOBAL(u16EtmFuelRAFEL100KM),
    GLOBAL(u8EtmFuelRAFEL100KMStatus),
    GLOBAL(u16EtmFuelRAFEMPG),
    GLOBAL(u8EtmFuelRAFEMPGStatus),
    GLOBAL(u16EtmInstantDTEKM),
    GLOBAL(u8EtmInstantDTEKMStatus),
    GLOBAL(u16EtmInstantDTEMILES),
    GLOBAL(u8EtmInstantDTEMILESStatus),
    GLOBAL(u8EtmLastChimeSounded1),
    GLOBAL(u8EtmLastChimeSounded2),
    GLOBAL(u8EtmLowWasherFluidInSense),
    GLOBAL(u16EtmOdometerCounts),
    GLOBAL(u8EtmOdometerCountsStatus),
    GLOBAL(u8EtmPdsInSense),
    GLOBAL(u8EtmRomLevelStatus),
    GLOBAL(u32EtmTripOdometerA),
    GLOBAL(u8EtmTripOdometerAStatus),
    GLOBAL(u32EtmTripOdometerB),
    GLOBAL(u8EtmTripOdometerBStatus),
    GLOBAL(u8EtmFuelDisplayedAFEStatus),
};

// The last four entries, ending in B, are a second set of u16EtmFuelFilteredPctStatus and the
// three u16EtmFuelNumSample values listed further up.
constexpr SignalGlobal kDynamic2[] = {
    GLOBAL(u8EtmCoolantTemp),
    GLOBAL(u8EtmCoolantTempStatus),
    GLOBAL(u8EtmFailSafeCoolMode),
    GLOBAL(u8EtmFailSafeCoolModeStatus),
    GLOBAL(u16EtmFuelFilteredHystPctStatus),
    GLOBAL(u16EtmFuelFilteredPctStatus),
    GLOBAL(u16EtmFuelGaugeDc),
    GLOBAL(u16EtmFuelLevelAADInput),
    GLOBAL(u16EtmFuelLevelAFlpsInput),
    GLOBAL(u16EtmFuelLevelBADInput),
    GLOBAL(u16EtmFuelLevelBFlpsInput),
    GLOBAL(u16EtmFuelLevelFilteredFlpsInput),
    GLOBAL(u16EtmFuelLevelInitRef),
    GLOBAL(u16EtmFuelNumSampleOn),
    GLOBAL(u16EtmFuelNumSampleOff),
    GLOBAL(u16EtmFuelNumSampleSz),
    GLOBAL(u16EtmFuelSampleOff),
    GLOBAL(u16EtmFuelSampleOn),
    GLOBAL(u16EtmFuelSampleSz),
    GLOBAL(u16EtmSpeedometerDC),
    GLOBAL(u16EtmTachometerDC),
    GLOBAL(u16EtmTachometerRPM),
    GLOBAL(u8EtmTachometerRPMStatus),
    GLOBAL(u16EtmTempGaugeDC),
    GLOBAL(u16EtmVehicleSpeedKMH),
    GLOBAL(u8EtmVehicleSpeedKMHStatus),
    GLOBAL(u16EtmVehicleSpeedMPH),
    GLOBAL(u8EtmVehicleSpeedMPHStatus),
    GLOBAL(u16EtmFuelFilteredPctStatusB),
    GLOBAL(u16EtmFuelNumSampleOnB),
    GLOBAL(u16EtmFuelNumSampleOffB),
    GLOBAL(u16EtmFuelNumSampleSzB),
};

// Holds trouble codes 1 to 10 with their statuses, and the number of codes. Codes 11 to 16 come
// with kDynamic4, so between the two frames the number may be newer than the later codes.
constexpr SignalGlobal kDynamic3[] = {
    GLOBAL(u32EtmContinuousDTC1),        GLOBAL(u32EtmContinuousDTC2),
    GLOBAL(u32EtmContinuousDTC3),        GLOBAL(u32EtmContinuousDTC4),
    GLOBAL(u32EtmContinuousDTC5),        GLOBAL(u32EtmContinuousDTC6),
    GLOBAL(u32EtmContinuousDTC7),        GLOBAL(u32EtmContinuousDTC8),
    GLOBAL(u32EtmContinuousDTC9),        GLOBAL(u32EtmContinuousDTC10),
    GLOBAL(u8EtmNumberOfContinuousDTCs), GLOBAL(u8EtmContinuousDTC1Status),
    GLOBAL(u8EtmContinuousDTC2Status),   GLOBAL(u8EtmContinuousDTC3Status),
    GLOBAL(u8EtmContinuousDTC4Status),   GLOBAL(u8EtmContinuousDTC5Status),
    GLOBAL(u8EtmContinuousDTC6Status),   GLOBAL(u8EtmContinuousDTC7Status),
    GLOBAL(u8EtmContinuousDTC8Status),   GLOBAL(u8EtmContinuousDTC9Status),
    GLOBAL(u8EtmContinuousDTC10Status),
};

// The port numbers have gaps: 2, 3 and 9 are not sent. A reader cannot take the position in this
// list for the port number.
constexpr SignalGlobal kDynamic4[] = {
    GLOBAL(u16EtmADPort0),
    GLOBAL(u16EtmADPort1),
    GLOBAL(u16EtmADPort4),
    GLOBAL(u16EtmADPort5),
    GLOBAL(u16EtmADPort6),
    GLOBAL(u16EtmADPort7),
    GLOBAL(u16EtmADPort8),
    GLOBAL(u16EtmADPort10),
    GLOBAL(u32EtmContinuousDTC11),
    GLOBAL(u32EtmContinuousDTC12),
    GLOBAL(u32EtmContinuousDTC13),
    GLOBAL(u32EtmContinuousDTC14),
    GLOBAL(u32EtmContinuousDTC15),
    GLOBAL(u32EtmContinuousDTC16),
    GLOBAL(u8EtmContinuousDTC11Status),
    GLOBAL(u8EtmContinuousDTC12Status),
    GLOBAL(u8EtmContinuousDTC13Status),
    GLOBAL(u8EtmContinuousDTC14Status),
    GLOBAL(u8EtmContinuousDTC15Status),
    GLOBAL(u8EtmContinuousDTC16Status),
};

// The trip odometers ending in KM have their counterparts without that ending in kDynamic1, so the
// two forms of one distance are updated by different frames.
constexpr SignalGlobal kDynamic5[] = {
    GLOBAL(u16EtmDisplayDTEMiles),
    GLOBAL(u8EtmDisplayDTEMilesStatus),
    GLOBAL(u16EtmDisplayDTEKM),
    GLOBAL(u8EtmDisplayDTEKMStatus),
    GLOBAL(u16EtmFuelRAFEKML),
    GLOBAL(u8EtmFuelRAFEKMLStatus),
    GLOBAL(u32EtmTripOdometerAKM),
    GLOBAL(u8EtmTripOdometerAKMStatus),
    GLOBAL(u32EtmTripOdometerBKM),
    GLOBAL(u8EtmTripOdometerBKMStatus),
    GLOBAL(u16EtmFuelCount),
    GLOBAL(u8EtmFuelCountStatus),
    GLOBAL(u32EtmTSFuelUsedALiters),
    GLOBAL(u8EtmTSFuelUsedALitersStatus),
    GLOBAL(u32EtmTSFuelUsedAGallons),
    GLOBAL(u8EtmTSFuelUsedAGallonsStatus),
    GLOBAL(u32EtmTSFuelUsedBLiters),
    GLOBAL(u8EtmTSFuelUsedBLitersStatus),
    GLOBAL(u32EtmTSFuelUsedBGallons),
    GLOBAL(u8EtmTSFuelUsedBGallonsStatus),
    GLOBAL(u8EtmCompass),
    GLOBAL(u8EtmCompassStatus),
    GLOBAL(u16EtmDimGRing),
    GLOBAL(u16EtmDimDisplay),
};

// The span carries the length of the table, so one function serves all five. The event follows the
// store, so the chart finds the new values, and it is sent for every frame, even if nothing
// differs and whatever the state of start-up.
void receiveDynamic(sbus::FrameBytes frame, std::span<const SignalGlobal> signals) {
    store(frame, signals);
    hmi_etm_velk_model_event(EtmEvent::InputsChanged);
}

} // namespace

void HmiRxEtmStatic(sbus::FrameBytes frame) {
    store(frame, kStatic);
    // Index 0 reads u8EtmVopsConfig0 itself, index 3 the third signal after it. The signals must
    // therefore stand in unbroken order in Signal, and there must be as many as the array has
    // elements: a longer array would read on into whatever signal follows.
    for (std::size_t index = 0; index < u8EtmVopsConfig.size(); ++index) {
        u8EtmVopsConfig[index] =
            readByte(frame, sbus::signalAfter(Signal::u8EtmVopsConfig0, index));
    }
}

// No event is sent for the static frames; the values wait in their globals until something reads
// them.
void HmiRxEtmStatic2(sbus::FrameBytes frame) { store(frame, kStatic2); }

void HmiRxEtmDynamic1(sbus::FrameBytes frame) { receiveDynamic(frame, kDynamic1); }
void HmiRxEtmDynamic2(sbus::FrameBytes frame) { receiveDynamic(frame, kDynamic2); }
void HmiRxEtmDynamic3(sbus::FrameBytes frame) { receiveDynamic(frame, kDynamic3); }
void HmiRxEtmDynamic4(sbus::FrameBytes frame) { receiveDynamic(frame, kDynamic4); }
void HmiRxEtmDynamic5(sbus::FrameBytes frame) { receiveDynamic(frame, kDynamic5); }

// The raw values that the engineering test pages show. The frame
// handlers write them and the charts read them, all in the logic task.
#pragma once

#include <array>

#include "platform/types.h"

// Part number, memory levels and vehicle options
inline u8 u8EtmPartNumberPrefixChar0 = 0;
// The four prefix and three suffix characters are separate bytes with no terminator, so they
// cannot be passed on as a C string; a reader has to gather them one by one.
inline u8 u8EtmPartNumberPrefixChar1 = 0;
inline u8 u8EtmPartNumberPrefixChar2 = 0;
inline u8 u8EtmPartNumberPrefixChar3 = 0;
inline u8 u8EtmPartNumberSuffixChar0 = 0;
inline u8 u8EtmPartNumberSuffixChar1 = 0;
inline u8 u8EtmPartNumberSuffixChar2 = 0;
inline u16 u16EtmRomLevel = 0;
inline u16 u16EtmNvmRomLevel = 0;
inline u8 u8EtmEepromLevel = 0;
inline u16 u16EtmManufDate = 0;
inline u8 u8EtmFuelSenderBStatus = 0;
inline u8 u8EtmManufConfigByte1 = 0;
inline u8 u8EtmManufConfigByte2 = 0;
// Valid indexes are 0 to 55. The braces set all bytes to 0, and operator[] does not check the
// index, so a writer must keep a received offset below 56.
inline std::array<u8, 56> u8EtmVopsConfig{};

// Core and software numbers
inline u8 u8EtmCoreNumberPrefixChar0 = 0;
// Laid out like the part number above, four prefix and three suffix bytes; the software number
// that follows repeats the pattern in variables of its own.
inline u8 u8EtmCoreNumberPrefixChar1 = 0;
inline u8 u8EtmCoreNumberPrefixChar2 = 0;
inline u8 u8EtmCoreNumberPrefixChar3 = 0;
inline u8 u8EtmCoreNumberSuffixChar0 = 0;
inline u8 u8EtmCoreNumberSuffixChar1 = 0;
inline u8 u8EtmCoreNumberSuffixChar2 = 0;
inline u8 u8EtmSwNumberPrefixChar0 = 0;
inline u8 u8EtmSwNumberPrefixChar1 = 0;
inline u8 u8EtmSwNumberPrefixChar2 = 0;
inline u8 u8EtmSwNumberPrefixChar3 = 0;
inline u8 u8EtmSwNumberSuffixChar0 = 0;
inline u8 u8EtmSwNumberSuffixChar1 = 0;
inline u8 u8EtmSwNumberSuffixChar2 = 0;

// Inputs, economy and odometers
inline u16 u16EtmBatteryADCounts = 0;
// Held apart from the battery's AD counts: nothing here derives one from the other, so a change to
// one does not update the other.
inline u16 u16EtmBatteryVolts = 0;
inline u8 u8EtmDigitalInputsPortC = 0;
inline u8 u8EtmDigitalInputsPortE = 0;
inline u8 u8EtmDimmingStepDayOrNight = 0;
inline u8 u8EtmDimmingStepLevel = 0;
// Stands apart from u8EtmEepromLevel, which is in the first group; u8EtmRomLevelStatus below is
// likewise separated from u16EtmRomLevel.
inline u8 u8EtmEepromLevelStatus = 0;
inline u16 u16EtmFuelAFEBias = 0;
inline u16 u16EtmFuelDisplayedAFE = 0;
inline u16 u16EtmFuelRAFEL100KM = 0;
// A value and its status are two plain variables without a lock. That writers and readers share
// one task is what keeps a chart from running between the two assignments of a handler.
inline u8 u8EtmFuelRAFEL100KMStatus = 0;
inline u16 u16EtmFuelRAFEMPG = 0;
inline u8 u8EtmFuelRAFEMPGStatus = 0;
// The kilometre and mile forms are stored side by side, each with its own status; no conversion
// links them, so a page must read the pair that matches the unit it shows.
inline u16 u16EtmInstantDTEKM = 0;
inline u8 u8EtmInstantDTEKMStatus = 0;
inline u16 u16EtmInstantDTEMILES = 0;
inline u8 u8EtmInstantDTEMILESStatus = 0;
inline u8 u8EtmLastChimeSounded1 = 0;
inline u8 u8EtmLastChimeSounded2 = 0;
inline u8 u8EtmLowWasherFluidInSense = 0;
inline u16 u16EtmOdometerCounts = 0;
inline u8 u8EtmOdometerCountsStatus = 0;
inline u8 u8EtmPdsInSense = 0;
inline u8 u8EtmRomLevelStatus = 0;
// Thirty-two bits, as are the other trip odometer values; a u16 copy would wrap above 65535, so
// that 70000 became 4464.
inline u32 u32EtmTripOdometerA = 0;
inline u8 u8EtmTripOdometerAStatus = 0;
inline u32 u32EtmTripOdometerB = 0;
inline u8 u8EtmTripOdometerBStatus = 0;
inline u8 u8EtmFuelDisplayedAFEStatus = 0;

// Gauges and fuel senders
inline u8 u8EtmCoolantTemp = 0;
inline u8 u8EtmCoolantTempStatus = 0;
inline u8 u8EtmFailSafeCoolMode = 0;
inline u8 u8EtmFailSafeCoolModeStatus = 0;
// Despite the ending of its name this is sixteen bits wide, unlike the u8 status signals; a u8
// copy would lose the high byte.
inline u16 u16EtmFuelFilteredHystPctStatus = 0;
inline u16 u16EtmFuelFilteredPctStatus = 0;
inline u16 u16EtmFuelGaugeDc = 0;
inline u16 u16EtmFuelLevelAADInput = 0;
inline u16 u16EtmFuelLevelAFlpsInput = 0;
inline u16 u16EtmFuelLevelBADInput = 0;
inline u16 u16EtmFuelLevelBFlpsInput = 0;
inline u16 u16EtmFuelLevelFilteredFlpsInput = 0;
inline u16 u16EtmFuelLevelInitRef = 0;
inline u16 u16EtmFuelNumSampleOn = 0;
inline u16 u16EtmFuelNumSampleOff = 0;
inline u16 u16EtmFuelNumSampleSz = 0;
inline u16 u16EtmFuelSampleOff = 0;
inline u16 u16EtmFuelSampleOn = 0;
inline u16 u16EtmFuelSampleSz = 0;
inline u16 u16EtmSpeedometerDC = 0;
inline u16 u16EtmTachometerDC = 0;
inline u16 u16EtmTachometerRPM = 0;
inline u8 u8EtmTachometerRPMStatus = 0;
inline u16 u16EtmTempGaugeDC = 0;
inline u16 u16EtmVehicleSpeedKMH = 0;
inline u8 u8EtmVehicleSpeedKMHStatus = 0;
inline u16 u16EtmVehicleSpeedMPH = 0;
inline u8 u8EtmVehicleSpeedMPHStatus = 0;
inline u16 u16EtmFuelFilteredPctStatusB = 0;
inline u16 u16EtmFuelNumSampleOnB = 0;
inline u16 u16EtmFuelNumSampleOffB = 0;
inline u16 u16EtmFuelNumSampleSzB = 0;

// Trouble codes 1 to 10
inline u32 u32EtmContinuousDTC1 = 0;
// The codes are single variables and not an array, so a loop over them needs its own table of
// references. Codes 11 to 16 and their statuses follow in the next group.
inline u32 u32EtmContinuousDTC2 = 0;
inline u32 u32EtmContinuousDTC3 = 0;
inline u32 u32EtmContinuousDTC4 = 0;
inline u32 u32EtmContinuousDTC5 = 0;
inline u32 u32EtmContinuousDTC6 = 0;
inline u32 u32EtmContinuousDTC7 = 0;
inline u32 u32EtmContinuousDTC8 = 0;
inline u32 u32EtmContinuousDTC9 = 0;
inline u32 u32EtmContinuousDTC10 = 0;
// Independent of the code variables: its type allows up to 255, while there are sixteen codes in
// all, so it needs a bound before it limits a loop over them.
inline u8 u8EtmNumberOfContinuousDTCs = 0;
inline u8 u8EtmContinuousDTC1Status = 0;
inline u8 u8EtmContinuousDTC2Status = 0;
inline u8 u8EtmContinuousDTC3Status = 0;
inline u8 u8EtmContinuousDTC4Status = 0;
inline u8 u8EtmContinuousDTC5Status = 0;
inline u8 u8EtmContinuousDTC6Status = 0;
inline u8 u8EtmContinuousDTC7Status = 0;
inline u8 u8EtmContinuousDTC8Status = 0;
inline u8 u8EtmContinuousDTC9Status = 0;
inline u8 u8EtmContinuousDTC10Status = 0;

// Analogue ports and trouble codes 11 to 16
inline u16 u16EtmADPort0 = 0;
inline u16 u16EtmADPort1 = 0;
// The numbering has gaps at 2, 3 and 9: the third variable is port 4 and the eighth is port 10, so
// a position in this list is not a port number.
inline u16 u16EtmADPort4 = 0;
inline u16 u16EtmADPort5 = 0;
inline u16 u16EtmADPort6 = 0;
inline u16 u16EtmADPort7 = 0;
inline u16 u16EtmADPort8 = 0;
inline u16 u16EtmADPort10 = 0;
inline u32 u32EtmContinuousDTC11 = 0;
inline u32 u32EtmContinuousDTC12 = 0;
inline u32 u32EtmContinuousDTC13 = 0;
inline u32 u32EtmContinuousDTC14 = 0;
inline u32 u32EtmContinuousDTC15 = 0;
inline u32 u32EtmContinuousDTC16 = 0;
inline u8 u8EtmContinuousDTC11Status = 0;
inline u8 u8EtmContinuousDTC12Status = 0;
inline u8 u8EtmContinuousDTC13Status = 0;
inline u8 u8EtmContinuousDTC14Status = 0;
inline u8 u8EtmContinuousDTC15Status = 0;
inline u8 u8EtmContinuousDTC16Status = 0;

// Range, trips and fuel counters
inline u16 u16EtmDisplayDTEMiles = 0;
inline u8 u8EtmDisplayDTEMilesStatus = 0;
inline u16 u16EtmDisplayDTEKM = 0;
inline u8 u8EtmDisplayDTEKMStatus = 0;
inline u16 u16EtmFuelRAFEKML = 0;
inline u8 u8EtmFuelRAFEKMLStatus = 0;
// Separate from u32EtmTripOdometerA in the earlier group, with a status of its own; writing one
// does not refresh the other.
inline u32 u32EtmTripOdometerAKM = 0;
inline u8 u8EtmTripOdometerAKMStatus = 0;
inline u32 u32EtmTripOdometerBKM = 0;
inline u8 u8EtmTripOdometerBKMStatus = 0;
inline u16 u16EtmFuelCount = 0;
inline u8 u8EtmFuelCountStatus = 0;
// Litres and gallons are stored separately for both A and B, which makes four values with four
// statuses.
inline u32 u32EtmTSFuelUsedALiters = 0;
inline u8 u8EtmTSFuelUsedALitersStatus = 0;
inline u32 u32EtmTSFuelUsedAGallons = 0;
inline u8 u8EtmTSFuelUsedAGallonsStatus = 0;
inline u32 u32EtmTSFuelUsedBLiters = 0;
inline u8 u8EtmTSFuelUsedBLitersStatus = 0;
inline u32 u32EtmTSFuelUsedBGallons = 0;
inline u8 u8EtmTSFuelUsedBGallonsStatus = 0;
inline u8 u8EtmCompass = 0;
inline u8 u8EtmCompassStatus = 0;
inline u16 u16EtmDimGRing = 0;
inline u16 u16EtmDimDisplay = 0;

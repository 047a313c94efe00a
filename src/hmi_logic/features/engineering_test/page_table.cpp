/*
 * Describes the plain test pages as data, so that a new one is mostly a new row. A row joins a
 * page number to a title, the writer that fills the page, the getters of its values, a format and
 * the texts for a status. The parts must agree: a status getter comes last among the values and
 * has no place in the format, rows with numbers need one conversion per value, and rows with
 * tenths need two, for the whole part and the tenth. The fault code list and the bias page have no
 * row here.
 */
#include "hmi_logic/features/engineering_test/page_table.h"

#include "hmi_logic/core/signals/engineering_test_signals.h"
#include "hmi_logic/features/engineering_test/page_writers.h"

namespace etm {
namespace {

// Returns a copy of the row with its refreshes flag cleared; the rows that are not wrapped keep
// the default from Page. It is constexpr because the table is, and it is called while the table is
// being built. No signal is read at that point, since a row holds getters and not values. Pages 6
// and 11 are the ones marked this way, and another page can be marked by wrapping its row in the
// same manner, with nothing else in the row changed.
constexpr Page readOnce(Page page) {
    page.refreshes = false;
    return page;
}

// Number, title, writer, values, format, status texts. Where the title is empty, the writer fills
// the first line too.
// clang-format off
constexpr Page kPages[] = {
    // Tests and identification
    {0, L"Engineering", introduction},
    {1, L"GAUGE", numbers, {}, L"TEST"},
    {2, L"TELLTALE AND", telltaleTest},
    {3, L"", allNumbers},
    {4, L"PART NUMBER", partNumber},
    {5, L"ROM LEVEL", romLevel, {EtmGet<u16EtmRomLevel>, EtmGet<u8EtmRomLevelStatus>}, L"$%04lX"},
    readOnce({6, L"NVM ROM LEVEL", numbers, {EtmGet<u16EtmNvmRomLevel>}, L"$%04lX"}),
    {7, L"EEPROM LEVEL", checkedLevel, {EtmGet<u8EtmEepromLevel>, EtmGet<u8EtmEepromLevelStatus>},
     L"$%02lX"},
    {8, L"", imageNumbers},
    {9, L"", imageNumbers},
    {10, L"", imageNumbers},
    readOnce({11, L"MANUF CONFIG", numbers,
     {EtmGet<u8EtmManufConfigByte1>, EtmGet<u8EtmManufConfigByte2>},
     L"%02lX %02lX"}),
    {12, L"", manufacturingDate},
    {13, L"", optionBlocks},
    {14, L"", optionBlocks},
    {15, L"", optionBlocks},

    // Speed and revolutions
    {17, L"VEHICLE SPEED", tenths,
     {EtmGet<u16EtmVehicleSpeedMPH, 9999>, EtmGet<u8EtmVehicleSpeedMPHStatus>},
     L"%3lu.%1lu MPH", {L"---.- MPH", L"INVALID MPH", L"UNKNOWN MPH"}},
    {18, L"VEHICLE SPEED", tenths,
     {EtmGet<u16EtmVehicleSpeedKMH, 9999>, EtmGet<u8EtmVehicleSpeedKMHStatus>},
     L"%3lu.%1lu km/h", {L"---.- km/h", L"INVALID km/h", L"UNKNOWN km/h"}},
    {19, L"SPEEDOMETER", numbers, {EtmGet<u16EtmSpeedometerDC, 4095>}, L"DC %04lu"},
    {20, L"TACHOMETER", numbers,
     {EtmGet<u16EtmTachometerRPM, 9999>, EtmGet<u8EtmTachometerRPMStatus>},
     L"%04lu RPM", {L"---- RPM", L"INVALID RPM", L"UNKNOWN RPM"}},
    {21, L"TACHOMETER", numbers, {EtmGet<u16EtmTachometerDC, 4095>}, L"DC %04lu"},

    // Fuel level, range and running average economy
    {22, L"FUEL LEVEL", senderInputs,
     {EtmGet<u16EtmFuelLevelAADInput, 1023>, EtmGet<u16EtmFuelLevelBADInput, 1023>},
     L"%ls A/D INPUT  %04lu"},
    {23, L"FUEL LEVEL", senderInputs,
     {EtmGet<u16EtmFuelLevelAFlpsInput, 1023>, EtmGet<u16EtmFuelLevelBFlpsInput, 1023>},
     L"%ls FLPS IN %04lu"},
    {24, L"FUEL LVL FILT", numbers, {EtmGet<u16EtmFuelLevelFilteredFlpsInput, 1023>},
     L"FLPS IN %04lu"},
    {25, L"FUEL FILT", senderPercentages, {EtmGet<u16EtmFuelFilteredPctStatus, 1023>}},
    {26, L"FUEL FILT HYST", numbers, {EtmGet<u16EtmFuelFilteredHystPctStatus, 1023>},
     L"%% STATUS %04lu"},
    {27, L"FUEL GAUGE", numbers, {EtmGet<u16EtmFuelGaugeDc, 4095>}, L"DC %04lu"},
    {28, L"FUEL LEVEL", numbers, {EtmGet<u16EtmFuelLevelInitRef>}, L"INIT REF $%04lX"},
    {29, L"INSTANT DTE", numbers,
     {EtmGet<u16EtmInstantDTEMILES, 999>, EtmGet<u8EtmInstantDTEMILESStatus>},
     L"%4lu MILES", {L"---- MILES", L"INV MILES"}},
    {30, L"INSTANT DTE", numbers,
     {EtmGet<u16EtmInstantDTEKM, 999>, EtmGet<u8EtmInstantDTEKMStatus>},
     L"%4lu km", {L"---- Km", L"INV Km"}},
    {31, L"DISPLAY DTE", numbers,
     {EtmGet<u16EtmDisplayDTEMiles, 9999>, EtmGet<u8EtmDisplayDTEMilesStatus>},
     L"%4lu MILES", {L"---- MILES", L"INV MILES"}},
    {32, L"DISPLAY DTE", numbers,
     {EtmGet<u16EtmDisplayDTEKM, 9999>, EtmGet<u8EtmDisplayDTEKMStatus>},
     L"%4lu km", {L"---- Km", L"INV Km"}},
    {33, L"FUEL RAFE", tenths, {EtmGet<u16EtmFuelRAFEMPG, 999>, EtmGet<u8EtmFuelRAFEMPGStatus>},
     L"%3lu.%1lu MPG", {L"---.- MPG", L"INVALID MPG"}},
    {34, L"FUEL RAFE", tenths,
     {EtmGet<u16EtmFuelRAFEL100KM, 999>, EtmGet<u8EtmFuelRAFEL100KMStatus>},
     L"%3lu.%1lu L/100km", {L"---.- L/100km", L"INVAL L/100km"}},
    {35, L"FUEL RAFE", tenths, {EtmGet<u16EtmFuelRAFEKML, 9999>, EtmGet<u8EtmFuelRAFEKMLStatus>},
     L"%3lu.%1lu km/L", {L"---.- km/L", L"INVAL km/L"}},
    {36, L"FUEL ON/OFF/SZ", numbers,
     {EtmGet<u16EtmFuelSampleOn, 9999>, EtmGet<u16EtmFuelSampleOff, 9999>,
      EtmGet<u16EtmFuelSampleSz, 9999>},
     L"%04lu %04lu %04lu"},
    {37, L"F#S ON/OFF/SZ", senderSamples,
     {EtmGet<u16EtmFuelNumSampleOn, 9999>, EtmGet<u16EtmFuelNumSampleOff, 9999>,
      EtmGet<u16EtmFuelNumSampleSz, 9999>, EtmGet<u16EtmFuelNumSampleOnB, 9999>,
      EtmGet<u16EtmFuelNumSampleOffB, 9999>, EtmGet<u16EtmFuelNumSampleSzB, 9999>}},

    // Cooling
    {38, L"COOLANT TEMP", temperature, {EtmGet<u8EtmCoolantTemp>, EtmGet<u8EtmCoolantTempStatus>},
     L"%03ld C", {L"--- C", L"INVALID C", L"UNKNOWN C"}},
    {39, L"TEMP GAUGE", numbers, {EtmGet<u16EtmTempGaugeDC, 4095>}, L"DC %04lu"},
    {40, L"FAIL SAFE", numbers,
     {EtmGet<u8EtmFailSafeCoolMode>, EtmGet<u8EtmFailSafeCoolModeStatus>},
     L"COOL MODE %02lX", {L"COOL MODE --"}},

    // Odometers and fuel used
    {41, L"ODOMETER", numbers,
     {EtmGet<u16EtmOdometerCounts, 999>, EtmGet<u8EtmOdometerCountsStatus>},
     L"%02lX COUNTS", {L"--- COUNTS", L"INVALID COUNTS"}},
    {42, L"TRIP ODOMETER", tenths,
     {EtmGet<u32EtmTripOdometerA, 999999>, EtmGet<u8EtmTripOdometerAStatus>},
     L"A %5lu.%1lu mi", {L"A -----.- mi", L"A INVALID mi"}},
    {43, L"TRIP ODOMETER", tenths,
     {EtmGet<u32EtmTripOdometerAKM, 999999>, EtmGet<u8EtmTripOdometerAKMStatus>},
     L"A %5lu.%1lu km", {L"A -----.- km", L"A INVALID km"}},
    {44, L"TRIP ODOMETER", tenths,
     {EtmGet<u32EtmTripOdometerB, 999999>, EtmGet<u8EtmTripOdometerBStatus>},
     L"B %5lu.%1lu mi", {L"B -----.- mi", L"B INVALID mi"}},
    {45, L"TRIP ODOMETER", tenths,
     {EtmGet<u32EtmTripOdometerBKM, 999999>, EtmGet<u8EtmTripOdometerBKMStatus>},
     L"B %5lu.%1lu km", {L"B -----.- km", L"B INVALID km"}},
    {46, L"FUEL", numbers, {EtmGet<u16EtmFuelCount, 9999>, EtmGet<u8EtmFuelCountStatus>},
     L"%02lX COUNTS", {L"--- COUNTS", L"INVALID COUNTS"}},
    {47, L"TRIP FUEL", tenths,
     {EtmGet<u32EtmTSFuelUsedALiters, 99999>, EtmGet<u8EtmTSFuelUsedALitersStatus>},
     L"A %5lu.%1lu L", {L"A -----.- L", L"A INVALID L"}},
    {48, L"TRIP FUEL", tenths,
     {EtmGet<u32EtmTSFuelUsedAGallons, 99999>, EtmGet<u8EtmTSFuelUsedAGallonsStatus>},
     L"A %5lu.%1lu G", {L"A -----.- G", L"A INVALID G"}},
    {49, L"TRIP FUEL", tenths,
     {EtmGet<u32EtmTSFuelUsedBLiters, 99999>, EtmGet<u8EtmTSFuelUsedBLitersStatus>},
     L"B %5lu.%1lu L", {L"B -----.- L", L"B INVALID L"}},
    {50, L"TRIP FUEL", tenths,
     {EtmGet<u32EtmTSFuelUsedBGallons, 99999>, EtmGet<u8EtmTSFuelUsedBGallonsStatus>},
     L"B %5lu.%1lu G", {L"B -----.- G", L"B INVALID G"}},

    // Other inputs and outputs
    {51, L"BATTERY", tenths, {EtmGet<u16EtmBatteryVolts, 999>}, L"%2lu.%1lu VOLTS"},
    {52, L"BATTERY A/D", numbers, {EtmGet<u16EtmBatteryADCounts, 9999>}, L"COUNTS %04lu"},
    {53, L"COMPASS: ", compass, {EtmGet<u8EtmCompass>, EtmGet<u8EtmCompassStatus>}},
    {54, L"LAST CHIME", chimes, {EtmGet<u8EtmLastChimeSounded1>, EtmGet<u8EtmLastChimeSounded2>}},
    {55, L"DIMMING STEP", dimmingStep,
     {EtmGet<u8EtmDimmingStepDayOrNight>, EtmGet<u8EtmDimmingStepLevel, 12>}},
    {56, L"", dimmingLevels, {EtmGet<u16EtmDimGRing, 1000>, EtmGet<u16EtmDimDisplay, 1000>}},
    {57, L"PDS IN", pdsInput, {EtmGet<u8EtmPdsInSense>}},
    {58, L"Low Washer Fluid", washerInput, {EtmGet<u8EtmLowWasherFluidInSense>}},
    {59, L"A/D PORT 0", numbers, {EtmGet<u16EtmADPort0>}, L"$%04lX"},
    {60, L"A/D PORT 1", numbers, {EtmGet<u16EtmADPort1>}, L"$%04lX"},
    {61, L"A/D PORT 4", numbers, {EtmGet<u16EtmADPort4>}, L"$%04lX"},
    {62, L"A/D PORT 5", numbers, {EtmGet<u16EtmADPort5>}, L"$%04lX"},
    {63, L"A/D PORT 6", numbers, {EtmGet<u16EtmADPort6>}, L"$%04lX"},
    {64, L"A/D PORT 7", numbers, {EtmGet<u16EtmADPort7>}, L"$%04lX"},
    {65, L"A/D PORT 8", numbers, {EtmGet<u16EtmADPort8>}, L"$%04lX"},
    {66, L"A/D PORT 10", numbers, {EtmGet<u16EtmADPort10>}, L"$%04lX"},
    {67, L"DIGITAL INPUTS", numbers, {EtmGet<u8EtmDigitalInputsPortC>}, L"PORT C $%02lX"},
    {68, L"DIGITAL INPUTS", numbers, {EtmGet<u8EtmDigitalInputsPortE>}, L"PORT E $%02lX"},
};
// clang-format on

} // namespace

// Searches by number because numbers and places drift apart: there is no page 16, so page 17 sits
// at index 16 and page 68 at index 67. The result is null for 16 and for numbers above 68, and
// callers have to test for it. Otherwise it points into the constant table, stays valid for the
// whole run and must not be freed. Rows can be reordered freely, but numbers cannot: pages 8 to 10
// share a writer and differ in nothing but their number, as do pages 13 to 15. If a number
// appeared twice, the first row would win.
const Page* findPage(u8 number) {
    const Page* page = std::ranges::find(kPages, number, &Page::number);
    return page != std::end(kPages) ? page : nullptr;
}

} // namespace etm

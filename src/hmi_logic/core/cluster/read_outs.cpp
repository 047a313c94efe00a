/*
 * Turns the signal globals into texts and records for the read-outs and hands each to the view.
 * The functions read the globals afresh on each call and do not depend on one another's order;
 * only the compass keeps a text between calls. Translated texts are copied into the records, so
 * after a change of language HmiRefreshCompassOdoDte must make them again.
 */
#include "hmi_logic/core/cluster/read_outs.h"

#include <algorithm>

#include "display/hmi_view/cluster/cluster_texts.h"
#include "display/hmi_view/screens/fuel_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/signals/cluster_signals.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/core/signals/trip_signals.h"

namespace {

// The status of the outside temperature and of the compass; any other value is a valid reading.
constexpr u8 kSensorAbsent = 0;
constexpr u8 kSensorFault = 2;

// The raw temperature is offset by 40 and so needs no sign: 40 is 0 degrees, 35 is -5 and 60 is
// 20.
constexpr u8 kOatZeroDegrees = 40;

// A new vehicle shows half a mile, or its equivalent, instead of less.
constexpr u32 kLeastTenthsOfMiles = 5;
constexpr u32 kLeastTenthsOfKilometres = 8;
// Up to 99999.9 the tenth is shown. Beyond that the value has whole units only and stops at
// 999999.
constexpr u32 kMostTenthsWithDecimal = 999'999;
constexpr u32 kMostTenths = 9'999'999;

constexpr std::array kCompassPoints{
    Text::CompassNorth, Text::CompassNorthEast, Text::CompassEast, Text::CompassSouthEast,
    Text::CompassSouth, Text::CompassSouthWest, Text::CompassWest, Text::CompassNorthWest,
};

bool isMetricOdometer() { return u8OdoUnits != 0; }

Text odometerUnits() { return isMetricOdometer() ? Text::OdometerKilometres : Text::OdometerMiles; }

void formatDistance(OdometerText& odometer) {
    const u32 tenths =
        std::max(u32Odo, isMetricOdometer() ? kLeastTenthsOfKilometres : kLeastTenthsOfMiles);
    if (tenths > kMostTenthsWithDecimal) {
        // The tenth is cut off, not rounded: 1,234,567 tenths give 123456. Six digits fill the
        // field, so this branch needs no zeros in front.
        formatText(odometer.value, L"%6lu", std::min(tenths, kMostTenths) / 10);
        return;
    }
    formatText(odometer.value, L"%5lu.%1lu", tenths / 10, tenths % 10);
    // A dimmed zero goes behind each space in front of the value.
    if (const std::size_t zeros = TextView(odometer.value).find_first_not_of(L' '); zeros > 0) {
        // For 123 tenths the value is "   12.3", and the prefix gets three zeros. At least one of
        // the five places holds a digit, so four zeros are enough.
        copyText(odometer.prefix, TextView(L"0000").substr(0, zeros));
    }
}

// The design has cards with "mi" and "km" for the languages that write the units so.
DteUnits dteUnits() {
    Line translated{};
    // The translated text itself picks the card, not the language: anything other than exactly
    // "km" or "mi" gets a local variant. The range follows the odometer's units.
    HmiTextGet(odometerUnits(), translated);
    const bool america = isAmericanRegion();
    if (isMetricOdometer()) {
        if (TextView(translated) == L"km") {
            return america ? DteUnits::KilometresAmerica : DteUnits::Kilometres;
        }
        return america ? DteUnits::LocalKilometresAmerica : DteUnits::LocalKilometres;
    }
    if (TextView(translated) == L"mi") {
        return america ? DteUnits::MilesAmerica : DteUnits::Miles;
    }
    return america ? DteUnits::LocalMilesAmerica : DteUnits::LocalMiles;
}

} // namespace

void UpdateOdometerDisplay() {
    // The single space stays as the prefix when no zeros are needed, as with the error text and
    // the dashes.
    OdometerText odometer{.prefix = {L" "}};
    HmiTextGet(odometerUnits(), odometer.units);
    switch (odometerStatus()) {
    case OdometerStatus::Error: copyText(odometer.value, L" ERROR "); break;
    case OdometerStatus::Unknown: copyText(odometer.value, L" ------"); break;
    default: formatDistance(odometer); break;
    }
    HmiViewOdometerSet(odometer);
}

void FormatOutsideTemp() {
    OutsideTemperatureText temperature{.units = u8oat_units != 0 ? OatUnits::Celsius
                                                                 : OatUnits::Fahrenheit};
    if (u8oat_status == kSensorAbsent) {
        // An absent sensor replaces the whole record, so the units vanish as well; a fault keeps
        // them beside the dashes.
        temperature = {.text = {L" "}, .units = OatUnits::None};
    } else if (u8oat_status == kSensorFault) {
        copyText(temperature.text, L"--");
    } else if (u8oat_value < kOatZeroDegrees) {
        // Subtracting the reading from 40 keeps the number positive for the unsigned format, and
        // the minus sign comes from the text: 35 gives "-  5".
        formatText(temperature.text, L"-%3lu", static_cast<u32>(kOatZeroDegrees - u8oat_value));
    } else {
        formatText(temperature.text, L"%3lu", static_cast<u32>(u8oat_value - kOatZeroDegrees));
    }
    HmiViewOatSet(temperature);
}

void UpdateCompassDisplay() {
    static CompassText heading{L" "}; // an unknown direction leaves the last one standing
    if (u8compass_status == kSensorAbsent) {
        copyText(heading, kAbsentLine);
    } else if (u8compass_status == kSensorFault) {
        // The dashes are stored too, so an unknown direction straight after a fault still shows
        // them.
        copyText(heading, L"--");
    } else if (u8compass_value < kCompassPoints.size()) {
        HmiTextGet(kCompassPoints[u8compass_value], heading);
    }
    HmiViewCompassSet(heading);
}

void UpdateDteDisplay() {
    // A raw status above Blank is treated as Blank, so the view gets no higher value.
    const ValueStatus status = std::min(ValueStatus{u8FuelDTEStatus}, ValueStatus::Blank);
    HmiViewDteSet({
        .distance = status == ValueStatus::Valid ? u16FuelDTE : 0U,
        .status = status,
        .units = dteUnits(),
    });
}

void UpdateRedlineForEngineType() {
    HmiViewRedlineSet(u8EngineTypeConfig != 0 ? Redline::Diesel : Redline::Petrol);
}

void UpdateCcdDisplay() {
    tDriveModeView mode{.graphic = u8StgCCDGraphicStatus, .textStatus = u8StgCCDTextStatus};
    HmiTextGet(Text::DriveModeComfort, mode.comfort);
    HmiTextGet(Text::DriveModeSport, mode.sport);
    HmiViewDriveModeSet(mode);
}

// The outside temperature is left out because its text holds only digits and signs.
void HmiRefreshCompassOdoDte() {
    UpdateCompassDisplay();
    UpdateOdometerDisplay();
    UpdateDteDisplay();
    UpdateCcdDisplay();
}

// A change of units in the settings menu: the vehicle converts what it reports.
#include "sim/vehicle/responses/responses.h"
#include "sim/vehicle/vehicle.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

constexpr double kKilometresPerMile = 1.609344;
constexpr double kLitresPerGallon = 3.785412;
// About 2.352, so 10 km/l are 23.5 mpg.
constexpr double kMpgPerKmPerLitre = kLitresPerGallon / kKilometresPerMile;
constexpr double kZeroDegrees = 40; // in the outside temperature's coding

// By the unit's code: psi, kPa, tenths of a bar.
constexpr double kKilopascalsPerUnit[] = {6.894757, 1, 10};

// One choice covers distances and fuel economy. The last two both mean kilometres and differ only
// in how economy is given.
enum class DistanceUnit : u32 { Miles = 0, KmPerLitre = 1, LitresPer100Km = 2 };

// The average speed belongs here because it scales by the same factor as a distance.
constexpr Signal kDistances[] = {Signal::u32Odo,           Signal::u32TripADistance,
                                 Signal::u32TripBDistance, Signal::u16FuelDTE,
                                 Signal::u16AverageSpeed,  Signal::u32InfoNovixMiles};
constexpr Signal kEconomies[] = {Signal::u16TripAAvgFuel, Signal::u16TripBAvgFuel,
                                 Signal::u16FuelAFE, Signal::u16FuelIFE};
// The placard values are converted with the measured ones, so that the two remain comparable.
constexpr Signal kPressures[] = {
    Signal::u16TPMSLeftFrontTireValue,  Signal::u16TPMSLeftRearTireValue,
    Signal::u16TPMSRightFrontTireValue, Signal::u16TPMSRightRearTireValue,
    Signal::u16TPMSFrontPlacardValue,   Signal::u16TPMSRearPlacardValue,
    Signal::u16TPMSSinglePlacardValue};

// Rewrites each signal in the vehicle's frames without sending anything; the caller has to post
// afterwards.
void convert(Vehicle& vehicle, std::span<const Signal> signals, auto conversion) {
    for (const Signal signal : signals) {
        const double highest = sbus::maxValueOf(signal);
        // Limits the result to what the signal can hold, so that the cast below cannot wrap a
        // negative or oversized number.
        const double value = std::clamp<double>(conversion(vehicle.value(signal)), 0, highest);
        vehicle.store(signal, static_cast<u32>(std::llround(value)));
    }
}

// Between km/l and l/100 km, either way, in tenths.
double reciprocalEconomy(double tenths) { return tenths > 0 ? 10'000 / tenths : 0; }

// Goes through km/l, so no pair of units needs a formula of its own. From 8.0 l/100 km to mpg: 80
// becomes 10000 / 80 = 125, which is 12.5 km/l, and 125 * 2.352 = 294, which is 29.4 mpg. An
// economy of 0 stays 0 and is never divided by.
double convertEconomy(double tenths, DistanceUnit from, DistanceUnit to) {
    if (from == DistanceUnit::LitresPer100Km) {
        tenths = reciprocalEconomy(tenths);
    }
    tenths /= from == DistanceUnit::Miles ? kMpgPerKmPerLitre : 1;
    tenths *= to == DistanceUnit::Miles ? kMpgPerKmPerLitre : 1;
    return to == DistanceUnit::LitresPer100Km ? reciprocalEconomy(tenths) : tenths;
}

// Derives the unit from the reported signals; the fuel flag counts only when the odometer is
// metric.
DistanceUnit reportedUnit(const Vehicle& vehicle) {
    if (vehicle.value(Signal::u8OdoUnits) == 0) {
        return DistanceUnit::Miles;
    }
    return vehicle.value(Signal::u8FuelMetricUnits) == 0 ? DistanceUnit::KmPerLitre
                                                         : DistanceUnit::LitresPer100Km;
}

void changeDistanceUnit(Vehicle& vehicle, DistanceUnit to) {
    // Must be read before the post below changes the signals that it comes from.
    const DistanceUnit from = reportedUnit(vehicle);
    const auto kilometresIn = [](DistanceUnit unit) {
        return unit == DistanceUnit::Miles ? kKilometresPerMile : 1;
    };
    // 100 miles become 161 km after rounding. Between the two metric choices the factors cancel
    // and distances stay put.
    convert(vehicle, kDistances,
            [&](double value) { return value * kilometresIn(from) / kilometresIn(to); });
    convert(vehicle, kEconomies, [&](double value) { return convertEconomy(value, from, to); });

    const u32 metric = to != DistanceUnit::Miles ? 1 : 0;
    const u32 per100Km = to == DistanceUnit::LitresPer100Km ? 1 : 0;
    vehicle.post({{Signal::u8OdoUnits, metric},
                  {Signal::u8FuelUnits, metric},
                  {Signal::u8FEMetricUnitsConfig, per100Km},
                  {Signal::u8FuelMetricUnits, per100Km}});
    // Sends this frame with what the conversion has stored in it.
    vehicle.post(SBUS_INFORMATION_DATA);
}

void changeTemperatureUnit(Vehicle& vehicle, u32 celsius) {
    // Repeating the current unit must not convert the value a second time.
    if (celsius != vehicle.value(Signal::u8oat_units)) {
        convert(vehicle, std::array{Signal::u8oat_value}, [celsius](double value) {
            const double degrees = value - kZeroDegrees;
            // Stored 60 is 20 degrees Celsius; that is 68 Fahrenheit, stored as 108.
            return kZeroDegrees + (celsius != 0 ? (degrees - 32) * 5 / 9 : degrees * 9 / 5 + 32);
        });
        vehicle.post(Signal::u8oat_units, celsius);
    }
}

void changePressureUnit(Vehicle& vehicle, u32 to) {
    const u32 from = vehicle.value(Signal::u8TPMSUnitsValue);
    // Both codes index the table, so an unlisted one skips the conversion. 32 psi become 221 kPa.
    if (std::max(from, to) < std::size(kKilopascalsPerUnit)) {
        convert(vehicle, kPressures, [&](double value) {
            return value * kKilopascalsPerUnit[from] / kKilopascalsPerUnit[to];
        });
    }
    vehicle.post(Signal::u8TPMSUnitsValue, to);
}

} // namespace

void addUnitResponses(Vehicle& vehicle) {
    vehicle.answer(SBUS_STG_DISPLAY_UNIT_DISTANCE_CMD, [&vehicle](const Frame& command) {
        changeDistanceUnit(vehicle, DistanceUnit{command.value(Signal::StgDisplayUnitDistanceCmd)});
    });
    vehicle.answer(SBUS_STG_DISP_UNIT_TEMP_CMD, [&vehicle](const Frame& command) {
        changeTemperatureUnit(vehicle, command.value(Signal::StgDispUnitTempCmd));
    });
    vehicle.answer(SBUS_STG_TPMS_UNITS_CMD, [&vehicle](const Frame& command) {
        changePressureUnit(vehicle, command.value(Signal::StgTpmsUnitsCmd));
    });
}

} // namespace sim

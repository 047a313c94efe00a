/*
 * Registers the answers of the seven areas on one vehicle. Vehicle's constructor calls it after
 * filling its frames.
 */
#include "sim/vehicle/responses/responses.h"

namespace sim {

void addResponses(Vehicle& vehicle) {
    addDrivingResponses(vehicle);
    addEntertainmentResponses(vehicle);
    addNavigationResponses(vehicle);
    addPhoneResponses(vehicle);

    addWarningResponses(vehicle);
    addSettingsResponses(vehicle);
    addUnitResponses(vehicle);
}

} // namespace sim

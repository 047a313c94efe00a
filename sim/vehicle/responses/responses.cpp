#include "sim/vehicle/responses/responses.h"

namespace sim {

void addResponses(Vehicle& vehicle) {
    addDrivingResponses(vehicle);
    addWarningResponses(vehicle);
    addSettingsResponses(vehicle);
    addUnitResponses(vehicle);
}

} // namespace sim

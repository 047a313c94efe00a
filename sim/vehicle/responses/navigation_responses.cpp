// The navigation system's answers: it drops the next waypoint or the whole route.
#include "sim/vehicle/responses/responses.h"
#include "sim/vehicle/vehicle.h"

namespace sim {
namespace {

constexpr u32 kCompassOnly = 0;

} // namespace

void addNavigationResponses(Vehicle& vehicle) {
    vehicle.answer(SBUS_NAV_CANCEL_WAYPOINT_CMD, [&vehicle](const Frame& /*command*/) {
        vehicle.post(Signal::u8NavWaypoints, 0);
    });
    vehicle.answer(SBUS_NAV_CANCEL_ROUTE_CMD, [&vehicle](const Frame& /*command*/) {
        vehicle.post({{Signal::u8NavRoute, 0},
                      {Signal::u8NavWaypoints, 0},
                      {Signal::u8NavBase, kCompassOnly}});
    });
}

} // namespace sim

#include "sim/vehicle/responses/responses.h"

namespace sim {

void addResponses([[maybe_unused]] Vehicle& vehicle) {}

} // namespace sim

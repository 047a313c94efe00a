// The parts of the driver-assist page that have files of their own. They draw about the
// speedometer's centre.
#pragma once

#include "design/widgets.h"
#include "display/hmi_view/screens/das_decks.h"

namespace design {

// The lanes, the two cars and the distance between them.
void assistRoad(Group dial);

// A closed dial has no room inside, where its pointer sweeps; the signs then stand above it.
void assistSigns(Group dial, bool dialOpen);

} // namespace design

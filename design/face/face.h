// The parts of the cluster that are there whatever page is shown. Each is handed its layer.
#pragma once

#include "display/hmi_view/cluster/cluster_decks.h"
#include "tools/design_compiler/builder.h"

namespace design {

void tachometer(Group layer);
void speedometer(Group layer);
void gearIndicator(Group layer);
void driveMode(Group layer);

void temperatureGauge(Group layer);
void fuelGauge(Group layer);
void infotainmentTab(Group layer);
void dividers(Group layer);

void telltales(Group layer);
void statusLine(Group layer);

struct Dial;
// Builds the dial up, and at its last frame leaves the plate that the gauge is drawn on.
void welcomeDial(Group layer, const Dial& dial);
void welcomeEmblem(Group layer);

// Both return the group for all that a blocking screen hides; the second also draws the screens.
Group unlessBlocked(Group layer);
Group withBlockingScreens(Group layer);

} // namespace design

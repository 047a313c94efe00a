// The pages inside the left-hand menu frame, and the places that they share. Each page is handed
// its own card of the content deck, which already slides.
#pragma once

#include "design/layout.h"
#include "design/widgets.h"
#include "display/hmi_view/screens/lhs_decks.h"

namespace design {

namespace lhs {

constexpr int kMiddle = layout::kTachometerCentre.x;

constexpr Point kHeadline{kMiddle, 104};
constexpr Box kContent{layout::kLeftArea.x, 126, layout::kLeftArea.width, 161};
constexpr Point kBottomLine{kMiddle, 301};

constexpr List kList{.first = {kContent.x, 131, kContent.width, 39}, .rows = 4};

} // namespace lhs

// Marks a value as an average, in the manner of the region.
void averageSign(Group group, const std::string& layoutName, Point centre);

void mainMenuPage(Group page);
void sharedLinesPage(Group page);
void tripPage(Group page);
void fuelEconomyPage(Group page);
void fuelHistoryPage(Group page);
void averageSpeedPage(Group page);
void settingsListPage(Group page);
void settingsMessagePage(Group page);
void clockSettingPage(Group page);
void speedOffsetPage(Group page);
void driverMonitoringPage(Group page);
void awdTorquePage(Group page);
void trafficSignsPage(Group page);
void rearSeatBeltsPage(Group page);
void tyrePressurePage(Group page);

} // namespace design

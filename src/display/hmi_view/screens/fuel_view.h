// The fuel economy, fuel history and average speed pages, and the distance to empty. Called by the
// logic task.
#pragma once

#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/page_anim.h"
#include "display/hmi_view/screens/lhs_decks.h"
#include "display/hmi_view/screens/reading.h"

// What the three pages have in common.
struct FuelPageFrame {
    Line headline{};
    Line bottom{};
    bool upArrow = false;
    bool downArrow = false;
    PageLayout layout = PageLayout::America;
};

struct Economy {
    u32 tenths = 0;
    ValueStatus status = ValueStatus::Valid;
    UnitText unit{};
};

struct tFuelEconomyPage {
    FuelPageFrame frame{};
    Economy average{};
    Economy instantaneous{};
    u32 scaleMaximum = 0; // in whole units
};

struct tFuelHistoryBar {
    u32 percent = 0; // of the scale; more than 100 fills it
    bool shown = false;
};

using ScaleText = WideText<4>;

struct tFuelHistoryPage {
    FuelPageFrame frame{};
    Line duration{};
    Reading average{};
    ScaleText scaleTop{};
    ScaleText scaleMiddle{};
    ScaleText scaleBottom{};
    u32 averagePercent = 0;
    std::array<tFuelHistoryBar, 4> bars{};
};

struct tAvgSpeedPage {
    FuelPageFrame frame{};
    Reading speed{};
};

struct DistanceToEmpty {
    u32 distance = 0;
    ValueStatus status = ValueStatus::Valid;
    DteUnits units = DteUnits::Kilometres;
};

void HmiViewFuelEconomyShow(const tFuelEconomyPage& page, tHmiPageAnim transition);
void HmiViewFuelHistoryShow(const tFuelHistoryPage& page, tHmiPageAnim transition);
void HmiViewAvgSpeedShow(const tAvgSpeedPage& page, tHmiPageAnim transition);

// While OK is held for a reset, a progress bar takes the place of the bottom line.
void HmiViewFuelProgressStart(u32 durationMs);
void HmiViewFuelBottomShow();

// A distance beyond four digits shows as 9999.
void HmiViewDteSet(const DistanceToEmpty& range);

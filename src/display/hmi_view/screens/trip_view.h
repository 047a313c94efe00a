// The trip computer's page. Called by the logic task.
#pragma once

#include "display/hmi_view/page_anim.h"
#include "display/hmi_view/screens/lhs_decks.h"
#include "display/hmi_view/screens/reading.h"

struct tTripPage {
    Line headline{};
    Line bottom{};
    bool upArrow = false;
    bool downArrow = false;
    Reading distance{};
    Reading averageEconomy{};
    ValueText clock{};
    PageLayout layout = PageLayout::America;
};

void HmiViewTripShow(const tTripPage& page, tHmiPageAnim transition);

// While OK is held for a reset, a progress bar takes the place of the bottom line.
void HmiViewTripProgressStart(u32 durationMs);
void HmiViewTripBottomShow();

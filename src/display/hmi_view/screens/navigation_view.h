// Turn-by-turn guidance and the compass. Called by the logic task.
#pragma once

#include "display/hmi_view/screens/info_tray.h"

struct tNavPage {
    tInfoPageHeader header{};
    Line street{};
    TurnIcon icon = TurnIcon::None;
    bool barShown = false;
    u8 barSteps = 0; // the bar is full at 0 and has run out at 255
    WideText<10> distance{};
    WideText<13> units{};
    Line bottom{};
};

struct tCompassPage {
    tInfoPageHeader header{};
    CompassLettering lettering = CompassLettering::English;
    u32 heading = 0; // 1 to 8 clockwise from north, or 0 for none
};

void HmiViewNavigationShow(const tNavPage& page);
void HmiViewCompassPageShow(const tCompassPage& page);

// The menu of the infotainment area. Called by the logic task.
#pragma once

#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/wide_text.h"

struct tInfoMenuPage {
    InfotainmentMode mode = InfotainmentMode::None; // of the selected item; it sets the colours
    u32 selectedLine = 0;                           // 1 to 3, or 0 for none
    std::array<Line, 3> lines{};
};

void HmiViewInfoMenuShow(const tInfoMenuPage& page);

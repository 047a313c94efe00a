// The engineering test pages in the left-hand area. Called by the logic task.
#pragma once

#include "display/hmi_view/wide_text.h"

struct tEtmPage {
    std::array<Line, 4> line{kAbsentLine, kAbsentLine, kAbsentLine, kAbsentLine};
    bool pattern = false; // the colour test pattern, in the place of the last two lines
};

void HmiViewEtmPageShow(const tEtmPage& page);
void HmiViewEtmHide();
bool HmiViewEtmVisible();

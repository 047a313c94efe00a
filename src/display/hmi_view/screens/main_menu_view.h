// The main menu of the left-hand area, a list of four lines. Called by the logic task.
#pragma once

#include "display/hmi_view/page_anim.h"
#include "display/hmi_view/wide_text.h"

struct tLhsListPage {
    std::array<Line, 4> lines{};
    tHmiPageAnim transition = tHmiPageAnim::None;
    i32 cursor = 0; // line 1 to 4, or 0 for none
};

void HmiViewLhsLinesShow(const tLhsListPage& page);
void HmiViewLhsMenuClear();

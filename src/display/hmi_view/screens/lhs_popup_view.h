// The general popup of the left-hand area: a headline and up to five lines with a cursor, a tick
// and a progress indicator. No feature opens it at present. Called by the logic task.
#pragma once

#include "display/hmi_view/screens/lhs_decks.h"
#include "display/hmi_view/wide_text.h"

struct LhsPopup {
    Line headline{};
    std::array<Line, 5> lines{};
    u32 cursorLine = 0; // 1 to 5, or 0 for none
    u32 tickedLine = 0; // likewise
    PopupProgress progress = PopupProgress::None;
    u32 progressMs = 0; // how long the popup will be up
};

void HmiViewPopupShow(const LhsPopup& page);
void HmiViewPopupHide();
bool HmiViewPopupDeckVisible();

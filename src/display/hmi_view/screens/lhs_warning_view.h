// The warning layer over the left-hand area. A popup replaces the one that is up. Called by the
// logic task.
#pragma once

#include "display/hmi_view/screens/status_pages.h"

using WarningLines = std::array<Line, 4>;

struct tWrnPopup3Line {
    WarningIcon icon{};
    std::array<Line, 3> lines{};
    WarningBottom bottom{};
    WarningBackground background{};
};

struct tWrnPopup4Line {
    WarningLines lines{};
    WarningBottom bottom{};
    WarningBackground background{};
};

// The popup of a timed warning, with a progress bar at its bottom.
struct tWrnPopupIcon {
    WarningIcon icon{};
    WarningLines lines{};
    WarningBackground background{};
};

struct tWrnPopupSelect {
    struct Option {
        Line text{};
        bool greyed = false;
        ChoiceMark mark{};
    };

    WarningIcon icon{};
    Line headline{};
    std::array<Option, 2> options{};
    Line bottomText{};
    u8 selectedLine = 0; // from 1; 0 shows no cursor
    WarningBackground background{};
};

struct tDimmingPage {
    Line title{};
    i32 level = 0;
};

void HmiViewLhsWarning3LineShow(const tWrnPopup3Line& popup);
void HmiViewLhsWarning4LineShow(const tWrnPopup4Line& popup);
void HmiViewLhsWarningIconShow(const tWrnPopupIcon& popup);
void HmiViewLhsWarningSelectShow(const tWrnPopupSelect& popup);
void HmiViewLhsWarningDimmingShow(const tDimmingPage& page);
void HmiViewLhsWarningRbmShow(const tRbmPage& page);
void HmiViewLhsWarningTpmsShow(const tTpmsPage& page);

// Fills the progress bar over that time.
void HmiViewLhsWarningProgressStart(u32 durationMs);

void HmiViewLhsWarningHide();

// Shows a popup that keeps the layer up, in spite of any hide, until it is released.
void HmiViewLhsWarningHeldShow(const WarningLines& lines);
void HmiViewLhsWarningRelease();

// Whether the layer is up.
bool HmiViewLhsWarningDeckGet();

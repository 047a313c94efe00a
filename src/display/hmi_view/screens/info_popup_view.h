// The popup that covers the infotainment area. Each call replaces whatever it showed before.
// Called by the logic task.
#pragma once

#include "display/hmi_view/screens/info_decks.h"
#include "display/hmi_view/wide_text.h"

struct tInfoPopup {
    InfotainmentMode mode = InfotainmentMode::None; // whose colours it wears
    PhoneIcon icon = PhoneIcon::None;
    Line headline = kAbsentLine;
    std::array<Line, 3> lines{kAbsentLine, kAbsentLine, kAbsentLine};
    u32 selectedAnswer = 0; // 1 or 2
    Line bottom = kAbsentLine;
};

// A question: the second and third line are its answers.
void HmiViewInfoPopupShow(const tInfoPopup& page);

// A notice of three lines, without answers or bottom text.
void HmiViewInfoPopupLinesShow(const tInfoPopup& page);

void HmiViewInfoPopupWaitShow(const Line& text);
void HmiViewInfoPopupDestinationShow(const std::array<Line, 2>& lines);
void HmiViewInfoPopupProgressShow(const Line& headline, const std::array<Line, 3>& lines);
void HmiViewInfoPopupHide();

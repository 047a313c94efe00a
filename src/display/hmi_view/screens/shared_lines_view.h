// The left-hand page of a headline and up to three lines that several features share. Called by the
// logic task.
#pragma once

#include "display/hmi_view/page_anim.h"
#include "display/hmi_view/screens/lhs_decks.h"
#include "display/hmi_view/wide_text.h"

struct SharedLinesPage {
    TextView headline{};
    tHmiPageAnim transition = tHmiPageAnim::None;
    bool upArrow = false;
    bool downArrow = false;
    SharedLinesKind kind = SharedLinesKind::Plain;
    std::array<TextView, 3> lines{};
};

struct tLhs2LinePage {
    Line headline{};
    bool upArrow = false;
    bool downArrow = false;
    std::array<Line, 2> lines{};
};

struct tLhs3LinePage {
    Line headline{};
    SharedLinesKind kind = SharedLinesKind::Plain;
    std::array<Line, 3> lines{};
};

void HmiViewLhsSharedLinesShow(const SharedLinesPage& page);
void HmiViewLhs2LinePageShow(const tLhs2LinePage& page, tHmiPageAnim transition);
void HmiViewLhs3LinePageShow(const tLhs3LinePage& page, tHmiPageAnim transition);

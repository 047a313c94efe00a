// The frame around every page of the left-hand menu: headline, arrows, bottom line, cursor and the
// slides between pages. Called by the logic task.
#pragma once

#include "display/hmi_view/page_anim.h"
#include "display/hmi_view/screens/lhs_decks.h"
#include "display/hmi_view/wide_text.h"

struct tLhsPageDescriptor {
    tLhsContentDeck content = tLhsContentDeck::None;
    LhsHeadline headlineKind = LhsHeadline::Text;
    LhsButtons buttons = LhsButtons::Back;
    LhsBottom bottomKind = LhsBottom::None;
    bool upArrow = false;
    bool downArrow = false;
    TextView headline{};
    TextView bottom{};
    tHmiPageAnim transition = tHmiPageAnim::None;
};

enum class LhsFrameCommand : u8 {
    ShowBottomText = 0,
    StartProgress = 1,
    HideBottom = 2,
    StopProgress = 3,
};

void HmiViewLhsFrameShowPage(const tLhsPageDescriptor& page);

// Takes the frame down. Returns the milliseconds until the layout has settled.
u64 HmiViewLhsFrameClear();

void HmiViewLhsFrameDecksSet(tLhsContentDeck content, bool upArrow, bool downArrow,
                             LhsButtons buttons, tHmiPageAnim transition);
void HmiViewLhsHeadlineSet(LhsHeadline kind, TextView text, tHmiPageAnim transition);
void HmiViewLhsBottomSet(LhsBottom kind, TextView text, tHmiPageAnim transition);

// Rows count from 1; 0 shows no cursor.
void HmiViewLhsCursorSet(i32 row, tHmiPageAnim transition);

// Works the bottom area. Only StartProgress uses the duration.
void HmiViewLhsFrameCommand(LhsFrameCommand command, u32 durationMs = 0);

bool HmiViewLhsMenuVisible();
tLhsContentDeck HmiViewLhsContentDeckGet();

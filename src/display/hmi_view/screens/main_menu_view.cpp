/*
 * Puts a list of four texts on the left-hand frame: the frame switches to the list first, then the
 * cursor is placed and the texts follow.
 */
#include "display/hmi_view/screens/main_menu_view.h"

#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

std::array<view::Forwarder, 4> lines{L"lhs_lne1_text", L"lhs_lne2_text", L"lhs_lne3_text",
                                     L"lhs_lne4_text"};

} // namespace

void HmiViewLhsLinesShow(const tLhsListPage& page) {
    HmiViewLhsFrameShowPage({.content = tLhsContentDeck::MainMenu,
                             .headlineKind = LhsHeadline::None,
                             .buttons = LhsButtons::Enter,
                             .transition = page.transition});
    HmiViewLhsCursorSet(page.cursor, page.transition);
    // The texts wait for the delay that belongs to the transition, while the frame and the cursor
    // take the transition itself.
    view::sendAll(lines, page.lines, contentDelayMs(page.transition));
}

void HmiViewLhsMenuClear() { HmiViewLhsFrameClear(); }

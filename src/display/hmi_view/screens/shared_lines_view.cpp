/*
 * Shows a headline with up to three lines on the left-hand frame. The two-line and three-line
 * pages are turned into the general page and take the same path, so the lines and the kind are
 * replaced on each call.
 */
#include "display/hmi_view/screens/shared_lines_view.h"

#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

std::array<view::Forwarder, 3> lines{L"lhs_shared_lne1_text", L"lhs_shared_lne2_text",
                                     L"lhs_shared_lne3_text"};
view::Forwarder kindDeck{L"lhs_shared_deck"};

} // namespace

void HmiViewLhsSharedLinesShow(const SharedLinesPage& page) {
    // The lines and their kind go out before the frame is brought up, and without the transition's
    // delay.
    view::sendAll(lines, page.lines);
    kindDeck.send(page.kind);
    HmiViewLhsFrameShowPage({.content = tLhsContentDeck::SharedLines,
                             .upArrow = page.upArrow,
                             .downArrow = page.downArrow,
                             .headline = page.headline,
                             .transition = page.transition});
}

void HmiViewLhs2LinePageShow(const tLhs2LinePage& page, tHmiPageAnim transition) {
    // The absent line overwrites whatever an earlier page left in the third place. The kind is
    // left at its default, Plain.
    HmiViewLhsSharedLinesShow({.headline = page.headline,
                               .transition = transition,
                               .upArrow = page.upArrow,
                               .downArrow = page.downArrow,
                               .lines = {page.lines[0], page.lines[1], kAbsentLine}});
}

void HmiViewLhs3LinePageShow(const tLhs3LinePage& page, tHmiPageAnim transition) {
    // The arrows are left at their default, so this page switches off those of an earlier one.
    HmiViewLhsSharedLinesShow({.headline = page.headline,
                               .transition = transition,
                               .kind = page.kind,
                               .lines = {page.lines[0], page.lines[1], page.lines[2]}});
}

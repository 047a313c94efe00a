/*
 * Shows four lines of text and an optional pattern behind one deck, whose state also answers
 * HmiViewEtmVisible; showing and hiding therefore both set it before the cluster layout is
 * updated.
 */
#include "display/hmi_view/screens/etm_view.h"

#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

view::Deck mEtmDeck{L"etm_lhs_menus_deck"};
view::Forwarder mEtmPatternDeck{L"etm_lhs_pattern_deck"};
std::array<view::Forwarder, 4> mEtmLines{L"etm_lhs_lne_1_text", L"etm_lhs_lne_2_text",
                                         L"etm_lhs_lne_3_text", L"etm_lhs_lne_4_text"};

} // namespace

void HmiViewEtmPageShow(const tEtmPage& page) {
    mEtmDeck.send(true);
    mEtmPatternDeck.send(page.pattern);
    view::sendAll(mEtmLines, page.line);
    HmiViewClusterLayoutUpdate();
}

void HmiViewEtmHide() {
    // The lines and the pattern keep their values until the next page.
    mEtmDeck.send(false);
    HmiViewClusterLayoutUpdate();
}

bool HmiViewEtmVisible() { return mEtmDeck.isShown(); }

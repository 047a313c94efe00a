/*
 * Draws the frame of an infotainment page and works out the status values of its rows. A page
 * hands over one descriptor; the mode is set first, then the decks, arrows and texts, and the
 * cluster layout is updated last, when it can take account of them all.
 */
#include "display/hmi_view/screens/info_tray.h"

#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

constexpr u64 kLayoutDelayMs = 200;

struct {
    view::Forwarder headlineDeck{L"infotainment_headline_deck"};
    view::Forwarder contentDeck{L"infotainment_tray_content_deck"};
    view::Forwarder bottomDeck{L"infotainment_bottom_deck"};
    view::Forwarder leftArrow{L"infotainment_left_arrow_deck"};
    view::Forwarder rightArrow{L"infotainment_right_arrow_deck"};
    view::Forwarder upArrow{L"infotainment_up_arrow_deck"};
    view::Forwarder downArrow{L"infotainment_down_arrow_deck"};
    view::Forwarder headline{L"infotainment_headline_text"};
    view::Forwarder bottom{L"infotainment_bottom_text"};
} tray;

} // namespace

u64 HmiViewInfoTrayShowPage(const tInfoTrayDescriptor& page) {
    HmiViewInfoModeSet(page.mode, InfotainmentDeck::Tray);
    tray.headlineDeck.send(page.headlineShown);
    tray.contentDeck.send(page.content);
    tray.bottomDeck.send(page.header.bottomShown);
    tray.leftArrow.send(page.header.leftArrow);
    tray.rightArrow.send(page.header.rightArrow);
    tray.upArrow.send(page.header.upArrow);
    tray.downArrow.send(page.header.downArrow);
    // A hidden headline or bottom line gets the absent line, so no text of the previous page stays
    // behind it.
    tray.headline.send(page.headlineShown ? page.headline : kAbsentLine);
    tray.bottom.send(page.header.bottomShown ? page.bottom : kAbsentLine);
    return HmiViewClusterLayoutUpdate(kLayoutDelayMs);
}

InfoContent HmiViewInfoTrayContentGet() {
    return static_cast<InfoContent>(tray.contentDeck.getValue());
}

// Greyed wins over selected: index 1 with selectedRow 2 is selected, but greyed if it is special.
// A selectedRow of 0 matches no index.
i32 view::rowStatus(InfotainmentMode mode, std::size_t index, u32 selectedRow, bool special) {
    const RowStatus status = index + 1 == selectedRow ? RowStatus::Selected : RowStatus::Normal;
    return withColourOffset(infoRowStatus(mode, special ? RowStatus::Greyed : status));
}

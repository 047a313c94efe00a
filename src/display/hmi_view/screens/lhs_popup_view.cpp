/*
 * Shows and hides the general popup of the left-hand area. On opening, the background fades in for
 * 100 ms, then the content follows; an open popup is refilled at once, without fades. Hiding runs
 * the other way round, and the decks are switched off only when both fades are over. The progress
 * indicator and the cursor are timed against these same fades, so the delays have to be changed
 * together.
 */
#include "display/hmi_view/screens/lhs_popup_view.h"

#include <algorithm>

#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/view_animation/hm_composite_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_view.h"

namespace {

using view::Direction;

// The background fades in first and out last.
constexpr u64 kFadeMs = 100;
constexpr u64 kBothFadesMs = 2 * kFadeMs;

// The progress starts after the fades and is full a little before the popup's time is up.
constexpr u64 kProgressMarginMs = 300;

struct Fade : view::Sweep {
    Fade(const wchar_t* name) : view::Sweep(name, 0, view::kFullPercent, kFadeMs) {}
};

// Ties the cursor's deck and its line together, so that both change after the same delay.
struct Cursor : cHM_CompositeAnimation {
    Cursor() {
        // Both members are declared further down but are already built when this body runs.
        addAnimation(deck);
        addAnimation(line);
    }

    void moveTo(u32 newLine, u64 delayMs) {
        stop();
        deck.setValue(newLine > 0);
        line.setValue(newLine);
        start(Direction::Forward, delayMs);
    }

    view::Forwarder deck{L"lhs_popup_cursor_deck"};
    view::Forwarder line{L"lhs_popup_cursor"};
};

struct {
    view::Deck deck{L"lhs_popup_deck"};
    view::Forwarder backgroundDeck{L"lhs_popup_bkgnd_deck"};
    view::Forwarder headlineDeck{L"lhs_popup_hdl_deck"};
    view::Forwarder contentDeck{L"lhs_popup_content_deck"};
    view::Forwarder progressDeck{L"lhs_popup_progress_deck"};
    view::Forwarder iconDeck{L"lhs_popup_icon_deck"};
    Fade backgroundFade{L"lhs_popup_bkgnd_opacity"};
    std::array<Fade, 4> contentFades{L"lhs_popup_content_opacity", L"lhs_popup_hdl_opacity",
                                     L"lhs_popup_progress_opacity", L"lhs_popup_cursor_opacity"};
    view::Sweep segments{L"lhs_popup_progress_segmented", 1, kPopupSegments, view::Sweep::kJumpMs};
    view::Sweep bar{L"lhs_popup_progress_continuous_width", 0, kPopupProgressFull,
                    view::Sweep::kJumpMs};
    view::Forwarder headline{L"lhs_popup_hdl_text"};
    std::array<view::Forwarder, 5> lines{L"lhs_popup_lne_1_text", L"lhs_popup_lne_2_text",
                                         L"lhs_popup_lne_3_text", L"lhs_popup_lne_4_text",
                                         L"lhs_popup_lne_5_text"};
    view::Forwarder tickedLine{L"lhs_popup_check"};
    view::Forwarder tickDeck{L"lhs_popup_check_deck"};
    view::Forwarder lineCount{L"lhs_popup_check_visibility"};
} popup;

Cursor LHSPopupsCursorComposite;

void runProgress(const LhsPopup& page) {
    // For a popup of 5000 ms the progress runs 4700 ms after a start at 200, and is full at 4900.
    // The minimum keeps the unsigned difference from wrapping: 200 ms gives 0, not a huge
    // duration.
    const u64 durationMs = page.progressMs - std::min<u64>(page.progressMs, kProgressMarginMs);
    if (page.progress == PopupProgress::Segmented) {
        popup.segments.sweep(1, kPopupSegments, durationMs, kBothFadesMs);
    } else if (page.progress == PopupProgress::Continuous) {
        popup.bar.sweep(0, kPopupProgressFull, durationMs, kBothFadesMs);
    }
}

} // namespace

void HmiViewPopupShow(const LhsPopup& page) {
    // This has to be read before the deck is sent below, or the popup would look open already and
    // skip its fades.
    const bool opens = !popup.deck.isShown();
    const u64 delayMs = opens ? kFadeMs : 0;
    if (opens) {
        popup.backgroundFade.start();
        for (Fade& fade : popup.contentFades) {
            fade.start(Direction::Forward, delayMs);
        }
    }
    popup.deck.send(true);
    popup.backgroundDeck.send(true);
    popup.headlineDeck.send(true, delayMs);
    popup.contentDeck.send(true, delayMs);
    popup.progressDeck.send(page.progress, delayMs);
    // The start delay of 200 ms applies even when the popup was open and nothing fades.
    runProgress(page);

    popup.headline.send(page.headline);
    view::sendAll(popup.lines, page.lines);
    const auto isBlank = [](TextView line) { return line.empty() || isAbsent(line); };
    // Counts the lines up to the first blank one: two texts, a blank and another text give 2, and
    // five texts give 5.
    popup.lineCount.send(std::ranges::find_if(page.lines, isBlank) - page.lines.begin());
    popup.tickedLine.send(page.tickedLine);
    popup.tickDeck.send(page.tickedLine > 0);
    LHSPopupsCursorComposite.moveTo(page.cursorLine, 0);
    HmiViewClusterLayoutUpdate();
}

// The content fades out from 0 to 100 ms and the background from 100 to 200. The decks and the
// cursor go at 200, when nothing is left to see; earlier, they would cut the fades short.
void HmiViewPopupHide() {
    for (Fade& fade : popup.contentFades) {
        fade.start(Direction::Reverse);
    }
    popup.backgroundFade.start(Direction::Reverse, kFadeMs);
    popup.deck.send(0, kBothFadesMs);
    for (view::Forwarder* deck : {&popup.backgroundDeck, &popup.headlineDeck, &popup.contentDeck,
                                  &popup.progressDeck, &popup.iconDeck}) {
        deck->send(0, kBothFadesMs);
    }
    LHSPopupsCursorComposite.moveTo(0, kBothFadesMs);
    // At 300 ms the progress deck has been off for 100, so the fall back to the start is not seen.
    popup.segments.jumpTo(1, kProgressMarginMs);
    popup.bar.jumpTo(0, kProgressMarginMs);
    HmiViewClusterLayoutUpdate();
}

bool HmiViewPopupDeckVisible() { return popup.deck.isShown(); }

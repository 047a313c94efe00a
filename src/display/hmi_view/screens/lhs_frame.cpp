/*
 * Runs the frame of the left-hand menu and the transitions between its pages. A page shown as a
 * whole passes through frameTransition, and the resulting transition then steers the content
 * slide, the headline and the bottom line alike. During a slide the old content leaves in the
 * first half and the new one arrives in the second, so decks and texts change with a delay in the
 * middle. The bottom line is shared with the progress bar, which the frame commands start and end.
 */
#include "display/hmi_view/screens/lhs_frame.h"

#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/colour_offset.h"
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

// The bar empties only after the deck that shows it has gone.
constexpr u64 kProgressResetDelayMs = 50;

// The value runs from -100 to 100, and passing 0 is the moment when the content is out of sight.
struct Slide : view::Sweep {
    explicit Slide(const wchar_t* name) : view::Sweep(name, -kSlideEnd, kSlideEnd, kSlideMs) {}

    // Both ends look alike, so a slide that rests at its goal sets out from the other one.
    void slideTo(i32 end) {
        stop();
        // Resting at 100 and sent to 100, it runs from -100 to 100. Caught at 40 on its way, it
        // goes on from 40 instead of leaping to an end.
        sweep(getValue() == end ? -end : getValue(), end, kSlideMs);
    }
};

// The headline or the bottom line: its text changes while it is faded out.
struct FadingLine {
    view::Deck deck;
    view::Forwarder text;
    Slide opacity;

    // Returns the delay with which the deck is to change.
    u64 fade(bool wanted, TextView newText, tHmiPageAnim transition) {
        // Only a transition with a content delay slides. A line that is already shown then has to
        // go out before a new one comes in.
        const bool slides = contentDelayMs(transition) != 0;
        const bool replaces = slides && deck.isShown();
        text.stop();
        if (replaces && wanted) {
            // One sweep does both: the old text fades out towards 0 and the new one fades in
            // beyond it.
            opacity.slideTo(kSlideEnd);
        } else if (replaces) {
            opacity.sweep(kSlideEnd, 0, kHalfSlideMs);
        } else if (slides && wanted) {
            // There is no old line to fade out, so the first half passes idle and the fade-in
            // fills the second.
            opacity.sweep(0, kSlideEnd, kHalfSlideMs, kHalfSlideMs);
        } else if (transition != tHmiPageAnim::None) {
            // Without a slide the opacity is set at once. With None it is not touched, so a
            // refresh in place does not flicker.
            opacity.jumpTo(wanted ? kSlideEnd : 0);
        }
        // Only a visible old text has to wait for the half-way point. An unwanted line ends with
        // an empty text.
        text.send(wanted ? newText : TextView(), replaces ? kHalfSlideMs : 0);
        // A new line with nothing before it gets its text at once, but its deck still waits until
        // the old page is gone.
        return replaces || (slides && wanted) ? kHalfSlideMs : 0;
    }
};

view::Deck menusDeck{L"lhs_menus_deck"};
view::Deck backgroundDeck{L"lhs_bkgnd_deck"};
view::Deck contentDeck{L"lhs_content_deck"};
view::Deck buttonDeck{L"lhs_btn_deck"};
view::Deck upArrowDeck{L"lhs_up_arrow_deck"};
view::Deck downArrowDeck{L"lhs_down_arrow_deck"};
view::Forwarder cursor{L"lhs_cursor"};
view::Sweep progressBar{L"lhs_progress_width", 0, kLhsProgressFull, view::Sweep::kJumpMs};
Slide horizontalSlide{L"lhs_content_slide_horizontal"};
Slide verticalSlide{L"lhs_content_slide_vertical"};
FadingLine headline{L"lhs_hdl_deck", L"lhs_hdl_text", Slide{L"lhs_hdl_opacity"}};
FadingLine bottomLine{L"lhs_bottom_deck", L"lhs_bottom_text", Slide{L"lhs_bottom_opacity"}};

void slideContent(tHmiPageAnim transition) {
    using enum tHmiPageAnim;
    switch (transition) {
    case None: break;
    case Forward: horizontalSlide.slideTo(kSlideEnd); break;
    case Back: horizontalSlide.slideTo(-kSlideEnd); break;
    case Up:
    case ScrollUp: verticalSlide.slideTo(-kSlideEnd); break;
    case Down:
    case ScrollDown: verticalSlide.slideTo(kSlideEnd); break;
    default:
        // Without a direction both slides are put at an end, where the content is in place. This
        // also ends a slide left half way, which would keep the page faint or hidden.
        horizontalSlide.jumpTo(-kSlideEnd);
        verticalSlide.jumpTo(-kSlideEnd);
        break;
    }
}

// A refresh in place leaves the headline and the bottom line as they are. That cannot bring up a
// page whose frame is not there yet, such as the one remembered from the last drive.
tHmiPageAnim frameTransition(const tLhsPageDescriptor& page) {
    // A None refresh turns into a jump if the menus are down or the headline is of another kind.
    // The headline and bottom setters skip their decks on None, so without this the frame would
    // stay incomplete.
    const bool frameFits =
        menusDeck.isShown() && headline.deck.getValue() == static_cast<i32>(page.headlineKind);
    return page.transition == tHmiPageAnim::None && !frameFits ? tHmiPageAnim::Jump
                                                               : page.transition;
}

void endProgress(LhsBottom bottom) {
    bottomLine.deck.send(bottom);
    bottomLine.opacity.jumpTo(bottom == LhsBottom::None ? 0 : kSlideEnd, kProgressResetDelayMs);
    progressBar.jumpTo(0, kProgressResetDelayMs);
}

} // namespace

void HmiViewLhsFrameShowPage(const tLhsPageDescriptor& page) {
    // This must come before anything is sent, as it judges by the decks of the page still on
    // display.
    const tHmiPageAnim transition = frameTransition(page);
    HmiViewLhsFrameDecksSet(page.content, page.upArrow, page.downArrow, page.buttons, transition);
    HmiViewLhsHeadlineSet(page.headlineKind, page.headline, transition);
    HmiViewLhsBottomSet(page.bottomKind, page.bottom, transition);
    menusDeck.send(true);
    backgroundDeck.send(true);
    HmiViewClusterLayoutUpdate();
}

u64 HmiViewLhsFrameClear() {
    // The menus deck goes too, so the next page comes up with a jump even if it asks for None.
    // Texts and cursor keep their values.
    for (view::Deck* deck : {&menusDeck, &contentDeck, &headline.deck, &buttonDeck, &backgroundDeck,
                             &bottomLine.deck, &upArrowDeck, &downArrowDeck}) {
        deck->send(0);
    }
    return HmiViewClusterLayoutUpdate();
}

void HmiViewLhsFrameDecksSet(tLhsContentDeck content, bool upArrow, bool downArrow,
                             LhsButtons buttons, tHmiPageAnim transition) {
    // With no content up there is nothing to slide out, so the new decks need not wait.
    const u64 delayMs = contentDeck.isShown() ? contentDelayMs(transition) : 0;
    slideContent(transition);
    contentDeck.change(content, delayMs);
    upArrowDeck.change(upArrow, delayMs);
    downArrowDeck.change(downArrow, delayMs);
    buttonDeck.change(buttons, delayMs);
}

void HmiViewLhsHeadlineSet(LhsHeadline kind, TextView text, tHmiPageAnim transition) {
    const u64 delayMs = headline.fade(kind != LhsHeadline::None, text, transition);
    // On None the text has been renewed by the fade call, and only the deck is left alone.
    if (transition != tHmiPageAnim::None) {
        headline.deck.change(kind, delayMs);
    }
}

void HmiViewLhsBottomSet(LhsBottom kind, TextView text, tHmiPageAnim transition) {
    const u64 delayMs = bottomLine.fade(kind != LhsBottom::None, text, transition);
    if (transition != tHmiPageAnim::None) {
        bottomLine.deck.send(kind, delayMs);
    }
}

void HmiViewLhsCursorSet(i32 row, tHmiPageAnim transition) {
    // The cursor waits as long as the content does; otherwise it would mark a row of the page that
    // is leaving.
    cursor.send(withColourOffset(row), contentDelayMs(transition));
}

void HmiViewLhsFrameCommand(LhsFrameCommand command, u32 durationMs) {
    switch (command) {
    case LhsFrameCommand::StartProgress:
        progressBar.sweep(0, kLhsProgressFull, durationMs);
        // The bottom line may have been faded to 0 by an earlier page, and the bar is drawn in the
        // same area.
        bottomLine.opacity.jumpTo(kSlideEnd);
        bottomLine.deck.send(LhsBottom::Progress);
        break;
    case LhsFrameCommand::StopProgress:
        progressBar.stop();
        bottomLine.deck.start();
        break;
    case LhsFrameCommand::HideBottom: endProgress(LhsBottom::None); break;
    default: endProgress(LhsBottom::Text); break;
    }
}

bool HmiViewLhsMenuVisible() { return menusDeck.isShown(); }

tLhsContentDeck HmiViewLhsContentDeckGet() {
    return static_cast<tLhsContentDeck>(contentDeck.getValue());
}

/*
 * Fills the popup over the infotainment area in one of five forms: question, notice, wait,
 * destination or progress. Each form first sets the same four decks through sendDecks, which
 * clears away the parts of the form before it, and then sends its own texts. The forms with three
 * text lines get there through beginLines. The wait and progress forms also start a repeating
 * animation, and hiding stops both.
 */
#include "display/hmi_view/screens/info_popup_view.h"

#include "display/hmi_view/screens/info_tray.h"
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

constexpr i32 kRepeats = 500;
constexpr u64 kWaitTurnMs = 1000;
constexpr u64 kProgressMs = 2500;

// Unlike the other statuses, it is sent without the colour offset.
constexpr i32 kPlainLine = 0;

// The period equals the duration, so one run follows the other without a pause. 500 runs of 1000
// ms last about eight minutes, and 500 of 2500 ms about 21.
constexpr view::Timing repeating(u64 durationMs) {
    return {.durationMs = durationMs, .repeatCount = kRepeats, .periodMs = durationMs};
}

struct {
    view::Forwarder deck{L"inf_pop_deck"};
    view::Forwarder headlineDeck{L"inf_pop_hdl_deck"};
    view::Forwarder contentDeck{L"inf_pop_content_deck"};
    view::Forwarder bottomDeck{L"inf_pop_bottom_deck"};
    view::Forwarder headline{L"inf_pop_hdl_text"};
    view::Forwarder icon{L"inf_pop_content_icon_deck"};
    std::array<view::Forwarder, 3> lines{L"inf_pop_content_line_1_text",
                                         L"inf_pop_content_line_2_text",
                                         L"inf_pop_content_line_3_text"};
    view::Forwarder firstLineWidth{L"inf_pop_content_line_1_max_pixel_count"};
    view::Forwarder firstLineStatus{L"inf_pop_content_line_1_status"};
    std::array<view::Forwarder, 2> answers{L"inf_pop_bottom_line_1_text",
                                           L"inf_pop_bottom_line_2_text"};
    std::array<view::Forwarder, 2> answerStatuses{L"inf_pop_bottom_line_1_status",
                                                  L"inf_pop_bottom_line_2_status"};
    view::Forwarder bottom{L"inf_pop_bottom_text"};
    view::Forwarder waitText{L"inf_pop_wait_text"};
    std::array<view::Forwarder, 2> destination{L"inf_pop_destination_line_1_text",
                                               L"inf_pop_destination_line_2_text"};
    cHM_GfxEventAnimation wait{L"inf_pop_wait", 0, kWaitFrames - 1, repeating(kWaitTurnMs)};
    cHM_GfxEventAnimation progress{L"inf_pop_progress", 0, kInfoProgressFull,
                                   repeating(kProgressMs)};
} popup;

// The content decides whether the popup is up at all: None takes it down. A form that names no
// headline switches off the one left by the form before.
void sendDecks(InfoPopupContent content, InfoPopupBottom bottom, bool headline = false) {
    popup.deck.send(content != InfoPopupContent::None);
    popup.contentDeck.send(content);
    popup.bottomDeck.send(bottom);
    popup.headlineDeck.send(headline);
}

void beginLines(InfoPopupBottom bottom, const Line& headline, PhoneIcon icon) {
    sendDecks(InfoPopupContent::Lines, bottom, !isAbsent(headline));
    popup.headline.send(headline);
    popup.icon.send(icon);
    // The first line shares its row with the icon, so its pixel limit depends on whether there is
    // one.
    popup.firstLineWidth.send(icon != PhoneIcon::None ? kPopupLineWidthWithIcon : kPopupLineWidth);
}

} // namespace

void HmiViewInfoPopupShow(const tInfoPopup& page) {
    beginLines(InfoPopupBottom::Answers, page.headline, page.icon);
    popup.lines[0].send(page.lines[0]);
    for (std::size_t index = 0; index < popup.answers.size(); ++index) {
        // The answers sit one place further on in the lines: answer 0 is lines[1], and
        // selectedAnswer 1 marks it.
        popup.answers[index].send(page.lines[index + 1]);
        popup.answerStatuses[index].send(view::rowStatus(page.mode, index, page.selectedAnswer));
    }
    popup.bottom.send(page.bottom);
    popup.firstLineStatus.send(kPlainLine);
}

void HmiViewInfoPopupLinesShow(const tInfoPopup& page) {
    beginLines(InfoPopupBottom::None, page.headline, page.icon);
    view::sendAll(popup.lines, page.lines);
    // A notice wears the colours of its mode in the first line, where a question and the progress
    // form keep it plain.
    popup.firstLineStatus.send(withColourOffset(page.mode));
}

void HmiViewInfoPopupWaitShow(const Line& text) {
    sendDecks(InfoPopupContent::Wait, InfoPopupBottom::None);
    popup.wait.start();
    popup.waitText.send(text);
}

void HmiViewInfoPopupDestinationShow(const std::array<Line, 2>& lines) {
    sendDecks(InfoPopupContent::Destination, InfoPopupBottom::Destination);
    view::sendAll(popup.destination, lines);
}

void HmiViewInfoPopupProgressShow(const Line& headline, const std::array<Line, 3>& lines) {
    beginLines(InfoPopupBottom::Progress, headline, PhoneIcon::None);
    view::sendAll(popup.lines, lines);
    popup.firstLineStatus.send(kPlainLine);
    popup.progress.start();
}

// Nothing records which form is up, so both animations are stopped. The texts stay behind unseen,
// as the next form sends its own.
void HmiViewInfoPopupHide() {
    popup.wait.stop();
    popup.progress.stop();
    sendDecks(InfoPopupContent::None, InfoPopupBottom::None);
}

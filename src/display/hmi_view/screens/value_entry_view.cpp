/*
 * Fills the clock and speed offset pages, sending the page's fields to named display values before
 * the left-hand frame is asked to show the matching content. A page is sent whole at each call, so
 * nothing has to be remembered here about which field was edited or which sign was shown before.
 */
#include "display/hmi_view/screens/value_entry_view.h"

#include <cstdlib>

#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

constexpr i32 kOpaque = 100;

// The hour or the minute, with the arrow that points away from it to the other one.
struct ClockFieldView {
    view::Forwarder text;
    view::Forwarder card;
    view::Forwarder arrowOpacity;

    void send(TextView digits, bool edited) {
        text.send(digits);
        card.send(edited ? ClockCard::Edited : ClockCard::Waiting);
        arrowOpacity.send(edited ? kOpaque : 0);
    }
};

ClockFieldView hourField{L"ffph_hr_text", L"ffph_hr_card", L"ffph_right_arrow_opacity"};
ClockFieldView minuteField{L"ffph_min_text", L"ffph_min_card", L"ffph_left_arrow_opacity"};
view::Forwarder clockMode{L"ffph_clock_mode_text"};

view::Forwarder offsetSubtitle{L"speed_offset_subtitle_text"};
view::Forwarder offsetValue{L"speed_offset_value_text"};
view::Forwarder offsetUnit{L"speed_offset_unit_text"};
view::Forwarder offsetStatus{L"speed_offset_status"};
view::Forwarder offsetRange{L"speed_offset_range"};
view::Forwarder offsetSign{L"speed_offset_sign_deck"};

} // namespace

void HmiViewClockSettingShow(const tClockPage& page, tHmiPageAnim /*transition*/) {
    hourField.send(page.hour, page.field == ClockField::Hour);
    // Whatever isn't Hour counts as the minute, so exactly one of the two fields is marked as
    // edited.
    minuteField.send(page.minute, page.field != ClockField::Hour);
    clockMode.send(page.mode);
    HmiViewLhsFrameShowPage({.content = tLhsContentDeck::ClockSetting, .headline = page.headline});
}

void HmiViewSpeedOffsetShow(const tSpeedOffsetPage& page, tHmiPageAnim transition) {
    // The dash stays in place of the number while the page has no valid value.
    WideText<4> magnitude{L"-"};
    if (page.valid) {
        // The sign goes out separately, so -5 is sent as 5 with Minus. The i8 is widened before
        // abs, so even -128 gives 128, whose three digits and terminator just fill the buffer.
        formatText(magnitude, L"%ld", std::abs(page.value));
    }
    offsetValue.send(magnitude);
    // Zero and an invalid value both take Plus.
    offsetSign.send(page.valid && page.value < 0 ? OffsetSign::Minus : OffsetSign::Plus);
    offsetUnit.send(page.unit);
    offsetSubtitle.send(page.subtitle);
    offsetRange.send(page.range);
    offsetStatus.send(0);
    HmiViewLhsFrameShowPage({.content = tLhsContentDeck::SpeedOffset,
                             .headline = page.headline,
                             .transition = transition});
}

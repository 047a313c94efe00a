/*
 * Draws the call page and a list of three choices with the same engine objects, so the list has to
 * clear what a call may have left. Each page brings up the tray first, sends its upper objects
 * next and ends with the three rows. That last step also notes that a page has been shown, which
 * the separate duration update depends on.
 */
#include "display/hmi_view/screens/phone_call_view.h"

#include <algorithm>

#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

// The pixels that the first so many characters of "00:00:00" take.
constexpr std::array kDurationWidths{0, 11, 22, 28, 39, 50, 56, 67, 78};

struct {
    view::Forwarder icon{L"phone_icon_deck"};
    view::Forwarder caller{L"phone_headline_text"};
    view::Forwarder callerWidth{L"phone_headline_max_pixel_count"};
    view::Forwarder duration{L"phone_duration_text"};
    view::Forwarder durationShown{L"phone_duration_visibility"};
    std::array<view::Forwarder, kInfoChoices> lines{L"phone_line_1_text", L"phone_line_2_text",
                                                    L"phone_line_3_text"};
    std::array<view::Forwarder, kInfoChoices> statuses{
        L"phone_line_1_status", L"phone_line_2_status", L"phone_line_3_status"};
    // Set by the first page of either kind and not reset afterwards.
    bool hasBeenShown = false;
} page;

// The room left for the caller, in pixels: the full width with or without an icon, less what the
// duration takes. "01:23" has five characters and takes 50 pixels, and an empty duration takes
// none. The index stops at 8, so a longer text counts as 78 pixels instead of reading past the
// table.
i32 callerWidth(const tPhnActiveCallPage& call) {
    const std::size_t length = std::min(TextView(call.duration).size(), kDurationWidths.size() - 1);
    return (call.icon != PhoneIcon::None ? kCallerWidthBesideIcon : kCallerWidth) -
           kDurationWidths[length];
}

void sendLines(const std::array<InfoRow, kInfoChoices>& lines, InfotainmentMode mode,
               u32 selected) {
    for (std::size_t index = 0; index < kInfoChoices; ++index) {
        page.lines[index].send(lines[index].text);
        // The index counts from 0 but the selected line from 1; both go to rowStatus as they are.
        page.statuses[index].send(view::rowStatus(mode, index, selected, lines[index].special));
    }
    page.hasBeenShown = true;
}

} // namespace

void HmiViewPhoneCallShow(const tPhnActiveCallPage& call) {
    HmiViewInfoTrayShowPage({.content = InfoContent::Choices,
                             .mode = InfotainmentMode::Phone,
                             .header = call.header,
                             .headlineShown = false,
                             .bottom = call.bottom});
    page.icon.send(call.icon);
    page.callerWidth.send(callerWidth(call));
    page.caller.send(call.caller);
    page.duration.send(call.duration);
    page.durationShown.send(true);
    sendLines(call.lines, InfotainmentMode::Phone, call.selectedLine);
}

void HmiViewPhoneDurationSet(const tPhnActiveCallPage& call) {
    // Before the first page there is nothing to update. Once the list has replaced a call this
    // still sends the values, but the duration stays hidden because its visibility is not touched.
    if (page.hasBeenShown) {
        page.callerWidth.send(callerWidth(call));
        page.duration.send(call.duration);
        // The caller's forwarder is started again without a new text, and only after the new width
        // has gone out.
        page.caller.start();
    }
}

void HmiViewInfoSelectListShow(const tInfoSelectList& list) {
    HmiViewInfoTrayShowPage({.content = InfoContent::Choices,
                             .mode = list.mode,
                             .header = list.header,
                             .headline = list.headline,
                             .bottom = list.bottom});
    // Clears the icon and the caller of an earlier call. The duration is only hidden and keeps its
    // text, so the call page has to switch it on again.
    page.icon.send(PhoneIcon::None);
    page.caller.send(kAbsentLine);
    page.durationShown.send(false);
    sendLines(list.lines, list.mode, list.selectedLine);
}

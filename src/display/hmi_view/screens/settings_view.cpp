/*
 * Fills the left-hand frame with a list of four settings rows or a message of four lines, and
 * passes commands for the bottom of the page on to that frame. A list goes out in three steps: the
 * frame, the content of the rows, then the cursor together with the row colours. The last step can
 * also run alone to move the cursor, and it relies on what the rows remember from their last
 * content.
 */
#include "display/hmi_view/screens/settings_view.h"

#include "display/hmi_view/colour_offset.h"
#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

struct RowView {
    view::Forwarder text;
    view::Forwarder suffixText;
    view::Forwarder prefixDeck;
    view::Forwarder suffixDeck;
    view::Forwarder status;
    view::Forwarder prefixStatus;
    // Kept from the last content, because a cursor move brings no row data but has to colour the
    // row correctly.
    bool greyed = false;

    void send(const SettingsRow& row, u64 delayMs) {
        greyed = row.greyed;
        text.send(row.text, delayMs);
        suffixText.send(row.suffixText, delayMs);
        prefixDeck.send(row.mark, delayMs);
        suffixDeck.send(row.leadsOn, delayMs);
    }

    // Greyed wins over selected: a greyed row under the cursor stays greyed. Needs send to have
    // run first for the row's current content.
    void colour(bool selected, u64 delayMs) {
        const RowStatus usable = selected ? RowStatus::Selected : RowStatus::Normal;
        const RowStatus look = greyed ? RowStatus::Greyed : usable;
        // The two objects take different values: the row's status carries the colour offset, the
        // prefix gets the plain status.
        status.send(withColourOffset(look), delayMs);
        prefixStatus.send(look, delayMs);
    }
};

// clang-format off
std::array<RowView, kSettingsRows> rows{{
    {L"settings_lhs_ln1_text",        L"settings_lhs_ln1_suffix_text", L"settings_lhs_ln1_prefix_deck",
     L"settings_lhs_ln1_suffix_deck", L"settings_lhs_ln1_status",      L"settings_lhs_ln1_status_prefix"},
    {L"settings_lhs_ln2_text",        L"settings_lhs_ln2_suffix_text", L"settings_lhs_ln2_prefix_deck",
     L"settings_lhs_ln2_suffix_deck", L"settings_lhs_ln2_status",      L"settings_lhs_ln2_status_prefix"},
    {L"settings_lhs_ln3_text",        L"settings_lhs_ln3_suffix_text", L"settings_lhs_ln3_prefix_deck",
     L"settings_lhs_ln3_suffix_deck", L"settings_lhs_ln3_status",      L"settings_lhs_ln3_status_prefix"},
    {L"settings_lhs_ln4_text",        L"settings_lhs_ln4_suffix_text", L"settings_lhs_ln4_prefix_deck",
     L"settings_lhs_ln4_suffix_deck", L"settings_lhs_ln4_status",      L"settings_lhs_ln4_status_prefix"},
}};
// clang-format on

std::array<view::Forwarder, 4> messageLines{L"message_ln1_text", L"message_ln2_text",
                                            L"message_ln3_text", L"message_ln4_text"};

} // namespace

void HmiViewSettingsListShow(const tSettingsListPage& page, tHmiPageAnim transition) {
    HmiViewLhsFrameShowPage({.content = tLhsContentDeck::SettingsList,
                             .upArrow = page.upArrow,
                             .downArrow = page.downArrow,
                             .headline = page.headline,
                             .transition = transition});
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].send(page.rows[index], contentDelayMs(transition));
    }
    // Comes last because it colours the rows by the greyed flags just stored, and because it does
    // nothing unless the frame already holds the settings list.
    HmiViewSettingsListCursorSet(page.selectedRow, transition);
}

void HmiViewSettingsListCursorSet(i32 selectedRow, tHmiPageAnim transition) {
    // The main menu uses the same cursor, so a late call from the settings must not move it there.
    if (HmiViewLhsContentDeckGet() != tLhsContentDeck::SettingsList) {
        return;
    }
    HmiViewLhsCursorSet(selectedRow, transition);
    // Every row is coloured again, so the one that lost the cursor drops its selected look. Rows
    // count from 1 here; a selectedRow of 0 matches none and leaves each row normal or greyed.
    for (i32 number = 1; number <= kSettingsRows; ++number) {
        rows[number - 1].colour(number == selectedRow, contentDelayMs(transition));
    }
}

void HmiViewSettingsMessageShow(const SettingsMessagePage& page, tHmiPageAnim transition) {
    HmiViewLhsFrameShowPage({.content = tLhsContentDeck::SettingsMessage,
                             .headline = page.headline,
                             .transition = transition});
    view::sendAll(messageLines, page.lines, contentDelayMs(transition));
}

void HmiViewSettingsProgressStart(u32 durationMs) {
    // Goes to the frame whichever page is up; unlike the cursor call, this one does not check the
    // content.
    HmiViewLhsFrameCommand(LhsFrameCommand::StartProgress, durationMs);
}

void HmiViewSettingsProgressStop() { HmiViewLhsFrameCommand(LhsFrameCommand::StopProgress); }

void HmiViewSettingsBottomHide() { HmiViewLhsFrameCommand(LhsFrameCommand::HideBottom); }

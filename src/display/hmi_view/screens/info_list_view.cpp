/*
 * Fills the two pages that are lists of four rows: the general list and the phone's dial list.
 * Both hand their frame to the tray first and then send each row's text, width and status through
 * the same RowView. The general list takes its colours from the page's mode, while the dial list
 * has those of the phone and adds an icon on either side.
 */
#include "display/hmi_view/screens/info_list_view.h"

#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

// What both lists need for a row. The tables below fill the fields by position, in the order text,
// width, status; the icons are kept apart because only the dial list has them.
struct RowView {
    void send(const InfoRow& row, i32 pixels, i32 rowStatus) {
        text.send(row.text);
        width.send(pixels);
        status.send(rowStatus);
    }

    view::Forwarder text;
    view::Forwarder width;
    view::Forwarder status;
};

std::array<RowView, kInfoListRows> listRows{{
    {L"infotainment_submenu_line_1_text", L"infotainment_submenu_line_1_max_pixel_count",
     L"infotainment_submenu_line_1_status"},
    {L"infotainment_submenu_line_2_text", L"infotainment_submenu_line_2_max_pixel_count",
     L"infotainment_submenu_line_2_status"},
    {L"infotainment_submenu_line_3_text", L"infotainment_submenu_line_3_max_pixel_count",
     L"infotainment_submenu_line_3_status"},
    {L"infotainment_submenu_line_4_text", L"infotainment_submenu_line_4_max_pixel_count",
     L"infotainment_submenu_line_4_status"},
}};
// One value for the list as a whole, not one for each row.
view::Forwarder rowArrow{L"infotainment_submenu_show_arrow"};

std::array<RowView, kInfoListRows> dialRows{{
    {L"infotainment_phone_menu_line_1_text", L"infotainment_phone_menu_line_1_max_pixel_count",
     L"infotainment_phone_menu_line_1_status"},
    {L"infotainment_phone_menu_line_2_text", L"infotainment_phone_menu_line_2_max_pixel_count",
     L"infotainment_phone_menu_line_2_status"},
    {L"infotainment_phone_menu_line_3_text", L"infotainment_phone_menu_line_3_max_pixel_count",
     L"infotainment_phone_menu_line_3_status"},
    {L"infotainment_phone_menu_line_4_text", L"infotainment_phone_menu_line_4_max_pixel_count",
     L"infotainment_phone_menu_line_4_status"},
}};
std::array<view::Forwarder, kInfoListRows> leftIcons{
    L"infotainment_phone_menu_line_1_left_icon", L"infotainment_phone_menu_line_2_left_icon",
    L"infotainment_phone_menu_line_3_left_icon", L"infotainment_phone_menu_line_4_left_icon"};
std::array<view::Forwarder, kInfoListRows> rightIcons{
    L"infotainment_phone_menu_line_1_right_icon", L"infotainment_phone_menu_line_2_right_icon",
    L"infotainment_phone_menu_line_3_right_icon", L"infotainment_phone_menu_line_4_right_icon"};

// Decides row by row whose colours apply. Without a selection, an ordinary row counts as part of a
// message and gets the mode None, but a special row keeps the page's mode. A page with selectedRow
// 0 can therefore hold both kinds.
i32 statusOf(const InfoRow& row, InfotainmentMode mode, std::size_t index, u32 selectedRow) {
    const bool message = selectedRow == 0 && !row.special;
    return view::rowStatus(message ? InfotainmentMode::None : mode, index, selectedRow,
                           row.special);
}

} // namespace

void HmiViewInfoListShow(const tInfoListPage& page) {
    HmiViewInfoTrayShowPage({.content = InfoContent::List,
                             .mode = page.mode,
                             .header = page.header,
                             .headlineShown = page.headlineShown,
                             .headline = page.headline,
                             .bottom = page.bottom});
    // The header's arrow narrows all four rows alike, from 250 pixels to 230.
    const i32 width = page.header.rightArrow ? kInfoWidthBesideArrow : kInfoRowWidth;
    for (std::size_t index = 0; index < kInfoListRows; ++index) {
        const InfoRow& row = page.rows[index];
        // index counts from 0 but selectedRow from 1, since 0 is needed to say that nothing is
        // selected.
        listRows[index].send(row, width, statusOf(row, page.mode, index, page.selectedRow));
    }
    rowArrow.send(page.rowArrow);
}

void HmiViewPhoneDialListShow(const tPhnDialListPage& page) {
    HmiViewInfoTrayShowPage({.content = InfoContent::DialList,
                             .mode = InfotainmentMode::Phone,
                             .header = page.header,
                             .headline = page.headline,
                             .bottom = page.bottom});
    for (std::size_t index = 0; index < kInfoListRows; ++index) {
        const DialListRow& row = page.rows[index];
        // A special row may use the full 250 pixels. An ordinary entry is held to 175, which
        // leaves 75 for what stands beside it.
        dialRows[index].send(row, row.special ? kInfoRowWidth : kDialEntryWidth,
                             statusOf(row, InfotainmentMode::Phone, index, page.selectedRow));
        // Sent for special rows as well, so that no icon of an earlier entry is left in the row;
        // the page has to give None where it wants none.
        leftIcons[index].send(row.leftIcon);
        rightIcons[index].send(row.rightIcon);
    }
}

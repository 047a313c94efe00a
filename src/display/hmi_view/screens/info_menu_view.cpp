/*
 * Puts a menu of up to three choices into the infotainment tray. The tray frame goes first, with
 * the menu as its content, a close arrow and no headline; the text and status of each line follow,
 * and the cursor position goes last.
 */
#include "display/hmi_view/screens/info_menu_view.h"

#include "display/hmi_view/screens/info_tray.h"
#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

struct {
    std::array<view::Forwarder, kInfoChoices> lines{L"infotainment_tray_lne_1_text",
                                                    L"infotainment_tray_lne_2_text",
                                                    L"infotainment_tray_lne_3_text"};
    std::array<view::Forwarder, kInfoChoices> statuses{L"infotainment_tray_lne_1_status",
                                                       L"infotainment_tray_lne_2_status",
                                                       L"infotainment_tray_lne_3_status"};
    view::Forwarder cursor{L"infotainment_tray_cursor_primary_position"};
} menu;

} // namespace

void HmiViewInfoMenuShow(const tInfoMenuPage& page) {
    HmiViewInfoTrayShowPage({.content = InfoContent::Menu,
                             .mode = page.mode,
                             .header = {.leftArrow = InfoLeftArrow::Close},
                             .headlineShown = false});
    for (std::size_t index = 0; index < kInfoChoices; ++index) {
        menu.lines[index].send(page.lines[index]);
        // The index counts from 0 and the selection from 1: with selectedLine 2 it is index 1 that
        // looks selected, and with 0 no line does.
        menu.statuses[index].send(view::rowStatus(page.mode, index, page.selectedLine));
    }
    menu.cursor.send(page.selectedLine);
}

// What the tests of the entertainment, navigation and phone pages share.
#pragma once

#include "hmi_logic/core/page_memory.h"
#include "sim/vehicle/infotainment_list.h"
#include "tests/support/cluster_test.h"

// Reads the tray by the names of its text elements, so tests can compare whole pages as lists of
// strings. An element that is renamed or added on the display has to be entered here as well, or
// texts() will not report it.
class InfotainmentTest : public ClusterTest {
protected:
    using Texts = std::vector<std::wstring>;
    using Values = std::vector<u32>;

    // The left-hand menu is closed, so that the only pages on the screen are those under test.
    void startOn(InfotainmentScreen screen) {
        set({{Signal::u8LastActiveScreenStatus, static_cast<u32>(LeftPage::Closed)},
             {Signal::u8InfotainLastActiveScreenStatus, static_cast<u32>(screen)}});
        // The remembered screens have to be in the signals before the start, because the pages are
        // restored from them as the display comes up.
        start();
    }

    // What the tray or its popup says, from top to bottom.
    static Texts texts() {
        Texts found;
        const auto add = [&found](const std::string& name) {
            // Empty and all-blank texts are left out, so an expected list names only what can be
            // read. A text that is kept is not trimmed, which is why some tests expect blanks at
            // its end.
            if (std::wstring text = shownText(name);
                text.find_first_not_of(L' ') != std::wstring::npos) {
                found.push_back(std::move(text));
            }
        };
        const auto addRows = [&add](const std::string& prefix, int rows) {
            for (int row = 1; row <= rows; ++row) {
                add(prefix + std::to_string(row) + "_text");
            }
        };
        // The order of these names and of the calls below is the order of the result, and tests
        // compare it exactly.
        for (const char* name :
             {"infotainment_headline_text", "phone_headline_text", "inf_pop_hdl_text",
              "navigation_street_text", "navigation_distance_value_text",
              "navigation_distance_units_text", "inf_pop_wait_text"}) {
            add(name);
        }
        addRows("entertainment_source_part", 2);
        addRows("entertainment_line_", 4);
        addRows("inf_pop_content_line_", 3);
        addRows("inf_pop_destination_line_", 2);
        for (const auto& [prefix, rows] : kSelectable) {
            addRows(prefix, rows);
        }
        return found;
    }

    // The text of the highlighted row; empty when there is none.
    static std::wstring selected() {
        for (const auto& [prefix, rows] : kSelectable) {
            for (int row = 1; row <= rows; ++row) {
                const std::string name = prefix + std::to_string(row);
                // The last digit of a row's status tells whether it is highlighted, so 1 and 11
                // both count. The row must also be shown, since a hidden one may still hold such a
                // status.
                if (isShown(name + "_text") && shownValue(name + "_status") % 10 == 1) {
                    return shownText(name + "_text");
                }
            }
        }
        return {};
    }

    static bool isMenuShown() { return isShown("infotainment_tray_lne_1_text"); }
    // Card 0 of the deck is the empty one.
    static bool isPopupShown() { return shownValue("inf_pop_deck") != 0; }

    // Its entries are named "1", "2" and so on.
    void sendList(sim::ListType type, std::size_t count) {
        // The count may be 0, which sends an empty list, but must not exceed these 12 entries,
        // because first() does not check it.
        constexpr sim::ListEntry kEntries[] = {{"1"}, {"2"}, {"3"}, {"4"},  {"5"},  {"6"},
                                               {"7"}, {"8"}, {"9"}, {"10"}, {"11"}, {"12"}};
        sim::postList(vehicle, type, "", std::span(kEntries).first(count));
        wait(kSettlingTime);
    }

    // Both signals go out in one call, so no state with just one of them changed is shown. Status
    // 2 is a ringing call and 0 is none.
    void setPhone(u32 status, u32 calls) {
        set({{Signal::u8PhoneStatus, status}, {Signal::u8PhoneCallCount, calls}});
    }

    static sim::Picture tray() { return panelPicture({440, 76, 840, 310}); }

private:
    // The rows that can be highlighted, each as a name prefix and a number of rows. Both texts()
    // and selected() go through this table, and selected() returns the first match in its order.
    static constexpr std::pair<const char*, int> kSelectable[] = {
        {"infotainment_tray_lne_", 3},
        {"infotainment_submenu_line_", 4},
        {"entertainment_source_", 4},
        {"infotainment_phone_menu_line_", 4},
        {"phone_line_", 3},
        {"inf_pop_bottom_line_", 2},
    };
};

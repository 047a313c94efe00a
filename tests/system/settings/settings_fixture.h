// A cluster whose vehicle has every setting, and the means to find one's way through its menus by
// what they show.
#pragma once

#include "display/hmi_view/colour_offset.h"
#include "display/hmi_view/screens/lhs_decks.h"
#include "display/hmi_view/screens/settings_decks.h"
#include "tests/support/cluster_test.h"

// Drives the cluster the way a driver would, by button presses, and reads the result back from the
// texts and decks on show. The constructor fills in the vehicle's configuration before start(), so
// a test can still overwrite it. startAt() then opens the main menu and follows a path of row
// texts, which open() and moveTo() turn into Down and Right presses. The readers below work on the
// row under the cursor, so what they return changes with each press.
class SettingsTest : public ClusterTest {
protected:
    using Texts = std::vector<std::wstring>;

    static constexpr auto kFullHold = 2100ms;

    SettingsTest() {
        set({{Signal::u8StgFPAConfig, 0},
             {Signal::u8StgFOHConfig, 1},
             {Signal::u8StgNovixConfig, 1},
             {Signal::u8StgRBMSeatLayoutConfig, 1},
             {Signal::u8StgVantorAWDConfig, 1},
             {Signal::u8StgTSROverspeedWarningStatus, 1},
             {Signal::u8StgDisplayUnitDistanceStatus, 2}});
    }

    // Starts the cluster and opens these rows in turn, beginning with an item of the main menu.
    void startAt(const Texts& path) {
        start();
        pressLeftPad(Button::Left);
        open(path);
        // Drops what start-up and the way through the menus sent, so a test sees just the commands
        // that follow.
        forgetSent();
    }

    void open(const Texts& path) {
        for (const std::wstring& row : path) {
            moveTo(row);
            pressLeftPad(Button::Right);
        }
    }

    void moveTo(const std::wstring& row) {
        constexpr int kLongestMenu = 22;
        // Looks before it presses, so a row already selected costs no press. The limit makes a
        // missing row fail the assertion below instead of looping for ever.
        for (int steps = 0; steps < kLongestMenu && selectedText() != row; ++steps) {
            pressLeftPad(Button::Down);
        }
        ASSERT_EQ(selectedText(), row);
    }

    static tLhsContentDeck content() { return shownCard<tLhsContentDeck>("lhs_content_deck"); }
    static bool isListShown() { return content() == tLhsContentDeck::SettingsList; }
    static std::wstring headline() { return shownText("lhs_hdl_text"); }

    // The cursor value carries COLOR_OFFSET; without it, the value is the row number used in the
    // field names.
    static i32 selectedRow() { return shownValue("lhs_cursor") - COLOR_OFFSET; }
    static std::string ofRow(i32 row, const std::string& part) {
        return "settings_lhs_ln" + std::to_string(row) + "_" + part;
    }

    static std::wstring selectedText() {
        // Row 2 is read from settings_lhs_ln2_text in a settings list and from lhs_lne2_text
        // elsewhere.
        return shownText(isListShown() ? ofRow(selectedRow(), "text")
                                       : "lhs_lne" + std::to_string(selectedRow()) + "_text");
    }
    static RowMark mark() { return shownCard<RowMark>(ofRow(selectedRow(), "prefix_deck")); }
    static bool leadsOn() { return shownValue(ofRow(selectedRow(), "suffix_deck")) != 0; }
    static bool isGreyed() {
        return shownValue(ofRow(selectedRow(), "status")) == withColourOffset(RowStatus::Greyed);
    }

    // The numbered text fields that are shown and not blank.
    static Texts lines(const std::string& prefix, int count) {
        Texts texts;
        for (int number = 1; number <= count; ++number) {
            const std::wstring text = shownText(prefix + std::to_string(number) + "_text");
            // Skipped fields leave no gap, so an index in the result need not match a row number.
            if (!text.empty() && text != L" ") {
                texts.push_back(text);
            }
        }
        return texts;
    }
    static Texts rows() { return lines("settings_lhs_ln", 4); }
    static Texts message() { return lines("message_ln", 4); }
    static Texts prompt() { return lines("lhs_shared_lne", 3); }

    static testing::AssertionResult looksLike(const std::string& name) {
        return matchesReference(panelPicture({0, 0, 430, 422}), "settings/" + name);
    }
};

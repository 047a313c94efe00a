// Every menu and every row, reached with the buttons in a vehicle that answers.
#include "tests/system/settings/settings_fixture.h"

#include <set>

namespace {

using testing::ElementsAre;

// Walks the settings menus recursively with a vehicle that answers commands, working each row and
// checking the mark that comes back. walk() goes down one menu, workValue() changes the row under
// the cursor, and visit() enters a submenu and comes back. The two sets gather menu paths and
// command frames during the walk, and the first test compares their sizes with fixed totals. Each
// step must leave the cursor and the language as it found them, or the walk loses its place.
class SettingsTree : public SettingsTest {
protected:
    SettingsTree() { vehicle.respond(true); }

    // Works every row of the menu on show and of those below it, and ends on its first row.
    void walk(const std::wstring& path) {
        menus.insert(path);
        // Remembered because row 1 alone does not mark the start: a list longer than the four
        // visible rows can have its cursor there on a later page too. The walk ends when both the
        // cursor and the texts match.
        const Texts firstPage = rows();
        do {
            const std::wstring text = selectedText();
            SCOPED_TRACE(testing::PrintToString(path + L"/" + text));
            ASSERT_NE(text, L" ");
            workValue();
            if (leadsOn()) {
                visit(path + L"/" + text);
                ASSERT_EQ(selectedText(), text);
            }
            pressLeftPad(Button::Down);
        } while (!HasFailure() && (selectedRow() != 1 || rows() != firstPage));
    }

    std::set<std::wstring> menus;
    std::set<SbusFrameId> commands;

private:
    void visit(const std::wstring& path) {
        // Working the language menu really changes the language. Without putting it back, walk()
        // would not find the text it expects on the row it returns to.
        const u32 language = vehicle.value(Signal::u8StgLanguageStatus);
        pressLeftPad(Button::Right);
        // A row may lead to something other than a list; then there are no rows to work, and Left
        // simply goes back.
        if (isListShown()) {
            walk(path);
        }
        pressLeftPad(Button::Left);
        set(Signal::u8StgLanguageStatus, language);
    }

    void workValue() {
        switch (const RowMark before = mark()) {
        case RowMark::On:
        case RowMark::Off:
            expectChangeTo(before == RowMark::On ? RowMark::Off : RowMark::On);
            // The second press restores the setting, so the rest of the walk meets the same menu.
            expectChangeTo(before);
            break;
        case RowMark::NotChosen: expectChangeTo(RowMark::Chosen); break;
        // Only a menu's first choice is met like this, so the next row is a choice too.
        case RowMark::Chosen:
            // Choosing the next row takes the mark off this one. Otherwise expectChangeTo() would
            // find the row already chosen and could not show that the press did anything.
            pressLeftPad({Button::Down, Button::Ok, Button::Up});
            expectChangeTo(RowMark::Chosen);
            break;
        default: break;
        }
    }

    void expectChangeTo(RowMark expected) {
        EXPECT_NE(mark(), expected);
        forgetSent();
        pressLeftPad(Button::Ok);
        // One press must send exactly one frame; its id goes into the set, where repeats count
        // once.
        ASSERT_EQ(vehicle.received().size(), 1U);
        commands.insert(vehicle.received().front().id);
        EXPECT_EQ(mark(), expected);
        EXPECT_FALSE(isGreyed());
    }
};

TEST_F(SettingsTree, EveryRowSendsItsCommandAndShowsTheAnswer) {
    startAt({L"Driver assist"});
    walk(L"Driver assist");
    pressLeftPad(Button::Left);
    open({L"Settings"});
    walk(L"Settings");

    open({L"Display"});
    for (u32 bundle = 1; bundle <= 8; ++bundle) {
        set(Signal::u8StgLanguageBundleConfig, bundle);
        open({L"Language"});
        // The same menu is walked eight times, so each bundle gets a path of its own to be counted
        // as a menu.
        walk(L"Bundle " + std::to_wstring(bundle));
        pressLeftPad(Button::Left);
        set(Signal::u8StgLanguageStatus, 0);
    }
    EXPECT_EQ(menus.size(), 66U);
    EXPECT_EQ(commands.size(), 87U);

    // The rows that this vehicle does not have at the same time as their twins.
    set({{Signal::u8ICPlantConfigUnits, 0}, {Signal::u8StgLanguageBundleConfig, 9}});
    EXPECT_THAT(rows(),
                ElementsAre(L"Distance", L"Temperature", L"Tyre pressure", L"Second scale"));
    walk(L"Display");
    pressLeftPad(Button::Left);
    open({L"Restricted key"});
    // Two units and three markets make six combinations, each with both menus walked. The totals
    // were checked earlier, so these walks do not affect them.
    for (const u32 unit : {0, 2}) {
        for (const u32 market : {1, 2, 4}) {
            set({{Signal::u8StgDisplayUnitDistanceStatus, unit},
                 {Signal::u8StgNovixSpeedMarketStatus, market}});
            for (const wchar_t* menu : {L"Max speed", L"Speed warning"}) {
                open({menu});
                walk(menu);
                pressLeftPad(Button::Left);
            }
        }
    }
}

TEST_F(SettingsTree, ARestrictedKeyIsWarnedOnlyBelowItsLimit) {
    set({{Signal::u8StgDisplayUnitDistanceStatus, 0},
         {Signal::u8StgNovixSpeedMarketStatus, 2},
         {Signal::u8StgNovixSpeedWrnStatus, 2}});
    startAt({L"Settings", L"Restricted key", L"Speed warning"});
    EXPECT_THAT(rows(), ElementsAre(L"45 mph", L"Off"));
    EXPECT_EQ(mark(), RowMark::Chosen) << "the stored warning is not on offer";

    set(Signal::u8StgNovixMaxSpeedStatus, 1);
    // Nothing was chosen here: the stored warning stayed at 2, and now that 55 mph is offered the
    // mark moves to row 2.
    EXPECT_THAT(rows(), ElementsAre(L"45 mph", L"55 mph", L"Off"));
    EXPECT_EQ(shownCard<RowMark>(ofRow(2, "prefix_deck")), RowMark::Chosen);

    // This market has one limit, whatever is stored.
    set(Signal::u8StgNovixSpeedMarketStatus, 3);
    EXPECT_THAT(rows(), ElementsAre(L"45 mph", L"55 mph", L"65 mph", L"Off"));
    pressLeftPad(Button::Left);
    open({L"Max speed"});
    EXPECT_THAT(rows(), ElementsAre(L"80 mph", L"Off"));
    EXPECT_EQ(mark(), RowMark::Chosen);
}

TEST_F(SettingsTree, TheVehicleConvertsItsValuesToNewUnits) {
    set({{Signal::u32TripADistance, 1609}, {Signal::u16TripAAvgFuel, 50}});
    startAt({L"Settings", L"Display", L"Distance"});
    pressLeftPad(Button::Ok);
    pressLeftPad(Button::Left, kFullHold);
    open({L"Trip computer"});
    // 1609 stands for 160.9 km, which is 100.0 mi; 50 stands for 5.0 l/100km, and 235.2 / 5.0
    // gives 47.0 mpg.
    EXPECT_EQ(shownText("trip_dist_val_text"), L"100.0");
    EXPECT_EQ(shownText("trip_dist_unit_text"), L"mi");
    EXPECT_EQ(shownText("trip_afe_val_text"), L"47.0");
}

} // namespace

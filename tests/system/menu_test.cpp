// The top menus of both areas, and the page memory.
#include "display/hmi_view/colour_offset.h"
#include "hmi_logic/core/page_memory.h"
#include "tests/support/cluster_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works the left-hand menu through the left pad and reads the result from the cursor, the headline
// and the page reports sent to the vehicle.
class MainMenu : public ClusterTest {
protected:
    void remember(LeftPage page) { set(Signal::u8LastActiveScreenStatus, static_cast<u32>(page)); }

    void removeFuelPages() {
        set({{Signal::u8FuelIFEConfig, 0},
             {Signal::u8FuelHistoryConfig, 0},
             {Signal::u8AverageSpeedConfig, 0},
             {Signal::u8AutoStartStopConfig, 0}});
    }

    // Empty unless the list is up.
    static std::wstring selectedItem() {
        // The cursor's value carries a colour offset, and what remains is the line from 1 to 4.
        // Anything else means that the list is not up.
        const i32 line = shownValue("lhs_cursor") - COLOR_OFFSET;
        return line >= 1 && line <= 4 ? shownText("lhs_lne" + std::to_string(line) + "_text") : L"";
    }
};

TEST_F(MainMenu, TheCursorWrapsAndOpensItsItem) {
    start();
    pressLeftPad(Button::Left);
    // Left goes from the page to the menu with the cursor on that page's own item, here the trip
    // computer.
    EXPECT_EQ(selectedItem(), L"Trip computer");
    pressLeftPad(Button::Up);
    EXPECT_EQ(selectedItem(), L"Settings");
    pressLeftPad({Button::Down, Button::Down});
    EXPECT_EQ(selectedItem(), L"Fuel economy");

    // The press that opens a page is not the start of a reset hold.
    forgetSent();
    pressLeftPad(Button::Ok, 3s);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Fuel economy");
    EXPECT_THAT(sent(Signal::FuelEconomyResetCmd), IsEmpty());
    EXPECT_EQ(sent(Signal::LastActiveScreenCmd).back(), 3U);

    pressLeftPad(Button::Left);
    EXPECT_EQ(selectedItem(), L"Fuel economy");
    // Right opens an item just as Ok does.
    pressLeftPad({Button::Up, Button::Right});
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Trip A");
}

TEST_F(MainMenu, LeftClosesItAndAnyButtonOpensItWhereItWas) {
    start();
    pressLeftPad({Button::Left, Button::Up});
    forgetSent();
    pressLeftPad(Button::Left);
    EXPECT_EQ(shownValue("lhs_menus_deck"), 0);
    // Screen 1 is the closed menu. The cursor is reported separately and counted from 0, so
    // Settings on the fourth line is 3.
    EXPECT_THAT(sent(Signal::LastActiveScreenCmd), ElementsAre(1));
    EXPECT_THAT(sent(Signal::LastMainMenuPageCmd), ElementsAre(3));

    // The press that opens the menu does not move the cursor as well, otherwise Down would have
    // wrapped to the first item.
    pressLeftPad(Button::Down);
    EXPECT_EQ(selectedItem(), L"Settings");
}

TEST_F(MainMenu, LosingTheFuelPagesLeavesThemAndDropsTheirItem) {
    remember(LeftPage::FuelEconomy);
    start();
    removeFuelPages();
    // The page on display has lost its reason to exist, so the menu comes up in its place, with
    // the cursor on an item that remains.
    EXPECT_EQ(selectedItem(), L"Trip computer");
    EXPECT_THAT(shownTexts(), testing::Not(testing::Contains(L"Fuel economy")));
    pressLeftPad(Button::Up);
    EXPECT_EQ(selectedItem(), L"Settings");
}

TEST_F(MainMenu, AClosedMenuIsNotRestoredOnAMissingFuelItem) {
    remember(LeftPage::Closed);
    removeFuelPages();
    start();
    EXPECT_EQ(shownValue("lhs_menus_deck"), 0);
    // This press only opens the menu; it does not go on into the trip computer.
    pressLeftPad(Button::Ok);
    EXPECT_EQ(selectedItem(), L"Trip computer");
}

TEST_F(MainMenu, ThePageSurvivesAnIgnitionCycle) {
    start();
    // Opens the menu, goes down to the fuel item, enters it and moves on to its second page.
    pressLeftPad({Button::Left, Button::Down, Button::Ok, Button::Down});
    setIgnition(false, WelcomeState::Asleep);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"");
    setIgnition(true, WelcomeState::Driving);
    EXPECT_EQ(shownText("lhs_hdl_text"), L"Fuel history");
}

// Screen 2 is the trip computer and 3 the fuel pages. An unknown fuel page 9 becomes page 1 when
// just the history exists, but with no fuel page at all Trip A is shown and the 9 is reported
// unchanged. A remembered history page that is missing leads to Trip A even though other fuel
// pages exist, and so does the unknown screen 77.
TEST_F(MainMenu, RestoresTheRememberedPageOrTheNearestThatExists) {
    const struct {
        u32 screen, tripPage, fuelPage;
        bool history, otherFuelPages;
        std::wstring headline;
        u32 reportedScreen, reportedTripPage, reportedFuelPage;
    } cases[] = {
        {2, 2, 1, true, true, L"Trip B", 2, 2, 1},
        {2, 1, 0, true, true, L"Trip A", 2, 0, 0},
        {3, 2, 2, true, true, L"Average speed", 3, 2, 2},
        {3, 0, 1, false, true, L"Trip A", 2, 0, 1},
        {3, 0, 9, true, false, L"Fuel history", 3, 0, 1},
        {3, 0, 9, false, false, L"Trip A", 2, 0, 9},
        {77, 0, 0, true, true, L"Trip A", 2, 0, 0},
    };
    start();
    for (const auto& memory : cases) {
        SCOPED_TRACE(&memory - cases);
        // The memory is read when the ignition comes on, so it has to be changed while the
        // ignition is off.
        setIgnition(false, WelcomeState::Asleep);
        set({{Signal::u8LastActiveScreenStatus, memory.screen},
             {Signal::u8LastTripPageStatus, memory.tripPage},
             {Signal::u8LastFuelPageStatus, memory.fuelPage},
             {Signal::u8FuelHistoryConfig, memory.history},
             {Signal::u8FuelIFEConfig, memory.otherFuelPages},
             {Signal::u8AverageSpeedConfig, memory.otherFuelPages},
             {Signal::u8AutoStartStopConfig, memory.otherFuelPages}});
        setIgnition(true, WelcomeState::Driving);
        EXPECT_EQ(shownText("lhs_hdl_text"), memory.headline);
        // The reports of the earlier cases are still in the record, so only the latest value
        // counts.
        EXPECT_EQ(sent(Signal::LastActiveScreenCmd).back(), memory.reportedScreen);
        EXPECT_EQ(sent(Signal::LastTripPageCmd).back(), memory.reportedTripPage);
        EXPECT_EQ(sent(Signal::LastFuelPageCmd).back(), memory.reportedFuelPage);
    }
}

using InfotainmentMenu = ClusterTest;

// Screen 4 is the closed menu and 0 the open one. Ok opens it at item 0, Up wraps to 2 and then
// goes to 1, and Left closes it while item 1 stays remembered.
TEST_F(InfotainmentMenu, ReportsTheCursorAndTheScreenOpened) {
    start();
    EXPECT_THAT(sent(Signal::InfotainLastActiveScreenCmd), ElementsAre(4));
    forgetSent();
    pressRightPad({Button::Ok, Button::Up, Button::Up, Button::Left});
    EXPECT_THAT(sent(Signal::InfotainLastActiveScreenCmd), ElementsAre(0, 0, 0, 4));
    EXPECT_THAT(sent(Signal::InfotainLastMainMenuPageCmd), ElementsAre(0, 2, 1, 1));

    // Up merely opens the menu again at item 1, and Right then enters that item, which is screen
    // 2.
    pressRightPad({Button::Up, Button::Right});
    EXPECT_EQ(sent(Signal::InfotainLastActiveScreenCmd).back(), 2U);
}

TEST_F(InfotainmentMenu, FunctionsThatTheVehicleLacksAreNeitherRestoredNorReached) {
    set({{Signal::u8VOPSConfigPhone, 0},
         {Signal::u8VOPSConfigEntertainment, 0},
         {Signal::u8InfotainLastActiveScreenStatus, 3},
         {Signal::u8InfotainLastMainMenuPageStatus, 2}});
    start();
    pressRightPad({Button::Up, Button::Down});
    // The remembered screen 3 and item 2 are not available, so the menu opens on the one item
    // left. Up and Down have nowhere to go and add no further report.
    EXPECT_THAT(sent(Signal::InfotainLastActiveScreenCmd), ElementsAre(0));
    EXPECT_THAT(sent(Signal::InfotainLastMainMenuPageCmd), ElementsAre(1));
}

TEST_F(InfotainmentMenu, ARingingCallTakesTheButtonsUntilItIsAnswered) {
    start();
    set(Signal::u8PhoneStatus, 2);
    forgetSent();
    pressRightPad(Button::Down);

    // Nor does the end of a blocking screen answer it.
    set(Signal::u8AbnormalVoltage, 1);
    set(Signal::u8AbnormalVoltage, 0);
    // If the end of the blocking screen had answered the call, Right would already open the menu
    // here and be reported. Instead both presses go to the popup.
    pressRightPad({Button::Right, Button::Ok});
    EXPECT_THAT(sent(Signal::InfotainLastActiveScreenCmd), IsEmpty());

    // The popup has gone although the phone status is still 2, so the same button now opens the
    // menu.
    pressRightPad(Button::Right);
    EXPECT_THAT(sent(Signal::InfotainLastActiveScreenCmd), ElementsAre(0));
}

} // namespace

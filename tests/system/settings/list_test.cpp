// The list: paging, hidden and greyed rows, marks, the language, and reopening on the last page.
#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/target/font/font_engine.h"
#include "hmi_logic/core/page_memory.h"
#include "hmi_logic/settings/settings_services.h"
#include "tests/system/settings/settings_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SettingsMenu = SettingsTest;

// Six rows remain, four to a page. The last page starts at the third row instead of the fifth so
// that it is full, and the two pages overlap by two rows.
TEST_F(SettingsMenu, TheLastPageIsFullAndTheCursorWraps) {
    set(Signal::u8StgAutoRelockConfig, 1);
    startAt({L"Settings", L"Vehicle", L"Locks"});
    const Texts first{L"Auto lock", L"Auto unlock", L"Lock feedback", L"Mislock alert"};
    const Texts last{L"Lock feedback", L"Mislock alert", L"Remote unlock", L"Switch inhibit"};
    const struct {
        Button button;
        const Texts& page;
        i32 row;
    } steps[] = {
        {Button::Up, last, 4},    {Button::Up, last, 3},   {Button::Up, last, 2},
        {Button::Up, last, 1},    {Button::Up, first, 2},  {Button::Down, first, 3},
        {Button::Down, first, 4}, {Button::Down, last, 3}, {Button::Down, last, 4},
        {Button::Down, first, 1},
    };
    // The page moves only when the cursor would leave it, so the same row can sit in two places:
    // Lock feedback is row 1 when reached by Up from the end, and row 3 when reached by Down from
    // the top.
    for (const auto& step : steps) {
        pressLeftPad(step.button);
        EXPECT_EQ(rows(), step.page);
        EXPECT_EQ(selectedRow(), step.row);
    }
    set(Signal::u8StgAutolockStatus, 1);
    EXPECT_TRUE(looksLike("list"));

    set({{Signal::u8StgMislockConfig, 1}, {Signal::u8StgAutounlockConfig, 1}});
    EXPECT_EQ(shownValue("lhs_down_arrow_deck"), 0) << "four rows are one page";
}

TEST_F(SettingsMenu, LeftGoesUpOneMenuAndHeldLeftLeavesThemAll) {
    startAt({L"Settings", L"Vehicle", L"Lighting", L"Adaptive lights"});
    pressLeftPad(Button::Left);
    EXPECT_EQ(headline(), L"Lighting");
    // From Lighting, a short Left would lead to Vehicle; the long one skips the menus in between.
    pressLeftPad(Button::Left, kFullHold);
    EXPECT_EQ(content(), tLhsContentDeck::MainMenu);
    open({L"Settings"});
    EXPECT_EQ(selectedText(), L"Vehicle");
    pressLeftPad(Button::Left);
    EXPECT_EQ(content(), tLhsContentDeck::MainMenu);
}

TEST_F(SettingsMenu, AMenuThatLosesItsRowsIsLeftAndNoLongerListed) {
    startAt({L"Settings", L"Vehicle", L"Mirrors"});
    set(Signal::u8StgMirrorAutofoldConfig, 1);
    EXPECT_EQ(headline(), L"Vehicle");
    EXPECT_EQ(selectedText(), L"Alarm");
    // Mirrors stood between Locks and Neutral tow, so one Down from Locks proves that its row is
    // gone.
    moveTo(L"Locks");
    pressLeftPad(Button::Down);
    EXPECT_EQ(selectedText(), L"Neutral tow");

    // Up through two menus, one of which has lost its rows as well.
    open({L"Parking heater", L"Timers"});
    set(Signal::u8StgFOHConfig, 0);
    // The row of Timers and the menu above it vanish together, so the page has to climb two levels
    // at once.
    EXPECT_EQ(headline(), L"Vehicle");
}

TEST_F(SettingsMenu, ALockedRowIsGreyAndDeaf) {
    set({{Signal::u8StgFCWActiveBrakingModifyStatus, 1}, {Signal::u8StgNeutralTowModifyStatus, 1}});
    startAt({L"Driver assist", L"Pre-collision", L"Active braking"});
    EXPECT_TRUE(isGreyed());
    pressLeftPad(Button::Ok);
    // A locked row swallows Ok: nothing is sent to the vehicle.
    EXPECT_THAT(vehicle.received(), IsEmpty());

    pressLeftPad(Button::Left, kFullHold);
    open({L"Settings", L"Vehicle", L"Neutral tow"});
    pressLeftPad(Button::Ok);
    EXPECT_TRUE(isListShown());
    EXPECT_TRUE(isGreyed());
    // The row also loses the sign that it leads on, since its page cannot be opened.
    EXPECT_FALSE(leadsOn());
}

TEST_F(SettingsMenu, AnUnusableStatusOffersTheFallback) {
    set({{Signal::u8StgHandlingInDStatus, 3}, {Signal::u8StgTrimSwitchInhibitStatus, 2}});
    startAt({L"Settings", L"Vehicle", L"Drive modes", L"Handling in D"});
    // Status 3 matches none of the choices, so the cursor starts on the fallback.
    EXPECT_EQ(selectedText(), L"Normal");

    pressLeftPad({Button::Left, Button::Left});
    open({L"Locks", L"Switch inhibit"});
    EXPECT_TRUE(isGreyed());
    pressLeftPad(Button::Ok);
    // Grey for want of a usable status is not the same as locked: Ok still works and sends 1.
    EXPECT_THAT(sent(Signal::StgTrimSwitchInhibitCmd), ElementsAre(1));
}

TEST_F(SettingsMenu, AMarkShowsWhatTheVehicleReportsNotWhatWasSent) {
    startAt({L"Settings", L"Display", L"Second scale"});
    pressLeftPad({Button::Ok, Button::Ok});
    // The vehicle does not respond, so the row stays off and the second Ok asks for the same thing
    // again instead of toggling back.
    EXPECT_THAT(sent(Signal::StgSecondScaleCmd), ElementsAre(1, 1));
    EXPECT_EQ(mark(), RowMark::Off);
    set(Signal::u8StgSecondScaleStatus, 1);
    EXPECT_EQ(mark(), RowMark::On);
    EXPECT_EQ(shownCard<SecondaryScale>("secondary_scale_deck"), SecondaryScale::OnMetricCluster);

    open({L"Distance", L"km, l/100km"});
    pressLeftPad(Button::Ok);
    EXPECT_THAT(sent(Signal::StgDisplayUnitDistanceCmd), IsEmpty()) << "already chosen";
}

// The vehicle counts these features on at 1, and the rows say so; the commands are as before. The
// second scale has no status besides 0 and 1.
TEST_F(SettingsMenu, RowsOfFeaturesThatAreOnAt1ShowThemOn) {
    // The last two rows share one status and one command, and both have to follow them alike. An
    // empty sentWhileUnknown skips the check with a status that is neither 0 nor 1.
    const struct {
        Texts menu;
        const wchar_t* row;
        Signal status;
        Signal command;
        std::optional<u32> sentWhileUnknown;
    } rows[] = {
        {{L"Settings", L"Display"},
         L"Second scale",
         Signal::u8StgSecondScaleStatus,
         Signal::StgSecondScaleCmd,
         {}},
        {{L"Driver assist", L"Traffic signs"}, L"On", Signal::u8StgTSRStatus, Signal::StgTsrCmd, 0},
        {{L"Driver assist", L"Traffic signs"},
         L"Always shown",
         Signal::u8StgTSRStatus,
         Signal::StgTsrCmd,
         0},
    };
    start();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(row.row)));
        // The previous round ended deep in a menu; the long Left returns to the main menu, where
        // open() can find its first row.
        pressLeftPad(Button::Left, kFullHold);
        open(row.menu);
        moveTo(row.row);
        forgetSent();
        // Ok asks for the opposite of what is reported: 0 while the status is 1, and 1 while it is
        // 0. The log is emptied after each press so that each round sees its own command.
        for (const auto& [status, shown, command] :
             {std::tuple{1U, RowMark::On, 0U}, {0U, RowMark::Off, 1U}}) {
            set(row.status, status);
            EXPECT_EQ(mark(), shown);
            EXPECT_FALSE(isGreyed());
            pressLeftPad(Button::Ok);
            EXPECT_THAT(sent(row.command), ElementsAre(command));
            forgetSent();
        }
        if (row.sentWhileUnknown) {
            set(row.status, 3);
            // An unknown status greys the row but leaves it usable, and Ok then sends 0.
            EXPECT_TRUE(isGreyed());
            pressLeftPad(Button::Ok);
            EXPECT_THAT(sent(row.command), ElementsAre(*row.sentWhileUnknown));
        }
    }
}

TEST_F(SettingsMenu, TheOverspeedWarningHasASubmenuOnlyWhileItIsOnAndFree) {
    startAt({L"Driver assist", L"Traffic signs"});
    // Holds while the Traffic signs menu is open and must turn false again when Left leaves it, as
    // checked at the end.
    EXPECT_TRUE(stg_IsTsrMenuOpenInSettings());
    moveTo(L"Speed warning");
    EXPECT_EQ(mark(), RowMark::On);
    EXPECT_TRUE(leadsOn());

    set(Signal::u8DA_ASLD_RTTStatus, 2);
    // Status 2 makes the row grey and closes the way to its submenu, although the warning itself
    // is still on.
    EXPECT_TRUE(isGreyed());
    EXPECT_FALSE(leadsOn());

    set({{Signal::u8DA_ASLD_RTTStatus, 0}, {Signal::u8StgTSROverspeedWarningStatus, 0}});
    EXPECT_EQ(mark(), RowMark::Off);
    EXPECT_FALSE(leadsOn());
    pressLeftPad(Button::Left);
    EXPECT_FALSE(stg_IsTsrMenuOpenInSettings());
}

TEST_F(SettingsMenu, ALanguageBringsItsLayoutAndItsFont) {
    vehicle.respond(true);
    set(Signal::u8StgLanguageBundleConfig, 8);
    startAt({L"Settings", L"Display", L"Language"});
    pressLeftPad({Button::Up, Button::Ok});
    // The mode says which way the text runs; the picture shows that the rows are really drawn that
    // way.
    EXPECT_EQ(shownCard<TextLayout>("ui_justify_mode"), TextLayout::RightToLeft);
    EXPECT_TRUE(matchesReference(panelPicture({80, 128, 350, 288}), "settings/right_to_left"));

    set({{Signal::u8StgLanguageBundleConfig, 6}, {Signal::u8StgLanguageStatus, 11}});
    open({L"Language", L"繁體中文"});
    pressLeftPad(Button::Ok);
    EXPECT_EQ(shownCard<TextLayout>("ui_justify_mode"), TextLayout::LeftToRight);
    // Neither the layout nor the mark tells which font is in use, so the font engine is asked
    // directly.
    EXPECT_EQ(GetFontEngine(), kTaiwaneseLinkedFont);
    EXPECT_EQ(mark(), RowMark::Chosen);
}

// A state saved before the start, and the page expected from it. The page number is given to the
// driver and the settings signal alike, and the screen decides which of them counts.
struct Remembered {
    LeftPage screen;
    u32 page;
    // Setting these signals to 1 takes the feature away, so that its remembered page no longer
    // exists.
    std::vector<Signal> absent;
    tLhsContentDeck content;
    std::wstring rowBehind; // where Left then leads
};

class LastPage : public SettingsTest, public testing::WithParamInterface<Remembered> {};

TEST_P(LastPage, IsShownAgainAfterTheNextStart) {
    const Remembered& last = GetParam();
    set({{Signal::u8LastActiveScreenStatus, static_cast<u32>(last.screen)},
         {Signal::u8LastDriverPageStatus, last.page},
         {Signal::u8LastSettingsPageStatus, last.page}});
    // Has to happen before start(), since the page to reopen is chosen while starting.
    for (const Signal feature : last.absent) {
        set(feature, 1);
    }
    start();
    EXPECT_EQ(content(), last.content);
    // Trip is where the display falls back to when the remembered page is unknown or its feature
    // is absent. There is no settings row behind it to check.
    if (last.content != tLhsContentDeck::Trip) {
        // A page other than the list reports its screen to the vehicle again and needs one Left to
        // get back to its row. A list is there already.
        if (!isListShown()) {
            EXPECT_THAT(sent(Signal::LastActiveScreenCmd),
                        testing::Contains(static_cast<u32>(last.screen)));
            pressLeftPad(Button::Left);
        }
        EXPECT_EQ(selectedText(), last.rowBehind);
    }
}

using enum tLhsContentDeck;

// Driver page 0 has two outcomes: normally the list at Driver alert, and the monitoring page
// itself when both alert signals are 1. Settings page 2 stands for a number without a page. Tests
// are named by index, because a name must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, LastPage,
    testing::Values(Remembered{LeftPage::Settings, 0, {}, SettingsMessage, L"Key status"},
                    Remembered{LeftPage::Settings, 1, {}, RearSeatBelts, L"Seat belts"},
                    Remembered{LeftPage::Settings, 2, {}, Trip, {}},
                    Remembered{LeftPage::DriverAssist, 0, {}, SettingsList, L"Driver alert"},
                    Remembered{LeftPage::DriverAssist,
                               0,
                               {Signal::u8StgDriverAlertStandaloneConfig,
                                Signal::u8StgDriverAlertSubmenuConfig},
                               DriverMonitoring,
                               L"Alertness"},
                    Remembered{LeftPage::DriverAssist, 1, {}, TrafficSigns, L"Current signs"},
                    Remembered{LeftPage::DriverAssist, 1, {Signal::u8StgTSRIODConfig}, Trip, {}},
                    Remembered{LeftPage::DriverAssist, 2, {}, AwdTorque, L"All-wheel drive"},
                    Remembered{LeftPage::DriverAssist, 3, {}, TyrePressure, L"Tyre pressure"}),
    [](const auto& test) { return std::to_string(test.index); });

} // namespace

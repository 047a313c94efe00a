// The warnings and the settings menu share some settings, and must mean the same by their values.
#include "tests/system/settings/settings_fixture.h"

namespace {

using WarningSettings = SettingsTest;

TEST_F(WarningSettings, TheParkAidPopupAndItsMenuRowAgreeOnWhatIsOn) {
    set(Signal::u8StgRearParkAidStatus, 1);
    startAt({L"Driver assist"});
    moveTo(L"Rear park aid");
    vehicle.respond(true);
    ASSERT_EQ(mark(), RowMark::On);

    set(Signal::u8ParkAidWrn, 1 << 4);
    // Reads the option's text through the cursor's line, so the test does not depend on which line
    // holds On.
    const auto optionUnderCursor = [] {
        const i32 line = shownValue("lhs_wrn_select_cursor") - COLOR_OFFSET;
        return shownText("lhs_wrn_select_line_" + std::to_string(line) + "_text");
    };
    EXPECT_EQ(optionUnderCursor(), L"On");
    pressLeftPad(Button::Up);
    EXPECT_EQ(optionUnderCursor(), L"Off");
    pressLeftPad(Button::Ok);
    // Gives the vehicle's answer time to reach the row and the popup time to close.
    wait(2s);
    EXPECT_EQ(mark(), RowMark::Off);
}

TEST_F(WarningSettings, InformationChimesSoundWhileTheirRowIsTicked) {
    set({{Signal::u8StgChimeMenuConfig, 0}, {Signal::u8StgInfoChimeStatus, 0}});
    startAt({L"Settings", L"Vehicle", L"Chimes"});
    moveTo(L"Information");
    vehicle.respond(true);
    // The row is ticked while u8StgInfoChimeStatus is 0, the reverse of what the number suggests.
    // The warning is raised and cleared before OK is pressed, so that the press reaches the row
    // and toggles it for the next round instead of acknowledging a popup.
    for (const RowMark expected : {RowMark::On, RowMark::Off}) {
        ASSERT_EQ(mark(), expected);
        forgetSent();
        set(Signal::u8SteeringMalfWrn, 1);
        set(Signal::u8SteeringMalfWrn, 0);
        EXPECT_EQ(sent(Signal::WarningPlayChimeCmd).size(), expected == RowMark::On ? 1U : 0U);
        pressLeftPad(Button::Ok);
    }
}

} // namespace

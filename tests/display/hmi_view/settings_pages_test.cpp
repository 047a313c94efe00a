// What the settings views do that no sequence of frames and buttons brings about.
#include "display/hmi_view/colour_offset.h"
#include "display/hmi_view/screens/settings_view.h"
#include "display/hmi_view/screens/value_entry_view.h"
#include "tests/support/view_fixture.h"

namespace {

using SettingsViews = ViewFixture;

// Row 2 is still drawn as normal 150 ms after the call and as selected at 250 ms, so the highlight
// changes during the slide and not with the call.
TEST_F(SettingsViews, TheCursorMovesOnlyOnTheListAndInTheMiddleOfASlide) {
    startRevealed();
    HmiViewSettingsListShow({.selectedRow = 1}, tHmiPageAnim::Jump);
    wait();
    HmiViewSettingsListCursorSet(2, tHmiPageAnim::Back);
    wait(150ms);
    EXPECT_EQ(value(L"settings_lhs_ln2_status"), withColourOffset(RowStatus::Normal));
    wait(100ms);
    EXPECT_EQ(value(L"settings_lhs_ln2_status"), withColourOffset(RowStatus::Selected));

    // With the message page showing, asking for row 3 has no effect and the cursor stays at 2.
    HmiViewSettingsMessageShow({}, tHmiPageAnim::Jump);
    HmiViewSettingsListCursorSet(3, tHmiPageAnim::None);
    wait();
    EXPECT_EQ(value(L"lhs_cursor"), withColourOffset(2));
}

TEST_F(SettingsViews, ANegativeOffsetIsItsMagnitudeBehindASign) {
    startRevealed();
    // 128 does not fit a signed 8-bit integer, so the magnitude must be formed in a wider type.
    HmiViewSpeedOffsetShow({.valid = true, .value = -128}, tHmiPageAnim::Jump);
    wait();
    EXPECT_EQ(text(L"speed_offset_value_text"), L"128");
    EXPECT_EQ(value(L"speed_offset_sign_deck"), static_cast<i32>(OffsetSign::Minus));
}

} // namespace

// What the infotainment views offer beyond that which the whole-process tests can reach.
#include "display/hmi_view/screens/entertainment_view.h"
#include "display/hmi_view/screens/info_popup_view.h"
#include "tests/support/shown.h"
#include "tests/support/view_fixture.h"

namespace {

using InfotainmentViews = ViewFixture;

TEST_F(InfotainmentViews, GreysABusySourceOnlyWhileItIsSelected) {
    startRevealed();
    const EntMenuRow busy{.name = {L"FM"}, .banks = {Line{L"1"}}, .state = EntMenuRowState::Busy};
    // Both rows are busy but only the second is selected, so only its colour changes, from 20 to
    // 22, and its bank text goes blank.
    HmiViewEntMenuShow({.selectedRow = 2, .selectedBank = 1, .rows = {busy, busy}});
    wait();
    EXPECT_EQ(value(L"entertainment_source_1_status"), COLOR_OFFSET + 20);
    EXPECT_EQ(value(L"entertainment_source_2_status"), COLOR_OFFSET + 22);
    EXPECT_EQ(text(L"entertainment_source_2_bank_1_text"), L" ");
}

TEST_F(InfotainmentViews, ClearsTheSourceTextOnEveryShowingThoughTheClearIsUnchanged) {
    startRevealed();
    const tEntSourcePage page{.source1 = {L"87.5"}, .source2 = {L"MHz"}};
    // The second showing sends the same page and the same clear value of 1. It must go out again
    // all the same; sent() empties its record each time, so each round has to bring its own.
    for (int showing = 0; showing < 2; ++showing) {
        HmiViewEntSourceShow(page);
        wait();
        EXPECT_THAT(sent(L"entertainment_source_part1_clear"), testing::ElementsAre(1)) << showing;
        EXPECT_EQ(shownText("entertainment_source_part1_text"), L"87.5");
    }
}

TEST_F(InfotainmentViews, RepeatsThePopupsProgressUntilItIsHidden) {
    startRevealed();
    // The headline is absent and must not be shown, while the three lines are.
    HmiViewInfoPopupProgressShow(kAbsentLine, {Line{L"One"}, Line{L"Two"}, Line{L"Three"}});
    wait(3750ms);
    EXPECT_NEAR(value(L"inf_pop_progress"), 500, 10);
    EXPECT_FALSE(isShown("inf_pop_hdl_text"));
    EXPECT_EQ(shownText("inf_pop_content_line_3_text"), L"Three");

    HmiViewInfoPopupShow({});
    wait();
    EXPECT_FALSE(isShown("inf_pop_content_line_3_text")) << "it would lie over the answers";

    HmiViewInfoPopupHide();
    wait();
    // Discards the progress values sent up to the hiding, so that the check below sees only what
    // comes after it.
    sent(L"inf_pop_progress");
    wait(1s);
    EXPECT_THAT(sent(L"inf_pop_progress"), testing::IsEmpty());
}

} // namespace

// The left-hand menu frame and its pages.
#include "display/hmi_view/cluster/gauges.h"
#include "display/hmi_view/screens/fuel_view.h"
#include "display/hmi_view/screens/lhs_frame.h"
#include "display/hmi_view/screens/lhs_popup_view.h"
#include "display/hmi_view/screens/main_menu_view.h"
#include "display/hmi_view/screens/shared_lines_view.h"
#include "display/hmi_view/screens/trip_view.h"
#include "tests/support/view_fixture.h"

namespace {

using enum tHmiPageAnim;

// The reference pictures of the trip page show these texts, so a change here needs new pictures.
constexpr tTripPage kTrip{.headline = {L"Trip A"},
                          .bottom = {L"Hold OK to reset"},
                          .upArrow = true,
                          .downArrow = true,
                          .distance = {{L"1284.6"}, {L"km"}},
                          .averageEconomy = {{L"6.8"}, {L"l/100km"}},
                          .clock = {L"17:42:09"},
                          .layout = PageLayout::International};

FuelPageFrame fuelFrame(Line headline, PageLayout layout) {
    return {headline, kTrip.bottom, true, true, layout};
}

// Values are in tenths and the scale is in whole units: an instantaneous value of 300 is 30.0 and
// reaches the end of the scale.
tFuelEconomyPage economyPage(u32 instantaneous, PageLayout layout = PageLayout::InstantValue) {
    return {.frame = fuelFrame({L"Fuel economy"}, layout),
            .average = {.tenths = 68, .unit = {L"l/100km"}},
            .instantaneous = {.tenths = instantaneous, .unit = {L"l/100km"}},
            .scaleMaximum = 30};
}

class LhsPages : public ViewFixture {
protected:
    void SetUp() override {
        startRevealed();
        // Gives every picture of the dial the same tachometer reading.
        HmiViewTachometerSet(465);
    }

    static void showMenu(tHmiPageAnim transition) {
        HmiViewLhsLinesShow(
            {.lines = {{{L"Trip computer"}, {L"Fuel economy"}, {L"Driver assist"}, {L"Settings"}}},
             .transition = transition,
             .cursor = 2});
    }

    // Compares the left dial with a stored picture. The tests call this straight after a request,
    // or in the middle of a slide, so leftDial() has to give the dial as it is once the change is
    // complete.
    static void expectDial(const std::string& name) {
        EXPECT_TRUE(matchesReference(leftDial(), "lhs/" + name));
    }
};

TEST_F(LhsPages, ANewPageTakesEffectInTheMiddleOfTheSlide) {
    showMenu(Forward);
    wait();
    EXPECT_EQ(value(L"lhs_content_deck"), 1) << "nothing to slide out";
    expectDial("main_menu");

    HmiViewTripShow(kTrip, Forward);
    // Just before the change: the deck still holds the menu, and no text of the trip page has been
    // sent, as it would appear in the page that is leaving.
    wait(195ms);
    EXPECT_NEAR(value(L"lhs_content_slide_horizontal"), -10, 9);
    EXPECT_EQ(value(L"lhs_content_deck"), 1);
    EXPECT_EQ(value(L"lhs_hdl_deck"), 0);
    EXPECT_EQ(text(L"trip_dist_val_text"), L"");
    // 300 ms after the request the new page is in the deck and its headline is about halfway
    // through its fade.
    wait(105ms);
    EXPECT_EQ(value(L"lhs_content_deck"), 3);
    EXPECT_NEAR(value(L"lhs_hdl_opacity"), 45, 10);
    expectDial("trip");

    showMenu(Back);
    expectDial("main_menu");
    EXPECT_EQ(value(L"lhs_content_slide_horizontal"), -100);
}

TEST_F(LhsPages, ASecondSlideGoesOnFromWhereTheFirstHasGot) {
    HmiViewTripShow(kTrip, Jump);
    wait();
    // Discards what the jump sent, so that the course below holds only the two slides.
    sent(L"lhs_content_slide_vertical");
    tTripPage other = kTrip;
    other.headline = {L"Trip B"};
    HmiViewTripShow(other, Down);
    wait(100ms);
    HmiViewTripShow(other, Down);
    // The old headline is still there 290 ms after the first request, because the change of page
    // now counts from the second, 190 ms ago.
    wait(190ms);
    EXPECT_EQ(text(L"lhs_hdl_text"), L"Trip A");
    wait(kSettled);
    EXPECT_EQ(text(L"lhs_hdl_text"), L"Trip B");
    const std::vector<i32> course = sent(L"lhs_content_slide_vertical");
    // A slide that began again from its start would show up here as a step back.
    EXPECT_TRUE(std::ranges::is_sorted(course));
    EXPECT_EQ(course.back(), 100);
}

TEST_F(LhsPages, APageWithoutATransitionStillBringsItsFrameAndClearingLeavesNothing) {
    // Taken before any page is open, to compare with the dial after the clearing.
    const sim::Picture closed = leftDial();
    HmiViewTripShow(kTrip, None);
    expectDial("trip");
    showMenu(None);
    expectDial("main_menu");

    HmiViewTripShow(kTrip, Forward);
    // The clearing falls into the slide, before the new page has come in. That page must not turn
    // up afterwards.
    wait(100ms);
    HmiViewLhsMenuClear();
    EXPECT_FALSE(HmiViewLhsMenuVisible());
    EXPECT_TRUE(samePicture(leftDial(), closed));
}

TEST_F(LhsPages, TheProgressBarOutlastsARefreshAndGivesWayToTheBottomLine) {
    HmiViewTripShow(kTrip, Jump);
    HmiViewTripProgressStart(2000);
    wait(1200ms);
    // A refresh without a transition must leave the running bar alone. The command after it stops
    // the bar so that its picture can be compared.
    HmiViewTripShow(kTrip, None);
    HmiViewLhsFrameCommand(LhsFrameCommand::StopProgress);
    // The bar may stop a frame earlier or later, so a few more pixels may differ than in the other
    // pictures; the limit for each channel stays the same.
    constexpr PictureTolerance kAFrameOfProgress{.channel = kSmoothingTolerance.channel,
                                                 .pixels = 24};
    EXPECT_TRUE(matchesReference(leftDial(), "lhs/trip_reset", kAFrameOfProgress));
    // 1200 of 2000 ms is 60 % of the bar, a width of about 119.
    EXPECT_NEAR(value(L"lhs_progress_width"), 119, 2);

    HmiViewTripBottomShow();
    expectDial("trip");
    EXPECT_EQ(value(L"lhs_progress_width"), 0);
}

TEST_F(LhsPages, TheEconomyBarMovesOnFromWhereItStandsAndStopsAtTheScalesEnd) {
    // 999.9 lies far beyond the scale of 30. The bar is caught on its way to the end, and the
    // second value, 30.0, leads to the same end.
    HmiViewFuelEconomyShow(economyPage(9999), None);
    wait(50ms);
    EXPECT_NEAR(value(L"eco_ife"), 30, 12);
    HmiViewFuelEconomyShow(economyPage(300), None);
    wait(kSettled);
    // The values only rise, so the second request didn't send the bar back to 0.
    EXPECT_TRUE(std::ranges::is_sorted(sent(L"eco_ife")));
    EXPECT_EQ(value(L"eco_ife"), 79);

    tFuelEconomyPage page = economyPage(0);
    // A maximum of 0 gives no ratio to draw, and the bar is expected at its end, 79.
    page.scaleMaximum = 0;
    page.average.status = ValueStatus::Dashes;
    page.instantaneous.status = ValueStatus{3};
    HmiViewFuelEconomyShow(page, None);
    wait();
    EXPECT_EQ(value(L"eco_afe"), 79);
    EXPECT_EQ(text(L"eco_cons_avg_val_text"), L"--.-");
    EXPECT_EQ(text(L"eco_cons_inst_val_text"), L" ");
}

// The pages follow each other without clearing, so each picture also shows that nothing of the
// page before is left.
TEST_F(LhsPages, FuelPagesLookRight) {
    HmiViewFuelEconomyShow(economyPage(123), Forward);
    expectDial("economy_instant");
    HmiViewFuelEconomyShow(economyPage(300, PageLayout::America), None);
    expectDial("economy");

    // The percentage fits the texts: 12.4 on a scale up to 30 is 41 %.
    HmiViewFuelHistoryShow({.frame = fuelFrame({L"Fuel history"}, PageLayout::International),
                            .duration = {L"Last 20 min"},
                            .average = {{L"12.4"}, {L"l/100km"}},
                            .scaleTop = {L"30"},
                            .scaleMiddle = {L"15"},
                            .scaleBottom = {L"0"},
                            .averagePercent = 41,
                            .bars = {{{30, true}, {150, true}, {50, true}, {70, false}}}},
                           Down);
    expectDial("history");

    HmiViewAvgSpeedShow(
        {fuelFrame({L"Average speed"}, PageLayout::International), {{L"72.5"}, {L"km/h"}}}, Up);
    expectDial("average_speed");
}

TEST_F(LhsPages, SharedLinesLeaveNothingOfThePageBefore) {
    HmiViewLhs3LinePageShow({.headline = {L"Tyre pressure"},
                             .kind = SharedLinesKind::TyreCalibration,
                             .lines = {{{L"Hold OK to store"}, {L"the present"}, {L"pressures"}}}},
                            Forward);
    expectDial("three_lines");
    // The page before had three lines and this one has two, so the third has to disappear.
    HmiViewLhs2LinePageShow(
        {{L"Auto start-stop"}, true, true, {{{L"Engine on for"}, {L"cabin heating"}}}}, Down);
    expectDial("two_lines");
}

TEST_F(LhsPages, ThePopupCoversTheMenuAndUncoversIt) {
    EXPECT_FALSE(HmiViewPopupDeckVisible());
    HmiViewTripShow(kTrip, Jump);
    HmiViewPopupShow({.headline = {L"Units"},
                      .lines = {{{L"Miles"}, {L"Kilometres"}, {L"Both"}, kAbsentLine, kAbsentLine}},
                      .cursorLine = 1,
                      .tickedLine = 2,
                      .progress = PopupProgress::Segmented,
                      .progressMs = 800});
    EXPECT_TRUE(HmiViewPopupDeckVisible());
    expectDial("popup");
    // The trip page isn't shown again here; it must have stayed complete under the popup.
    HmiViewPopupHide();
    EXPECT_FALSE(HmiViewPopupDeckVisible());
    expectDial("trip");
}

// A distance above 9999 is shown as 9999, and a blank one as a single space.
TEST_F(LhsPages, TheDistanceToEmptyKeepsToFourDigits) {
    const std::pair<DistanceToEmpty, const wchar_t*> cases[] = {
        {{.distance = 412}, L"412"},
        {{.distance = 10000}, L"9999"},
        {{.status = ValueStatus::Dashes}, L"---"},
        {{.status = ValueStatus::Blank}, L" "}};
    for (const auto& [range, expected] : cases) {
        HmiViewDteSet(range);
        wait();
        EXPECT_EQ(text(L"dte_value_text"), expected);
    }
}

} // namespace

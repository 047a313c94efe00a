/*
 * Puts the display on its navigation page with a guided route already running, feeds it simulated
 * vehicle signals and right-pad presses, and checks the texts, decks, pictures and commands that
 * come out. The fixture sets the route's signals first, a test may change some of them, and only
 * then does start() bring up the page. Commands pile up in a log that sent() reads and
 * forgetSent() empties, so an expected list covers everything sent since the last emptying.
 */
#include "display/hmi_view/screens/info_decks.h"
#include "tests/system/infotainment_test.h"

#include <map>

namespace {

using enum sim::Button;

class NavigationTest : public InfotainmentTest {
protected:
    // Runs before start(), so a test can still replace single values, as the compass test does by
    // setting u8NavBase to 0.
    NavigationTest() {
        set({{Signal::u8NavBase, 2},
             {Signal::u8NavRoute, 1},
             {Signal::u8NavWaypoints, 1},
             {Signal::u8NavTurnIcon, 3},
             {Signal::u8NavDistanceUnits, 1},
             {Signal::u32NavDistance, 350},
             {Signal::u8NavBargraph, 1},
             {Signal::u8NavBargraphSteps, 100}});
        set(Signal::strNavStreetNameText, "Harbour Road");
    }

    void start() { startOn(InfotainmentScreen::Navigation); }
    void reachDestination() { set(Signal::u8NavReachedFlagIcon, 1); }

    // The street text belongs to the guidance view, so its presence tells that no question or
    // popup has taken the page over.
    static bool isGuiding() { return isShown("navigation_street_text"); }
};

TEST_F(NavigationTest, ShowsTheDistanceInEachUnit) {
    start();
    EXPECT_TRUE(matchesReference(tray(), "infotainment/guidance"));
    // Units 2 and 4 count in tenths: 95 gives 9.5, but from 10 upwards the value is rounded to a
    // whole number, so 104 gives 10 and 105 gives 11. The units 1, 3 and 5 show the number as it
    // is, and 0 and 6 show nothing.
    const struct {
        u32 units;
        u32 distance;
        Texts expected;
    } cases[] = {
        {1, 131'071, {L"131071", L"m"}},
        {2, 95, {L"9.5", L"km"}},
        {2, 104, {L"10", L"km"}},
        {4, 105, {L"11", L"mi"}},
        {3, 500, {L"500", L"ft"}},
        {5, 80, {L"80", L"yd"}},
        {0, 80, {}},
        {6, 80, {}},
    };
    set(Signal::strNavStreetNameText, "");
    // With the street name emptied, texts() holds just the distance and its unit, and an unknown
    // unit leaves it empty.
    for (const auto& [units, distance, expected] : cases) {
        set({{Signal::u8NavDistanceUnits, units}, {Signal::u32NavDistance, distance}});
        EXPECT_EQ(texts(), expected);
    }
}

TEST_F(NavigationTest, HasADistinctPictureForEachTurn) {
    // Restates the expected mapping from turn code to picture. Codes 0 and above 68 share picture
    // 48.
    const auto deckOf = [](i32 code) {
        constexpr i32 kBlock[] = {30, 31, 32, 33, 36, 39, 42, 45, 34,
                                  37, 40, 43, 46, 35, 38, 41, 44, 47};
        if (code == 0 || code > 68) {
            return 48;
        }
        // Codes 33 to 50 and 51 to 68 run through the same 18 entries, so 33 and 51 both give
        // picture 30.
        if (code > 32) {
            return kBlock[(code - 33) % 18];
        }
        // Two codes double up here: 10 gives picture 0 like code 1, and 32 is capped to picture 29
        // like code 31.
        return code <= 10 ? (code - 1) % 9 : std::min(code - 2, 29);
    };
    set(Signal::u8NavBargraph, 0);
    start();
    std::map<i32, sim::Picture> pictures;
    for (i32 code = 0; code < 71; ++code) {
        vehicle.set(Signal::u8NavTurnIcon, code);
        wait(60ms);
        ASSERT_EQ(shownValue("navigation_icons_deck"), deckOf(code)) << code;
        // Codes with the same picture overwrite one another, which leaves one entry for each deck
        // value.
        pictures[deckOf(code)] = panelPicture({585, 116, 695, 226});
    }
    // Decks 0 to 48 must all be there before the loop below, because pictures[other] would insert
    // an empty picture for a missing one.
    ASSERT_EQ(pictures.size(), 49U);
    // A pixel is lit when at least one colour channel reaches 0x40; 0x3F3F3F still counts as dark.
    const auto isLit = [](u32 pixel) { return (pixel & 0xC0C0C0) != 0; };
    for (const auto& [deck, picture] : pictures) {
        EXPECT_GT(std::ranges::count_if(picture.pixels, isLit), 500) << deck;
        for (i32 other = 0; other < deck; ++other) {
            EXPECT_NE(picture.pixels, pictures[other].pixels) << deck << " looks like " << other;
        }
    }
}

TEST_F(NavigationTest, RepeatsTheInstructionExceptDuringACall) {
    start();
    pressRightPad(Ok);
    EXPECT_EQ(shownText("infotainment_bottom_text"), L"OK to repeat");
    setPhone(5, 1);
    pressRightPad(Ok);
    EXPECT_EQ(shownText("infotainment_bottom_text"), L"");
    // The single command comes from the first press; the Ok during the call adds none.
    EXPECT_EQ(sent(Signal::NavRepeatCmd), Values{0});
}

TEST_F(NavigationTest, CancelsTheWaypointAndThenTheRoute) {
    vehicle.respond(true);
    start();
    forgetSent();
    pressRightPad(Right);
    EXPECT_EQ(texts(), (Texts{L"Route options", L"Cancel route", L"Skip waypoint"}));
    // The question opens with the cursor on Yes, so Down is needed to reach No. Further on, Ok
    // twice therefore opens a question and confirms it.
    pressRightPad({Ok, Down});
    EXPECT_EQ(texts(), (Texts{L"Navigation", L"Cancel route?", L"Yes", L"No"}));
    EXPECT_EQ(selected(), L"No");
    pressRightPad(Ok);
    EXPECT_TRUE(isGuiding());
    EXPECT_EQ(sent(Signal::InfotainLastNavPageCmd), (Values{1, 0}));

    pressRightPad({Right, Down, Ok, Ok});
    EXPECT_EQ(sent(Signal::NavCancelWaypointCmd), Values{0});
    EXPECT_EQ(sent(Signal::NavCancelRouteCmd), Values{});

    // Once the waypoint is gone a single row is left, so Down has nowhere to go and the next Ok
    // still falls on Cancel route.
    pressRightPad({Right, Down});
    EXPECT_EQ(texts(), (Texts{L"Route options", L"Cancel route"}));
    pressRightPad({Ok, Ok});
    EXPECT_EQ(sent(Signal::NavCancelRouteCmd), Values{0});
    EXPECT_TRUE(isShown("compass"));
}

TEST_F(NavigationTest, DropsItsQuestionAndMenuWithTheRoute) {
    start();
    pressRightPad({Right, Ok});
    set({{Signal::u8NavRoute, 0}, {Signal::u8NavBase, 1}});
    EXPECT_EQ(texts(), Texts{L"No route guidance"});
    EXPECT_EQ(sent(Signal::InfotainLastNavPageCmd).back(), 0U);
    set(Signal::u8InfotainCommLost, 1);
    EXPECT_THAT(texts(), testing::Contains(L"responding"));
    pressRightPad(Left);
    EXPECT_TRUE(isMenuShown());
}

TEST_F(NavigationTest, ShowsAFaultForThreeSecondsInView) {
    start();
    set(Signal::u8NavFault, 1);
    wait(1s);
    reachDestination();
    wait(2s);
    // The fault had 1 s in view before the destination covered it. It is back at 6 s and gone at 7
    // s, so the covered time does not count towards its three seconds.
    EXPECT_EQ(texts(), (Texts{L"You have reached", L"your destination"}));
    wait(3s);
    EXPECT_EQ(texts(), (Texts{L"Navigation", L"Navigation fault", L"See your dealer"}));
    wait(1s);
    set(Signal::u8NavFault, 1);
    // Setting the fault to 1 again is no change, so no second popup opens.
    EXPECT_TRUE(isGuiding());
}

TEST_F(NavigationTest, NeverStrandsThePopupOfTheDestination) {
    start();
    setPhone(2, 0);
    reachDestination();
    wait(5s);
    EXPECT_EQ(texts().front(), L"Incoming call");
    setPhone(0, 0);
    // The 5 s behind the call have not used up the popup, which comes into view once the call is
    // gone.
    EXPECT_EQ(texts().front(), L"You have reached");

    set(Signal::u8VOPSConfigEntertainment, 0); // the page is left and entered again
    wait(3s);
    set(Signal::u32NavDistance, 0);
    wait(3s);
    pressRightPad({Right, Ok});
    EXPECT_THAT(texts(), testing::Contains(L"Cancel route?"));
}

TEST_F(NavigationTest, TurnsTheCompassTheShortWayRound) {
    set({{Signal::u8NavBase, 0}, {Signal::u8NavGPSCompass, 8}, {Signal::u8StgLanguageStatus, 9}});
    start();
    EXPECT_EQ(shownValue("compass"), -450);
    EXPECT_EQ(shownCard<CompassLettering>("compass_deck"), CompassLettering::Swedish);

    const struct {
        u32 heading;
        i32 from;
        i32 to;
    } turns[] = {{1, -450, 0}, {8, 0, -450}, {7, 3150, 2700}, {3, 2700, 900}};
    // Each heading is worth 450 and a full turn 3600, so heading 8 can stand at 3150 or at -450.
    // Going from 8 to 7 starts at 3150, which avoids turning nearly the whole way round.
    for (const auto& [heading, from, to] : turns) {
        // The compass moves one unit per millisecond: 450 takes 450 ms and 1800 takes 1800 ms.
        // Half the distance in milliseconds is therefore the middle of the turn.
        const auto half = std::chrono::milliseconds(std::abs(to - from) / 2);
        vehicle.set(Signal::u8NavGPSCompass, heading);
        wait(half);
        EXPECT_NEAR(shownValue("compass"), (from + to) / 2.0, 60) << heading;
        wait(half + 50ms);
        EXPECT_EQ(shownValue("compass"), to);
    }

    set(Signal::u8NavGPSCompass, 9);
    EXPECT_EQ(shownValue("compass"), 0);
    EXPECT_EQ(shownCard<CompassLettering>("compass_deck"), CompassLettering::NoHeading);
}

} // namespace

/*
 * Fills a page or popup structure from the current navigation signals and hands it to the view in
 * one call. Nothing is remembered here: a show function builds its page from scratch, and the
 * caller passes in what is highlighted. Numeric codes from the vehicle go through lookup tables
 * first, and a code that a table lacks ends in a neutral result (no icon, no distance, English
 * lettering) instead of an index out of range.
 */
#include "hmi_logic/features/infotainment/navigation_pages.h"

#include "display/hmi_view/screens/info_popup_view.h"
#include "display/hmi_view/screens/navigation_view.h"
#include "display/hmi_view/screens/phone_call_view.h"
#include "hmi_logic/core/signals/infotainment_signals.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/infotainment/page_parts.h"

namespace {

// With inTenths set, the reported distance counts tenths of the unit: 15 with kilometres stands
// for 1.5 km.
struct DistanceUnit {
    Text text;
    bool inTenths = false;
};

// By unit code, from 1.
constexpr DistanceUnit kDistanceUnits[] = {
    {.text = Text::UnitMetres}, {.text = Text::UnitKilometres, .inTenths = true},
    {.text = Text::UnitFeet},   {.text = Text::UnitMiles, .inTenths = true},
    {.text = Text::UnitYards},
};

// 100 tenths are 10.0 units; from there on the distance is shown in whole units.
constexpr u32 kLeastTenthsWithoutDecimal = 100;

using enum TurnIcon;

// By manoeuvre code.
// clang-format off
constexpr std::array kManoeuvres{
    None,
    Straight, BearRight, Right, SharpRight, UTurnRight, UTurnLeft, SharpLeft, Left, BearLeft,
    Straight, KeepLeft, KeepRight, KeepMiddle,
    ExitLeft, ExitRight, MergeLeft, MergeRight, EndOfRoadLeft, EndOfRoadRight,
    LaneLeft, LaneRight, LeftThenRight, RightThenLeft, SecondLeft, SecondRight,
    WaypointAhead, WaypointLeft, WaypointRight,
    Ferry, Tunnel, Motorway, Motorway,
};

// The codes after those come once for each side of the road, with the same pictures.
constexpr std::size_t kRoadSides = 2;
// With 33 codes in kManoeuvres and 18 entries here, codes 33 to 50 are the first run through this
// table and 51 to 68 the second: 36 gives index 3 and 54 gives index 21, and both come out as
// RoundaboutLeft. An entry added to either table shifts the codes after it.
constexpr std::array kManoeuvresOfEitherSide{
    DestinationAhead, DestinationLeft, DestinationRight,
    RoundaboutLeft, RoundaboutBearLeft, RoundaboutStraight, RoundaboutBearRight, RoundaboutRight,
    JunctionLeft,   JunctionBearLeft,   JunctionStraight,   JunctionBearRight,   JunctionRight,
    UnmappedLeft,   UnmappedBearLeft,   UnmappedStraight,   UnmappedBearRight,   UnmappedRight,
};
// clang-format on

TurnIcon turnIcon(std::size_t code) {
    if (code < kManoeuvres.size()) {
        return kManoeuvres[code];
    }
    // The test above leaves codes from the table size upwards, so the unsigned subtraction cannot
    // wrap.
    const std::size_t index = code - kManoeuvres.size();
    const std::size_t count = kManoeuvresOfEitherSide.size();
    return index < kRoadSides * count ? kManoeuvresOfEitherSide[index % count] : None;
}

void addDistance(tNavPage& page) {
    // Codes count from 1, so 0 must be caught before 1 is taken off for the index. Without a known
    // unit, number and unit keep what the caller put in the page.
    if (u8NavDistanceUnits == 0 || u8NavDistanceUnits > std::size(kDistanceUnits)) {
        return;
    }
    const DistanceUnit& unit = kDistanceUnits[u8NavDistanceUnits - 1];
    HmiTextGet(unit.text, page.units);
    if (!unit.inTenths) {
        formatText(page.distance, L"%lu", u32NavDistance);
    } else if (u32NavDistance < kLeastTenthsWithoutDecimal) {
        formatTenths(page.distance, u32NavDistance);
    } else {
        // Adding 5 before the division rounds to the nearest whole unit: 104 gives 10, 105 gives
        // 11.
        formatText(page.distance, L"%lu", (u32NavDistance + 5) / 10);
    }
}

CompassLettering compassLettering() {
    // By the vehicle's language code.
    // clang-format off
    constexpr std::pair<u8, CompassLettering> kLetterings[] = {
        {1, CompassLettering::German},
        {2, CompassLettering::Romance}, {3, CompassLettering::Romance},
        {4, CompassLettering::Romance}, {10, CompassLettering::Romance},
        {12, CompassLettering::Romance}, {13, CompassLettering::Romance},
        {14, CompassLettering::Romance},
        {5, CompassLettering::Turkish},
        {6, CompassLettering::Russian},
        {7, CompassLettering::Dutch},
        {9, CompassLettering::Swedish},
        {16, CompassLettering::ChineseSimplified},
        {17, CompassLettering::DanishNorwegian}, {18, CompassLettering::DanishNorwegian},
        {22, CompassLettering::ChineseTraditional},
        {23, CompassLettering::Czech},
    };
    // clang-format on
    for (const auto& [language, lettering] : kLetterings) {
        if (language == u8StgLanguageStatus) {
            return lettering;
        }
    }
    // Languages without an entry, such as codes 8 and 11, get the English letters.
    return CompassLettering::English;
}

} // namespace

// Either sign of a call is enough to refuse: the reported number of calls or the system chart's
// state.
bool NavRepeatAllowed() { return u8PhoneCallCount == 0 && !hmi_system_model_is_phone_call_state(); }

void NavShowTurnByTurn() {
    // The header flag and the bottom text hang on the same condition, so they have to change
    // together.
    tNavPage page{.header = {.rightArrow = true, .bottomShown = NavRepeatAllowed()},
                  .street = infotainment::vehicleText(strNavStreetNameText),
                  .icon = turnIcon(u8NavTurnIcon),
                  .barShown = u8NavBargraph != 0,
                  .barSteps = u8NavBargraphSteps,
                  .bottom = HmiTextGet(NavRepeatAllowed() ? Text::OkToRepeat : Text::Blank)};
    addDistance(page);
    HmiViewNavigationShow(page);
}

namespace infotainment {

void showNoGuidance() { HmiViewNavigationShow({.street = HmiTextGet(Text::NavNoGuidance)}); }

// A heading of kCompassHeadings itself is still accepted; anything higher becomes 0.
void showCompass() {
    HmiViewCompassPageShow({.lettering = compassLettering(),
                            .heading = u8NavGPSCompass <= kCompassHeadings ? u8NavGPSCompass : 0U});
}

// Lines are selected from 1, so 1 means lines[0]. The highlight is not checked against
// withWaypoints: without waypoints the second line is blank, and the caller must pass Route.
void showRouteMenu(bool withWaypoints, CancelTarget highlighted) {
    tInfoSelectList list{.mode = InfotainmentMode::Navigation,
                         .header = {.bottomShown = true},
                         .selectedLine = highlighted == CancelTarget::Route ? 1U : 2U,
                         .headline = HmiTextGet(Text::NavRouteOptions),
                         .bottom = HmiTextGet(Text::OkToSelect)};
    list.lines[0].text = HmiTextGet(Text::NavCancelRoute);
    list.lines[1].text = HmiTextGet(withWaypoints ? Text::NavCancelWaypoint : Text::Blank);
    HmiViewInfoSelectListShow(list);
}

void showCancelQuestion(CancelTarget target, bool yesHighlighted) {
    const Text question = target == CancelTarget::Route ? Text::NavCancelRouteQuestion
                                                        : Text::NavCancelWaypointQuestion;
    HmiViewInfoPopupShow(
        {.mode = InfotainmentMode::Navigation,
         .headline = HmiTextGet(Text::MenuNavigation),
         .lines = {HmiTextGet(question), HmiTextGet(Text::NavYes), HmiTextGet(Text::NavNo)},
         .selectedAnswer = yesHighlighted ? 1U : 2U,
         .bottom = HmiTextGet(Text::OkToSelect)});
}

void showDestinationReached() {
    HmiViewInfoPopupDestinationShow({HmiTextGet(HmiTextLine(Text::NavDestinationReached, 0)),
                                     HmiTextGet(HmiTextLine(Text::NavDestinationReached, 1))});
}

} // namespace infotainment

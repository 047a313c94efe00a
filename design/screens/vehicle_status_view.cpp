// The menu's pages on the driver's alertness, the wheels' torque, traffic signs, seat belts and
// tyre pressures.
#include "design/screens/lhs_pages.h"
#include "design/screens/status_pages.h"
#include "design/traffic_signs.h"
#include "display/hmi_view/screens/settings_decks.h"

namespace design {
namespace {

constexpr int kGaugeY = 196;
constexpr int kGaugeSymbolReach = 112;
constexpr int kGaugeSymbolSize = 34;
constexpr int kSegmentPitch = 30;
constexpr int kSegmentWidth = 24;
constexpr Point kAlertnessRemark{lhs::kMiddle, 256};
// Taken from the table of levels, so that the gauge gets one segment for each level listed there.
constexpr int kLevelCount = std::size(kAlertnessLevels);

constexpr Point kChassis{lhs::kMiddle, 208};
constexpr int kChassisShift = -64; // to make room for the terrain mode
// Distances from the chassis's centre to the centre of a wheel, sideways and lengthways.
constexpr Point kWheelReach{42, 46};
constexpr int kWheelWidth = 24;
constexpr int kWheelRim = 4;
constexpr Point kTerrainSymbol{286, 160};
constexpr int kTerrainSymbolSize = 44;
constexpr int kTerrainTop = 204;
constexpr int kTerrainPitch = 28;

constexpr int kSignY = 190;
constexpr int kSignDiameter = 100;
constexpr int kSignReach = 62;
constexpr int kPlateY = 268;

// A row of segments that grow towards the alert end, lit up to the level.
Drawing alertnessGauge(int level, Colour lit) {
    // With six levels the segments are 24, 32 and so on up to 64 high, and the drawing is 5 * 30 +
    // 24 = 174 wide.
    constexpr int kLowest = 24;
    constexpr int kRise = 8;
    constexpr int kHeight = kLowest + (kLevelCount - 1) * kRise;
    Drawing gauge("alertness", (kLevelCount - 1) * kSegmentPitch + kSegmentWidth, kHeight);
    for (int index = 0; index < kLevelCount; ++index) {
        const int height = kLowest + index * kRise;
        // The top edge is worked out from the height so that the segments share a base line: the
        // shortest of six starts at 64 - 24 = 40.
        gauge.rectangle({index * kSegmentPitch, kHeight - height, kSegmentWidth, height},
                        filled(index < level ? lit : theme::kTrack), 4);
    }
    return gauge;
}

Drawing driveline() {
    const Paint shaft = stroked(theme::kTextDisabled, 4);
    // The axle ends 4 short of the tyre's inner edge: 42 - 12 - 4 = 26, while the tyre begins at
    // 30.
    const int halfTrack = kWheelReach.x - kWheelWidth / 2 - 4;
    // The origin is the middle of the drawing, as in the group that holds the wheels, so both use
    // the same coordinates. The extra 20 in height holds the circles on the axles, which reach 46
    // + 8 = 54 of the 56 available.
    Drawing drawing("driveline", centredAt({0, 0}, 2 * kWheelReach.x, 2 * kWheelReach.y + 20));
    drawing.line(Point{0, -kWheelReach.y}, Point{0, kWheelReach.y}, shaft);
    for (const int y : {-kWheelReach.y, kWheelReach.y}) {
        drawing.line(Point{-halfTrack, y}, Point{halfTrack, y}, shaft)
            .circle(Point{0, y}, 8, filled(theme::kTextSecondary));
    }
    return drawing.rectangle(centredAt({0, -14}, 18, 28), filled(theme::kTextSecondary), 4);
}

// A tyre that fills from the bottom with its share of the torque.
void wheel(Group group, const std::string& name, Point centre) {
    // The tyre is built outwards from the bar. Insetting it by the rim leaves exactly
    // kTorqueBarFull in height, so a clip height of that value shows the whole bar. The clip's
    // height follows the named value, and the panel inside it keeps its full size.
    const Box tyre = centredAt(centre, kWheelWidth, kTorqueBarFull + 2 * kWheelRim);
    const Box bar = tyre.inset(kWheelRim, kWheelRim);
    group.panel(tyre, {.fill = theme::kPanel, .stroke = theme::kTextSecondary}, 7);
    group.clip(bar).with(ClipAttribute::Height, name).panel(bar, filled(theme::kAccent), 3);
}

void signs(Deck deck, const SignPlace& place, const std::string& speedName) {
    speedLimitSign(deck.card(TrafficSign::SpeedLimit), place, speedName);
    endOfLimitSign(deck.card(TrafficSign::SpeedLimitEnded), place, speedName);
    // The eight no-passing cards must follow NoPassing without a gap and in the order of these
    // loops: the card is NoPassing + 4 * leftHandTraffic + 2 * lorries + ended. NoPassing + 5, for
    // instance, is the end of the ban for cars in left-hand traffic.
    int card = static_cast<int>(TrafficSign::NoPassing);
    for (const bool leftHandTraffic : {false, true}) {
        for (const bool lorries : {false, true}) {
            for (const bool ended : {false, true}) {
                noPassingSign(
                    deck.card(card++), place,
                    {.lorries = lorries, .ended = ended, .leftHandTraffic = leftHandTraffic});
            }
        }
    }
}

SignPlace signAt(int x) {
    return {.centre = {x, kSignY}, .diameter = kSignDiameter, .fontSize = theme::kFontFigure};
}

// The name is a prefix: "tsr1_iod_" gives "tsr1_iod_status", "tsr1_iod_deck" and so on. The sign
// and its plate go into the group that signStatus returns, so they fade together when the sign has
// aged.
void signPost(Group group, const std::string& name, int x) {
    const Group sign = signStatus(group, signAt(x), name + "status", name + "aged_deck");
    signs(sign.deck(name + "deck"), signAt(x), name + "speed_integer");

    const Box plate = centredAt({x, kPlateY}, 68, 34);
    const Deck plates = sign.deck(name + "restriction_deck");
    signPlate(plates.card(SignRestriction::Other), plate, "exclamation-thick");
    signPlate(plates.card(SignRestriction::Rain), plate, "weather-pouring");
    signPlate(plates.card(SignRestriction::Snow), plate, "snowflake");
    signPlate(plates.card(SignRestriction::Trailer), plate, "caravan");
    signPlate(plates.card(SignRestriction::Time), plate, "clock-outline");
}

} // namespace

void driverMonitoringPage(Group page) {
    // One colour for each level, from the least alert end. Fewer than six levels would not
    // compile, and further levels would have no colour listed here.
    constexpr Colour kLevelColours[kLevelCount] = {theme::kRed,   theme::kAmber, theme::kAmber,
                                                   theme::kGreen, theme::kGreen, theme::kGreen};
    constexpr Point kGauge{lhs::kMiddle, kGaugeY};
    page.symbol("coffee", kGauge + Point{-kGaugeSymbolReach, 17}, kGaugeSymbolSize,
                theme::kTextSecondary);
    page.symbol("steering", kGauge + Point{kGaugeSymbolReach, 17}, kGaugeSymbolSize,
                theme::kTextSecondary);

    // The unlit gauge lies outside the deck, so its segments stay in view when the deck shows no
    // level.
    page.picture(alertnessGauge(0, theme::kTrack), kGauge);
    const Deck cursor = page.deck("driver_monitoring_cursor");
    // The position in kAlertnessLevels sets how many segments are lit, and the value found there
    // picks the card. The table must therefore run from the least to the most alert: its first
    // entry lights one red segment.
    for (int index = 0; index < kLevelCount; ++index) {
        const int card = static_cast<int>(kAlertnessLevels[index]);
        cursor.card(card).picture(alertnessGauge(index + 1, kLevelColours[index]), kGauge);
        // The same gauge in grey for the paused state. The offset has to keep these cards apart
        // from the coloured ones.
        cursor.card(card + kPausedLevelOffset)
            .picture(alertnessGauge(index + 1, theme::kTextSecondary), kGauge);
    }
    centredText(page, "driver_monitoring_text", field("LhsLine"), kAlertnessRemark);
}

void awdTorquePage(Group page) {
    // The origin moves to the chassis's centre, so the wheels are placed relative to it. As the
    // driveline and wheels are in this group, they shift together by -64 in state 1.
    const Group chassis =
        page.states("grd_mode", {{.value = 0}, {.value = 1, .x = kChassisShift}}).at(kChassis);
    chassis.picture(driveline());
    wheel(chassis, "vantor_awd_fl_value", {-kWheelReach.x, -kWheelReach.y});
    wheel(chassis, "vantor_awd_fr_value", {kWheelReach.x, -kWheelReach.y});
    wheel(chassis, "vantor_awd_rl_value", {-kWheelReach.x, kWheelReach.y});
    wheel(chassis, "vantor_awd_rr_value", kWheelReach);

    const Deck modes = page.deck("grd_mode");
    // At least one entry has to spell out std::pair, because the element type of the list cannot
    // be deduced from bare braces.
    for (const auto& [mode, symbol] : {std::pair{TerrainMode::Normal, "road-variant"},
                                       {TerrainMode::Slippery, "snowflake"},
                                       {TerrainMode::Sand, "cactus"},
                                       {TerrainMode::Mud, "waves"},
                                       {TerrainMode::Rocks, "terrain"}}) {
        modes.card(mode).symbol(symbol, kTerrainSymbol, kTerrainSymbolSize, theme::kAccent);
    }
    constexpr Field kMode = field("TerrainMode");
    for (int index = 0; index < kMode.lines; ++index) {
        centredText(page, "grd_mode_line_" + std::to_string(index + 1) + "_text", kMode,
                    {kTerrainSymbol.x, kTerrainTop + index * kTerrainPitch});
    }
}

void trafficSignsPage(Group page) {
    // The first sign stands in the middle while there is no second one.
    const Group first =
        page.states("tsr2_iod_deck", {{.value = 0}, {.value = 1, .x = -kSignReach}});
    // This card hangs on the group that shifts, not on the one that signPost fades, so ageing does
    // not dim it. The second post has no such card.
    unknownSign(first.deck("tsr1_iod_deck").card(TrafficSign::None), signAt(lhs::kMiddle));
    signPost(first, "tsr1_iod_", lhs::kMiddle);
    // The value that picks the second sign's card also toggles the post and shifts the first sign.
    // With the centres 124 apart, signs of 100 leave 24 between them.
    signPost(page.toggle("tsr2_iod_deck"), "tsr2_iod_", lhs::kMiddle + kSignReach);
}

void rearSeatBeltsPage(Group page) { seatBeltPlan(page, "rbm_", layout::kTachometerCentre); }

void tyrePressurePage(Group page) { tyrePressurePlan(page, "tpms_", layout::kTachometerCentre); }

} // namespace design

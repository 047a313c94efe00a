// The pictures of route guidance. The way to go is white and comes from the bottom of a square of
// 104; roads that are not taken are grey. What goes left is the mirror image of what goes right.
#include "design/screens/infotainment_pages.h"

#include <optional>

namespace design {
namespace {

constexpr double kRoadWidth = 14;
constexpr double kHeadLength = 27;
constexpr double kHeadReach = 20; // to either side
constexpr double kQuarterTurn = 90;

struct Manoeuvre {
    TurnIcon icon;
    std::optional<TurnIcon> mirrorImage{};
    const char* route = ""; // as SVG path data
    Spot end{0, 0};
    double heading = 0; // at the end, in degrees clockwise from straight on
    const char* otherRoads = "";
    double roadWidth = kRoadWidth;
    const char* dashes = "none";
    const char* symbol = "";
    Box symbolBox{};
};

constexpr Manoeuvre unmapped(Manoeuvre manoeuvre) {
    manoeuvre.dashes = "13 7";
    return manoeuvre;
}

// The whole ring is white, since the pictures serve for traffic on either side of the road.
constexpr Manoeuvre roundabout(Manoeuvre manoeuvre) {
    manoeuvre.roadWidth = 11;
    return manoeuvre;
}

constexpr Manoeuvre marked(Manoeuvre manoeuvre, const char* symbol, Box box) {
    manoeuvre.symbol = symbol;
    manoeuvre.symbolBox = box;
    return manoeuvre;
}

constexpr Box kMarkAhead{28, 0, 48, 48};
constexpr Box kMarkBeside{52, 10, 52, 52};
constexpr Box kMarkAlone{4, 4, 96, 96};

using enum TurnIcon;

// clang-format off
constexpr Manoeuvre kManoeuvres[] = {
    {Straight, {}, "M52 102V29", {52, 30}, 0},
    {BearRight, BearLeft, "M36 102V66Q36 56 43 49L64 28", {63, 29}, 45},
    {Right, Left, "M20 102V56A26 26 0 0 1 46 30H73", {72, 30}, 90},
    {SharpRight, SharpLeft, "M22 102V30Q22 6 40 24L70 54", {69, 53}, 135},
    {UTurnRight, UTurnLeft, "M22 102V38A26 26 0 0 1 74 38V63", {74, 62}, 180},
    {KeepRight, KeepLeft, "M52 102V80C52 58 78 62 78 40V29", {78, 30}, 0, "M52 82C52 58 26 62 26 40V8"},
    {KeepMiddle, {}, "M52 102V29", {52, 30}, 0, "M52 88C52 66 14 70 14 48V20M52 88C52 66 90 70 90 48V20"},
    {ExitRight, ExitLeft, "M28 102V88Q28 76 37 67L72 32", {71, 33}, 45, "M28 90V2"},
    {MergeRight, MergeLeft, "M20 102V96C20 68 68 76 68 46V29", {68, 30}, 0, "M68 102V40"},
    {EndOfRoadRight, EndOfRoadLeft, "M44 102V44A14 14 0 0 1 58 30H76", {75, 30}, 90, "M2 30H70M44 30V50"},
    {LaneRight, LaneLeft, "M32 102V86L72 54V29", {72, 30}, 0, "M8 2v22m0 17v22m0 17v22M96 41v22m0 17v22"},
    {RightThenLeft, LeftThenRight, "M20 102V76A12 12 0 0 1 32 64H64A12 12 0 0 0 76 52V29", {76, 30}, 0},
    {SecondRight, SecondLeft, "M22 102V40A16 16 0 0 1 38 24H73", {72, 24}, 90, "M22 70H80M22 40V2"},
    marked({WaypointAhead, {}, "M52 102V77", {52, 78}, 0}, "map-marker", kMarkAhead),
    marked({WaypointRight, WaypointLeft, "M26 102V35", {26, 36}, 0}, "map-marker", kMarkBeside),
    marked({DestinationAhead, {}, "M52 102V77", {52, 78}, 0}, "flag-checkered", kMarkAhead),
    marked({DestinationRight, DestinationLeft, "M26 102V35", {26, 36}, 0}, "flag-checkered", kMarkBeside),
    marked({Ferry}, "ferry", kMarkAlone),
    marked({Tunnel}, "tunnel-outline", kMarkAlone),
    marked({Motorway}, "highway", kMarkAlone),
    marked({None}, "navigation-variant-outline", kMarkAlone.inset(8, 8)),

    roundabout({RoundaboutStraight, {}, "M52 102V80A19 19 0 0 1 52 42A19 19 0 0 1 52 80M52 42V28", {52, 29}, 0,
                "M12 61H33M71 61H92"}),
    roundabout({RoundaboutBearRight, RoundaboutBearLeft,
                "M44 102V78A20 20 0 0 1 44 38A20 20 0 0 1 44 78M58 44L75 27", {74, 28}, 45, "M30 44L12 26"}),
    roundabout({RoundaboutRight, RoundaboutLeft,
                "M40 102V68A20 20 0 0 1 40 28A20 20 0 0 1 40 68M60 48H77", {76, 48}, 90, "M40 28V6M20 48H2"}),

    {JunctionStraight, {}, "M52 102V29", {52, 30}, 0, "M4 62H100"},
    {JunctionBearRight, JunctionBearLeft, "M42 102V64L74 32", {73, 33}, 45, "M42 66V6M2 64H96"},
    {JunctionRight, JunctionLeft, "M38 102V60A12 12 0 0 1 50 48H76", {75, 48}, 90, "M38 70V2M2 48H60"},

    unmapped({UnmappedStraight, {}, "M52 102V29", {52, 30}, 0}),
    unmapped({UnmappedBearRight, UnmappedBearLeft, "M36 102V66Q36 56 43 49L64 28", {63, 29}, 45}),
    unmapped({UnmappedRight, UnmappedLeft, "M20 102V56A26 26 0 0 1 46 30H73", {72, 30}, 90}),
};
// clang-format on

void route(Drawing& drawing, const Manoeuvre& manoeuvre) {
    drawing.path(manoeuvre.otherRoads, stroked(theme::kTrack, manoeuvre.roadWidth, Cap::Flat));
    drawing.svg(std::string("<g stroke-dasharray='") + manoeuvre.dashes + "'>")
        .path(manoeuvre.route, stroked(theme::kText, manoeuvre.roadWidth, Cap::Flat))
        .svg("</g>");
    drawing.polygon({polar(manoeuvre.end, kHeadReach, manoeuvre.heading - kQuarterTurn),
                     polar(manoeuvre.end, kHeadLength, manoeuvre.heading),
                     polar(manoeuvre.end, kHeadReach, manoeuvre.heading + kQuarterTurn)},
                    filled(theme::kText));
}

Drawing draw(const Manoeuvre& manoeuvre, bool mirror) {
    const bool hasRoute = *manoeuvre.route != '\0';
    Drawing drawing("turn", kTurnIconSize, kTurnIconSize);
    drawing.svg(mirror ? "<g transform='matrix(-1 0 0 1 " + std::to_string(kTurnIconSize) + " 0)'>"
                       : "<g>");
    if (hasRoute) {
        route(drawing, manoeuvre);
    }
    if (*manoeuvre.symbol != '\0') {
        const Colour alone = manoeuvre.icon == None ? theme::kTextDisabled : theme::kText;
        drawing.symbol(manoeuvre.symbol, manoeuvre.symbolBox,
                       hasRoute ? theme::kNavigation : alone);
    }
    drawing.svg("</g>");
    return drawing;
}

} // namespace

void turnIcons(Deck icons, Point centre) {
    for (const Manoeuvre& manoeuvre : kManoeuvres) {
        icons.card(manoeuvre.icon).picture(draw(manoeuvre, false), centre);
        if (manoeuvre.mirrorImage) {
            icons.card(*manoeuvre.mirrorImage).picture(draw(manoeuvre, true), centre);
        }
    }
}

} // namespace design

/*
 * Fills a deck with one picture for each row of a table that pairs a warning with its symbol and
 * colour. The caller chooses the deck, the place and the size, and the same place and size serve
 * the whole table. Each symbol passes through draw(), which adds a word or mirrors the shape where
 * the row asks for it. Several warnings share a shape and differ only in colour, word or
 * direction, so a change to such a shape shows in each of them.
 */
#include "design/screens/warning_icons.h"

#include "design/symbols.h"
#include "design/theme.h"
#include "display/hmi_view/screens/warning_decks.h"

namespace design {
namespace {

using enum WarningIcon;
using theme::kAmber;
using theme::kRed;

// The colour of secondary text, so a change of that theme colour reaches these icons too.
constexpr Colour kGrey = theme::kTextSecondary;

// The row carries its own card, so the order of the table is free. A new WarningIcon needs a row,
// and the compiler does not point out a missing one. A third value in the symbol's braces is its
// word; CrossTrafficRight names its members to set mirrored and leave the word null.
struct IconRow {
    WarningIcon icon;
    Symbol symbol;
};

// clang-format off
constexpr IconRow kIcons[] = {
    {EngineOil,         {"oil",                  kRed}},
    {Battery,           {"car-battery",          kRed}},
    {StartStop,         {"refresh-auto",         kAmber}},
    {WasherFluid,       {"wiper-wash",           kAmber}},
    {Powertrain,        {"wrench",               kAmber}},
    {Brake,             {"car-brake-alert",      kRed}},
    {Coolant,           {"coolant-temperature",  kRed}},
    {LowFuel,           {"gas-station",          kAmber}},
    {BootLid,           {"boot-ajar",            kRed}},
    {Tailgate,          {"tailgate-ajar",        kRed}},
    {Bonnet,            {"bonnet-ajar",          kRed}},
    {ParkAssist,        {"park-assist",          kAmber}},
    {ChildLock,         {"account-lock-open",    kAmber}},
    {HillHold,          {"hill-hold",            kAmber}},
    {HillDescent,       {"hill-descent",         kAmber}},
    {CrossTrafficLeft,  {"cross-traffic",        kAmber}},
    {CrossTrafficRight, {.name = "cross-traffic", .colour = kAmber, .mirrored = true}},
    {RearParkAid,       {"park-aid",             kGrey}},
    {FrontParkAid,      {"park-aid",             kGrey, "F"}},
    {TerrainNormal,     {"road-variant",         kAmber}},
    {TerrainSnow,       {"snowflake",            kAmber}},
    {TerrainMud,        {"mud",                  kAmber}},
    {TerrainSand,       {"cactus",               kAmber}},
    {TerrainRock,       {"terrain",              kAmber}},
    {Dimming,           {"brightness-6",         kGrey}},
    {LaneKeeping,       {"lane-keeping",         kAmber}},
    {Door,              {"door-ajar",            kRed}},
    {Stability,         {"car-traction-control", kAmber}},
    {StabilityOff,      {"car-traction-control", kAmber, "OFF"}},
    {BlindSpotOff,      {"blind-spot",           kAmber, "OFF"}},
    {ChangeOil,         {"oil",                  kAmber}},
    {DriverAlertAmber,  {"coffee",               kAmber}},
    {DriverAlertRed,    {"coffee",               kRed}},
    {CollisionAmber,    {"collision",            kAmber}},
    {WaterInFuel,       {"water-in-fuel",        kAmber}},
    {MemorySeat1,       {"car-seat",             kGrey, "1"}},
    {MemorySeat2,       {"car-seat",             kGrey, "2"}},
    {MemorySeat3,       {"car-seat",             kGrey, "3"}},
    {MemorySeat4,       {"car-seat",             kGrey, "4"}},
    {CollisionRed,      {"collision",            kRed}},
    {Downshift,         {"arrow-down-bold",      kGrey}},
    {Hazard,            {"hazard-lights",        kRed}},
    {SteeringAmber,     {"steering-alert",       kAmber}},
    {SteeringRed,       {"steering-alert",       kRed}},
    {TransmissionRed,   {"transmission-alert",   kRed}},
    {TransmissionAmber, {"transmission-alert",   kAmber}},
    {TransmissionGrey,  {"transmission-alert",   kGrey}},
    {ParkAidFault,      {"park-aid",             kAmber}},
};
// clang-format on

} // namespace

void warningIcons(Deck deck, Point centre, int size) {
    // A warning listed twice would get two pictures on the same card, one over the other.
    for (const auto& [icon, symbol] : kIcons) {
        deck.card(icon).picture(draw(symbol, size), centre);
    }
}

} // namespace design

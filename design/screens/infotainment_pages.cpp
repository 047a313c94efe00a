/*
 * Turns the mode or row status that is sent at run time into colours, highlights and symbols
 * inside the groups that callers pass in. One palette table feeds both the mode's colour and the
 * selection of rows, so a mode has the same colour in both. A selectable row adds its highlight
 * first and returns the group for the text; text placed elsewhere does not follow the status. A
 * choice is such a row with its text already set.
 */
#include "design/screens/infotainment_pages.h"

namespace design::info {
namespace {

struct Palette {
    InfotainmentMode mode;
    Colour colour;
    Colour fill;
};

constexpr Palette kPalettes[] = {
    {InfotainmentMode::Entertainment, theme::kEntertainment, theme::kEntertainmentFill},
    {InfotainmentMode::Phone, theme::kPhone, theme::kPhoneFill},
    {InfotainmentMode::Navigation, theme::kNavigation, theme::kNavigationFill},
};

} // namespace

void rule(Group group, Colour colour) { headlineRule(group, kHeadline, kWidth, colour); }

Group inModeColour(Group group, const std::string& name) {
    std::vector<Key> keys;
    for (const Palette& palette : kPalettes) {
        keys.push_back({.value = static_cast<int>(palette.mode), .colour = palette.colour});
    }
    return group.states(name, keys);
}

Group selectable(Group group, const std::string& statusName, Box row, Colour unselected) {
    const Deck highlights = group.offsetDeck(statusName);
    // Status 0 has neither mode nor offset. With it the list holds 19 keys: 1 + 3 modes x 2
    // offsets x 3 looks.
    std::vector<Key> keys{{.value = 0, .colour = theme::kText}};
    for (const Palette& palette : kPalettes) {
        const auto statusOf = [&](RowStatus status) { return infoRowStatus(palette.mode, status); };
        // The highlight's card takes the plain status, while the colour keys below include the
        // offset.
        highlight(highlights.card(statusOf(RowStatus::Selected)), row, palette.colour,
                  palette.fill);
        for (const int offset : {kSkinColourOffset, kStandardColourOffset}) {
            keys.push_back({.value = offset + statusOf(RowStatus::Normal), .colour = unselected});
            keys.push_back(
                {.value = offset + statusOf(RowStatus::Selected), .colour = theme::kText});
            keys.push_back(
                {.value = offset + statusOf(RowStatus::Greyed), .colour = theme::kTextDisabled});
        }
    }
    return group.states(statusName, keys);
}

void choice(Group group, const std::string& prefix, Box row) {
    centredText(selectable(group, prefix + "_status", row, theme::kTextSecondary), prefix + "_text",
                field("InfoChoice"), row.centre());
}

void phoneIcons(Deck icons, Point centre, int size, Colour colour) {
    icons.card(PhoneIcon::Mobile).symbol("cellphone", centre, size, colour);
    icons.card(PhoneIcon::Home).symbol("home", centre, size, colour);
    icons.card(PhoneIcon::Work).symbol("briefcase", centre, size, colour);
    icons.card(PhoneIcon::Received).symbol("phone-incoming", centre, size, colour);
    icons.card(PhoneIcon::Dialled).symbol("phone-outgoing", centre, size, colour);
    // A missed call stays red whatever colour the caller passes.
    icons.card(PhoneIcon::Missed).symbol("phone-missed", centre, size, theme::kRed);
}

} // namespace design::info

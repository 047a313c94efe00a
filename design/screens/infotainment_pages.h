// The pages inside the infotainment tray, and the places and pieces that they share with each other
// and with the popup. Each page is handed its own card of the content deck.
#pragma once

#include "design/layout.h"
#include "design/widgets.h"
#include "display/hmi_view/screens/info_decks.h"

namespace design {

namespace info {

constexpr int kMiddle = layout::kInfotainmentArea.centre().x;
constexpr int kWidth = field("InfoHeadline").width;
constexpr int kLeft = kMiddle - kWidth / 2;

constexpr Point kHeadline{kMiddle, 92};
constexpr Point kBottomLine{kMiddle, 294};

constexpr List kList{.first = {kLeft, 119, kWidth, 39}, .rows = kInfoListRows};

constexpr Box choiceRow(int top) { return {kLeft, top, kWidth, kList.first.height}; }

// One of the sizes of type at a width that a view dictates.
constexpr Field line(int size, int width) { return {.name = {}, .size = size, .width = width}; }

// The rule under a headline that a page sets itself.
void rule(Group group, Colour colour);

// Texts and rectangles inside take the colour of the InfotainmentMode sent to `name`.
Group inModeColour(Group group, const std::string& name);

// Highlights `row` while the status says so. Returns the group in which the row's text takes the
// colour of its status.
Group selectable(Group group, const std::string& statusName, Box row, Colour unselected);

// A centred choice with the names `<prefix>_text` and `<prefix>_status`.
void choice(Group group, const std::string& prefix, Box row);

// The symbol of each PhoneIcon on its card.
void phoneIcons(Deck icons, Point centre, int size, Colour colour);

} // namespace info

void infoMenuPage(Group page);
void infoListPage(Group page);
void dialListPage(Group page);
void callPage(Group page);
void sourcePage(Group page);
void entertainmentMenuPage(Group page);
void titlePage(Group page, const std::string& symbol);
void guidancePage(Group page);
void compassPage(Group page);

// The picture of each TurnIcon on its card.
inline constexpr int kTurnIconSize = 104;
void turnIcons(Deck icons, Point centre);

} // namespace design

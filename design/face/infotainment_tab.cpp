// What the centre shows while the infotainment tray is closed: the symbols of the sources that
// the vehicle has, with the active one in its colour.
#include "design/face/face.h"
#include "design/layout.h"
#include "design/theme.h"

namespace design {
namespace {

struct Source {
    InfotainmentModeCard mode;
    int configuredBit;
    const char* symbol;
    Colour colour;
};

// The order of these rows is the order of the symbols from left to right.
constexpr Source kSources[] = {
    {InfotainmentModeCard::Entertainment, kEntertainmentConfigured, "music", theme::kEntertainment},
    {InfotainmentModeCard::Navigation, kNavigationConfigured, "navigation-variant",
     theme::kNavigation},
    {InfotainmentModeCard::Phone, kPhoneConfigured, "phone", theme::kPhone},
};

// infotainmentTab counts up to this as a plain number, so the bits must leave no gaps: with 1, 2
// and 4 the loop runs from 1 to 7 and meets each mixture of sources once.
constexpr int kAllConfigured = kEntertainmentConfigured | kNavigationConfigured | kPhoneConfigured;
constexpr int kPitch = 96;

// Draws one source once for each mode that can be active, so the calls for its neighbours add to
// the same mode cards. The modes include those of sources the vehicle lacks; on such a card the
// symbols are all dim.
void drawSource(Group card, const Source& source, Point centre) {
    const Deck modes = card.deck("infotainment_active_mode");
    for (const Source& active : kSources) {
        const Group mode = modes.card(active.mode);
        if (active.mode == source.mode) {
            mode.symbol(source.symbol, centre, 56, source.colour);
            mode.rectangle(centredAt(centre + Point{0, 40}, 56, 2), source.colour);
        } else {
            mode.symbol(source.symbol, centre, 40, theme::kTextDisabled);
        }
    }
}

} // namespace

void infotainmentTab(Group layer) {
    const Deck configurations = layer.deck("infotainment_config");
    for (int configured = 1; configured <= kAllConfigured; ++configured) {
        std::vector<Source> sources;
        for (const Source& source : kSources) {
            if ((configured & source.configuredBit) != 0) {
                sources.push_back(source);
            }
        }
        const Group card = configurations.card(configured);
        Point centre = layout::kInfotainmentArea.centre();
        // Keeps the row centred in the area: one source is not shifted, two start 48 to the left
        // and three start 96 to the left.
        centre.x -= kPitch * (static_cast<int>(sources.size()) - 1) / 2;
        for (const Source& source : sources) {
            drawSource(card, source, centre);
            centre.x += kPitch;
        }
    }
}

} // namespace design

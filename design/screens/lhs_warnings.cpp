// The warning popups: a panel in the warning's colour, with an icon or a headline above it.
#include "design/screens/lhs_pages.h"
#include "design/screens/screens.h"
#include "design/screens/status_pages.h"
#include "design/screens/warning_icons.h"
#include "display/hmi_view/cluster/cluster_decks.h"
#include "display/hmi_view/screens/warning_decks.h"

namespace design {
namespace {

// The panel reaches from 126 to 298 with its middle at 212, which is 16 below kContentCentre.
// textLines makes up that difference when the bottom area is empty.
constexpr Box kPanel{layout::kLeftArea.x, 126, layout::kLeftArea.width, 172};
constexpr int kPanelRadius = 12;
constexpr Point kBottom{lhs::kMiddle, 277};
// Of the room that the bottom area leaves.
constexpr Point kContentCentre{lhs::kMiddle, 196};

constexpr int kOkWidth = 52;
constexpr int kOkHeight = 26;

struct Look {
    WarningBackground background;
    Colour edge;
    Colour fill;
};

// Panel, OK mark, progress bar and status headlines take their colours from this table, so they
// agree for each background.
constexpr Look kLooks[] = {
    {WarningBackground::Amber, theme::kAmber, theme::kAmberFill},
    {WarningBackground::Red, theme::kRed, theme::kRedFill},
    {WarningBackground::Grey, theme::kTextSecondary, theme::kPanel},
};

// Calls `draw` with a card and the edge's colour for each background.
template <typename Draw>
void inPanelColour(Group group, Draw draw) {
    // All callers read the same value, so parts drawn in separate calls change colour together.
    // The drawing is made once per background, and one copy shows.
    const Deck deck = group.deck("lhs_wrn_bkgnd_deck");
    for (const Look& look : kLooks) {
        draw(deck.card(look.background), look);
    }
}

void icons(Group group) {
    const Deck sizes = group.deck("lhs_wrn_master_icons_deck");
    for (const auto& [card, size] :
         {std::pair{WarningIconSize::Regular, 52}, {WarningIconSize::Large, 64}}) {
        // The lower edge stays 4 above the panel for either size: 52 is centred at 96 and 64 at
        // 90, and both end at 122.
        warningIcons(sizes.card(card).deck("lhs_wrn_icons_deck"),
                     {lhs::kMiddle, kPanel.y - 4 - size / 2}, size);
    }
}

// The rows that have text are centred as a block, whichever they are. The fields report their
// lengths for that; an absent line is one character long.
void textLines(Group card) {
    constexpr int kTightPitch = 30;
    constexpr int kLoosePitch = 33;
    constexpr int kLastRow = 3;
    constexpr int kReach = 100;
    const std::string fourLines = "lhs_wrn_4_lines_active";
    const std::string rise = "lhs_wrn_text_rise";

    // Moves the whole block up by the value of rise: the two keys form a straight line on which
    // 100 means 100 upwards. Rise runs from -16, for the first row alone without a bottom area, to
    // 99, for the fourth row alone with one, so kReach covers it.
    const Group block =
        card.states(rise, {{.value = -kReach, .y = kReach}, {.value = kReach, .y = -kReach}});
    std::vector<std::string> triggers{fourLines, "lhs_wrn_bottom_deck"};
    std::vector<Expression> used;
    for (int row = 0; row <= kLastRow; ++row) {
        const std::string line = "lhs_wrn_line_" + std::to_string(row + 1);
        // Row offsets lie inside the block, so they add to its rise. All rows start from the same
        // centre and are spread downwards from there.
        const Group spaced =
            block.states(fourLines, {{.value = 0, .y = static_cast<double>(row * kLoosePitch)},
                                     {.value = 1, .y = static_cast<double>(row * kTightPitch)}});
        centredText(spaced, line + "_text", field("PopupFourLines"), kContentCentre)
            .with(TextAttribute::Length, line + "_length");
        triggers.push_back(line + "_length");
        used.push_back(valueOf(line + "_length") > 1);
    }

    // An empty row between two used ones keeps its space, since only the first and last used rows
    // count. With no text at all these give 3 and 0, which moves nothing visible.
    const Expression first = choose(used[0], 0, choose(used[1], 1, choose(used[2], 2, 3)));
    const Expression last = choose(used[3], 3, choose(used[2], 2, choose(used[1], 1, 0)));
    const Expression pitch = choose(valueOf(fourLines) > 0, kTightPitch, kLoosePitch);
    const Expression drop =
        choose(valueOf("lhs_wrn_bottom_deck") > 0, 0, kPanel.centre().y - kContentCentre.y);
    // Half the sum of first and last is the block's middle in rows. With the second and third row
    // used at the loose pitch, (1 + 2) x 33 / 2 gives 49, so the rows at 33 and 66 end up at -16
    // and 17 about the centre. Without a bottom area 16 is taken off, which lowers the block to
    // the panel's middle.
    card.when(triggers, {route(rise, (first + last) * pitch / 2 - drop)});
}

// Steps that rise from left to right, lit from the value `first` onwards.
void dimmingSteps(Group card, const char* symbol, int first, int steps) {
    constexpr Box kBar{138, 206, 192, 52};
    constexpr int kGap = 4;
    constexpr int kLowest = 12;
    card.symbol(symbol, {112, kBar.bottom() - 16}, 32, theme::kText);
    const int pitch = kBar.width / steps;
    for (int step = 0; step < steps; ++step) {
        // Heights grow evenly from 12 to the full 52, so there must be at least two steps. Six
        // steps have a pitch of 32, a width of 28 and heights of 12, 20, 28, 36, 44 and 52, all
        // standing on the same base.
        const int height = kLowest + (kBar.height - kLowest) * step / (steps - 1);
        const Box box{kBar.x + step * pitch, kBar.bottom() - height, pitch - kGap, height};
        card.rectangle(box, theme::kTrack);
        fromValue(card, "lhs_dimming_value", first + step).rectangle(box, theme::kAccent);
    }
}

void dimming(Group card) {
    centredText(card, "lhs_dimming_line_text", field("PopupTitle"), {lhs::kMiddle, 168});
    // Both modes read lhs_dimming_value; the mode's card decides which row of steps shows it.
    const Deck mode = card.deck("lhs_dimming_mode");
    dimmingSteps(mode.card(DimmingMode::Night), "weather-night", 1, kNightDimmingLevels);
    dimmingSteps(mode.card(DimmingMode::Day), "white-balance-sunny", kNightDimmingLevels,
                 kDayDimmingLevels);
}

void choiceMarks(Group group, const std::string& line, Point centre) {
    constexpr int kSize = 24;
    const Deck status = group.deck(line + "_status_prefix");
    int value = 0;
    // The order of the colours is the numbering of the status: 0 secondary, 1 accent, 2 disabled.
    // The inner deck then picks the shape, so a line has twelve marks of which one shows.
    for (const Colour colour : {theme::kTextSecondary, theme::kAccent, theme::kTextDisabled}) {
        const Deck mark = status.card(value++).deck(line + "_prefix_deck");
        mark.card(ChoiceMark::Radio).symbol("radiobox-blank", centre, kSize, colour);
        mark.card(ChoiceMark::RadioChosen).symbol("radiobox-marked", centre, kSize, colour);
        checkBox(mark.card(ChoiceMark::Box), centre, false, colour);
        checkBox(mark.card(ChoiceMark::BoxTicked), centre, true, colour);
    }
}

void choice(Group card) {
    constexpr List kOptions{.first = {kPanel.x + 8, 174, kPanel.width - 16, 40}, .rows = 2};
    constexpr Field kOption = field("PopupOption");
    constexpr int kMarkRoom = 40;

    centredText(card, "lhs_wrn_select_headline_text", field("PopupTitle"), {lhs::kMiddle, 151});
    listCursor(card.offsetDeck("lhs_wrn_select_cursor"), kOptions);
    for (int number = 1; number <= kOptions.rows; ++number) {
        const std::string line = "lhs_wrn_select_line_" + std::to_string(number);
        const Box row = kOptions.row(number);
        // Right to left, the mark keeps its distance from the edge: 20 inside a row of 200, it
        // moves by 200 - 2 x 20 = 160 to 180.
        choiceMarks(mirrored(card, row.width - 2 * (rowPrefix(row).x - row.x)), line,
                    rowPrefix(row));
        const Group coloured =
            card.colours(line + "_status", {theme::kText, theme::kText, theme::kTextDisabled});
        // The text keeps room for the mark on whichever side it is. In a row of 200, a field of
        // 100 from 40 to 140 moves by 20 to lie from 60 to 160, again 40 from the edge.
        rowText(mirrored(coloured, row.width - kOption.width - 2 * kMarkRoom), line + "_text",
                kOption, row, kMarkRoom);
    }
}

// Follows the same background value as inPanelColour, but recolours a single text instead of
// making a copy for each background.
void statusHeadline(Group card, const std::string& name) {
    std::vector<Key> colours;
    for (const Look& look : kLooks) {
        colours.push_back({.value = static_cast<int>(look.background), .colour = look.edge});
    }
    centredText(card.states("lhs_wrn_bkgnd_deck", colours), name, field("LhsHeadline"),
                lhs::kHeadline);
}

void content(Deck deck) {
    textLines(deck.card(WarningContent::Text));
    dimming(deck.card(WarningContent::Dimming));
    choice(deck.card(WarningContent::Choice));

    const Group seats = deck.card(WarningContent::RearSeatBelts);
    // These two cards set a headline above the panel, at a height of 104, in the band where icons
    // also lie.
    statusHeadline(seats, "lhs_wrn_rbm_headline_text");
    seatBeltPlan(seats, "lhs_wrn_rbm_", kContentCentre);

    const Group tyres = deck.card(WarningContent::TyrePressures);
    statusHeadline(tyres, "lhs_tpms_headline_text");
    tyrePressurePlan(tyres, "lhs_tpms_", kContentCentre);
}

void okMark(Group card, Point centre) {
    inPanelColour(card, [centre](Group coloured, const Look& look) {
        // The letters take the panel's fill on a plate in the edge's colour, so they look cut out
        // of it.
        Drawing mark("ok_mark", kOkWidth, kOkHeight);
        mark.rectangle(mark.area(), filled(look.edge), 6)
            .lettering("OK", mark.area().centre(), 22, look.fill, Weight::Medium);
        coloured.picture(mark, centre);
    });
}

void bottomArea(Deck deck) {
    okMark(deck.card(WarningBottom::Ok), kBottom);

    inPanelColour(deck.card(WarningBottom::Progress), [](Group coloured, const Look& look) {
        progressBar(coloured, "lhs_wrn_progress_width", kWarningProgressFull,
                    centredAt(kBottom, kWarningProgressFull, 6), look.edge);
    });

    constexpr Field kCaption = field("PopupBottom");
    constexpr int kJoint = lhs::kMiddle - 14;
    constexpr int kGap = 8;
    // Right to left, the mark and its caption trade sides, as the options' marks do.
    const Group captioned = deck.card(WarningBottom::OkWithText);
    // Mirrored about kMiddle: the mark's centre is 14 + 26 = 40 to the left, so it moves by 80 to
    // lie 40 to the right.
    okMark(mirrored(captioned, 2 * (lhs::kMiddle - kJoint) + kOkWidth),
           {kJoint - kOkWidth / 2, kBottom.y});
    // The caption starts 6 left of the middle. A width of 120 moves it by 12 - 120 = -108, so that
    // it ends 6 right of the middle, still 8 from the mark.
    mirrored(captioned, 2 * (lhs::kMiddle - kJoint - kGap) - kCaption.width)
        .text("lhs_wrn_bottom_text",
              lineBox(kCaption, {kJoint + kGap + kCaption.width / 2, kBottom.y}),
              {.size = kCaption.size, .colour = theme::kTextSecondary, .align = Align::Reading});
}

} // namespace

void lhsWarnings(Group area) {
    // The panel appears at once; the view never gives this a value.
    area.declare("lhs_wrn_bkgnd_opacity");
    const Group layer = area.toggle("lhs_wrn_deck");
    inPanelColour(layer, [](Group card, const Look& look) {
        card.panel(kPanel, {.fill = look.fill, .stroke = look.edge}, kPanelRadius);
    });
    // Icons, content and bottom area each fade by an opacity of their own, and come after the
    // panel so as to lie on top of it.
    icons(layer.fade("lhs_wrn_icons_opacity"));
    content(layer.fade("lhs_wrn_content_opacity").deck("lhs_wrn_content_deck"));
    bottomArea(layer.fade("lhs_wrn_bottom_opacity").deck("lhs_wrn_bottom_deck"));
}

} // namespace design

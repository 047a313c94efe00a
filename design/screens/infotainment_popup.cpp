// The infotainment popup, which takes the place of the tray or the tab.
#include "design/screens/infotainment_pages.h"
#include "design/screens/screens.h"

namespace design {
namespace {

constexpr int kQuestionHeight = 148;
constexpr int kIconSize = 30;
// Icon room and the narrower text add up to the full width of a line, which firstLine relies on
// when it swaps their sides.
constexpr int kIconRoom = info::kWidth - kPopupLineWidthWithIcon;
constexpr List kAnswers{.first = info::choiceRow(182), .rows = 2};

constexpr Point kNoticeSymbol{info::kMiddle, 156};
constexpr int kNoticeSymbolSize = 60;
constexpr List kNotice{.first = {info::kLeft, 196, info::kWidth, 32}, .rows = 3};
// The bar takes the symbol's place, centred on the same height of 156, so a notice can show one or
// the other but not both.
constexpr Box kProgress = centredAt({info::kMiddle, kNoticeSymbol.y}, 250, 8);

// The popups without a headline are a large symbol over their text.
constexpr Point kSymbol{info::kMiddle, 152};
// About 152 this reaches from 108 to 196, which leaves 16 above the first row of text at 212.
constexpr int kSymbolSize = 88;
constexpr List kUnderSymbol{.first = {info::kLeft, 212, info::kWidth, 34}, .rows = 2};

// The headline has no status of its own. It wears the colour of the answers or, in a notice, of the
// first line, where no mode at all means that a call has ended.
void followMode(Group popup) {
    const Expression asks =
        valueOf("inf_pop_bottom_deck") == static_cast<int>(InfoPopupBottom::Answers);
    const Expression status = valueOf("inf_pop_content_line_1_status");
    // This is the remainder of an integer division, which strips the colour offset: an offset of
    // kStandardColourOffset plus 2 gives a quotient of 1 and leaves mode 2. Without it the value
    // would match no mode.
    const Expression noticeMode = status - status / kStandardColourOffset * kStandardColourOffset;
    popup.when({"inf_pop_content_line_1_status"},
               {route("inf_pop_mode",
                      choose(asks, valueOf("inf_pop_bottom_line_1_status") / kStatusesPerMode,
                             choose(noticeMode > 0, noticeMode,
                                    static_cast<int>(InfotainmentMode::Phone))))});
}

// Places the same text twice, centred when there is no icon and beside the icon otherwise. The two
// groups exclude each other, since one is the card for PhoneIcon::None and the other shows for the
// remaining values. Both copies need the pixel limit, because either may be the visible one.
void firstLine(Group group, int y) {
    const auto limited = [](TextField text) {
        text.with(TextAttribute::MaxPixelCount, "inf_pop_content_line_1_max_pixel_count");
    };
    const int size = field("InfoPopupLine").size;
    limited(centredText(group.deck("inf_pop_content_icon_deck").card(PhoneIcon::None),
                        "inf_pop_content_line_1_text", info::line(size, kPopupLineWidth),
                        {info::kMiddle, y}));

    const Group withIcon = group.toggle("inf_pop_content_icon_deck");
    const Box row = lineBox(info::line(size, info::kWidth), {info::kMiddle, y});
    // From its centre 15 inside the left end, the icon moves by the row's width less 30 and so
    // lands 15 inside the right end.
    info::phoneIcons(mirrored(withIcon, row.width - kIconSize).deck("inf_pop_content_icon_deck"),
                     {row.x + kIconSize / 2, y}, kIconSize, theme::kPhone);
    // The text starts after the icon's room. Right to left it moves back by that room, to the left
    // end, and frees the same space on the right.
    limited(rowText(mirrored(withIcon, -kIconRoom), "inf_pop_content_line_1_text",
                    info::line(size, kPopupLineWidthWithIcon), row, kIconRoom));
}

void notice(Group group) {
    firstLine(group, kNotice.row(1).centre().y);
    for (int number = 2; number <= kNotice.rows; ++number) {
        centredText(group, "inf_pop_content_line_" + std::to_string(number) + "_text",
                    field("InfoPopupLine"), kNotice.row(number).centre());
    }
}

void question(Group group) {
    firstLine(group, kQuestionHeight);
    for (int number = 1; number <= kAnswers.rows; ++number) {
        info::choice(group, "inf_pop_bottom_line_" + std::to_string(number), kAnswers.row(number));
    }
    centredText(group, "inf_pop_bottom_text", field("InfoBottom"), info::kBottomLine,
                theme::kTextSecondary);
}

void lines(Group content) {
    using enum InfoPopupBottom;
    question(content.deck("inf_pop_bottom_deck").card(Answers));
    // Notices with and without a progress bar share one card for their text, so the bar or the
    // symbol is added from the deck below.
    notice(content.deck("inf_pop_bottom_deck").cardFor({None, Progress}));

    const Deck bottom = content.deck("inf_pop_bottom_deck");
    progressBar(bottom.card(Progress), "inf_pop_progress", kInfoProgressFull, kProgress);
    // These cards are numbered by InfotainmentMode, as followMode sends it. A call that has ended
    // arrives as Phone and so gets the hang-up symbol.
    const Deck modes = bottom.card(None).deck("inf_pop_mode");
    modes.card(InfotainmentMode::Entertainment)
        .symbol("disc-alert", kNoticeSymbol, kNoticeSymbolSize, theme::kEntertainment);
    modes.card(InfotainmentMode::Phone)
        .symbol("phone-hangup", kNoticeSymbol, kNoticeSymbolSize, theme::kRed);
}

// Spokes that fade behind the leading one.
Drawing spinner(int frame) {
    constexpr double kSpokeDegrees = 360.0 / kWaitFrames;
    constexpr std::array kTail{theme::kText, theme::kTextSecondary, theme::kTextSecondary,
                               theme::kTextDisabled, theme::kTextDisabled};
    Drawing drawing("wait", kSymbolSize, kSymbolSize);
    const Spot centre = drawing.area().centre();
    // Counts backwards from the leading spoke. In frame 3 the spoke at step 3 is brightest, steps
    // 2 and 1 are secondary, 0 and -1 are disabled and the rest have the track's colour. A
    // negative angle merely points to a spoke on the other side of zero.
    for (int behind = 0; behind < kWaitFrames; ++behind) {
        const double degrees = (frame - behind) * kSpokeDegrees;
        drawing.line(polar(centre, 22, degrees), polar(centre, 36, degrees),
                     stroked(behind < std::ssize(kTail) ? kTail[behind] : theme::kTrack, 6));
    }
    return drawing;
}

void wait(Group content) {
    const Deck frames = content.deck("inf_pop_wait");
    // Each frame is a finished picture on its own card, so the wheel turns as inf_pop_wait counts
    // from 0 to kWaitFrames - 1 and starts again.
    for (int frame = 0; frame < kWaitFrames; ++frame) {
        frames.card(frame).picture(spinner(frame), kSymbol);
    }
    centredText(content, "inf_pop_wait_text", field("InfoWait"), kUnderSymbol.row(1).centre());
}

void destination(Group content) {
    content.symbol("flag-checkered", kSymbol, kSymbolSize, theme::kNavigation);
    for (int number = 1; number <= kUnderSymbol.rows; ++number) {
        centredText(content, "inf_pop_destination_line_" + std::to_string(number) + "_text",
                    field("InfoArrival"), kUnderSymbol.row(number).centre());
    }
}

} // namespace

// The counterpart of the toggle in infotainmentPopup: both read inf_pop_deck, so what is drawn in
// this group gives way whenever the popup shows.
Group unlessInfotainmentPopup(Group area) { return area.deck("inf_pop_deck").card(0); }

void infotainmentPopup(Group area) {
    const Group popup = area.toggle("inf_pop_deck");
    followMode(popup);
    headline(info::inModeColour(popup.toggle("inf_pop_hdl_deck"), "inf_pop_mode"),
             "inf_pop_hdl_text", field("InfoHeadline"), info::kHeadline, theme::kText);

    const Deck content = popup.deck("inf_pop_content_deck");
    lines(content.card(InfoPopupContent::Lines));
    wait(content.card(InfoPopupContent::Wait));
    destination(content.card(InfoPopupContent::Destination));
}

} // namespace design

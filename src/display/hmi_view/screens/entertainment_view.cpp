/*
 * Fills the source page, the menu of sources and two title pages, all in the colours of one
 * infotainment mode. Each page first hands its header, headline and any bottom line to the shared
 * tray, then sends what is its own; the title pages have nothing more to send. In the menu, lookOf
 * first settles a row's look from its state and the selection, and sendRow derives the looks and
 * texts of the banks from that. Nothing is remembered here apart from the senders, so each call
 * passes a whole page.
 */
#include "display/hmi_view/screens/entertainment_view.h"

#include "display/hmi_view/view_animation/hm_gfx_forward_animation.h"

namespace {

constexpr InfotainmentMode kMode = InfotainmentMode::Entertainment;

// The cursor mode in which a text reports where it ends, so that the design can set the second
// part of the source behind the first.
constexpr i32 kReportEndOfText = 6;

struct {
    view::Forwarder mode{L"entertainment_mode"};
    view::Forwarder icon{L"entertainment_icon_deck"};
    view::Forwarder firstPart{L"entertainment_source_part1_text"};
    view::Forwarder clearFirstPart{L"entertainment_source_part1_clear"};
    view::Forwarder cursorMode{L"entertainment_source_part1_cursor_mode"};
    view::Forwarder secondPart{L"entertainment_source_part2_text"};
    std::array<view::Forwarder, kSourceLines> lines{
        L"entertainment_line_1_text", L"entertainment_line_2_text", L"entertainment_line_3_text",
        L"entertainment_line_4_text"};
    std::array<view::Forwarder, kSourceLines> widths{
        L"entertainment_line_1_max_pixel_count", L"entertainment_line_2_max_pixel_count",
        L"entertainment_line_3_max_pixel_count", L"entertainment_line_4_max_pixel_count"};
} source;

// A text together with the status that colours it. The fields are filled by position in the table
// below, so the text has to stay ahead of the status.
struct Cell {
    void send(TextView content, RowStatus look) {
        text.send(content);
        // Each mode has a block of 20 statuses. The look is first placed in this mode's block, and
        // the colour offset is applied to the result.
        status.send(withColourOffset(infoRowStatus(kMode, look)));
    }

    view::Forwarder text;
    view::Forwarder status;
};

struct MenuRowView {
    Cell name;
    std::array<Cell, kSourceBanks> banks;
};

// Entry 0 belongs to source 1 of the design, and bank entry 0 to bank 1, while the page counts its
// selection from 1. The order here therefore decides which row lights up.
std::array<MenuRowView, kInfoListRows> menuRows{{
    {.name = {L"entertainment_source_1_text", L"entertainment_source_1_status"},
     .banks = {{{L"entertainment_source_1_bank_1_text", L"entertainment_source_1_bank_1_status"},
                {L"entertainment_source_1_bank_2_text", L"entertainment_source_1_bank_2_status"},
                {L"entertainment_source_1_bank_3_text", L"entertainment_source_1_bank_3_status"}}}},
    {.name = {L"entertainment_source_2_text", L"entertainment_source_2_status"},
     .banks = {{{L"entertainment_source_2_bank_1_text", L"entertainment_source_2_bank_1_status"},
                {L"entertainment_source_2_bank_2_text", L"entertainment_source_2_bank_2_status"},
                {L"entertainment_source_2_bank_3_text", L"entertainment_source_2_bank_3_status"}}}},
    {.name = {L"entertainment_source_3_text", L"entertainment_source_3_status"},
     .banks = {{{L"entertainment_source_3_bank_1_text", L"entertainment_source_3_bank_1_status"},
                {L"entertainment_source_3_bank_2_text", L"entertainment_source_3_bank_2_status"},
                {L"entertainment_source_3_bank_3_text", L"entertainment_source_3_bank_3_status"}}}},
    {.name = {L"entertainment_source_4_text", L"entertainment_source_4_status"},
     .banks = {{{L"entertainment_source_4_bank_1_text", L"entertainment_source_4_bank_1_status"},
                {L"entertainment_source_4_bank_2_text", L"entertainment_source_4_bank_2_status"},
                {L"entertainment_source_4_bank_3_text", L"entertainment_source_4_bank_3_status"}}}},
}};

// Unavailable greys a row whether selected or not; Busy does so only in combination with the
// selection. A greyed row is never Selected, so sendRow hides its banks even when the cursor is on
// it.
RowStatus lookOf(EntMenuRowState state, bool selected) {
    if (state == EntMenuRowState::Unavailable || (state == EntMenuRowState::Busy && selected)) {
        return RowStatus::Greyed;
    }
    return selected ? RowStatus::Selected : RowStatus::Normal;
}

// Only the selected row shows its banks.
void sendRow(MenuRowView& rowView, const EntMenuRow& row, RowStatus look, u32 selectedBank) {
    rowView.name.send(row.name, look);
    for (std::size_t index = 0; index < kSourceBanks; ++index) {
        if (look == RowStatus::Selected) {
            // Banks count from 1: with selectedBank 2, the entry at index 1 is Selected and the
            // other two are Normal. With 0 no bank is marked, though all three texts still show.
            rowView.banks[index].send(row.banks[index],
                                      index + 1 == selectedBank ? look : RowStatus::Normal);
        } else {
            // The absent text overwrites the banks that an earlier selection may have left in this
            // row.
            rowView.banks[index].send(kAbsentLine, look);
        }
    }
}

// The two title pages differ only in the content they ask for, so they share everything else. The
// bottom line is not set and keeps the tray's default.
void showTitle(InfoContent content, const tInfoTitlePage& page) {
    HmiViewInfoTrayShowPage(
        {.content = content, .mode = kMode, .header = page.header, .headline = page.headline});
}

} // namespace

void HmiViewInfoTitlePageShow(const tInfoTitlePage& page) { showTitle(InfoContent::Title, page); }

void HmiViewInfoTitlePageAltShow(const tInfoTitlePage& page) {
    showTitle(InfoContent::TitleAlt, page);
}

void HmiViewEntSourceShow(const tEntSourcePage& page) {
    HmiViewInfoTrayShowPage({.content = InfoContent::Source,
                             .mode = kMode,
                             .header = page.header,
                             .headline = page.headline,
                             .bottom = page.bottom});
    source.mode.send(withColourOffset(page.mode));
    // The first part is cleared, filled and told to report its end before the second part is sent,
    // as the second is placed by where the first one ends.
    source.clearFirstPart.send(true);
    source.firstPart.send(page.source1);
    source.cursorMode.send(kReportEndOfText);
    source.secondPart.send(page.source2);
    for (std::size_t index = 0; index < kSourceLines; ++index) {
        source.lines[index].send(page.lines[index]);
        // The right arrow costs 40 pixels: beside it each of the four lines gets 230, otherwise
        // 270.
        source.widths[index].send(page.header.rightArrow ? kInfoWidthBesideArrow
                                                         : kSourceLineWidth);
    }
    source.icon.send(page.icon); // last, since the design lays the source out when it arrives
}

void HmiViewEntMenuShow(const tEntMenuPage& page) {
    HmiViewInfoTrayShowPage({.content = InfoContent::EntertainmentMenu,
                             .mode = kMode,
                             .header = page.header,
                             .headline = page.headline,
                             .bottom = page.bottom});
    for (std::size_t index = 0; index < kInfoListRows; ++index) {
        const EntMenuRow& row = page.rows[index];
        // selectedRow counts from 1, so 2 picks the row at index 1 and 0 picks none. The selected
        // bank goes to every row, but has an effect only in the one that looks Selected.
        sendRow(menuRows[index], row, lookOf(row.state, index + 1 == page.selectedRow),
                page.selectedBank);
    }
}

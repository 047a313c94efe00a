// The general popup of the left-hand area, which covers the menu.
#include "design/screens/lhs_pages.h"
#include "design/screens/screens.h"

namespace design {
namespace {

// Five rows of 32 end at 288, above the progress bar, which reaches from 297 to 305.
constexpr List kLines{.first = {lhs::kContent.x, 128, lhs::kContent.width, 32}, .rows = 5};
constexpr Box kProgress = centredAt(lhs::kBottomLine, kPopupProgressFull, 8);
constexpr int kSegmentGap = 4;

void cover(Group group) {
    constexpr int kRadius = layout::kOpenDialRadius - 2;
    const Point centre = layout::kTachometerCentre;
    // It ends above the telltales in the gap of the scale.
    Box area = centredAt(centre, 2 * kRadius, 2 * kRadius);
    // Shortening the area crops the circle at the bottom; its centre and radius stay those of the
    // dial.
    area.height = layout::kLeftArea.bottom() - area.y;
    group.picture(Drawing("lhs_cover", area).circle(centre, kRadius, filled(theme::kFace)));
}

void lines(Group content) {
    const Group ticks = content.toggle("lhs_popup_check_deck");
    for (int number = 1; number <= kLines.rows; ++number) {
        const Box row = kLines.row(number);
        rowText(content, "lhs_popup_lne_" + std::to_string(number) + "_text", field("LhsRow"), row);
        // Empty boxes show from the first row down to the value: 3 gives rows 1 to 3 a box. The
        // tick is a separate card laid over one of them, so a single row is ticked at a time.
        checkBox(fromValue(ticks, "lhs_popup_check_visibility", number), rowSuffix(row), false);
        checkBox(ticks.deck("lhs_popup_check").card(number), rowSuffix(row), true);
    }
}

void segments(Group group) {
    // The last segment needs no gap after it, hence the added gap. For 10 segments in 196, the
    // pitch is (196 + 4) / 10 = 20, each segment is 16 wide and the last ends at 180 + 16 = 196. A
    // remainder would stay empty on the right.
    constexpr int kPitch = (kProgress.width + kSegmentGap) / kPopupSegments;
    for (int index = 0; index < kPopupSegments; ++index) {
        const Box segment{kProgress.x + index * kPitch, kProgress.y, kPitch - kSegmentGap,
                          kProgress.height};
        group.rectangle(segment, theme::kTrack);
        // Counted from 1, so that 0 lights nothing and kPopupSegments lights the whole row over
        // its track.
        fromValue(group, "lhs_popup_progress_segmented", index + 1)
            .rectangle(segment, theme::kAccent);
    }
}

// Each part has a deck that shows it and an opacity that fades it.
Group part(Group popup, const std::string& name) {
    return popup.fade("lhs_popup_" + name + "_opacity").toggle("lhs_popup_" + name + "_deck");
}

} // namespace

void lhsPopup(Group area) {
    area.declare("lhs_popup_icon_deck");
    const Group popup = area.toggle("lhs_popup_deck");
    // The cover comes first, or it would hide the parts that follow.
    cover(part(popup, "bkgnd"));
    headline(part(popup, "hdl"), "lhs_popup_hdl_text", field("LhsHeadline"), lhs::kHeadline);
    listCursor(part(popup, "cursor").deck("lhs_popup_cursor"), kLines);
    lines(part(popup, "content"));

    // Progress does not go through part, because its deck chooses between two kinds of bar instead
    // of switching one on.
    const Deck progress = popup.fade("lhs_popup_progress_opacity").deck("lhs_popup_progress_deck");
    segments(progress.card(PopupProgress::Segmented));
    progressBar(progress.card(PopupProgress::Continuous), "lhs_popup_progress_continuous_width",
                kPopupProgressFull, kProgress);
}

} // namespace design

/*
 * Shows the warnings and popups of the left-hand warning layer: text, a choice of two, dimming,
 * seat belts and tyre pressures. Each show call sends the values of its own content and then
 * passes a Frame to setLayer, which sets icon, background and bottom and opens the layer if it is
 * down. Hiding is the same step with an empty frame. The text forms meet in
 * HmiViewLhsWarningPageBuild, which arranges the lines. A held warning turns the ordinary hide
 * call away until it is released.
 */
#include "display/hmi_view/screens/lhs_warning_view.h"

#include "display/hmi_view/cluster/cluster_layout.h"
#include "display/hmi_view/colour_offset.h"
#include "display/hmi_view/screens/status_page_views.h"
#include "display/hmi_view/view_animation/hm_gfx_event_animation.h"
#include "display/hmi_view/view_animation/hm_gfx_view.h"

namespace {

using view::Direction;
using view::Forwarder;

// Keeps the content from being applied before the layer and its background.
constexpr u64 kContentDelayMs = 1;

struct {
    view::Deck deck{L"lhs_wrn_deck"};
    Forwarder background{L"lhs_wrn_bkgnd_deck"};
    Forwarder backgroundOpacity{L"lhs_wrn_bkgnd_opacity"};
    std::array<Forwarder, 3> opacities{L"lhs_wrn_icons_opacity", L"lhs_wrn_content_opacity",
                                       L"lhs_wrn_bottom_opacity"};
    Forwarder iconSize{L"lhs_wrn_master_icons_deck"};
    Forwarder icon{L"lhs_wrn_icons_deck"};
    Forwarder content{L"lhs_wrn_content_deck"};
    Forwarder bottom{L"lhs_wrn_bottom_deck"};
    view::Sweep progress{L"lhs_wrn_progress_width", 0, kWarningProgressFull, view::Sweep::kJumpMs};
    // While this is set, HmiViewLhsWarningHide does nothing. The show calls do not look at it, so
    // another warning can still replace the held one.
    bool held = false;
} layer;

struct {
    Forwarder fourLines{L"lhs_wrn_4_lines_active"};
    std::array<Forwarder, 4> lines{L"lhs_wrn_line_1_text", L"lhs_wrn_line_2_text",
                                   L"lhs_wrn_line_3_text", L"lhs_wrn_line_4_text"};
} message;

struct OptionView {
    Forwarder text;
    Forwarder status;
    Forwarder markStatus;
    Forwarder mark;

    void send(const tWrnPopupSelect::Option& option, bool underCursor) {
        // A radio button can be picked even while it is not known which one is chosen.
        const bool isRadio =
            option.mark == ChoiceMark::Radio || option.mark == ChoiceMark::RadioChosen;
        RowStatus look = option.greyed ? RowStatus::Greyed : RowStatus::Normal;
        // A greyed option of another kind stays greyed under the cursor, while a greyed radio
        // button there looks selected.
        if (underCursor && (isRadio || !option.greyed)) {
            look = RowStatus::Selected;
        }
        text.send(option.text);
        status.send(withColourOffset(look));
        // The mark takes the bare look, whereas the status of the text carries the colour offset.
        markStatus.send(look);
        mark.send(option.mark);
    }
};

struct {
    Forwarder cursor{L"lhs_wrn_select_cursor"};
    Forwarder headline{L"lhs_wrn_select_headline_text"};
    Forwarder bottomText{L"lhs_wrn_bottom_text"};
    OptionView first{L"lhs_wrn_select_line_1_text", L"lhs_wrn_select_line_1_status",
                     L"lhs_wrn_select_line_1_status_prefix", L"lhs_wrn_select_line_1_prefix_deck"};
    OptionView second{L"lhs_wrn_select_line_2_text", L"lhs_wrn_select_line_2_status",
                      L"lhs_wrn_select_line_2_status_prefix", L"lhs_wrn_select_line_2_prefix_deck"};
} choice;

struct {
    Forwarder mode{L"lhs_dimming_mode"};
    Forwarder value{L"lhs_dimming_value"};
    Forwarder title{L"lhs_dimming_line_text"};
} dimming;

Forwarder seatBeltHeadline{L"lhs_wrn_rbm_headline_text"};
view::SeatBeltView seatBelts{
    .seatLayout = L"lhs_wrn_rbm_config",
    .beltCount = L"lhs_wrn_rbm_belt_count_deck",
    .seats = {L"lhs_wrn_rbm_r1d_deck", L"lhs_wrn_rbm_r1p_deck", L"lhs_wrn_rbm_r2d_deck",
              L"lhs_wrn_rbm_r2m_deck", L"lhs_wrn_rbm_r2p_deck", L"lhs_wrn_rbm_r3d_deck",
              L"lhs_wrn_rbm_r3m_deck", L"lhs_wrn_rbm_r3p_deck"},
};

Forwarder tyreHeadline{L"lhs_tpms_headline_text"};
view::TyrePressureView tyres{
    .units = L"lhs_tpms_units_text",
    .pressures = {L"lhs_tpms_left_front_tire_text", L"lhs_tpms_left_rear_tire_text",
                  L"lhs_tpms_right_front_tire_text", L"lhs_tpms_right_rear_tire_text"},
    .tyres = {L"lhs_tpms_left_front_tire_deck", L"lhs_tpms_left_rear_tire_deck",
              L"lhs_tpms_right_front_tire_deck", L"lhs_tpms_right_rear_tire_deck"},
    .frontPlacard = L"lhs_tpms_front_placard_tire_text",
    .rearPlacard = L"lhs_tpms_rear_placard_tire_text",
    .placardLabel = L"lhs_tpms_specified_text",
};

// What a popup has around its content. The default is the hidden layer.
struct Frame {
    WarningContent content{};
    WarningBackground background{};
    WarningIconSize iconSize{};
    WarningIcon icon{};
    WarningBottom bottom{};
};

// The content alone decides between showing and hiding. A layer that is already up takes the new
// frame without delay and without a second fade.
void setLayer(const Frame& frame) {
    const bool shown = frame.content != WarningContent::None;
    // The state of the layer has to be read before its deck is sent further down.
    const bool opens = shown && !layer.deck.isShown();
    const u64 delayMs = opens ? kContentDelayMs : 0;
    layer.bottom.send(frame.bottom);
    for (Forwarder& opacity : layer.opacities) {
        // Icons, content and bottom follow the layer after 1 ms on opening, but drop to 0 at once
        // on hiding.
        opacity.send(shown ? view::kFullPercent : 0, delayMs);
    }
    layer.iconSize.send(frame.iconSize, delayMs);
    layer.icon.send(frame.icon, delayMs);
    layer.content.send(frame.content, delayMs);
    layer.background.send(frame.background);
    // The background runs forward only when the layer opens, so going from one warning to the next
    // does not fade it again.
    if (opens || !shown) {
        layer.backgroundOpacity.start(shown ? Direction::Forward : Direction::Reverse);
        layer.deck.send(shown);
    }
    HmiViewClusterLayoutUpdate();
}

void HmiViewLhsWarningPageBuild(WarningBackground background, WarningIcon icon,
                                WarningBottom bottom, bool fourLines, WarningLines lines) {
    // A large icon needs a text of two lines at most, because it takes up the room of the others.
    const bool largeIcon = icon != WarningIcon::None && isAbsent(lines[2]) && isAbsent(lines[3]);
    if (largeIcon) {
        // The two texts move down to the middle rows: A, B, absent, absent becomes absent, A, B,
        // absent. The new array is built in full before it is assigned, so reading from the old
        // one here is sound.
        lines = {kAbsentLine, lines[0], lines[1], kAbsentLine};
    }
    message.fourLines.send(fourLines, kContentDelayMs);
    // The texts wait the same 1 ms as the content in an opening layer. They are sent first, but
    // the delay keeps them behind the layer itself.
    view::sendAll(message.lines, lines, kContentDelayMs);
    setLayer({.content = WarningContent::Text,
              .background = background,
              .iconSize = largeIcon ? WarningIconSize::Large : WarningIconSize::Regular,
              .icon = icon,
              .bottom = bottom});
}

} // namespace

void HmiViewLhsWarning3LineShow(const tWrnPopup3Line& popup) {
    // The fourth line is absent, so an icon with an absent third line gets the large form.
    HmiViewLhsWarningPageBuild(popup.background, popup.icon, popup.bottom, false,
                               {popup.lines[0], popup.lines[1], popup.lines[2], kAbsentLine});
}

void HmiViewLhsWarning4LineShow(const tWrnPopup4Line& popup) {
    // Without an icon the lines are never moved, even if the last two are absent.
    HmiViewLhsWarningPageBuild(popup.background, WarningIcon::None, popup.bottom, true,
                               popup.lines);
}

void HmiViewLhsWarningIconShow(const tWrnPopupIcon& popup) {
    // The last line decides on the four-line form. If it is there, the icon stays regular and the
    // lines keep their places.
    HmiViewLhsWarningPageBuild(popup.background, popup.icon, WarningBottom::Progress,
                               !isAbsent(popup.lines.back()), popup.lines);
}

void HmiViewLhsWarningSelectShow(const tWrnPopupSelect& popup) {
    choice.cursor.send(withColourOffset(popup.selectedLine));
    choice.headline.send(popup.headline);
    // The selected line counts from 1, so 0 leaves both options without the cursor look.
    choice.first.send(popup.options[0], popup.selectedLine == 1);
    choice.second.send(popup.options[1], popup.selectedLine == 2);
    choice.bottomText.send(popup.bottomText);
    setLayer({.content = WarningContent::Choice,
              .background = popup.background,
              .iconSize = WarningIconSize::Regular,
              .icon = popup.icon,
              .bottom = WarningBottom::OkWithText});
}

void HmiViewLhsWarningDimmingShow(const tDimmingPage& page) {
    // With N night levels, level N is sent as N in night mode, and N + 1 is sent as N in day mode.
    // The value alone is therefore ambiguous, and the mode has to go with it.
    const bool day = page.level > kNightDimmingLevels;
    dimming.mode.send(day ? DimmingMode::Day : DimmingMode::Night);
    dimming.value.send(day ? page.level - 1 : page.level);
    dimming.title.send(page.title);
    setLayer({.content = WarningContent::Dimming,
              .background = WarningBackground::Grey,
              .iconSize = WarningIconSize::Regular,
              .icon = WarningIcon::Dimming});
}

void HmiViewLhsWarningRbmShow(const tRbmPage& page) {
    seatBeltHeadline.send(page.headline);
    seatBelts.send(page);
    // The icon fields are left out and take their zero values, as the seats fill the content by
    // themselves.
    setLayer({.content = WarningContent::RearSeatBelts,
              .background = page.background,
              .bottom = WarningBottom::Ok});
}

void HmiViewLhsWarningTpmsShow(const tTpmsPage& page) {
    tyreHeadline.send(page.headline);
    tyres.send(page);
    setLayer({.content = WarningContent::TyrePressures,
              .background = page.background,
              .bottom = WarningBottom::Ok});
}

// No show call starts the bar. The caller does so for a warning whose bottom is Progress, and each
// start begins again from 0.
void HmiViewLhsWarningProgressStart(u32 durationMs) {
    layer.progress.sweep(0, kWarningProgressFull, durationMs);
}

void HmiViewLhsWarningHide() {
    if (!layer.held) {
        setLayer({});
    }
}

void HmiViewLhsWarningHeldShow(const WarningLines& lines) {
    // The flag is raised first, then the lines go out in the three-line form without icon, bottom
    // or shift.
    layer.held = true;
    HmiViewLhsWarningPageBuild(WarningBackground::Grey, WarningIcon::None, WarningBottom::None,
                               false, lines);
}

void HmiViewLhsWarningRelease() {
    // The flag must fall before the hide call, which would otherwise return without doing
    // anything. Whatever the layer shows by then is taken down, even if it has replaced the held
    // text.
    layer.held = false;
    HmiViewLhsWarningHide();
}

bool HmiViewLhsWarningDeckGet() { return layer.deck.isShown(); }

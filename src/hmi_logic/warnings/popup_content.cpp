#include "hmi_logic/warnings/popup_content.h"

#include <optional>

#include "display/hmi_view/screens/lhs_warning_view.h"
#include "display/hmi_view/text_lookup.h"
#include "hmi_logic/core/signals/trip_signals.h"
#include "hmi_logic/core/signals/warning_signals.h"
#include "hmi_logic/warnings/conditions.h"
#include "hmi_logic/warnings/status_pages.h"
#include "hmi_logic/warnings/warning_display_chart.h"
#include "hmi_logic/warnings/warning_table.h"

using namespace warnings;

namespace {

// The first digit on each button of the door's keypad, by the index that the vehicle sends.
constexpr std::array KeypadCodeArray{L'0', L'1', L'3', L'5', L'7', L'9'};
constexpr wchar_t kUnknownKeypadButton = L'?';

constexpr u8 kMemorySeatPositions = 4;

// The vehicle counts the turns of the dimmer, so that one against its stop is noticed too.
u8 u32WrnLastDimLvlEvent = 0;

// The line that holds the value depends on the language. The catalogues lay it down and the text
// compiler checks it, so here the value simply goes wherever its conversion is.
WarningLines linesOf(const Popup& popup, std::optional<u16> value = {}) {
    WarningLines lines;
    lines.fill(kAbsentLine);
    HmiTextGetLines(popup.text, std::span(lines).first(popup.textLines));
    if (value) {
        for (Line& line : lines) {
            const Line format = line;
            formatText(line, format.data(), *value);
        }
    }
    return lines;
}

void showThreeLines(const Popup& popup, const WarningLines& lines, WarningBottom bottom) {
    HmiViewLhsWarning3LineShow({.icon = popup.icon,
                                .lines = {lines[0], lines[1], lines[2]},
                                .bottom = bottom,
                                .background = popup.background});
}

void showFourLines(const Popup& popup, const WarningLines& lines, WarningBottom bottom) {
    HmiViewLhsWarning4LineShow({.lines = lines, .bottom = bottom, .background = popup.background});
}

void showWithProgress(const Popup& popup, const WarningLines& lines) {
    HmiViewLhsWarningIconShow({.icon = popup.icon, .lines = lines, .background = popup.background});
}

wchar_t keypadButton(u8 index) {
    return index < KeypadCodeArray.size() ? KeypadCodeArray[index] : kUnknownKeypadButton;
}

void showKeypadCode(const Popup& popup) {
    WarningLines lines = linesOf(popup);
    formatText(lines[popup.textLines], L"%lc %lc %lc %lc %lc",
               keypadButton(u8FactoryKeypadCodeDigit1), keypadButton(u8FactoryKeypadCodeDigit2),
               keypadButton(u8FactoryKeypadCodeDigit3), keypadButton(u8FactoryKeypadCodeDigit4),
               keypadButton(u8FactoryKeypadCodeDigit5));
    showWithProgress(popup, lines);
}

void showMemorySeat(Popup popup) {
    const u8 position = u8MemorySeatStoreNumber;
    if (position >= 1 && position <= kMemorySeatPositions) {
        popup.icon =
            static_cast<WarningIcon>(static_cast<u8>(WarningIcon::MemorySeat1) + position - 1);
    }
    showWithProgress(popup, linesOf(popup, position));
}

void showDistanceToEmpty(Popup popup, WarningBottom bottom) {
    if (u8FuelDTEStatus != 0) {
        popup.text = Text::LowFuelRangeUnknown;
    }
    showThreeLines(popup, linesOf(popup, u16FuelDTE), bottom);
}

void showDimming(const Popup& popup) {
    HmiViewLhsWarningDimmingShow({.title = HmiTextGet(popup.text), .level = u8DimmingLevel});
    u32WrnLastDimLvlEvent = u8DimLvlEvent;
}

void showRearSeatBelts(const Popup& popup) {
    tRbmPage page{.headline = HmiTextGet(popup.text), .background = popup.background};
    wrn_FillRbmPage(page);
    HmiViewLhsWarningRbmShow(page);
}

void showTyrePressures(const Popup& popup) {
    tTpmsPage page{.headline = HmiTextGet(popup.text), .background = popup.background};
    wrn_FillTpmsPopup(page, u8TPMSPlacardsWarnings);
    HmiViewLhsWarningTpmsShow(page);
}

void showChoice(const Popup& popup, const std::array<Text, 2>& options, u8 status, u8 cursor) {
    tWrnPopupSelect page{.icon = popup.icon,
                         .headline = HmiTextGet(popup.text),
                         .bottomText = HmiTextGet(Text::ConfirmChoice),
                         .background = popup.background};
    for (std::size_t index = 0; index < options.size(); ++index) {
        page.options[index] = {.text = HmiTextGet(options[index]),
                               .greyed = status >= options.size(),
                               .mark =
                                   status == index ? ChoiceMark::RadioChosen : ChoiceMark::Radio};
        if (cursor == index) {
            page.selectedLine = cursor + 1;
        }
    }
    HmiViewLhsWarningSelectShow(page);
}

} // namespace

void wrn_ShowPopupContent(WrnId id) {
    if (id == kNoWarning || id > kWarningCount) {
        return;
    }
    const Popup& popup = tWrnProperties[id].popup;
    const WarningBottom bottom =
        tWrnProperties[id].persistent ? WarningBottom::None : WarningBottom::Ok;
    switch (popup.kind) {
    case PopupKind::ThreeLines: showThreeLines(popup, linesOf(popup), bottom); break;
    case PopupKind::FourLines: showFourLines(popup, linesOf(popup), bottom); break;
    case PopupKind::Progress: showWithProgress(popup, linesOf(popup)); break;
    case PopupKind::CountdownThreeLines:
        showThreeLines(popup, linesOf(popup, u8WrnAeisCountdown), bottom);
        break;
    case PopupKind::CountdownFourLines:
        showFourLines(popup, linesOf(popup, u8WrnAeisCountdown), bottom);
        break;
    case PopupKind::SpeedLimit:
        showWithProgress(popup, linesOf(popup, u8NovixVehicleSpeedLimiterValue));
        break;
    case PopupKind::KeypadCode: showKeypadCode(popup); break;
    case PopupKind::MemorySeat: showMemorySeat(popup); break;
    case PopupKind::DistanceToEmpty: showDistanceToEmpty(popup, bottom); break;
    case PopupKind::Dimming: showDimming(popup); break;
    case PopupKind::RearSeatBelts: showRearSeatBelts(popup); break;
    case PopupKind::TyrePressures: showTyrePressures(popup); break;
    case PopupKind::Interactive: break;
    }
}

void wrn_RefreshPopupContent(WrnId id) {
    if (id > kWarningCount) {
        return;
    }
    switch (tWrnProperties[id].popup.kind) {
    case PopupKind::Dimming:
        if (u8DimLvlEvent != u32WrnLastDimLvlEvent) {
            hmi_warnings_velk_model_start_popup_timer();
        }
        [[fallthrough]];
    case PopupKind::CountdownThreeLines:
    case PopupKind::CountdownFourLines:
    case PopupKind::MemorySeat:
    case PopupKind::DistanceToEmpty:
    case PopupKind::RearSeatBelts:
    case PopupKind::TyrePressures: wrn_ShowPopupContent(id); break;
    default: break;
    }
}

// The options stand in the order of their values, which are those of the settings menu's rows.
void wrn_ShowSelectPopup_36(u8 status, u8 cursor) {
    showChoice(tWrnProperties[kAlarmGuardChoice].popup,
               {Text::AlarmChoiceFullGuard, Text::AlarmChoiceReducedGuard}, status, cursor);
}

void wrn_ShowSelectPopup_37(u8 status, u8 cursor) {
    showChoice(tWrnProperties[kParkAidChoice].popup,
               {Text::ParkAidChoiceOff, Text::ParkAidChoiceOn}, status, cursor);
}

// It cannot be acknowledged, but OK does stop the heater.
void wrn_ShowPopup4Line_163() {
    const Popup& popup = tWrnProperties[kHeaterStopPopup].popup;
    showFourLines(popup, linesOf(popup), WarningBottom::Ok);
}

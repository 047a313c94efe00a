/*
 * Edits the start times of the heater, the hour first and then the minute, and formats them for
 * their rows. Up and Down only send a direction for the field being edited; the new value comes
 * back in the status signals, and StatusReceived then redraws the page. The edited field is the
 * one piece of state, shared by the three times, and enter puts it back to the hour. Page and row
 * both go through clockOf, so they agree on the clock format and on when there is no time.
 */
#include "hmi_logic/settings/pages/heater_time_page.h"

#include "display/hmi_view/screens/value_entry_view.h"
#include "hmi_logic/core/signals/settings_signals.h"
#include "infrastructure/sbus/send.h"

namespace settings {
namespace {

constexpr u8 kHoursPerDay = 24;
constexpr u8 kNoon = 12;

// The vehicle does the counting: it is sent only the direction.
enum class TimeStep : u8 { Up = 0, Down = 1 };

// The hour and minute are references to the signals, so the constants below give the current
// values whenever they are read.
struct StartTime {
    Text headline;
    const u8& hour;
    const u8& minute;
    Signal hourCommand;
    Signal minuteCommand;
};

constexpr StartTime kOnce{Text::StgHeaterOnce, u8StgFOHOneTimeHourStatus,
                          u8StgFOHOneTimeMinuteStatus, Signal::StgFohOneTimeHourCmd,
                          Signal::StgFohOneTimeMinuteCmd};
constexpr StartTime kTimer1{Text::StgHeaterTimer1, u8StgFOHTime1HourStatus,
                            u8StgFOHTime1MinuteStatus, Signal::StgFohTime1HourCmd,
                            Signal::StgFohTime1MinuteCmd};
constexpr StartTime kTimer2{Text::StgHeaterTimer2, u8StgFOHTime2HourStatus,
                            u8StgFOHTime2MinuteStatus, Signal::StgFohTime2HourCmd,
                            Signal::StgFohTime2MinuteCmd};

ClockField editedField = ClockField::Hour;

const StartTime& startTimeOf(enuStgItemKind kind) {
    switch (kind) {
    case enuStgItemKind::FohOneTime: return kOnce;
    case enuStgItemKind::FohTime1: return kTimer1;
    default: return kTimer2;
    }
}

tClockPage clockOf(const StartTime& time) {
    tClockPage clock{.headline = HmiTextGet(time.headline), .field = editedField};
    formatText(clock.minute, L"%02lu", time.minute);
    // An hour of 24 or more means that no time is set. The hour and mode then stay as the record
    // starts them, and stg_FormatFohTime recognises this by the empty hour.
    if (time.hour >= kHoursPerDay) {
        return clock;
    }
    if (u8StgFOHTimeFormatStatus == 0) {
        formatText(clock.hour, L"%02lu", time.hour);
    } else {
        // Hours 0 and 12 both leave no remainder and show as 12, the first before noon and the
        // second after. Hour 13 shows as 1 after noon.
        formatText(clock.hour, L"%ld", time.hour % kNoon == 0 ? kNoon : time.hour % kNoon);
        clock.mode = HmiTextGet(time.hour < kNoon ? Text::StgBeforeNoon : Text::StgAfterNoon);
    }
    return clock;
}

void stg_BuildFohTimePage(enuStgItemKind kind, Redraw when = Redraw::Always) {
    showPage(clockOf(startTimeOf(kind)), HmiViewClockSettingShow, when);
}

void sendStep(enuStgItemKind kind, TimeStep step) {
    const StartTime& time = startTimeOf(kind);
    sbus::send(editedField == ClockField::Hour ? time.hourCommand : time.minuteCommand,
               static_cast<u32>(step));
}

void edit(enuStgItemKind kind, ClockField field) {
    // Must come before the drawing, because clockOf copies the field into the record.
    editedField = field;
    stg_BuildFohTimePage(kind);
    beginEditing();
}

// A repeat that is running must not carry over to the other field.
void switchField(enuStgItemKind kind, ClockField field) {
    if (field != editedField) {
        endEditing();
        edit(kind, field);
    }
}

Outcome enter(enuStgItemKind kind) {
    edit(kind, ClockField::Hour);
    return Outcome::Stay;
}

Outcome during(enuStgItemKind kind, SettingsEvent event) {
    switch (event) {
    case SettingsEvent::OkPressed: return Outcome::Close;
    case SettingsEvent::LeftReleased:
        // Left goes back one field before it leaves: from the minute to the hour, and from the
        // hour out of the page. Nothing needs saving, as each step has already been sent.
        if (editedField == ClockField::Hour) {
            return Outcome::Close;
        }
        switchField(kind, ClockField::Hour);
        break;
    case SettingsEvent::RightPressed: switchField(kind, ClockField::Minute); break;
    case SettingsEvent::UpPressed: sendStep(kind, TimeStep::Up); break;
    case SettingsEvent::DownPressed: sendStep(kind, TimeStep::Down); break;
    case SettingsEvent::StatusReceived: stg_BuildFohTimePage(kind, Redraw::IfChanged); break;
    case SettingsEvent::LanguageChanged: stg_BuildFohTimePage(kind); break;
    default: break;
    }
    return Outcome::Stay;
}

} // namespace

constinit const PageRegion kHeaterTimePages{enter, during, endEditing};

} // namespace settings

Line stg_FormatFohTime(enuStgItemKind timer) {
    const tClockPage clock = settings::clockOf(settings::startTimeOf(timer));
    Line text{};
    if (!TextView(clock.hour).empty()) {
        // With a 24-hour clock the mode is empty, and the shorter format avoids a trailing space:
        // "07:05" against "7:05" followed by the mode.
        formatText(text, TextView(clock.mode).empty() ? L"%ls:%ls" : L"%ls:%ls %ls", clock.hour,
                   clock.minute, clock.mode);
    }
    return text;
}

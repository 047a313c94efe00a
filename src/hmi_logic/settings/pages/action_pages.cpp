/*
 * Runs the settings pages on which the driver holds Ok to carry out an action, such as clearing
 * keys or calibrating tyres. A page starts at Question; Ok begins the hold, an early release
 * cancels it, and a full hold runs the action's confirm step, which sends the command. Each event
 * passes through during to the action's own function, which switches on the current step and
 * answers whether the page stays or closes. All actions share the one state, so it has to be reset
 * between pages.
 */
#include "hmi_logic/settings/pages/action_pages.h"

#include "hmi_logic/core/signals/settings_signals.h"
#include "hmi_logic/settings/pages/action_steps.h"
#include "hmi_logic/warnings/warning_state.h"
#include "infrastructure/sbus/send.h"

namespace settings {
namespace {

using enum SettingsEvent;
using enum ActionStep;

// A timer is never stopped: a step that does not wait for it ignores it.
struct Timer {
    HmiTimerSlot slot;
    SettingsEvent elapsed;
};

constexpr Timer kMessageTimer{HmiTimerSlot::Settings0, Timer0Elapsed};
constexpr Timer kKeyWaitTimer{HmiTimerSlot::Settings1, Timer1Elapsed};
constexpr Timer kTowTimer{HmiTimerSlot::Settings2, Timer2Elapsed};
constexpr Timer kKeyMessageTimer{HmiTimerSlot::Settings3, Timer3Elapsed};
// timerEvent finds a timer by its position, so the order must follow the slot numbers: 2 gives
// Timer2Elapsed.
constexpr std::array kTimers{kMessageTimer, kKeyWaitTimer, kTowTimer, kKeyMessageTimer};

constexpr u32 kMessageMs = 2000;
constexpr u32 kKeyMessageMs = 4000;
constexpr u32 kKeyWaitMs = 30'000;
constexpr u32 kTowAnswerMs = 500;
constexpr u32 kCalibrationAnswerMs = 4000;

// End is 0, the value that endIf sends, so closing the creation page also ends the creation.
enum class CreateCommand : u8 { End = 0, Begin = 1, Create = 2, AwaitKey = 3 };
enum class KeySlot : u8 { AdminKey = 1, RestrictedKey = 2, Empty = 3 };
enum class CalibrationStatus : u8 { Failed = 1, Done = 2 };

struct State {
    enuStgItemKind action = enuStgItemKind::None;
    ActionStep step = Question;
    // Set by the first hold and kept through the steps after it, even a cancelled one, except
    // where askAgainIf goes back to the question.
    bool busy = false;
    // Within the calibration's hold
    bool awaitsFullHold = false;
    bool commandSent = false;
};

State state;

void stg_StartTimer(const Timer& timer, u32 ms) { HmiTimerStartOneShot(timer.slot, ms); }

void enterStep(ActionStep step) {
    state.step = step;
    showActionStep(state.action, step);
}

void enterStep(ActionStep step, const Timer& timer, u32 ms) {
    enterStep(step);
    stg_StartTimer(timer, ms);
}

// During a hold the question is drawn again, but the step itself stays Holding.
void showAgain() { showActionStep(state.action, state.step == Holding ? Question : state.step); }

bool dismisses(SettingsEvent event, const Timer& timer) {
    return event == LeftReleased || event == timer.elapsed;
}

// A retry comes through here as well, so the flags of the earlier attempt are cleared before the
// new hold.
void beginHold() {
    state.busy = true;
    state.awaitsFullHold = true;
    state.commandSent = false;
    enterStep(Holding);
}

void cancelHold() { enterStep(Cancelled, kMessageTimer, kMessageMs); }

Outcome asking(SettingsEvent event) {
    if (event == OkPressed) {
        beginHold();
    }
    return closeIf(event == LeftReleased);
}

// While confirm leaves the step at Holding, the next release still counts as a cancel; entering
// another step is what prevents that.
Outcome holding(SettingsEvent event, void (*confirm)()) {
    if (event == OkReleased) {
        cancelHold();
    } else if (event == OkHeld) {
        confirm();
    }
    return Outcome::Stay;
}

// The two key pages let the driver try again at once.
Outcome offeringRetry(SettingsEvent event) {
    if (event == OkPressed) {
        beginHold();
    }
    return closeIf(dismisses(event, kMessageTimer));
}

// Closes the page after telling the vehicle that the action is over.
Outcome endIf(bool condition, Signal command) {
    if (condition) {
        sbus::send(command, 0);
    }
    return closeIf(condition);
}

void confirmClearing() {
    enterStep(Done, kKeyMessageTimer, kKeyMessageMs);
    sbus::send(Signal::StgNovixClearCmd, 1);
}

Outcome clearKeys(SettingsEvent event) {
    switch (state.step) {
    case Question: return asking(event);
    case Holding: return holding(event, confirmClearing);
    case Cancelled: return offeringRetry(event);
    default: return endIf(dismisses(event, kKeyMessageTimer), Signal::StgNovixClearCmd);
    }
}

void sendCreate(CreateCommand command) {
    sbus::send(Signal::StgNovixCreateCmd, static_cast<u32>(command));
}

// An unrestricted key is turned into a restricted one, and a key that is restricted already ends
// in failure. Any other slot value changes nothing, so the page goes on waiting.
void restrictKey(KeySlot slot) {
    if (slot == KeySlot::AdminKey) {
        sendCreate(CreateCommand::Create);
        enterStep(Done, kKeyMessageTimer, kKeyMessageMs);
    } else if (slot == KeySlot::RestrictedKey) {
        sendCreate(CreateCommand::End);
        enterStep(Failed, kKeyMessageTimer, kKeyMessageMs);
    }
}

// Without keyless start, the key to restrict is the one in the ignition.
void confirmCreation() {
    const KeySlot slot = u8StgVOPSConfigPEPS == 0 ? KeySlot::AdminKey : KeySlot{u8StgBackupSlot};
    if (slot == KeySlot::Empty) {
        sendCreate(CreateCommand::AwaitKey);
        enterStep(Waiting, kKeyWaitTimer, kKeyWaitMs);
    } else {
        restrictKey(slot);
    }
}

Outcome createKey(SettingsEvent event) {
    switch (state.step) {
    // asking starts the hold itself; only its wish to close makes endIf tell the vehicle.
    case Question: return endIf(asking(event) == Outcome::Close, Signal::StgNovixCreateCmd);
    case Holding:
        if (event == OkReleased) {
            // holding only shows the cancellation, so the vehicle has to be told here.
            sendCreate(CreateCommand::End);
        }
        return holding(event, confirmCreation);
    case Cancelled: return offeringRetry(event);
    case Waiting:
        if (event == StatusReceived) {
            // An empty slot leaves the step at Waiting, and the 30-second limit runs on from its
            // first start.
            restrictKey(KeySlot{u8StgBackupSlot});
        }
        return endIf(dismisses(event, kKeyWaitTimer), Signal::StgNovixCreateCmd);
    default: return endIf(dismisses(event, kKeyMessageTimer), Signal::StgNovixCreateCmd);
    }
}

void confirmTow() {
    enterStep(Waiting, kTowTimer, kTowAnswerMs);
    sbus::send(Signal::StgNeutralTowCmd, 0);
}

Outcome neutralTow(SettingsEvent event) {
    const bool locked = u8StgNeutralTowModifyStatus != 0;
    const bool engaged = u8StgNeutralTowEnabledStatus != 0;
    switch (state.step) {
    // A status report that locks the function closes the page before the driver can begin.
    case Question: return event == StatusReceived ? closeIf(locked) : asking(event);
    case Holding: return holding(event, confirmTow);
    case Cancelled: return closeIf(dismisses(event, kMessageTimer));
    case Waiting:
        // The answer is judged once, when the 500 ms are over: engaged closes the page, anything
        // else shows the failure.
        if (event == kTowTimer.elapsed && !engaged) {
            enterStep(Failed);
        }
        return closeIf(event == kTowTimer.elapsed && engaged);
    default:
        // The failure message has no timer. It stays until the driver presses Left or a report
        // shows the function locked, engaged or disabled.
        return closeIf(event == StatusReceived
                           ? locked || engaged || u8StgNeutralTowDisabledStatus != 0
                           : event == LeftReleased);
    }
}

void confirmOilReset() {
    enterStep(Done, kMessageTimer, kMessageMs);
    sbus::send(Signal::StgResetOilLifeCmd, 0);
}

Outcome oilLife(SettingsEvent event) {
    if (event == StatusReceived) {
        showAgain();
    }
    switch (state.step) {
    case Question: return asking(event);
    case Holding: return holding(event, confirmOilReset);
    default: return closeIf(dismisses(event, kMessageTimer));
    }
}

// Takes the command back to 0 after success and failure alike.
void endCalibration(ActionStep result) {
    enterStep(result, kMessageTimer, kMessageMs);
    sbus::send(Signal::StgTpmsResetCmd, 0);
}

// A vehicle that stays silent has done it. Until the command is out, the timer can only be one that
// is left over from a cancelled hold.
Outcome calibrating(SettingsEvent event) {
    // The reported status is looked at before the event, so a result ends the calibration
    // whichever event brings it to notice, even Left.
    const CalibrationStatus status{u8StgTpmsResetStatus};
    if (status == CalibrationStatus::Done ||
        (event == kMessageTimer.elapsed && state.commandSent)) {
        endCalibration(Done);
    } else if (status == CalibrationStatus::Failed) {
        endCalibration(Failed);
    } else if (event == LanguageChanged) {
        // The question is back on the screen by now, so a full hold is asked for again.
        state.awaitsFullHold = true;
    } else if (event == OkReleased && state.awaitsFullHold) {
        cancelHold();
    } else if (event == OkHeld && state.awaitsFullHold) {
        // From here on, letting go of Ok no longer cancels; the page waits up to 4 seconds for the
        // result.
        state.awaitsFullHold = false;
        state.commandSent = true;
        sbus::send(Signal::StgTpmsResetCmd, 1);
        stg_StartTimer(kMessageTimer, kCalibrationAnswerMs);
    } else {
        return endIf(event == LeftReleased, Signal::StgTpmsResetCmd);
    }
    return Outcome::Stay;
}

// Clears busy along with the step, so the page counts as idle again while it stays open.
void askAgainIf(bool condition) {
    if (condition) {
        state.busy = false;
        enterStep(Question);
    }
}

Outcome tyreCalibration(SettingsEvent event) {
    switch (state.step) {
    case Question: return asking(event);
    case Holding: return calibrating(event);
    // Left goes back to the question here, whereas on the other pages it closes a cancelled
    // action.
    case Cancelled: askAgainIf(dismisses(event, kMessageTimer)); return Outcome::Stay;
    case Done: askAgainIf(event == kMessageTimer.elapsed); return closeIf(event == LeftReleased);
    default: return closeIf(dismisses(event, kMessageTimer));
    }
}

Outcome enter(enuStgItemKind action) {
    if (action == enuStgItemKind::NeutralTow && u8StgNeutralTowEnabledStatus != 0) {
        // Neutral tow is already engaged, so its warning is brought up again in place of the page,
        // and the state stays untouched.
        wrn_Retrigger(wrn_IsRequested(kNeutralTowRemoveBrakeWarning) ? kNeutralTowRemoveBrakeWarning
                                                                     : kNeutralTowWarning);
        return Outcome::Close;
    }
    state.action = action;
    enterStep(Question);
    if (action == enuStgItemKind::NovixCreate) {
        if (u8StgPESlotStateIn == 0) {
            // Makes confirmCreation wait for a key, on a vehicle with keyless start, instead of
            // acting on a slot value from earlier.
            u8StgBackupSlot = static_cast<u8>(KeySlot::Empty);
        }
        sendCreate(CreateCommand::Begin);
    }
    return Outcome::Stay;
}

Outcome during(enuStgItemKind action, SettingsEvent event) {
    // Redraws first and still passes the event on, because a calibration in progress reacts to it
    // as well.
    if (event == LanguageChanged) {
        showAgain();
    }
    switch (action) {
    case enuStgItemKind::NovixCreate: return createKey(event);
    case enuStgItemKind::NovixClear: return clearKeys(event);
    case enuStgItemKind::NeutralTow: return neutralTow(event);
    case enuStgItemKind::TpmsCalibration: return tyreCalibration(event);
    // Oil life is the default, so a new action needs its own case here or it would run the oil
    // reset.
    default: return oilLife(event);
    }
}

} // namespace

// The last function puts the whole state back to its defaults, which also ends busy.
constinit const PageRegion kActionPages{enter, during, [] { state = {}; }};

bool isActionBusy() { return state.busy; }

SettingsEvent timerEvent(u8 timer) {
    // A number beyond the table gives None instead of reading past its end.
    return timer < kTimers.size() ? kTimers[timer].elapsed : None;
}

} // namespace settings

// Two regions see every event, in this order. The entry region follows the sequence that switches
// the mode on: the left-hand Ok held while the ignition comes on, and for five seconds more. The
// display region pages through the test pages while the system chart shows them.
#include "hmi_logic/features/engineering_test/engineering_test_chart.h"

#include <algorithm>
#include <optional>

#include "display/hmi_view/screens/etm_view.h"
#include "hmi_logic/core/chart.h"
#include "hmi_logic/core/commands.h"
#include "hmi_logic/core/system_chart.h"
#include "hmi_logic/features/engineering_test/economy_bias.h"
#include "hmi_logic/features/engineering_test/fault_codes.h"
#include "hmi_logic/features/engineering_test/test_pages.h"

namespace {

constexpr u32 kEntryHoldMs = 5000;
constexpr u32 kExitHoldMs = 3000;
constexpr u32 kFirstRepeatMs = 250;
constexpr u32 kRepeatMs = 150;

// Armed covers the five seconds in which Ok must stay held after the ignition has come on. Losing
// the hold or the power there leads back to Idle.
enum class Entry : u8 { Idle, Armed, Active };
// One timer serves both the hold that opens the mode and the one that closes it. Expired lasts
// until the hold is stopped or started again, so that a later look at the inputs can still find
// it.
enum class HoldTimer : u8 { Stopped, Running, Expired };

struct RepeatingKey {
    HmiTimeoutId timeout;
    EtmEvent pressed;
    EtmEvent released;
    EtmEvent due;
    EtmEvent repeated;
};

// A press acts at once, and the timeouts add the repeats: the first after 250 ms, then one every
// 150 ms. On the bias page, a key held for 600 ms gives one step of 1 and three of 15 (at 250, 400
// and 550 ms), 46 in all. A row's place is also its index in State::keyHeld.
constexpr std::array<RepeatingKey, 2> kRepeatingKeys{{
    {HmiTimeoutId::EtmLeftRepeat, EtmEvent::LeftPressed, EtmEvent::LeftReleased,
     EtmEvent::LeftRepeatDue, EtmEvent::LeftRepeated},
    {HmiTimeoutId::EtmRightRepeat, EtmEvent::RightPressed, EtmEvent::RightReleased,
     EtmEvent::RightRepeatDue, EtmEvent::RightRepeated},
}};

constexpr ButtonMap<EtmEvent> kButtons{{
    {.pressed = EtmEvent::UpPressed},
    {.pressed = EtmEvent::DownPressed},
    {.released = EtmEvent::OkReleased, .pressed = EtmEvent::OkPressed},
    {.released = EtmEvent::RightReleased, .pressed = EtmEvent::RightPressed},
    {.released = EtmEvent::LeftReleased, .pressed = EtmEvent::LeftPressed},
}};

struct State {
    // Empty until a valid position has arrived. Until then the ignition counts neither as off nor
    // as having been off, so the entry sequence cannot start.
    std::optional<IgnitionPosition> ignition;
    bool ignitionWasOff = false; // at the last look while idle
    Entry entry = Entry::Idle;
    HoldTimer hold = HoldTimer::Stopped;
    // Whether the pages are wanted on the display. It can be false while the mode is Active.
    bool requested = false;

    bool shown = false;
    u8 page = 0;
    // The count taken when the fault code page was entered; turning its sub-pages goes by this
    // one.
    u8 faultCodes = 0;
    u8 faultSubPage = 1;
    bool repeatAvailable = false;
    std::array<bool, kRepeatingKeys.size()> keyHeld{};
};

State state;

bool isIgnitionOff() { return state.ignition && *state.ignition < IgnitionPosition::Run; }
bool isOkHeld() { return hmi_system_model_is_lh_pressed(Button::Ok); }
bool isPowerLost() { return isIgnitionOff() || u8AbnormalVoltage != 0; }

void startHold(u32 ms) {
    HmiTimerStartOneShot(HmiTimerSlot::EngineeringTest, ms);
    state.hold = HoldTimer::Running;
}

void stopHold() {
    HmiTimerCancel(HmiTimerSlot::EngineeringTest);
    state.hold = HoldTimer::Stopped;
}

void reset() {
    stopHold();
    state.faultSubPage = 1;
    state.page = 0;
}

// The ignition is looked at afresh here. If the mode ends with the ignition still on,
// ignitionWasOff becomes false, and the ignition has to go off and on again before the mode can be
// armed.
void enterIdle() {
    state.entry = Entry::Idle;
    state.requested = false;
    state.ignitionWasOff = isIgnitionOff();
    reset();
    HmiSendEtmStatusCmd(false);
}

// The hold that has opened the mode goes on to count as one that closes it.
void enterActive() {
    state.entry = Entry::Active;
    HmiSendEtmStatusCmd(true);
    // This cancels the hold timer, so the new hold may only be started after it.
    reset();
    startHold(kExitHoldMs);
    state.requested = true;
}

// Arms only at the look that first finds the ignition no longer off. If Ok is not held at that
// moment, ignitionWasOff turns false, and pressing Ok later does not arm the mode.
void checkIdle() {
    if (state.ignitionWasOff && !isIgnitionOff() && isOkHeld()) {
        state.entry = Entry::Armed;
        startHold(kEntryHoldMs);
    } else {
        state.ignitionWasOff = isIgnitionOff();
    }
}

void checkArmed() {
    // Tested before the expiry, so a release or a loss of power found in the same look wins over a
    // hold that has run out.
    if (!isOkHeld() || isPowerLost()) {
        enterIdle();
    } else if (state.hold == HoldTimer::Expired) {
        enterActive();
    }
}

// Someone who keeps Ok down from the start opens the mode after five seconds and closes it again
// after three more. Ok is also read directly here, so a hold ends even when its release event did
// not arrive.
void checkActive() {
    if (isPowerLost() || (isOkHeld() && state.hold == HoldTimer::Expired)) {
        enterIdle();
    } else if (!isOkHeld()) {
        stopHold();
    }
}

// The mode stays active, and Left in the main menu leads back to its first page.
void leaveForMenus() {
    reset();
    // Dropped before the event is sent, so that hmi_etm_velk_model_is_requested already answers no
    // during the re-evaluation.
    state.requested = false;
    hmi_system_model_event(SystemEvent::Reevaluate);
}

void active(EtmEvent event) {
    switch (event) {
    case EtmEvent::InputsChanged: checkActive(); break;
    case EtmEvent::OkPressed: startHold(kExitHoldMs); break;
    case EtmEvent::OkReleased: stopHold(); break;
    case EtmEvent::RightPressed:
        // On the bias page Right raises the bias instead. This region runs before the display
        // region, so it still sees the page on which the key was pressed.
        if (state.page != kEconomyBiasPage) {
            leaveForMenus();
        }
        break;
    default: break;
    }
}

void entryRegion(EtmEvent event) {
    if (state.entry == Entry::Active) {
        active(event);
    } else if (event == EtmEvent::InputsChanged) {
        state.entry == Entry::Idle ? checkIdle() : checkArmed();
    }
}

void enterPage(int page) {
    // Adding the count keeps the remainder from going negative: a step up from page 0 gives -1 and
    // lands on the last page, and a step down from the last page lands on 0.
    state.page = static_cast<u8>((page + kEtmPageCount) % kEtmPageCount);
    if (state.page == kFaultCodePage) {
        state.faultCodes = EtmGetNumberOfContinuousDTCs();
        EtmShowDtcPage(state.faultCodes, state.faultSubPage);
    } else {
        EtmEnterPage(state.page);
    }
}

// Paging away from the bias discards it; only Ok sends it.
void turnPage(int step) {
    if (state.page != kEconomyBiasPage) {
        EtmPageLeave(state.page);
    }
    // Coming back up from the following page opens the last sub-page, so the list reads backwards
    // without a jump: 7 codes give sub-page 3. Without codes faultSubPages returns 0, hence the
    // lower limit of 1. It must be set before enterPage, which draws it.
    if (step < 0 && state.page == kFaultCodePage + 1) {
        state.faultSubPage = std::max<u8>(faultSubPages(EtmGetNumberOfContinuousDTCs()), 1);
    }
    enterPage(state.page + step);
}

// Steps past either end move to the neighbouring page and put the sub-page back to 1. With 7
// codes, down from sub-page 3 gives 4, which is beyond the 3 there are, and goes on to the next
// page; up from 1 gives 0 and goes to the previous one. With no codes the first step down already
// leaves.
void turnFaultSubPage(int step) {
    const int subPage = state.faultSubPage + step;
    if (step < 0 ? subPage < 1 : subPage > faultSubPages(state.faultCodes)) {
        state.faultSubPage = 1;
        enterPage(kFaultCodePage + step);
    } else {
        state.faultSubPage = static_cast<u8>(subPage);
        EtmShowDtcPage(state.faultCodes, state.faultSubPage);
    }
}

// Input changes and Refresh are ignored here, so the list is drawn only when the page is entered
// or turned.
void faultCodePage(EtmEvent event) {
    switch (event) {
    case EtmEvent::OkPressed:
    case EtmEvent::DownPressed: turnFaultSubPage(+1); break;
    case EtmEvent::UpPressed: turnFaultSubPage(-1); break;
    default: break;
    }
}

void economyBiasPage(EtmEvent event) {
    switch (event) {
    case EtmEvent::OkPressed:
        // Must come before enterPage, while the edited bias is still the page being left.
        EtmPageLeave(kEconomyBiasPage);
        enterPage(0);
        break;
    case EtmEvent::LeftPressed: EtmAfeBiasDownStep(); break;
    case EtmEvent::RightPressed: EtmAfeBiasUpStep(); break;
    case EtmEvent::LeftRepeated: EtmAfeBiasDownFast(); break;
    case EtmEvent::RightRepeated: EtmAfeBiasUpFast(); break;
    default: break;
    }
}

void normalPage(EtmEvent event) {
    switch (event) {
    case EtmEvent::UpPressed: turnPage(-1); break;
    case EtmEvent::DownPressed: turnPage(+1); break;
    case EtmEvent::InputsChanged:
    case EtmEvent::Refresh: EtmShowPage(state.page); break;
    default:
        if (state.page == kEconomyBiasPage) {
            economyBiasPage(event);
        }
        break;
    }
}

// The held flag guards both ends: a second press does not restart the delay, and a timeout that
// arrives after the release is ignored. The repeat goes back to the chart as an event of its own,
// which the page then handles like a key.
void keyRegion(const RepeatingKey& key, bool& held, EtmEvent event) {
    if (!held && event == key.pressed) {
        held = true;
        HmiTimeoutStart(key.timeout, kFirstRepeatMs);
    } else if (held && event == key.released) {
        held = false;
        HmiTimeoutStop(key.timeout);
    } else if (held && event == key.due) {
        HmiTimeoutStart(key.timeout, kRepeatMs);
        hmi_etm_velk_model_event(key.repeated);
    }
}

void setRepeatAvailable(bool available) {
    if (enterState(state.repeatAvailable, available)) {
        // A key that is still down when repeating becomes available again has to be pressed anew
        // before it repeats.
        state.keyHeld = {};
        for (const RepeatingKey& key : kRepeatingKeys) {
            HmiTimeoutStop(key.timeout);
        }
    }
}

// A blocking screen swallows the release, so it must end the repeat.
void availabilityRegion(EtmEvent event) {
    if (event == EtmEvent::InputsChanged) {
        setRepeatAvailable(u8AbnormalVoltage == 0 && u8ICPlantConfigured == 0 &&
                           u8SelfTestStatus == 0);
    } else if (state.repeatAvailable) {
        for (std::size_t key = 0; key < kRepeatingKeys.size(); ++key) {
            keyRegion(kRepeatingKeys[key], state.keyHeld[key], event);
        }
    }
}

// The page number is kept from the last time, so the display returns to the same page unless reset
// has set it to 0.
void enterShown() {
    state.shown = true;
    HmiSendEtmStartCmd(1);
    enterPage(state.page);
    setRepeatAvailable(true);
}

void leaveShown() {
    if (enterState(state.shown, false)) {
        setRepeatAvailable(false);
        HmiViewEtmHide();
    }
}

void enterNotShown() { HmiSendEtmEndCmd(1); }

void displayRegion(EtmEvent event) {
    if (event == EtmEvent::Show) {
        // A second Show hides and draws the page again without sending the end command, which goes
        // out on Hide. When nothing is shown, leaveShown does nothing.
        leaveShown();
        enterShown();
    } else if (state.shown && event == EtmEvent::Hide) {
        leaveShown();
        enterNotShown();
    } else if (state.shown) {
        state.page == kFaultCodePage ? faultCodePage(event) : normalPage(event);
        availabilityRegion(event);
    }
}

// Starts from a known state on both sides by sending the status as off and the end command.
void enterRunning() {
    enterIdle();
    enterNotShown();
}

void hmi_etm_velk_model_during_run(EtmEvent event) {
    entryRegion(event);
    displayRegion(event);
}

EtmEvent hmi_etm_velk_model_current_event = EtmEvent::None;
Chart<EtmEvent> chart{hmi_etm_velk_model_current_event, enterRunning,
                      hmi_etm_velk_model_during_run};

} // namespace

void hmi_etm_velk_model_reset_event() { chart.resetEvent(); }

void hmi_etm_velk_model_initialize() {
    chart.initialize();
    state = {};
}

void hmi_etm_velk_model_gateway() { chart.gateway(); }

void hmi_etm_velk_model_event(EtmEvent event) { chart.broadcast(event); }

void hmi_etm_velk_model_button_event(Button button, ButtonAction action) {
    chart.direct(buttonEvent(kButtons, button, action), hmi_etm_velk_model_during_run);
}

void hmi_etm_velk_model_set_ign_input(IgnitionPosition position) {
    // Positions beyond Start are dropped, and the last valid one stays in force.
    if (position <= IgnitionPosition::Start) {
        state.ignition = position;
    }
}

// It is acted on in the re-evaluation that follows every OS timer.
void hmi_etm_velk_model_os_timer_expired() {
    // An expiry that arrives after the hold was stopped must not count, so only a running hold can
    // expire.
    if (state.hold == HoldTimer::Running) {
        state.hold = HoldTimer::Expired;
    }
}

bool hmi_etm_velk_model_timer_expired(HmiTimeoutId id) {
    const auto key = std::ranges::find(kRepeatingKeys, id, &RepeatingKey::timeout);
    if (key == kRepeatingKeys.end()) {
        return false;
    }
    // Sent even if the key has been released meanwhile; keyRegion ignores it then. The return
    // value only says whose timeout it was.
    chart.broadcast(key->due);
    return true;
}

bool hmi_etm_velk_model_is_active() { return state.entry == Entry::Active; }

bool hmi_etm_velk_model_is_requested() { return state.requested; }

void hmi_etm_velk_model_set_request(bool requested) { state.requested = requested; }

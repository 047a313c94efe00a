/*
 * Holds three flags for each warning and picks the popup to show from them. Requests set the
 * flags, the display mode filters them by ignition position, and the selection functions search
 * what is left. A successful selection stores the current id and sends PopupSelected to the
 * display chart; an empty one keeps the id and sends nothing.
 */
#include "hmi_logic/warnings/warning_state.h"

#include "hmi_logic/warnings/popup_reports.h"
#include "hmi_logic/warnings/warning_display_chart.h"
#include "hmi_logic/warnings/warning_table.h"

using namespace warnings;

namespace {

// Only a requested warning is ever new or acknowledged, and none is both.
struct WarningState {
    bool requested : 1 = false;
    bool isNew : 1 = false;
    bool acknowledged : 1 = false;
};

// Indexed by id. Record 0 is never requested, so queries about the current popup answer false
// while there is none.
std::array<WarningState, kWarningCount + 1> u8WrnState;
// Nothing is pending while this is 0, since no ignition set overlaps it.
IgnitionMask u8WrnDisplayMode = 0;

bool isPending(WrnId id) {
    return u8WrnState[id].requested && (tWrnProperties[id].ignition & u8WrnDisplayMode) != 0;
}

bool isPendingUnacked(WrnId id) { return isPending(id) && !u8WrnState[id].acknowledged; }

bool isPendingNew(WrnId id) { return u8WrnState[id].isNew && isPending(id); }

// The first warning that matches, going once round from the one behind `after`.
template <typename Predicate>
WrnId find(Predicate matches, WrnId after = kNoWarning) {
    // After id 5 the search runs 6 to 294, then 1 to 5. The starting id comes last, so a lone
    // match is found again.
    for (WrnId probes = 0, id = after; probes < kWarningCount; ++probes) {
        id = id < kWarningCount ? id + 1 : 1;
        if (matches(id)) {
            return id;
        }
    }
    return kNoWarning;
}

// With nothing to show, the new warnings that cannot be shown have had their turn.
void select(WrnId id) {
    if (id == kNoWarning) {
        for (WarningState& state : u8WrnState) {
            state.isNew = false;
        }
        return;
    }
    stWrnPopupID = id;
    hmi_warnings_velk_model_event(WarningDisplayEvent::PopupSelected);
}

} // namespace

void wrn_SetRequest(WrnId id, bool on) {
    if (id != kNoWarning && id <= kWarningCount) {
        // The whole record is replaced, which also drops an acknowledgement. Repeating a request
        // for a warning that is already on therefore makes it new again.
        u8WrnState[id] = {.requested = on, .isNew = on};
    }
}

void wrn_Retrigger(WrnId id) {
    if (wrn_IsRequested(id)) {
        wrn_SetRequest(id, true);
    }
}

void wrn_AcknowledgeCurrent() {
    if (wrn_IsCurrentPending()) {
        // Leaving out isNew clears it, which keeps new and acknowledged exclusive.
        u8WrnState[stWrnPopupID] = {.requested = true, .acknowledged = true};
        wrn_SendAckCommands();
    }
}

void wrn_ClearCurrentNew() { u8WrnState[stWrnPopupID].isNew = false; }

void wrn_SetDisplayMode(u8 ignitionMask) {
    // Accessory (2) is stored as off (1), so the mode holds exactly one bit once set.
    u8WrnDisplayMode = ignitionMask == kRun || ignitionMask == kStart ? ignitionMask : kOff;
}

void wrn_SelectNextNewFirst() {
    // This test ignores the ignition position. If the new warnings are all barred by it, the
    // search below finds nothing and select() clears their flags, so the next call moves on to
    // cycling.
    if (find([](WrnId id) { return u8WrnState[id].isNew; }) == kNoWarning) {
        wrn_SelectNextCycled();
    } else {
        select(find(isPendingNew));
    }
}

void wrn_SelectNextCycled() { select(find(isPendingUnacked, stWrnPopupID)); }

void wrn_ReshowCurrent() {
    if (stWrnPopupID != kNoWarning) {
        // There is no check that the warning is still pending; the same id is announced again.
        select(stWrnPopupID);
    }
}

bool wrn_AnyPendingUnacked() { return find(isPendingUnacked) != kNoWarning; }

bool wrn_AnyOtherPendingUnacked() {
    return find([](WrnId id) { return id != stWrnPopupID && isPendingUnacked(id); }) != kNoWarning;
}

bool wrn_AnyNewPending() { return find(isPendingNew) != kNoWarning; }

bool wrn_AnyAckablePending() {
    return find([](WrnId id) { return isPendingUnacked(id) && !tWrnProperties[id].persistent; }) !=
           kNoWarning;
}

bool wrn_IsCurrentPending() { return isPending(stWrnPopupID); }

bool wrn_IsCurrentAcknowledged() { return u8WrnState[stWrnPopupID].acknowledged; }

bool wrn_IsCurrentNew() { return u8WrnState[stWrnPopupID].isNew; }

bool wrn_IsCurrentPersistent() { return tWrnProperties[stWrnPopupID].type() == Type::Persistent; }

bool wrn_IsCurrentTimed() { return tWrnProperties[stWrnPopupID].type() == Type::Timed; }

bool wrn_IsCurrentInteractive() {
    return tWrnProperties[stWrnPopupID].popup.kind == PopupKind::Interactive;
}

bool wrn_IsRequested(WrnId id) { return id <= kWarningCount && u8WrnState[id].requested; }

bool wrn_IsAcknowledged(WrnId id) { return id <= kWarningCount && u8WrnState[id].acknowledged; }

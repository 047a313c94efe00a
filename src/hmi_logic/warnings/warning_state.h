// Which warnings are requested, new and acknowledged, and which of them is shown next. A warning is
// pending while it is requested and may be shown in the present ignition position. Logic task only.
#pragma once

#include "hmi_logic/warnings/warning_ids.h"

// The popup selected for display: the current one.
inline WrnId stWrnPopupID = kNoWarning;

// A request makes the warning new; withdrawing it forgets all about it.
void wrn_SetRequest(WrnId id, bool on);

// Brings a requested warning back as a new one.
void wrn_Retrigger(WrnId id);

// Also tells the vehicle, where it waits for that.
void wrn_AcknowledgeCurrent();
void wrn_ClearCurrentNew();

void wrn_SetDisplayMode(u8 ignitionMask);

// Each of these tells the display chart when it has selected a popup. The first takes the lowest
// new id, and the second the next unacknowledged one after the current popup.
void wrn_SelectNextNewFirst();
void wrn_SelectNextCycled();
void wrn_ReshowCurrent();

bool wrn_AnyPendingUnacked();
bool wrn_AnyOtherPendingUnacked();
bool wrn_AnyNewPending();
bool wrn_AnyAckablePending();

bool wrn_IsCurrentPending();
bool wrn_IsCurrentAcknowledged();
bool wrn_IsCurrentNew();
bool wrn_IsCurrentPersistent();
bool wrn_IsCurrentTimed();
bool wrn_IsCurrentInteractive();

bool wrn_IsRequested(WrnId id);
bool wrn_IsAcknowledged(WrnId id);

// Which warnings are requested, new and acknowledged. Logic task only.
#pragma once

#include "platform/types.h"

using WrnId = u16;

// The warnings that the vehicle can ask to have shown again.
inline constexpr WrnId kTyrePressureWarning = 41;
inline constexpr WrnId kRearBeltStatusWarning = 57;
inline constexpr WrnId kRearBeltUnbuckledWarning = 58;

// Brings a requested warning back as a new one.
void wrn_Retrigger(WrnId id);

bool wrn_AnyPendingUnacked();
bool wrn_AnyNewPending();
bool wrn_AnyAckablePending();

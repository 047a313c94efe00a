// The state of the phone chart in which the lists are browsed: which list, whether it has come, the
// wait popup, and beside them the popup of a number being dialled. Logic task only.
#pragma once

#include "hmi_logic/features/infotainment/phone_chart.h"

namespace infotainment {

void enterPhoneLists();
void leavePhoneLists();

// Does nothing unless the lists have been entered.
void phoneLists(PhoneEvent event);

bool isNumberListOpen();
bool isDialPopupShown();
bool isWaitCancelArmed();

} // namespace infotainment

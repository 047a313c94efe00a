// The pages that make the vehicle do something. Each asks a question, has the driver hold Ok for
// two seconds, sends its command and shows the outcome for a while. Logic task only.
#pragma once

#include "hmi_logic/settings/pages/page.h"

namespace settings {

extern const PageRegion kActionPages;

// From the start of a hold until the page is closed or asks again. Warnings wait meanwhile.
bool isActionBusy();

// The event of one of the pages' timers 0 to 3, or None.
SettingsEvent timerEvent(u8 timer);

} // namespace settings

// The three start times of the parking heater: their rows and the page that edits them. Logic task
// only.
#pragma once

#include "hmi_logic/settings/pages/page.h"

namespace settings {

extern const PageRegion kHeaterTimePages;

} // namespace settings

// The start time as its row shows it; empty while the vehicle has none.
Line stg_FormatFohTime(enuStgItemKind timer);

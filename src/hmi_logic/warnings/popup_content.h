// Builds a warning's popup from its row in the table and the vehicle's values, in the current
// language, and shows it. Logic task only.
#pragma once

#include "hmi_logic/warnings/warning_ids.h"

// Does nothing for the interactive popups, or for an id that is none.
void wrn_ShowPopupContent(WrnId id);

// Brings the popup on the screen up to date, if it shows a value that follows the vehicle.
void wrn_RefreshPopupContent(WrnId id);

// The interactive popups. A choice's `status` is the option that the vehicle reports and `cursor`
// the one under the cursor, both from 0.
void wrn_ShowSelectPopup_36(u8 status, u8 cursor);
void wrn_ShowSelectPopup_37(u8 status, u8 cursor);
void wrn_ShowPopup4Line_163();

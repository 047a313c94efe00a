// Fills the seat-belt and tyre-pressure pages from the vehicle's signals, for the popups and for
// the menu. The headline and the background are the caller's. Logic task only.
#pragma once

#include "display/hmi_view/screens/status_pages.h"

void wrn_FillRbmPage(tRbmPage& page);

// `placards` is the vehicle's choice of recommended pressures for this place: 1 one for both axles,
// 2 one for each, else none. A pressure beyond its unit's range is limited in its global as well.
void wrn_FillTpmsPopup(tTpmsPage& page, u8 placards);

// What the entertainment, navigation and phone pages have in common. Logic task only.
#pragma once

#include "display/hmi_view/screens/info_tray.h"
#include "display/hmi_view/text_lookup.h"

namespace infotainment {

// A text from the vehicle as a page can show it: cut to a line, with spaces for its control
// characters, and `ifEmpty` in place of none.
Line vehicleText(TextView text, Text ifEmpty = Text::Blank);

// A page with a message of up to four lines.
void showMessage(InfotainmentMode mode, const Line& headline, Text message,
                 const tInfoPageHeader& header = {});

// Hands the area back to the system chart, which hides the calling chart before this returns.
void leaveForMenu();

} // namespace infotainment

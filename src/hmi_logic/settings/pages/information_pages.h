// The pages of the settings menu that only show what the vehicle reports. Logic task only.
#pragma once

#include "hmi_logic/settings/pages/page.h"

namespace settings {

extern const PageRegion kInformationPages;

} // namespace settings

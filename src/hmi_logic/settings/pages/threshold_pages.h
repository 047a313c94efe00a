// The pages that edit by how much a speed limit may be exceeded: the speed limiter's tolerance and
// the two thresholds of the overspeed warning. Logic task only.
#pragma once

#include "hmi_logic/settings/pages/page.h"

namespace settings {

extern const PageRegion kThresholdPages;

} // namespace settings

/*
 * Switches the system chart's Up and Down between fast repeat and single steps for edit pages.
 */
#include "hmi_logic/settings/pages/page.h"

#include "hmi_logic/core/system_chart.h"

namespace settings {

void beginEditing() { hmi_system_model_set_updown_mode(UpDownMode::FastRepeat); }

void endEditing() { hmi_system_model_set_updown_mode(UpDownMode::Single); }

} // namespace settings

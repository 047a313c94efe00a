// What the five action pages show at each step. Logic task only.
#pragma once

#include "hmi_logic/settings/tree/menu_tables.h"

namespace settings {

enum class ActionStep : u8 {
    Question,
    Holding, // leaves the texts as they are and starts the progress bar
    Cancelled,
    Waiting, // for the vehicle
    Done,
    Failed,
};

void showActionStep(enuStgItemKind action, ActionStep step);

} // namespace settings

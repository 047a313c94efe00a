// Builds the top menus of the two areas from what the vehicle is equipped with. Logic task only.
#pragma once

#include "display/hmi_view/page_anim.h"
#include "hmi_logic/core/page_memory.h"

bool isAvailable(MainMenuItem item);
bool isAvailable(InfotainmentItem item);

// Kept for the next BuildMainMenu only.
void SetMainMenuAnim(tHmiPageAnim transition);
void BuildMainMenu(MainMenuItem selected);

void BuildInfotainMenu(InfotainmentItem selected);

// Shows the infotainment summary: the functions present and the one last chosen.
void UpdateInfotainMenuConfig();

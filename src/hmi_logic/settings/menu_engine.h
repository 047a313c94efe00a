// Walks the menu tree for the settings chart: lists the rows that are available now, pages them,
// moves the cursor and carries out Ok. All but the first two operations need an open menu. Logic
// task only.
#pragma once

#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/settings/tree/menu_tables.h"

void stg_SelectMenuRoot(SettingsRoot root);

// Opens the root, or the menu of the remembered page while the resume flag is set. Shows nothing.
void stg_OpenMenu();
bool stg_GetResumeLastMenu();

// Puts the cursor on the remembered page's row, if that is listed.
void stg_RestoreLastItem();

// Starts again from the top if the number of rows has changed, and leaves a menu that has none.
void stg_RefreshVisibleItems();

void stg_ShowPage();
void stg_RefreshAndShowPage();
void stg_CursorUp();
void stg_CursorDown();

// Sends the row's command. The marks change only when the vehicle reports back.
void stg_SelectCurrentItem();

// Both may make the system chart re-evaluate. Only the first shows the new menu.
void stg_EnterSubmenu();
void stg_OpenParentMenu();

bool stg_IsAtRootMenu();
enuStgItemKind stg_GetCurrentItemKind();

// Whether the row under the cursor opens a page, and is not greyed.
bool stg_IsCurrentItemActionable();

void stg_ClearTsrMenuOpen();

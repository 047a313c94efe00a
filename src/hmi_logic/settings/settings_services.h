// What the logic core needs of the settings menu besides its chart. Logic task only.
#pragma once

// Apply the language and the second speed scale that the vehicle reports.
void stg_SetLanguage();
void stg_SetSecondScale();

bool stg_IsDriverAssistMenuAvailable();

// Whether the page that the vehicle remembers in each menu still exists.
bool stg_IsLastDriverPageAvailable();
bool stg_IsLastSettingsPageAvailable();

// Makes the next showing of the menu open that page instead of the list.
void stg_SetResumeLastMenu(bool resume);

// Whether the traffic-sign menu of the driver-assist settings is open.
bool stg_IsTsrMenuOpenInSettings();

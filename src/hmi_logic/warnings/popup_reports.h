// What the vehicle is told about the current popup: which chime to sound, which opening's popup is
// on the screen, and what the driver answered. Logic task only.
#pragma once

// For a popup that is shown for the first time.
void wrn_SendChime();

// Before the current popup is drawn. It also starts the progress bar of a timed one.
void wrn_ReportPopup();

// Hides the popup, too.
void wrn_ClearPopupReport();

void wrn_SendAckCommands();
void wrn_SendRpaSetByUserCmd();
void wrn_SendFohStopRunningCmd();

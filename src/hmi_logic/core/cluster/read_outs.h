// The read-outs around the dials, each made from its signal globals and handed to the view. Logic
// task only.
#pragma once

void UpdateOdometerDisplay();
void FormatOutsideTemp();
void UpdateCompassDisplay();
void UpdateDteDisplay();
void UpdateRedlineForEngineType();

// The drive mode's graphic and texts.
void UpdateCcdDisplay();

// Makes again those that hold a translated text.
void HmiRefreshCompassOdoDte();

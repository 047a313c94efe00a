// The four pages of the fuel economy area and their reset commands. Logic task only.
#pragma once

#include "display/hmi_view/page_anim.h"

// In the order in which Down visits them; these are also the page memory's values.
enum class FuelPage : u8 { Economy = 0, History = 1, AverageSpeed = 2, AutoStartStop = 3 };

// Whether the vehicle is configured to have the page.
bool isAvailable(FuelPage page);
bool IsAnyFuelPageAvailable();

// The vehicle may remember a value that names no page; that counts as available.
FuelPage GetLastFuelPage();
void SetLastFuelPage(FuelPage page);
bool IsLastFuelPageAvailable();

// Kept for the next UpdateFuelPage only.
void SetFuelPageRequest(tHmiPageAnim transition);
void UpdateFuelPage(FuelPage page);

// Asks the vehicle to reset what the page shows.
void SendFuelResetCmd(FuelPage page);

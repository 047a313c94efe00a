// The pages that the two menu areas last showed, and the frames that report them to the vehicle.
// Logic task only.
#pragma once

#include "platform/types.h"

// The pages of the left-hand menu. The list itself is never remembered.
enum class LeftPage : u8 {
    MainMenu = 0,
    Closed = 1,
    Trip = 2,
    FuelEconomy = 3,
    DriverAssist = 4,
    Settings = 5,
};

enum class MainMenuItem : u8 { Trip = 0, FuelEconomy = 1, DriverAssist = 2, Settings = 3 };

enum class InfotainmentScreen : u8 {
    Menu = 0,
    Entertainment = 1,
    Navigation = 2,
    Phone = 3,
    Summary = 4,
};

enum class InfotainmentItem : u8 { Entertainment = 0, Navigation = 1, Phone = 2 };

void SetLastActiveScreen(LeftPage page);
LeftPage GetLastActiveScreen();

// The remembered page when it is the closed menu, the trip computer or fuel economy, else 0.
u8 GetLastActiveScreenKind();

void SetLastMainMenuPage(MainMenuItem item);

// Reports all of the left-hand area's memory.
void SendLastScreenFrame();

// The two getters first correct a remembered function that the vehicle does not have.
void SetInfotainLastActiveScreen(InfotainmentScreen screen);
InfotainmentScreen GetInfotainLastActiveScreen();
void SetInfotainLastMainMenuPage(InfotainmentItem item);
InfotainmentItem GetInfotainLastMainMenuPage();

void SetInfotainLastEntertainmentPage(u8 page);
u8 GetInfotainLastEntertainmentPage();
u8 GetInfotainLastNavPage();

// Reports all of the right-hand area's memory; the second form stores the navigation page first.
void SendInfotainLastScreenFrame();
void SendInfotainLastScreenFrame(u8 navigationPage);

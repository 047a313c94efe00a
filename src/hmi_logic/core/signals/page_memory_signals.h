// The pages last shown in both menu areas. The vehicle keeps them across ignition cycles and sends
// them at start-up; from then on the charts change them too. Logic task only.
#pragma once

#include "platform/types.h"

// Left-hand area
inline u8 u8LastActiveScreenStatus = 0;
inline u8 u8LastTripPageStatus = 0;
inline u8 u8LastFuelPageStatus = 0;
inline u8 u8LastDriverPageStatus = 0;
inline u8 u8LastSettingsPageStatus = 0;
inline u8 u8LastMainMenuPageStatus = 0;

// Right-hand area
inline u8 u8InfotainLastActiveScreenStatus = 0;
inline u8 u8InfotainLastMainMenuPageStatus = 0;
inline u8 u8InfotainLastEntertainmentPageStatus = 0;
inline u8 u8InfotainLastNavPageStatus = 0;
inline u8 u8InfotainLastPhonePageStatus = 0;

// The two pages of the trip computer and their reset command. Logic task only.
#pragma once

#include "display/hmi_view/page_anim.h"

enum class Trip : u8 { A = 0, B = 1 };

// A reset is a handshake: the first two stages go out when the hold is complete, the last when the
// button is up again.
enum class TripResetStage : u8 { Requested = 1, Confirmed = 2, Released = 3 };

Trip GetLastTripPage();
void SetLastTripPage(Trip trip);

// Kept for the next UpdateTripPage only.
void SetTripPageRequest(tHmiPageAnim transition);
void UpdateTripPage(Trip trip);

void SendTripResetCmd(Trip trip, TripResetStage stage);

// The page of a call in progress: the caller, the time, and the menu of what can be done with the
// call. Logic task only.
#pragma once

#include "platform/types.h"

enum class CallAction : u8 { End = 0, Hold = 1, Resume = 2, Mute = 3, Unmute = 4 };
enum class CallMenu : u8 { Muted = 0, OnHold = 1, Talking = 2 };

// The page brings both up to date whenever it is drawn. The second outlasts the call.
inline bool bPhnConferenceCallFlag = false;
inline bool bPhnLastCallConferenceFlag = false;

void PhnShowActiveCall(CallAction highlighted, CallMenu menu);
void PhnShowCallDuration(u16 seconds);
void PhnSendActiveCallCmd(CallAction action);

namespace infotainment {

// The line to highlight in a menu that takes the place of another.
CallAction carriedOver(CallAction highlighted, CallMenu menu);

// The line above or below, round the ends.
CallAction nextAction(CallAction highlighted, CallMenu menu, bool down);

} // namespace infotainment

// The events of the system chart.
#pragma once

#include "platform/types.h"

enum class SystemEvent : i32 {
    None = -1,

    // Sent by the logic task, the frame handlers and the other charts
    Start = 4,
    OdometerChanged = 36,
    Reevaluate = 75, // an input may have changed
    RestoreLeftPage = 91,
    RestoreInfotainmentScreen = 95,
    LanguageChanged = 106,
    NoCall = 107,
    IncomingCall = 108,
    SecondIncomingCall = 109, // during an active call
    CallerIdChanged = 111,
    IntroFinished = 112,
    RouteChanged = 113,
    FuelMenuChanged = 114,
    DriverAssistMenuChanged = 115,
    NeutralTowChanged = 116,
    InfotainmentConfigChanged = 117,

    // Requests whose argument waits in the chart's data
    OpenLeftPage = 5,
    SwitchLeftMode = 74,
    SwitchDriverAssistArea = 76,
    SwitchRightArea = 93,
    OpenInfotainmentScreen = 94,

    // Who has the left-hand area
    WarningTakeoverIgnitionOn = 37,
    WarningTakeoverIgnitionOff = 38,
    WarningTakeoverEnded = 39,
    IntroReleasedArea = 77,
    IntroTakesArea = 78,

    // Timeouts other than the buttons', and what follows from them
    MainMenuIdle = 92,
    SelfTestFinished = 103,
    SelfTestPictureElapsed = 105,
    CallAnswered = 110,

    // Left-hand pad. A press goes to the button's region, which broadcasts it under the same
    // number; a raw release and a timeout stay in that region.
    LeftPadUpPressed = 44,
    LeftPadUpRawRelease = 49,
    LeftPadUpTimeout = 64,
    LeftPadUpHeld2s = 22,
    LeftPadUpHeld3s = 20,
    LeftPadUpStuck = 21,
    LeftPadUpReleased = 19,
    LeftPadUpFastRepeatOff = 83,
    LeftPadUpFastRepeatOn = 84,
    LeftPadUpRepeatTimeout = 82,
    LeftPadUpRepeated = 118,

    LeftPadDownPressed = 40,
    LeftPadDownRawRelease = 45,
    LeftPadDownTimeout = 65,
    LeftPadDownHeld2s = 26,
    LeftPadDownHeld3s = 24,
    LeftPadDownStuck = 25,
    LeftPadDownReleased = 23,
    LeftPadDownFastRepeatOff = 87,
    LeftPadDownFastRepeatOn = 88,
    LeftPadDownRepeatTimeout = 80,
    LeftPadDownRepeated = 119,

    LeftPadOkPressed = 42,
    LeftPadOkRawRelease = 47,
    LeftPadOkTimeout = 63,
    LeftPadOkHeld250ms = 35,
    LeftPadOkHeld500ms = 73,
    LeftPadOkHeld2s = 18,
    LeftPadOkHeld3s = 16,
    LeftPadOkStuck = 17,
    LeftPadOkReleased = 15,
    LeftPadOkCutOff = 120, // it is down, and the page will not see its release

    LeftPadRightPressed = 43,
    LeftPadRightRawRelease = 48,
    LeftPadRightTimeout = 67,
    LeftPadRightHeld2s = 34,
    LeftPadRightHeld3s = 32,
    LeftPadRightStuck = 33,
    LeftPadRightReleased = 31,

    LeftPadLeftPressed = 41,
    LeftPadLeftRawRelease = 46,
    LeftPadLeftTimeout = 66,
    LeftPadLeftHeld2s = 30,
    LeftPadLeftHeld3s = 28,
    LeftPadLeftStuck = 29,
    LeftPadLeftReleased = 27,

    // Right-hand pad
    RightPadUpPressed = 54,
    RightPadUpRawRelease = 59,
    RightPadUpTimeout = 72,
    RightPadUpReleased = 101,

    RightPadDownPressed = 50,
    RightPadDownRawRelease = 55,
    RightPadDownTimeout = 69,
    RightPadDownReleased = 97,

    RightPadOkPressed = 52,
    RightPadOkRawRelease = 57,
    RightPadOkTimeout = 68,
    RightPadOkReleased = 99,

    RightPadRightPressed = 53,
    RightPadRightRawRelease = 58,
    RightPadRightTimeout = 71,
    RightPadRightReleased = 100,

    RightPadLeftPressed = 51,
    RightPadLeftRawRelease = 56,
    RightPadLeftTimeout = 70,
    RightPadLeftHeld2s = 102,
    RightPadLeftReleased = 98,
};

// The logic's two kinds of timer: ten OS timers that wake the logic task, and the chart timeouts,
// which are counted in ticks of one of them. Logic task only.
#pragma once

#include "platform/os.h"

enum class HmiTimerSlot : u8 {
    Spare = 0,
    TimeoutTick = 1,
    WarningTick = 2,
    FuelReset = 3,
    TripReset = 4,
    Settings0 = 5,
    Settings1 = 6,
    Settings3 = 7,
    Settings2 = 8,
    EngineeringTest = 9,
};

enum class HmiTimeoutId : u8 {
    LeftPadUp = 0,
    LeftPadDown = 1,
    LeftPadLeft = 2,
    LeftPadRight = 3,
    LeftPadOk = 4,
    RightPadUp = 5,
    RightPadDown = 6,
    RightPadLeft = 7,
    RightPadRight = 8,
    RightPadOk = 9,
    UpSlowRepeat = 10,
    UpFastRepeat = 11,
    DownSlowRepeat = 12,
    DownFastRepeat = 13,
    MainMenuIdle = 14,
    SettingsIdle = 15,
    IdleShutdownCountdown = 16,
    Spare = 17,
    EtmLeftRepeat = 18,
    EtmRightRepeat = 19,
    CallEndedPopup = 20,
    SelfTestPicture = 21,
    NavigationFault = 22,
    DestinationReached = 23,
    CallAnswered = 24,
    EntertainmentPopup = 25,
    ListRequest = 26,
};

inline constexpr u32 kTimeoutTickMs = 50;
inline constexpr u32 kWarningTickMs = 100;

// The bit that a slot sets in its task's events; bit 0 is the queue's.
constexpr u32 timerEventBit(HmiTimerSlot slot) { return 2U << static_cast<u32>(slot); }

void HmiTimersCreate(OsId ownerTask);
void HmiTimerStartPeriodic(HmiTimerSlot slot, u32 ms);
void HmiTimerStartOneShot(HmiTimerSlot slot, u32 ms);
void HmiTimerCancel(HmiTimerSlot slot);

// Starts or restarts a timeout. It runs out on tick ms / 50, at the earliest on the next one.
void HmiTimeoutStart(HmiTimeoutId id, u32 ms);
void HmiTimeoutStop(HmiTimeoutId id);

// Counts one tick and hands the timeouts that ran out to the system chart, lowest id first. Returns
// whether there was one.
bool HmiTimeoutTick();

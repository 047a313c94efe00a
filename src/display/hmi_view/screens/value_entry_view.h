// The settings pages on which Up and Down change a time or a speed. Called by the logic task.
#pragma once

#include "display/hmi_view/page_anim.h"
#include "display/hmi_view/screens/settings_decks.h"
#include "display/hmi_view/wide_text.h"

enum class ClockField : u8 { Hour = 1, Minute = 2 };

struct tClockPage {
    Line headline{};
    Line hour{};
    Line minute{};
    Line mode{}; // before or after noon, on a 12-hour clock
    ClockField field = ClockField::Hour;

    bool operator==(const tClockPage&) const = default;
};

struct tSpeedOffsetPage {
    Line headline{};
    Line subtitle{};
    bool valid = false;
    i8 value = 0;
    Line unit{};
    OffsetRange range = OffsetRange::AtLowerLimit;

    bool operator==(const tSpeedOffsetPage&) const = default;
};

// This page never slides, whatever the transition.
void HmiViewClockSettingShow(const tClockPage& page, tHmiPageAnim transition);

void HmiViewSpeedOffsetShow(const tSpeedOffsetPage& page, tHmiPageAnim transition);

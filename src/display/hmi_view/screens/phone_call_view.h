// The page of a call in progress, and the list of three choices that is drawn with the same
// objects. Called by the logic task.
#pragma once

#include "display/hmi_view/screens/info_tray.h"

struct tPhnActiveCallPage {
    PhoneIcon icon = PhoneIcon::None;
    u32 selectedLine = 0; // 1 to 3
    tInfoPageHeader header{};
    Line caller{};
    Line duration{};
    std::array<InfoRow, kInfoChoices> lines{};
    Line bottom{};
};

struct tInfoSelectList {
    InfotainmentMode mode = InfotainmentMode::None;
    tInfoPageHeader header{};
    u32 selectedLine = 0;
    Line headline{};
    Line bottom{};
    std::array<InfoRow, kInfoChoices> lines{};
};

void HmiViewPhoneCallShow(const tPhnActiveCallPage& call);

// Changes the duration, and with it the room for the caller, without bringing the page up.
void HmiViewPhoneDurationSet(const tPhnActiveCallPage& call);

void HmiViewInfoSelectListShow(const tInfoSelectList& list);

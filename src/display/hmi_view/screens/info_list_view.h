// The four-row lists of the infotainment area. Called by the logic task.
#pragma once

#include "display/hmi_view/screens/info_tray.h"

// Without a selected row the rows are the lines of a message.
struct tInfoListPage {
    InfotainmentMode mode = InfotainmentMode::None;
    bool headlineShown = true;
    tInfoPageHeader header{};
    bool rowArrow = false; // the selected row leads to another list
    u32 selectedRow = 0;   // 1 to 4, or 0 for none
    Line headline = kAbsentLine;
    Line bottom = kAbsentLine;
    std::array<InfoRow, kInfoListRows> rows{};
};

struct DialListRow : InfoRow {
    PhoneIcon leftIcon = PhoneIcon::None;
    PhoneIcon rightIcon = PhoneIcon::None;
};

struct tPhnDialListPage {
    tInfoPageHeader header{};
    u32 selectedRow = 0;
    Line headline = kAbsentLine;
    Line bottom = kAbsentLine;
    std::array<DialListRow, kInfoListRows> rows{};
};

void HmiViewInfoListShow(const tInfoListPage& page);
void HmiViewPhoneDialListShow(const tPhnDialListPage& page);

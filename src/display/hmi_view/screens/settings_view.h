// The settings list and the message page of the left-hand menu. Called by the logic task.
#pragma once

#include "display/hmi_view/page_anim.h"
#include "display/hmi_view/screens/settings_decks.h"
#include "display/hmi_view/wide_text.h"

inline constexpr u8 kSettingsRows = 4;

struct SettingsRow {
    Line text{};
    Line suffixText{};
    bool greyed = false;
    bool leadsOn = false; // to a submenu or a page
    RowMark mark = RowMark::None;
};

struct tSettingsListPage {
    Line headline{};
    std::array<SettingsRow, kSettingsRows> rows{};
    i32 selectedRow = 0; // from 1
    bool upArrow = false;
    bool downArrow = false;
};

struct SettingsMessagePage {
    Line headline{};
    std::array<Line, 4> lines{};

    bool operator==(const SettingsMessagePage&) const = default;
};

void HmiViewSettingsListShow(const tSettingsListPage& page, tHmiPageAnim transition);

// Ignored while another page is up.
void HmiViewSettingsListCursorSet(i32 selectedRow, tHmiPageAnim transition);

void HmiViewSettingsMessageShow(const SettingsMessagePage& page, tHmiPageAnim transition);

// The progress bar under the message page and the three-line page.
void HmiViewSettingsProgressStart(u32 durationMs);
void HmiViewSettingsProgressStop();
void HmiViewSettingsBottomHide();

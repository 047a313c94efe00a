// The entertainment pages: what a source plays, the menu of sources, and two pages that are only a
// title. Called by the logic task.
#pragma once

#include "display/hmi_view/screens/info_tray.h"

struct tInfoTitlePage {
    tInfoPageHeader header{};
    Line headline{};
};

struct tEntSourcePage {
    tInfoPageHeader header{};
    SourceMode mode = SourceMode::Playing;
    Line headline{};
    Line bottom{};
    SourceIcon icon = SourceIcon::None;
    Line source1{}; // the two parts share a line: a frequency and its unit, say
    Line source2{};
    std::array<Line, kSourceLines> lines{};
};

// A busy source is greyed only while it is selected.
enum class EntMenuRowState : u8 { Normal = 0, Busy = 1, Unavailable = 2 };

struct EntMenuRow {
    Line name{};
    std::array<Line, kSourceBanks> banks{};
    EntMenuRowState state = EntMenuRowState::Normal;
};

struct tEntMenuPage {
    tInfoPageHeader header{};
    Line headline{};
    Line bottom{};
    u32 selectedRow = 0;  // 1 to 4
    u32 selectedBank = 0; // 1 to 3
    std::array<EntMenuRow, kInfoListRows> rows{};
};

void HmiViewInfoTitlePageShow(const tInfoTitlePage& page);
void HmiViewInfoTitlePageAltShow(const tInfoTitlePage& page);
void HmiViewEntSourceShow(const tEntSourcePage& page);
void HmiViewEntMenuShow(const tEntMenuPage& page);

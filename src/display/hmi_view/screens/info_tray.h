// The frame that every infotainment page is drawn into: headline, arrows and bottom line, and the
// deck that chooses the page. Called by the logic task.
#pragma once

#include "display/hmi_view/screens/info_decks.h"
#include "display/hmi_view/wide_text.h"

// As it stands it suits a page that the left button leaves and that offers nothing else.
struct tInfoPageHeader {
    InfoLeftArrow leftArrow = InfoLeftArrow::Back;
    bool rightArrow = false;
    bool upArrow = false;
    bool downArrow = false;
    bool bottomShown = false;
};

struct tInfoTrayDescriptor {
    InfoContent content = InfoContent::None;
    InfotainmentMode mode = InfotainmentMode::None;
    tInfoPageHeader header{};
    bool headlineShown = true;
    TextView headline{};
    TextView bottom{};
};

struct InfoRow {
    Line text = kAbsentLine;
    bool special = false; // greyed: it cannot be chosen
};

// Returns the milliseconds until the backdrop has faded in.
u64 HmiViewInfoTrayShowPage(const tInfoTrayDescriptor& page);

InfoContent HmiViewInfoTrayContentGet();

namespace view {

// The value for the status of the row with this index, where `selectedRow` counts from 1.
i32 rowStatus(InfotainmentMode mode, std::size_t index, u32 selectedRow, bool special = false);

} // namespace view

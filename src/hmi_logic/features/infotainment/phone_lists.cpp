/*
 * Shows the root list or the number list through a window over the entries the list browser holds.
 * PhnListReset sets the window and the list type, and filling, moving and selecting work from
 * these two, so it has to run first for a new list. Moving the highlight rebuilds the whole page.
 */
#include "hmi_logic/features/infotainment/phone_lists.h"

#include "display/hmi_view/screens/info_list_view.h"
#include "hmi_logic/features/infotainment/list_browser.h"
#include "hmi_logic/features/infotainment/list_window.h"
#include "hmi_logic/features/infotainment/page_parts.h"
#include "infrastructure/sbus/send.h"

using namespace infotainment;

namespace {

PhoneList enuPhnMenuType = PhoneList::Root;
ListWindow window;

tInfoListPage PhnRootList{.mode = InfotainmentMode::Phone, .rowArrow = true};
tPhnDialListPage PhnDialList;

void PhnSendDialListCmd(u8 entry) { sbus::send(Signal::DialPhoneSpecificListCmd, entry); }

// Positions count from 0. Beyond the count the row is blank; from kListEntriesCarried on there is
// no entry to read, and the row shows a line of the note that the list goes on.
DialListRow rowAt(u32 position, Text ifEmpty) {
    if (position >= window.count()) {
        return {};
    }
    if (position >= kListEntriesCarried) {
        return {{.text = HmiTextGet(HmiTextLine(Text::ListGoesOn, position - kListEntriesCarried)),
                 .special = true}};
    }
    const InfotainListEntry& entry = u8InfotainListBrowserStrings[position];
    return {{.text = vehicleText(entry.text, ifEmpty)},
            PhoneIcon{entry.leftIcon},
            PhoneIcon{entry.rightIcon}};
}

template <typename Page>
void fill(Page& page, Text headline, Text emptyEntry) {
    page.header = window.header();
    page.selectedRow = window.highlightedRow();
    page.headline = vehicleText(strInfotainListBrowserHeadingString, headline);
    for (u32 row = 0; row < page.rows.size(); ++row) {
        page.rows[row] = rowAt(window.first() + row, emptyEntry);
    }
}

} // namespace

void PhnListReset(PhoneList list) {
    // The count of a list that goes on includes the first line of the note, but not the second.
    const u32 trailing = listGoesOn() ? 1 : 0;
    window = ListWindow(u8InfotainListBrowserListEntries + trailing, trailing);
    enuPhnMenuType = list;
}

void PhnListOpen(PhoneList list) {
    // Acts just when the window is empty and entries have come, so a repeated arrival does not
    // move the highlight.
    if (window.count() == 0 && u8InfotainListBrowserListEntries != 0) {
        PhnListReset(list);
        PhnListFill();
    }
}

void PhnListFill() {
    if (enuPhnMenuType == PhoneList::Root) {
        fill(PhnRootList, Text::MenuPhone, Text::Blank);
        HmiViewInfoListShow(PhnRootList);
    } else {
        fill(PhnDialList, Text::Blank, Text::PhoneUnknown);
        // Set after fill, which overwrites the header.
        PhnDialList.header.bottomShown = true;
        PhnDialList.bottom = HmiTextGet(Text::OkToCall);
        HmiViewPhoneDialListShow(PhnDialList);
    }
}

void PhnListUp() {
    window.up();
    PhnListFill();
}

void PhnListDown() {
    window.down();
    PhnListFill();
}

bool PhnListSelect() {
    // Neither an empty list nor a line of the note can be chosen; false tells the caller that
    // nothing was sent.
    if (window.count() == 0 || window.position() >= kListEntriesCarried) {
        return false;
    }
    // Entries are numbered from 1 when sent: position 0 goes out as 1.
    const auto entry = static_cast<u8>(window.position() + 1);
    if (enuPhnMenuType == PhoneList::Numbers) {
        PhnSendDialListCmd(entry);
    } else {
        InfotainListRequest(ListRequest::PhoneNumbers, entry);
    }
    return true;
}

/*
 * Turns vehicle strings and numbered texts into lines that fit a page, and gives the area back to
 * the system chart.
 */
#include "hmi_logic/features/infotainment/page_parts.h"

#include <algorithm>

#include "display/hmi_view/screens/info_list_view.h"
#include "hmi_logic/core/system_chart.h"

namespace infotainment {
namespace {

// A text field would obey some of these, such as the backspace.
bool isControl(wchar_t character) {
    // Null does not count as a control character: vehicleText replaces over the whole line, and
    // the end of the text must stay intact.
    return (character > L'\0' && character < L' ') || (character >= L'\x7F' && character < L'\xA0');
}

} // namespace

Line vehicleText(TextView text, Text ifEmpty) {
    if (text.empty()) {
        return HmiTextGet(ifEmpty);
    }
    Line line{};
    copyText(line, text);
    std::ranges::replace_if(line, isControl, L' ');
    return line;
}

void showMessage(InfotainmentMode mode, const Line& headline, Text message,
                 const tInfoPageHeader& header) {
    tInfoListPage page{.mode = mode, .header = header, .headline = headline};
    for (std::size_t index = 0; index < page.rows.size(); ++index) {
        page.rows[index].text = HmiTextGet(HmiTextLine(message, index));
    }
    HmiViewInfoListShow(page);
}

void leaveForMenu() { hmi_system_model_event_94(InfotainmentScreen::Menu); }

} // namespace infotainment

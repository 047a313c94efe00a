// What the settings chart needs of the pages that its rows open. Each page is a region of the
// chart; only one is open at a time. Logic task only.
#pragma once

#include "hmi_logic/settings/page_transition.h"
#include "hmi_logic/settings/settings_chart.h"
#include "hmi_logic/settings/tree/menu_tables.h"

namespace settings {

enum class Outcome : u8 { Stay, Close };

constexpr Outcome closeIf(bool condition) { return condition ? Outcome::Close : Outcome::Stay; }

// A family of pages, which tells its members apart by the kind of their row.
struct PageRegion {
    Outcome (*enter)(enuStgItemKind kind);
    Outcome (*during)(enuStgItemKind kind, SettingsEvent event);
    void (*exit)();
};

// Many frames raise the chart's data event, and few of them concern the page on show.
enum class Redraw : u8 { Always, IfChanged };

template <typename Record>
void showPage(const Record& record, void (*view)(const Record&, tHmiPageAnim), Redraw when) {
    static Record shown;
    if (when == Redraw::Always || record != shown) {
        shown = record;
        view(record, takeTransition());
    }
}

// The part that the edit pages share: Up and Down repeat while one is open.
void beginEditing();
void endEditing();

} // namespace settings

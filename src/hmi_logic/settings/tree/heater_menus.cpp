// The menus of the fuel-operated parking heater.
#include "hmi_logic/settings/tree/info_objects.h"
#include "hmi_logic/settings/tree/menu_tree.h"
#include "hmi_logic/settings/tree/value_records.h"

namespace settings {

// The heater's byte is non-zero when the row is wanted, so it takes isSet and not present. All
// rows below share this condition and come and go together.
constexpr Predicate kHasHeater = isSet<u8StgFOHConfig>;

// clang-format off
constexpr tStgMenu stStgMenuFohOneTime{Text::StgHeaterOnce, {
    page(stStgFohOneTimeLabel, kHasHeater),
    choice(Text::StgMonday,    stFohOneTimeDay, 0, kHasHeater),
    choice(Text::StgTuesday,   stFohOneTimeDay, 1, kHasHeater),
    choice(Text::StgWednesday, stFohOneTimeDay, 2, kHasHeater),
    choice(Text::StgThursday,  stFohOneTimeDay, 3, kHasHeater),
    choice(Text::StgFriday,    stFohOneTimeDay, 4, kHasHeater),
    choice(Text::StgSaturday,  stFohOneTimeDay, 5, kHasHeater),
    choice(Text::StgSunday,    stFohOneTimeDay, 6, kHasHeater),
}};

// Each weekday has its own record, so several days can be on at once. In the one-time menu the
// days are values 0 to 6 of a single record, and only one can hold. A day is on at 0.
constexpr tStgMenu stStgMenuFohTime1{Text::StgHeaterTimer1, {
    page(stStgFohTime1Label, kHasHeater),
    onOff(Text::StgMonday,    stFohTime1Monday, kOnIs0,    kHasHeater),
    onOff(Text::StgTuesday,   stFohTime1Tuesday, kOnIs0,   kHasHeater),
    onOff(Text::StgWednesday, stFohTime1Wednesday, kOnIs0, kHasHeater),
    onOff(Text::StgThursday,  stFohTime1Thursday, kOnIs0,  kHasHeater),
    onOff(Text::StgFriday,    stFohTime1Friday, kOnIs0,    kHasHeater),
    onOff(Text::StgSaturday,  stFohTime1Saturday, kOnIs0,  kHasHeater),
    onOff(Text::StgSunday,    stFohTime1Sunday, kOnIs0,    kHasHeater),
}};

// Mirrors timer 1 with separate records, so a day set in one timer doesn't affect the other.
constexpr tStgMenu stStgMenuFohTime2{Text::StgHeaterTimer2, {
    page(stStgFohTime2Label, kHasHeater),
    onOff(Text::StgMonday,    stFohTime2Monday, kOnIs0,    kHasHeater),
    onOff(Text::StgTuesday,   stFohTime2Tuesday, kOnIs0,   kHasHeater),
    onOff(Text::StgWednesday, stFohTime2Wednesday, kOnIs0, kHasHeater),
    onOff(Text::StgThursday,  stFohTime2Thursday, kOnIs0,  kHasHeater),
    onOff(Text::StgFriday,    stFohTime2Friday, kOnIs0,    kHasHeater),
    onOff(Text::StgSaturday,  stFohTime2Saturday, kOnIs0,  kHasHeater),
    onOff(Text::StgSunday,    stFohTime2Sunday, kOnIs0,    kHasHeater),
}};

// The condition ignores whether a timer is on, so its row and submenu stay listed while it is off.
constexpr tStgMenu stStgMenuFohProgramming{Text::StgHeaterTimers, {
    onOff(Text::StgHeaterOnce,   stFohOneTime, kOnIs0, kHasHeater, stStgMenuFohOneTime),
    onOff(Text::StgHeaterTimer1, stFohTime1, kOnIs0,   kHasHeater, stStgMenuFohTime1),
    onOff(Text::StgHeaterTimer2, stFohTime2, kOnIs0,   kHasHeater, stStgMenuFohTime2),
}};

// The timers hang below on/off rows here. findParent still reaches them, because it follows the
// submenu pointer and not the kind of row.
constinit const tStgMenu stStgMenuFoh{Text::StgHeater, {
    onOff(Text::StgKeepHeating,  stFohContinueHeat, kOnIs0, kHasHeater),
    onOff(Text::StgHeaterTimers, stFohProgramming, kOnIs0,  kHasHeater, stStgMenuFohProgramming),
}};
// clang-format on

} // namespace settings

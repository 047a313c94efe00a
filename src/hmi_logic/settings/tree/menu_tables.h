// The records that the settings menus are made of, and the words in which the tree is written. The
// cluster keeps no copy of a setting: a row shows what the vehicle last reported, and a change goes
// out as a command. Logic task only.
#pragma once

#include <initializer_list>
#include <optional>

#include "display/hmi_view/text_lookup.h"
#include "infrastructure/sbus/signals.h"

enum class enuStgItemKind : u8 {
    None = 0,
    Submenu = 1,
    OnOff = 2,
    Choice = 3,
    OnOffWithSubmenu = 4, // Ok toggles, Right opens

    // Action pages
    NovixCreate = 6,
    NovixClear = 7,
    TpmsCalibration = 8,
    NeutralTow = 0xA,
    OilLifeReset = 0xB,

    // Edit pages
    TsrThreshold1 = 0xC,
    TsrThreshold2 = 0xD,
    IsaThreshold = 0xE,
    FohOneTime = 0x13,
    FohTime1 = 0x14,
    FohTime2 = 0x15,

    // Information pages
    DriverMonitoring = 0xF,
    NovixInfo = 0x10,
    SeatbeltInfo = 0x11,
    AwdInfo = 0x12,
    TsrInfo = 0x16,
    TpmsInfo = 0x17,
};

namespace settings {

using Getter = u8 (*)();
using Predicate = bool (*)();

inline bool always() { return true; }
inline bool never() { return false; }

template <const u8& Global>
u8 reported() {
    return Global;
}

template <const u8& Global, u8 Value>
bool equals() {
    return Global == Value;
}

template <const u8& Global>
bool isSet() {
    return Global != 0;
}

// Most configuration bytes are 0 for a feature that the vehicle has. Any one of these will do.
template <const u8&... Configs>
bool present() {
    return ((Configs == 0) || ...);
}

// What to offer while the vehicle reports no usable value.
struct Fallback {
    u8 trigger; // at this status a menu of choices opens with the cursor on `value`
    u8 value;   // also what an on/off row sends while it is neither on nor off
};

} // namespace settings

struct tStgValueRecord {
    settings::Getter status;
    Signal command;
    std::optional<settings::Fallback> fallback{};
    settings::Predicate locked = settings::never;
};

// A page that a row opens.
struct tStgInfoObject {
    enuStgItemKind kind;
    settings::Predicate greyed = settings::never;
    Line (*label)(enuStgItemKind) = nullptr; // writes the row, in place of a fixed text
};

struct tStgMenu;

struct tStgMenuItem {
    Text text = Text::Blank;
    enuStgItemKind kind = enuStgItemKind::None;
    const tStgValueRecord* record = nullptr;
    const tStgInfoObject* page = nullptr;
    const tStgMenu* submenu = nullptr;
    settings::Predicate available = settings::always;
    u8 valueA = 0; // a choice's value, or off
    u8 valueB = 0; // on
};

// The rows are shown a page at a time. The last page is always full, so it may repeat some rows of
// the one before.
struct tStgMenuState {
    u8 cursor = 0; // like firstRow, an index among the visible items
    u8 page = 0;
    u8 firstRow = 0;
    u8 lastPage = 0;
    u8 visibleCount = 0;
};

struct tStgMenu {
    Text title;
    std::initializer_list<tStgMenuItem> items;
    mutable tStgMenuState state{};
};

namespace settings {

struct Sense {
    u8 off;
    u8 on;
};
inline constexpr Sense kOnIs1{.off = 0, .on = 1};
inline constexpr Sense kOnIs0{.off = 1, .on = 0};

constexpr tStgMenuItem submenu(Text text, const tStgMenu& menu, Predicate available = always) {
    return {
        .text = text, .kind = enuStgItemKind::Submenu, .submenu = &menu, .available = available};
}

constexpr tStgMenuItem onOff(Text text, const tStgValueRecord& record, Sense sense,
                             Predicate available = always) {
    return {.text = text,
            .kind = enuStgItemKind::OnOff,
            .record = &record,
            .available = available,
            .valueA = sense.off,
            .valueB = sense.on};
}

constexpr tStgMenuItem onOff(Text text, const tStgValueRecord& record, Sense sense,
                             Predicate available, const tStgMenu& menu) {
    tStgMenuItem item = onOff(text, record, sense, available);
    item.kind = enuStgItemKind::OnOffWithSubmenu;
    item.submenu = &menu;
    return item;
}

constexpr tStgMenuItem choice(Text text, const tStgValueRecord& record, u8 value,
                              Predicate available = always) {
    return {.text = text,
            .kind = enuStgItemKind::Choice,
            .record = &record,
            .available = available,
            .valueA = value};
}

constexpr tStgMenuItem page(Text text, const tStgInfoObject& object, Predicate available) {
    return {.text = text, .kind = object.kind, .page = &object, .available = available};
}

// For an object that writes its own row.
constexpr tStgMenuItem page(const tStgInfoObject& object, Predicate available) {
    return page(Text::Blank, object, available);
}

} // namespace settings

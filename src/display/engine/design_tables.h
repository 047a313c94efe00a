// The data model of a design: the rows of its tables, and the tables themselves, which the design
// that is linked with the engine defines. Each table is a span and so carries its own count. Rows
// are trusted. Only the thread that drives the engine may touch those that are not constant.
//
// Coordinates are pixels within the object's layer, with y growing upwards.
#pragma once

#include "display/engine/animation.h"
#include "display/engine/geometry.h"
#include "display/engine/text_buffer.h"
#include "display/target/font/font_tables.h"
#include "display/target/raster.h"
#include "platform/types.h"

#include <array>
#include <span>

// No object, row or animation; in a brush, pattern, font, opacity or layer field, "inherit".
inline constexpr i16 kNoIndex = -1;

// Colours are 0x00BBGGRR.
inline constexpr u32 kInheritColour = 0xFFFFFFFF;
inline constexpr i16 kFullOpacity = 255;

constexpr u32 gfxRgb(u32 red, u32 green, u32 blue) { return red | green << 8 | blue << 16; }

// Objects

enum class gfxKindClass : u8 { Dynamic = 1, Static = 2 };

struct gfxObjectRef {
    gfxKindClass kindClass = gfxKindClass::Dynamic;
    i16 index = kNoIndex;

    constexpr bool exists() const { return index != kNoIndex; }
    constexpr bool isDynamic() const { return kindClass == gfxKindClass::Dynamic; }
    friend constexpr bool operator==(const gfxObjectRef&, const gfxObjectRef&) = default;
};

constexpr gfxObjectRef gfxDynamicRef(i16 index) { return {gfxKindClass::Dynamic, index}; }
constexpr gfxObjectRef gfxStaticRef(i16 index) { return {gfxKindClass::Static, index}; }

enum class gfxObjectKind : i16 {
    Rectangle = 3,
    PlainText = 4, // has a label row, but neither bounds nor drawing
    Label = 10,
    Raster = 12,
    Clip = 13,
    Group = 14, // a deck is a group whose child range a deck function switches
    TextIo = 16,
    Image = 24,
    Boundary = 34, // the hidden test and the clipping of damage look no further up
};

// What a group hands down to its children. An outer setting wins over an inner one.
struct gfxStyle {
    u32 fg = kInheritColour;
    u32 bg = kInheritColour;
    i16 brush = kNoIndex;
    i16 pattern = kNoIndex;
};

// The run-time fields that objects of both classes have.
struct gfxObjectNode {
    gfxStyle style{};
    i16 opacity = kNoIndex; // 0 to 255; unset is opaque
    i16 parent = kNoIndex;  // in hmi_dobjs
    gfxRect bounds{};
    gfxTransform world{};
};

struct gfxDynamicObject {
    u32 designId = 0;
    gfxObjectKind kind = gfxObjectKind::Group;
    i16 kindIndex = kNoIndex; // row in the table of its kind
    bool visible = true;
    i16 layer = kNoIndex;
    i16 firstChild = kNoIndex; // in hmi_children
    i16 childCount = 0;
    i16 firstFunction = 0; // in hmi_funcs
    i16 functionCount = 0;
    gfxObjectNode node{};
    gfxTransform local{}; // object to parent
    gfxTransform base{};  // states are applied to it, about its reference point
    gfxQ14Point centre{}; // interpolated rotations turn about it
    gfxAnimationId lastStateId = kNoIndex;
    gfxAnimationValue lastStateValue = 0;
};

// A static object has no children and no functions. It has a row in each of two tables.
struct gfxStaticObjectConstants {
    u32 designId = 0;
    gfxObjectKind kind = gfxObjectKind::Rectangle;
    i16 kindIndex = kNoIndex;
    i16 baseTransform = 0; // in hmi_basetrans
    bool visible = true;
    i16 layer = kNoIndex;
};

struct gfxBaseTransform {
    gfxQ14 a = kQ14One;
    gfxQ14 b = 0;
    gfxQ14 c = 0;
    gfxQ14 d = kQ14One;
    gfxQ14 angle = 0;
};

struct gfxOffsetTransform {
    gfxQ14 tx = 0;
    gfxQ14 ty = 0;
    gfxQ14 rx = 0;
    gfxQ14 ry = 0;
};

struct gfxStaticObject {
    gfxObjectNode node{};
    gfxOffsetTransform offset{};
};

// Animations

struct gfxAnimation {
    const wchar_t* name;
    i16 firstLink; // in hmi_funcFIndexs
    i16 linkCount;
};

// Routing skips links of any other kind.
enum class gfxLinkKind : u8 { Function = 0, When = 1 };

struct gfxLink {
    gfxLinkKind kind;
    i16 target; // in hmi_funcs or hmi_whenFuncs
};

enum class gfxFunctionType : u16 {
    State = 1,
    Deck = 2,
    CustomString = 3,
    CustomFloat = 4,
    CustomInt = 5,
};

struct gfxFunction {
    i16 first; // in hmi_states, hmi_decks, hmi_custS, hmi_custF or hmi_custI, by type
    i16 count; // of states or cards
    i16 object;
    gfxFunctionType type;
};

// Returns whether it changed anything.
using gfxWhenFunction = bool (*)(gfxAnimationValue value);

// The states of one function are sorted by value.
struct gfxState {
    static constexpr u8 kKeepFg = 0x01;
    static constexpr u8 kKeepBg = 0x02;
    static constexpr u8 kKeepBrush = 0x04;
    static constexpr u8 kKeepPattern = 0x08;
    static constexpr u8 kOpenEnded = 0x10; // a first or last row that also takes values beyond it
    static constexpr u8 kHide = 0x20;
    static constexpr u8 kKeepOpacity = 0x40;

    gfxAnimationValue value = 0;
    u8 flags = 0;
    i16 baseTransform = 0;          // in hmi_basetrans
    i16 offsetTransform = kNoIndex; // in hmi_offtrans
    gfxStyle style{};
    i16 opacity = kNoIndex;
};

struct gfxDeckCard {
    gfxAnimationValue value;
    i16 firstChild;
    i16 childCount;
};

// A number that controls one attribute of a text-I/O or clip object. Float records hold whole
// numbers too, since nothing else can be routed.
struct gfxCustomRecord {
    static constexpr u8 kApplyAlways = 0x01; // even when the value is unchanged
    static constexpr u8 kChanged = 0x02;     // cleared by the object that consumes the value
    static constexpr u8 kIgnoreOutside = 0x04;
    static constexpr u8 kClamp = 0x08;
    static constexpr u8 kZeroOutside = 0x10;

    u32 code = 0;
    u8 flags = 0;
    i32 value = 0;
    i32 minimum = 0;
    i32 maximum = 0;
};

struct gfxCustomString {
    static constexpr u8 kLocked = 0x01;   // routing leaves the text to the object
    static constexpr u8 kComplete = 0x02; // the next character starts a new text

    u32 code = 0;
    u8 flags = 0;
    gfxTextBuffer text{};
    i16 cursor = kNoIndex; // where characters are inserted; none appends
};

// Shapes, texts and pictures

struct gfxRectangle {
    gfxRect box;
    bool filled; // with the pattern; the outline needs a brush
};

// The clip's corner follows the lower left corner of its children.
struct gfxClip {
    i16 xOffset = 0;
    i16 yOffset = 0;
    i16 width = 0;
    i16 height = 0;
};

struct gfxBrush {
    i16 lineWidth;
};

enum class gfxPatternKind : u8 { Foreground = 0, Background = 1, Image = 2 };

struct gfxPattern {
    i32 image = kNoImageReference;
    gfxPatternKind kind = gfxPatternKind::Foreground;
    tEglBitmap* bitmap = nullptr;
};

struct gfxLabel {
    const wchar_t* text = L""; // a text-I/O object points it at its display buffer
    i16 font = kNoIndex;
    gfxRect box{};
};

// A text-I/O object's text is its custom string with the code gfxTextIoAttribute::kText.
struct gfxTextIo {
    static constexpr std::size_t kMaxColourEntry = 24;

    bool busy = false; // routing to its own attributes
    bool clipOn = false;
    bool appendOn = false;
    bool scrollOn = false;
    bool newTextPending = false;
    i8 justifyMode = 0;
    i8 baseMode = 0;
    i8 decimalPoints = 0;
    i16 maxCharCount = 0;
    i16 maxPixelCount = 0;
    i16 cursorMode = 0;
    i16 scrollStart = 0;
    i16 label = kNoIndex;
    bool scrollOnRequested = false;
    bool selectOn = false;
    bool shortcutOn = false;
    bool jumpOn = false;
    i16 lengthMode = 0;
    i16 selectionStart = 0;
    i16 selectionEnd = 0;
    u32 highlightColour = 0;
    gfxTextBuffer display{};
    std::array<wchar_t, kMaxColourEntry + 1> colourEntry{};
};

struct gfxImageObject {
    gfxTextBuffer path{};
    i16 raster = kNoIndex;
};

// What a design defines, besides the font tables.

extern const i16 hmi_window_width;
extern const i16 hmi_window_height;
extern const i16 hmi_window_xoffset;
extern const i16 hmi_window_yoffset;
extern const i16 hmi_layers_count;
extern const u32 hmi_window_background;
extern const u32 hmi_BitmapSize; // least size of the buffer that PNG files are decoded into

extern std::span<gfxDynamicObject> hmi_dobjs;
extern std::span<const gfxStaticObjectConstants> hmi_sobjsc;
extern std::span<gfxStaticObject> hmi_sobjs;
extern std::span<gfxObjectRef> hmi_children;
extern std::span<gfxObjectRef> hmi_sequence; // the roots, in drawing order

extern std::span<const gfxAnimation> hmi_funcIndex; // sorted by name, as wcscmp orders them
extern std::span<const gfxLink> hmi_funcFIndexs;
extern std::span<const gfxFunction> hmi_funcs;
extern std::span<const gfxWhenFunction> hmi_whenFuncs;
extern std::span<gfxAnimationValue> hmi_curValue; // one for each animation, zeroed

extern std::span<const gfxState> hmi_states;
extern std::span<const gfxBaseTransform> hmi_basetrans;
extern std::span<const gfxOffsetTransform> hmi_offtrans;
extern std::span<const gfxDeckCard> hmi_decks;
extern std::span<gfxCustomRecord> hmi_custI;
extern std::span<gfxCustomRecord> hmi_custF;
extern std::span<gfxCustomString> hmi_custS;

extern std::span<const gfxRectangle> hmi_rects;
extern std::span<gfxClip> hmi_clips;
extern std::span<const gfxBrush> hmi_brushes;
extern std::span<gfxPattern> hmi_patterns;
extern std::span<gfxLabel> hmi_labels;
extern std::span<gfxTextIo> hmi_textios;
extern std::span<gfxRaster> hmi_rasters;
extern std::span<gfxImageObject> hmi_imageobjs;
extern std::span<u8> hmi_imgLoadedFlags;    // one bit for each image object, zeroed
extern std::span<u8> hmi_imgDuplicateFlags; // one byte for each image object, zeroed
extern std::span<const u8* const> pGfxImageBanks;

// Look-ups

// Rows are numbered in 16 bits.
template <typename Row>
i16 gfxRowCount(std::span<Row> table) {
    return static_cast<i16>(table.size());
}

inline const tFontHeader* gfxFontByIndex(i16 row) {
    return row >= 0 && row < std::ssize(hmi_fonts) ? hmi_fonts[row].handle : nullptr;
}

inline const gfxBrush* gfxBrushRecord(i16 row) {
    return row == kNoIndex ? nullptr : &hmi_brushes[row];
}

inline gfxPattern* gfxPatternRecord(i16 row) {
    return row == kNoIndex ? nullptr : &hmi_patterns[row];
}

inline i16 gfxLineWidth(i16 brush) {
    return brush == kNoIndex ? i16{0} : hmi_brushes[brush].lineWidth;
}

inline u32 gfxWindowBackground() { return hmi_window_background; }
inline gfxPoint gfxWindowSize() { return {hmi_window_width, hmi_window_height}; }
inline i16 gfxWindowHeight() { return hmi_window_height; }

// Three bytes for each colour. Designs have no palettes.
inline std::span<const u8> gfxPaletteOf(i16 /*paletteIndex*/) { return {}; }

// Null for a bank that the design does not have.
inline const u8* gfxImageBankAddr(i32 reference) {
    constexpr u32 kOffsetBits = 23;
    const u32 bank = (static_cast<u32>(reference) >> kOffsetBits) & 0xFFU;
    const u32 offset = static_cast<u32>(reference) & ((1U << kOffsetBits) - 1);
    return bank < pGfxImageBanks.size() ? pGfxImageBanks[bank] + offset : nullptr;
}

// A range of a table. The first row of an empty range may be anything.
template <typename Row>
std::span<Row> gfxRowsOf(std::span<Row> table, i16 first, i16 count) {
    return count > 0 ? table.subspan(first, count) : std::span<Row>{};
}

// The object's current children; some slots may be empty.
inline std::span<gfxObjectRef> gfxChildrenOf(const gfxDynamicObject& object) {
    return gfxRowsOf(hmi_children, object.firstChild, object.childCount);
}

inline std::span<const gfxFunction> gfxFunctionsOf(const gfxDynamicObject& object) {
    return gfxRowsOf(hmi_funcs, object.firstFunction, object.functionCount);
}

inline std::span<const gfxDeckCard> gfxCardsOf(const gfxFunction& deck) {
    return gfxRowsOf(hmi_decks, deck.first, deck.count);
}

inline std::span<const gfxLink> gfxLinksOf(const gfxAnimation& animation) {
    return gfxRowsOf(hmi_funcFIndexs, animation.firstLink, animation.linkCount);
}

inline gfxObjectNode& gfxNodeOf(gfxObjectRef object) {
    return object.isDynamic() ? hmi_dobjs[object.index].node : hmi_sobjs[object.index].node;
}

// The fields that a static object keeps in its constant row.
struct gfxObjectTraits {
    u32 designId;
    gfxObjectKind kind;
    i16 kindIndex;
    bool visible;
    i16 layer;
};

inline gfxObjectTraits gfxTraitsOf(gfxObjectRef object) {
    const auto of = [](const auto& row) {
        return gfxObjectTraits{row.designId, row.kind, row.kindIndex, row.visible, row.layer};
    };
    return object.isDynamic() ? of(hmi_dobjs[object.index]) : of(hmi_sobjsc[object.index]);
}

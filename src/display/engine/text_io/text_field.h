// A text-I/O object as its own code sees it: its rows in the design tables, gathered in one place.
// For the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"
#include "display/engine/device/text.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace gfx {

constexpr bool movesObject(Justify mode) {
    return mode >= Justify::Right && mode <= Justify::KeepEnd && mode != Justify::ZeroFill;
}

// Whether the cursor is drawn or reported, and where it goes when the mode is entered.
enum class CursorMode : i16 {
    None = 0,
    DrawnAtViewStart = 1,
    Drawn = 2,
    DrawnAtViewEnd = 3,
    ReportedAtViewStart = 4,
    Reported = 5,
    ReportedAtViewEnd = 6,
    DrawnAtTextStart = 7,
    DrawnAtTextEnd = 8,
};

constexpr bool isReported(CursorMode mode) {
    return mode >= CursorMode::ReportedAtViewStart && mode <= CursorMode::ReportedAtViewEnd;
}

constexpr bool isDrawn(CursorMode mode) {
    return mode > CursorMode::None && mode <= CursorMode::DrawnAtTextEnd && !isReported(mode);
}

// Positions are character indices into the text, and are stored clamped to it.
struct TextField {
    // Stands in for an empty text, so that the label keeps a height.
    static constexpr std::wstring_view kNarrowLetter = L"i";

    gfxDynamicObject& object;
    gfxTextIo& io;
    gfxCustomString& string;

    // Empty when the object has no text attribute.
    static std::optional<TextField> of(const gfxDynamicObject& object);

    gfxObjectRef ref() const { return gfxDynamicRef(static_cast<i16>(&object - hmi_dobjs.data())); }
    gfxLabel& label() const { return hmi_labels[io.label]; }
    const tFontEntry& font() const;
    gfxTextSize measure(std::wstring_view part) const { return gfxTextExtents(font(), part); }

    Justify justify() const { return static_cast<Justify>(io.justifyMode); }
    CursorMode cursorMode() const { return static_cast<CursorMode>(io.cursorMode); }
    bool hasCursor() const { return cursorMode() != CursorMode::None; }

    std::wstring_view text() const { return string.text.view(); }
    i32 length() const { return static_cast<i32>(string.text.length()); }
    i16 clamped(i32 position) const { return static_cast<i16>(std::clamp(position, 0, length())); }
    std::wstring_view scrolledText() const { return text().substr(clamped(io.scrollStart)); }

    i16 cursor() const { return clamped(string.cursor == kNoIndex ? length() : string.cursor); }
    void setCursor(i32 position) const { string.cursor = clamped(position); }

    bool hasSelection() const { return io.selectionStart != io.selectionEnd; }
    void collapseSelection() const { io.selectionStart = io.selectionEnd = cursor(); }

    // Cursor, selection and scroll start all go to the beginning.
    void rewind() const {
        string.cursor = 0;
        io.scrollStart = 0;
        collapseSelection();
    }

    // Each leaves the text as it was when it cannot grow. Writing ends the text after the new
    // characters and moves the cursor there; inserting leaves the cursor where it is.
    void write(std::wstring_view characters) const;
    bool insert(std::wstring_view characters) const;
};

} // namespace gfx

#include "display/engine/text_io/text_io.h"

#include "display/engine/text_io/cursor.h"
#include "display/engine/text_io/editing.h"
#include "display/engine/text_io/layout.h"
#include "display/engine/text_io/reports.h"
#include "display/engine/utilities.h"

#include <cwchar>
#include <utility>

namespace {

using gfx::SelectionMode;
using gfx::TextField;
using Attribute = gfxTextIoAttribute;

// Routed to `_select_now`.
constexpr i32 kSelectAllBackwards = 2;
constexpr i32 kSelectAllForwards = 3;

// Routed to `_shortcut_on`, beside 0 and 1.
constexpr i32 kShortcutAndJumpOn = 2;
constexpr i32 kShortcutAndJumpOff = -1;

bool setJustifyMode(gfxTextIo& io, i8 mode) {
    if (mode == io.justifyMode) {
        return false;
    }
    io.justifyMode = mode;
    io.scrollOn = mode == 0 && io.scrollOnRequested;
    if (mode != 0) {
        io.cursorMode = 0;
    }
    return true;
}

bool setLimit(i16& limit, i32 value) {
    const bool hadLimit = limit > 0;
    limit = gfxSaturated<i16>(std::max(value, 0));
    return hadLimit || limit > 0;
}

bool enterHighlightColour(gfxTextIo& io, i32 character) {
    const std::size_t length = std::wcslen(io.colourEntry.data());
    if (character != 0) {
        if (length < gfxTextIo::kMaxColourEntry) {
            io.colourEntry[length] = static_cast<wchar_t>(character);
        }
        return false;
    }
    io.highlightColour = gfxParseColour(io.colourEntry.data()).value_or(io.highlightColour);
    io.colourEntry = {};
    return length > 0;
}

bool setAppendOn(const TextField& field, bool on) {
    field.io.appendOn = on;
    field.setCursor(on ? field.length() : 0);
    if (on) {
        field.io.newTextPending = false;
    }
    return gfx::isDrawn(field.cursorMode());
}

bool setCursorMode(const TextField& field, i32 mode) {
    if (field.justify() != gfx::Justify::None) {
        return false;
    }
    gfx::enterCursorMode(field, static_cast<gfx::CursorMode>(gfxSaturated<i16>(mode)));
    return true;
}

void setShortcuts(gfxTextIo& io, i32 value) {
    if (value < kShortcutAndJumpOff || value > kShortcutAndJumpOn) {
        return;
    }
    io.shortcutOn = value > 0;
    if (value == kShortcutAndJumpOn || value == kShortcutAndJumpOff) {
        io.jumpOn = io.shortcutOn;
    }
}

bool scroll(const TextField& field, i32 distance) {
    const gfxTextIo& io = field.io;
    const bool allTheWay = distance == gfx::kToTheEnd || distance == -gfx::kToTheEnd;
    if (!field.hasCursor() || !io.selectOn) {
        const bool byWord = field.hasCursor() && io.jumpOn && !allTheWay;
        bool moved = gfxTextIoCursorCommand(field, distance, byWord, SelectionMode::None);
        if (distance == gfx::kToTheEnd) {
            // The end was found with the fit of where the text started; a step back and forth
            // fits it again from there.
            moved = gfxTextIoCursorCommand(field, -1, false, SelectionMode::None) || moved;
            moved = gfxTextIoCursorCommand(field, 1, false, SelectionMode::None) || moved;
        }
        return moved;
    }
    SelectionMode mode = io.jumpOn ? SelectionMode::ToWordBoundary : SelectionMode::ToCursor;
    if (allTheWay) {
        mode = distance < 0 ? SelectionMode::ToStart : SelectionMode::ToEnd;
    }
    return gfxTextIoCursorCommand(field, distance, false, mode);
}

bool selectNow(const TextField& field, i32 command) {
    if (command != kSelectAllBackwards && command != kSelectAllForwards) {
        return false;
    }
    return gfxTextIoCursorCommand(field, 1, false,
                                  command == kSelectAllForwards ? SelectionMode::AllCursorAtEnd
                                                                : SelectionMode::AllCursorAtStart);
}

// The modes are taken from their record, whose flags may have clamped the routed value.
i8 storedMode(const gfxFunction& function) {
    return gfxSaturated<i8>(hmi_custI[function.first].value);
}

// Returns whether the object must be laid out again.
bool apply(const TextField& field, const gfxFunction& function, u32 code, i32 value) {
    gfxTextIo& io = field.io;
    switch (code) {
    case Attribute::kText:
        return value == kEchoRequest ? gfx::echoText(field)
                                     : gfxTextIoCharacter(field, value, true);
    case Attribute::kCharacter: return gfxTextIoCharacter(field, value, false);
    case Attribute::kInteger:
    case Attribute::kFloat: gfx::enterNumber(field, value); return true;
    case Attribute::kClear: return gfx::clearText(field);

    case Attribute::kJustifyMode: return setJustifyMode(io, storedMode(function));
    case Attribute::kMaxCharCount: return setLimit(io.maxCharCount, value);
    case Attribute::kMaxPixelCount: return setLimit(io.maxPixelCount, value);
    case Attribute::kClipOn: return std::exchange(io.clipOn, value != 0) != (value != 0);
    case Attribute::kHighlightColour: return enterHighlightColour(io, value);
    case Attribute::kBaseMode: io.baseMode = storedMode(function); return false;
    case Attribute::kDecimalPoints: io.decimalPoints = storedMode(function); return false;
    case Attribute::kLengthMode:
        io.lengthMode = gfxSaturated<i16>(value);
        gfxTextIoReportLength(field);
        return false;

    case Attribute::kAppendOn: return setAppendOn(field, value != 0);
    case Attribute::kCursorMode: return setCursorMode(field, value);
    case Attribute::kScroll: return scroll(field, value);
    case Attribute::kSelectNow: return selectNow(field, value);
    case Attribute::kScrollOn:
        io.scrollOnRequested = value != 0;
        io.scrollOn = io.scrollOnRequested && field.justify() == gfx::Justify::None;
        return false;
    case Attribute::kSelectOn: io.selectOn = value != 0; return false;
    case Attribute::kJumpOn: io.jumpOn = value != 0; return false;
    case Attribute::kShortcutOn: setShortcuts(io, value); return false;
    default: return false;
    }
}

} // namespace

bool gfxTextIoUpdate(const gfxFunction& function, u32 code, gfxAnimationValue value) {
    constexpr u32 kIgnoredWhileBusy = Attribute::kText | Attribute::kCharacter |
                                      Attribute::kInteger | Attribute::kFloat |
                                      Attribute::kJustifyMode;
    const std::optional<TextField> field = TextField::of(hmi_dobjs[function.object]);
    if (!field || (field->io.busy && (code & kIgnoredWhileBusy) != 0) ||
        !apply(*field, function, code, value)) {
        return false;
    }
    gfx::layOut(*field);
    return true;
}

void gfxFreeTextIoBuffers() {
    for (gfxTextIo& io : hmi_textios) {
        if (io.label != kNoIndex && hmi_labels[io.label].text == io.display.c_str()) {
            hmi_labels[io.label].text = L"";
        }
        io.display.release();
    }
}

/*
 * Turns movement commands into new values of the cursor, the scroll start and the two selection
 * positions, all kept with the field. A command settles its distance, moves the cursor or, without
 * one, scrolls the text, and then collapses the selection or makes it follow. The selection comes
 * last because its end is taken from the cursor's new place. Scrolling depends on visibleCount(),
 * which is measured again for each start because letters differ in width.
 */
#include "display/engine/text_io/cursor.h"

#include "display/engine/text_io/display_text.h"
#include "display/engine/text_io/reports.h"

#include <array>
#include <cwctype>

using gfx::SelectionMode;
using gfx::TextField;

namespace {

bool isWordBoundary(wchar_t character) {
    return std::iswspace(character) != 0 || std::iswpunct(character) != 0;
}

// The beginning or the end of the word that the cursor is in.
i32 wordEdge(const TextField& field, i32 direction) {
    const std::wstring_view text = field.text();
    i32 position = field.cursor();
    if (direction < 0) {
        // A cursor already beside a boundary stays where it is. In "ab cd" with the cursor at 4,
        // going back gives 3, and going back from 3 gives 3 again.
        while (position > 0 && !isWordBoundary(text[position - 1])) {
            --position;
        }
    } else {
        while (position < field.length() && !isWordBoundary(text[position])) {
            ++position;
        }
    }
    return position;
}

void moveCursorTo(const TextField& field, i32 position) {
    gfxTextIoMoveCursor(field, position - field.cursor());
}

i32 viewEnd(const TextField& field) { return field.io.scrollStart + gfx::visibleCount(field); }

std::array<i16, 4> positionsOf(const TextField& field) {
    return {field.cursor(), field.io.scrollStart, field.io.selectionStart, field.io.selectionEnd};
}

} // namespace

namespace gfx {

i32 visibleCount(const TextField& field) {
    if (field.io.maxCharCount > 0) {
        return field.io.maxCharCount;
    }
    if (!field.io.clipOn) {
        return field.length();
    }
    TextLimits limits = limitsOf(field);
    // With KeepEnd a pixel or frame limit would keep the last characters, but the view is counted
    // forward from the scroll start.
    limits.justify = Justify::None;
    return static_cast<i32>(gfxTextIoVisibleText(field, limits).size());
}

void scrollToCursor(const TextField& field) {
    const i32 cursor = field.cursor();
    if (cursor < field.io.scrollStart) {
        gfxTextIoScroll(field, cursor - field.io.scrollStart);
    } else if (const i32 excess = cursor - viewEnd(field); excess > 0) {
        gfxTextIoScroll(field, excess);
    }
}

void enterCursorMode(const TextField& field, CursorMode mode) {
    field.io.cursorMode = static_cast<i16>(mode);
    bool keepsSelection = false;
    switch (mode) {
    case CursorMode::DrawnAtViewStart:
    case CursorMode::ReportedAtViewStart: field.setCursor(field.io.scrollStart); break;
    case CursorMode::DrawnAtViewEnd:
    case CursorMode::ReportedAtViewEnd: field.setCursor(viewEnd(field)); break;
    case CursorMode::DrawnAtTextStart:
    case CursorMode::DrawnAtTextEnd:
        moveCursorTo(field, mode == CursorMode::DrawnAtTextStart ? 0 : field.length());
        break;
    case CursorMode::None: break;
    // The modes not listed above leave the cursor in place, so an existing selection still makes
    // sense and is kept.
    default: keepsSelection = field.hasSelection(); break;
    }
    if (!keepsSelection) {
        field.collapseSelection();
    }
    gfxTextIoReportCursor(field);
}

} // namespace gfx

bool gfxTextIoCursorCommand(const TextField& field, i32 distance, bool byWord,
                            SelectionMode selection) {
    if (distance == 0) {
        return false;
    }
    const bool selects = selection != SelectionMode::None;
    // Done before the positions are recorded, so that tidying up leftover selection positions does
    // not count as a movement.
    if (!field.hasSelection()) {
        field.collapseSelection();
    }
    const auto before = positionsOf(field);

    // The limits still mean "all the way" to gfxTextIoScroll, and they keep the sums of position
    // and distance small.
    distance = std::clamp(distance, -gfx::kToTheEnd, gfx::kToTheEnd);
    // At a word's edge the plain distance stays, so that the cursor can step over the boundary. In
    // "ab cd" a step of -1 from 5 becomes -2 and lands on 3; the next one stays -1 and lands on 2.
    if (byWord && wordEdge(field, distance) != field.cursor()) {
        distance = wordEdge(field, distance) - field.cursor();
    }
    field.io.newTextPending = false;

    if (field.hasCursor()) {
        gfxTextIoMoveCursor(field, distance);
    } else if (field.io.scrollOn) {
        gfxTextIoScroll(field, distance);
    }
    if (!selects) {
        field.collapseSelection();
    } else if (field.hasCursor() || field.io.scrollOn ||
               selection >= SelectionMode::AllCursorAtStart) {
        gfxTextIoMoveSelection(field, distance, selection);
    }
    return positionsOf(field) != before;
}

void gfxTextIoMoveCursor(const TextField& field, i32 distance) {
    field.setCursor(field.cursor() + distance);
    gfx::scrollToCursor(field);
    gfxTextIoReportCursor(field);
}

void gfxTextIoMoveSelection(const TextField& field, i32 distance, SelectionMode mode) {
    gfxTextIo& io = field.io;
    i32 end = field.cursor();
    switch (mode) {
    case SelectionMode::ToWordBoundary:
        // A selection that is shrinking stops at its anchor.
        end = wordEdge(field, distance);
        // With an anchor at 5 and the end at 8, a word edge at 2 is on the other side, so the end
        // becomes 5.
        if ((io.selectionEnd < io.selectionStart && end > io.selectionStart) ||
            (io.selectionEnd > io.selectionStart && end < io.selectionStart)) {
            end = io.selectionStart;
        }
        break;
    case SelectionMode::ToStart: end = 0; break;
    case SelectionMode::ToEnd: end = field.length(); break;
    case SelectionMode::AllCursorAtStart:
        // The anchor goes to the far end, so the whole text is selected backwards and the cursor
        // can stand at 0.
        io.selectionStart = field.clamped(field.length());
        end = 0;
        break;
    case SelectionMode::AllCursorAtEnd:
        io.selectionStart = 0;
        end = field.length();
        break;
    default: break;
    }
    // Stored before the cursor moves, because that move already reports the cursor.
    io.selectionEnd = field.clamped(end);
    if (end != field.cursor()) {
        moveCursorTo(field, end);
    }
}

bool gfxTextIoScroll(const TextField& field, i32 distance) {
    i16& start = field.io.scrollStart;
    const i32 length = field.length();
    const i32 visible = gfx::visibleCount(field);
    if (visible >= length) {
        start = 0; // the text may have shrunk since it was scrolled
        return false;
    }

    const bool toTheEnd = distance >= gfx::kToTheEnd;
    // The position that the view's end should reach. With 20 characters, a start of 5, 8 visible
    // and a distance of 3, it is 16 and the start becomes 8; if just 6 characters fit from there,
    // the loop below moves on.
    const i32 wantedEnd = toTheEnd ? length : std::min(start + visible + distance, length);
    if (distance <= -gfx::kToTheEnd) {
        start = 0;
    } else {
        // Stopping at length - 1 leaves at least the last character in view.
        start = field.clamped(std::min(toTheEnd ? length - visible : start + distance, length - 1));
    }
    // The characters that came into view may be wider than those that left it.
    while (field.io.clipOn && distance > 0 && start < length - 1 && viewEnd(field) < wantedEnd) {
        ++start;
    }
    return true;
}

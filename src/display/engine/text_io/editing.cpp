/*
 * Applies typed characters, routed characters and numbers to a field's text, and keeps its cursor,
 * scroll start and selection within the changed text. gfxTextIoCharacter sends an end of text, a
 * routed character or a typed key down separate paths; a typed key is tried as a command before it
 * counts as text. An existing selection is replaced before anything else is edited. The
 * newTextPending flag links one text to the next: the end of a text sets it, and the next
 * character uses it up.
 */
#include "display/engine/text_io/editing.h"

#include "display/engine/text_io/cursor.h"
#include "display/engine/text_io/display_text.h"
#include "display/engine/text_io/reports.h"

#include <utility>

using gfx::TextField;

namespace {

constexpr i32 kEndOfText = 0;
constexpr i32 kBackspace = L'\b';
constexpr i32 kDelete = -1;
constexpr i32 kDeleteToo = -2;
constexpr i32 kAsciiDelete = 0x7F;
constexpr i32 kLastCharacter = 0xFFFF;

bool isPrintable(i32 character) {
    return character >= ' ' && character != kAsciiDelete && character <= kLastCharacter;
}

bool labelShowsText(const TextField& field) {
    // Until the first layout the label has the design's text, which has not been aligned.
    return field.io.display.capacity() != 0 && field.text() == field.label().text;
}

void awaitNewText(const TextField& field) {
    if (!field.io.appendOn) {
        field.setCursor(0);
        field.collapseSelection();
        field.io.newTextPending = true;
    }
}

bool endText(const TextField& field) {
    gfx::reportNumber(field);
    // Worked out before awaitNewText, which collapses the selection that is tested here.
    const bool changed =
        !labelShowsText(field) || field.hasSelection() || gfx::isDrawn(field.cursorMode());
    awaitNewText(field);
    gfxTextIoReportLength(field);
    return changed;
}

void eraseAtCursor(const TextField& field) {
    field.string.text.erase(field.cursor(), 1);
    field.io.scrollStart = field.clamped(field.io.scrollStart);
    field.collapseSelection();
}

// Without a cursor, editing happens at the end of the text.
void takeBackCharacter(const TextField& field) {
    field.setCursor(field.cursor() - 1);
    field.string.text.truncate(field.cursor());
    field.io.scrollStart = field.clamped(field.io.scrollStart);
    field.collapseSelection();
}

void refuseHiddenCharacter(const TextField& field) {
    // Called with the character already in the text, because its width can be measured only in
    // place. Without clipping or a character limit the visible count is the full length, and
    // nothing is refused.
    if (field.length() > gfx::visibleCount(field)) {
        takeBackCharacter(field);
    }
}

void backspace(const TextField& field) {
    // Removing a selection is the whole effect of the key; the character before it stays.
    if (gfxTextIoReplaceSelection(field, {})) {
        return;
    }
    if (!field.hasCursor()) {
        takeBackCharacter(field);
        if (field.io.scrollOn) {
            gfxTextIoScroll(field, -1);
        }
        return;
    }
    if (field.cursor() > 0) {
        field.setCursor(field.cursor() - 1);
        eraseAtCursor(field);
    }
    // Scrolling back brings a hidden character into view as the text gets shorter. That can push
    // the cursor past the view's end, so scrollToCursor must come afterwards.
    gfxTextIoScroll(field, -1);
    gfx::scrollToCursor(field);
    gfxTextIoReportCursor(field);
}

// Returns whether the key was a command. There is no clipboard, so copy and paste do nothing.
bool runCommandKey(const TextField& field, i32 key) {
    if (key == kBackspace) {
        backspace(field);
        return true;
    }
    if (!field.hasCursor()) {
        return false;
    }
    if (key == kDelete || key == kDeleteToo) {
        if (!gfxTextIoReplaceSelection(field, {})) {
            eraseAtCursor(field);
        }
        return true;
    }
    if (!field.io.shortcutOn) {
        return false;
    }
    switch (key) {
    case L'x':
    // With no clipboard to fill, cutting is the same as deleting.
    case L'X': gfxTextIoReplaceSelection(field, {}); return true;
    case L'c':
    case L'C':
    case L'v':
    // Reporting the key as a command keeps its letter from being typed into the text.
    case L'V': return true;
    default: return false;
    }
}

void typeCharacter(const TextField& field, wchar_t character) {
    const gfxTextIo& io = field.io;
    // The flag is used up in any case, but the old text goes only if the cursor is still at the
    // start.
    if (std::exchange(field.io.newTextPending, false) && field.cursor() == 0) {
        field.string.text.clear();
        field.rewind();
    }
    if (gfxTextIoReplaceSelection(field, {&character, 1})) {
        return;
    }
    if (field.hasCursor()) {
        // In a field that scrolls, the character limit sets the size of the view and not the
        // length of the text. In a full field that does not scroll, the key is swallowed.
        const bool full = !io.scrollOn && io.maxCharCount > 0 && field.length() >= io.maxCharCount;
        // Inserting leaves the cursor in front of the new character, so it is moved on separately,
        // and not at all if the insertion failed.
        if (!full && gfxCustomStringInsertChar(field, character)) {
            gfxTextIoMoveCursor(field, 1);
        }
        return;
    }
    field.write({&character, 1});
    if (io.scrollOn) {
        // Without a cursor new characters go at the end, so the view follows them there.
        gfxTextIoScroll(field, gfx::kToTheEnd);
    } else {
        refuseHiddenCharacter(field);
    }
}

bool copyCharacter(const TextField& field, i32 character) {
    const bool hadSelection = field.hasSelection();
    if (character == kBackspace) {
        backspace(field);
    } else if (isPrintable(character)) {
        const bool firstEver = !field.io.appendOn && field.string.cursor == kNoIndex;
        // The exchange stands first so that the flag is cleared even when firstEver alone would
        // decide.
        if (std::exchange(field.io.newTextPending, false) || firstEver) {
            field.setCursor(0);
        }
        const auto wide = static_cast<wchar_t>(character);
        field.write({&wide, 1});
    }
    // The end of the text would not notice that a highlight has gone.
    return hadSelection && !field.hasSelection();
}

} // namespace

bool gfxTextIoCharacter(const TextField& field, i32 character, bool copy) {
    if (character == kEndOfText) {
        return endText(field);
    }
    if (copy) {
        return copyCharacter(field, character);
    }
    if (!runCommandKey(field, character)) {
        if (!isPrintable(character)) {
            return false;
        }
        typeCharacter(field, static_cast<wchar_t>(character));
    }
    gfxTextIoReportLength(field);
    return true;
}

bool gfxTextIoReplaceSelection(const TextField& field, std::wstring_view replacement) {
    gfxTextIo& io = field.io;
    if (!field.hasSelection()) {
        field.collapseSelection();
        return false;
    }
    // The start is the anchor and may lie after the end, so the two are put in order before
    // erasing.
    const i16 first = field.clamped(std::min(io.selectionStart, io.selectionEnd));
    const i16 end = field.clamped(std::max(io.selectionStart, io.selectionEnd));
    field.string.text.erase(first, end - first);
    field.setCursor(first);
    // Holding the start to the last remaining character keeps the view from beginning behind the
    // shortened text.
    io.scrollStart = field.clamped(std::min<i32>(io.scrollStart, field.length() - 1));

    // In a number format the first character's code is entered as a number: typing "A" over a
    // selection in hexadecimal gives 65, written as "41".
    if (!replacement.empty() && (io.baseMode != 0 || io.decimalPoints != 0)) {
        gfxTextIoFormatNumber(field, replacement.front());
    } else if (field.insert(replacement)) {
        const auto inserted = static_cast<i32>(replacement.size());
        if (field.hasCursor()) {
            gfxTextIoScroll(field, inserted);
            gfxTextIoMoveCursor(field, inserted);
        } else if (inserted > 0) {
            // A field without a cursor mode still keeps an editing position, which must end up
            // behind the inserted characters before the overflow check may take one back.
            field.setCursor(first + inserted);
            if (!io.scrollOn) {
                refuseHiddenCharacter(field);
            }
        }
    }
    field.collapseSelection();
    return true;
}

namespace gfx {

void enterNumber(const TextField& field, i32 value) {
    if (field.io.appendOn) {
        gfxTextIoReplaceSelection(field, {});
        // Taken after the selection has gone, so that the difference below is the length of the
        // number alone and the view scrolls by that much.
        const i32 start = field.cursor();
        gfxTextIoFormatNumber(field, value);
        gfxTextIoScroll(field, field.cursor() - start);
    } else {
        field.rewind();
        gfxTextIoFormatNumber(field, value);
        scrollToCursor(field);
    }
    gfxTextIoReportLength(field);
    awaitNewText(field);
}

bool clearText(const TextField& field) {
    const gfxTextIo& io = field.io;
    // An empty display proves nothing before the first layout, when the label still shows the
    // design's text; the capacity tells the two apart.
    const bool showsNothing = io.display.capacity() != 0 && io.display.empty();
    // A design may leave positions behind an empty text; clearing puts them back at its start.
    const bool atStart = field.string.cursor == 0 && io.scrollStart == 0 &&
                         io.selectionStart == 0 && io.selectionEnd == 0;
    if (showsNothing && field.length() == 0 && atStart) {
        return false;
    }
    field.string.text.clear();
    field.rewind();
    gfxTextIoReportLength(field);
    return true;
}

} // namespace gfx

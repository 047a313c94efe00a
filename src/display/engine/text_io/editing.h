// Changes the text of a text-I/O object. A result of true means that it must be laid out again. For
// the thread that drives the engine.
#pragma once

#include "display/engine/text_io/text_field.h"

// One character, or 0 for the end of the text. The characters of a routed text (`copy`) are shown
// only when it ends; typed ones take effect at once, and obey the cursor, selection and limits.
bool gfxTextIoCharacter(const gfx::TextField& field, i32 character, bool copy);

// False when nothing was selected, and then nothing is inserted.
bool gfxTextIoReplaceSelection(const gfx::TextField& field, std::wstring_view replacement);

// The cursor does not move.
inline bool gfxCustomStringInsertChar(const gfx::TextField& field, wchar_t character) {
    return field.insert({&character, 1});
}

namespace gfx {

// The number becomes the text, or in append mode goes at the cursor, in place of any selection.
void enterNumber(const TextField& field, i32 value);

bool clearText(const TextField& field);

} // namespace gfx

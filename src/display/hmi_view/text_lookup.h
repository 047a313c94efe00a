// The display's texts by id, in the current language. For the HMI logic task. The ids, enum class
// Text, are generated from the catalogues in design/texts/.
#pragma once

#include "display/hmi_view/language.h"
#include "display/hmi_view/wide_text.h"
#include "text_ids.h"

using tHmiTextId = Text;

extern const std::span<const u8> HmiTextTable;

// Writes at most maxChars - 1 characters and a terminator, and returns -1. Without room to write,
// it returns the id.
i32 HmiTextGet(tHmiTextId id, wchar_t* out, u8 maxChars);

// The same for a whole buffer, whose rest is cleared so that equal texts make equal arrays.
void HmiTextGet(tHmiTextId id, std::span<wchar_t> out);
Line HmiTextGet(tHmiTextId id);

// Line `index`, from 0, of a message whose field has several lines; unused lines are absent lines.
tHmiTextId HmiTextLine(tHmiTextId message, std::size_t index);

// Every line of such a message.
void HmiTextGetLines(tHmiTextId message, std::span<Line> lines);

// False, with the language unchanged, when the table has no such language.
bool HmiTextSetLanguage(Language language);

// Widens up to 19 bytes into a buffer that the next call overwrites.
const wchar_t* HmiTextFromAscii(const char* text);

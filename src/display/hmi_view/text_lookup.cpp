/*
 * Gives the logic task its texts by id, joining the text table and the current language to the
 * decoder. The language is one variable shared by all lookups, so a change affects later calls but
 * not texts already copied out.
 */
#include "display/hmi_view/text_lookup.h"

#include "display/hmi_view/text_format.h"

#include <algorithm>

namespace {

constexpr std::size_t kAsciiCapacity = 20;

u8 currentLanguage = 0;

} // namespace

i32 HmiTextGet(tHmiTextId id, wchar_t* out, u8 maxChars) {
    if (out == nullptr || maxChars == 0) {
        return static_cast<i32>(id);
    }
    return text_format::readText(HmiTextTable, static_cast<u32>(id), currentLanguage,
                                 {out, maxChars});
}

void HmiTextGet(tHmiTextId id, std::span<wchar_t> out) {
    std::fill(out.begin(), out.end(), L'\0');
    // The length is passed as a u8, so a longer buffer is capped at 255 instead of wrapping round.
    HmiTextGet(id, out.data(), static_cast<u8>(std::min<std::size_t>(out.size(), UINT8_MAX)));
}

Line HmiTextGet(tHmiTextId id) {
    Line line;
    HmiTextGet(id, line);
    return line;
}

tHmiTextId HmiTextLine(tHmiTextId message, std::size_t index) {
    auto id = static_cast<u32>(message);
    for (std::size_t line = 0; line < index; ++line) {
        id = text_format::nextEntry(HmiTextTable, id);
    }
    return static_cast<tHmiTextId>(id);
}

void HmiTextGetLines(tHmiTextId message, std::span<Line> lines) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Every line is found by walking again from the message, so index 2 passes two entries.
        HmiTextGet(HmiTextLine(message, index), lines[index]);
    }
}

bool HmiTextSetLanguage(Language language) {
    if (static_cast<u8>(language) >= text_format::kLanguageCount) {
        return false;
    }
    currentLanguage = static_cast<u8>(language);
    return true;
}

const wchar_t* HmiTextFromAscii(const char* text) {
    static WideText<kAsciiCapacity> wide;
    wide.fill(L'\0');
    for (std::size_t i = 0; i + 1 < wide.size() && text[i] != '\0'; ++i) {
        // Without the cast, a byte above 0x7F could be sign-extended into a different character.
        wide[i] = static_cast<unsigned char>(text[i]);
    }
    return wide.data();
}

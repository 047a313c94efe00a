// What the font engine expects of the board's linked fonts, and the font linker provides.
#pragma once

inline constexpr const char* kLinkedFontPath = "/fonts/LinkedFont.ltt";
inline constexpr const char* kTaiwaneseLinkedFontPath = "/fonts/LinkedFontTaiwanese.ltt";

// Its glyph is drawn for every character that a linked font lacks.
inline constexpr char32_t kSubstituteCharacter = 0xF8FF;

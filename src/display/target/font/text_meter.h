// Measures texts as the process draws them, without a display: for the build's tools and for tests.
// A meter is for one thread at a time.
#pragma once

#include "display/target/font/linked_fonts.h"

#include <memory>
#include <string_view>

struct tFontContext;

class TextMeter {
public:
    // The path is one of the board's file system.
    explicit TextMeter(const char* linkedFontPath = kLinkedFontPath);
    ~TextMeter();

    [[nodiscard]] bool isOpen() const { return mContext != nullptr; }

    // False when the character would be drawn as the substitute.
    bool covers(wchar_t character);

    // The columns from the first glyph's image to the end of the shaped text; -1 on failure.
    int width(std::wstring_view text, int pixelSize);

private:
    std::unique_ptr<tFontContext> mContext;
};

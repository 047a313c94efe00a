/*
 * Pins down how integers and colours are parsed, wide text is printed, and a text buffer changes a
 * constant. Bad or oversized input matters as much as good: the tests also check what is left in
 * the output then. They share no state.
 */
#include "display/engine/utilities.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EngineUtilities, ParsesIntegers) {
    // The value is what gfxParseWideInt() leaves even when it refuses the text, as with 42 for
    // "42x". A leading 0 means octal, so "017" is 8 + 7 = 15, and valid numbers stop at the ends
    // of i32.
    const struct {
        const wchar_t* text;
        bool valid;
        i32 value;
    } cases[] = {{L" 42", true, 42},
                 {L"42 ", true, 42},
                 {L"-7", true, -7},
                 {L"0x1F", true, 31},
                 {L"017", true, 15},
                 {L"4294967295", true, 2147483647},
                 {L"-99999999999999999999", true, -2147483647 - 1},
                 {L"42x", false, 42},
                 {L"4294967295x", false, -1},
                 {L"", false, 0},
                 {L" ", false, 0},
                 {L"x", false, 0}};
    for (const auto& c : cases) {
        // No case yields 5, so a 5 afterwards proves that the checked variant left the value
        // alone.
        i32 value = 5;
        EXPECT_EQ(gfxParseWideInt(c.text, value), c.valid) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        value = 5;
        EXPECT_EQ(gfxParseWideIntChecked(c.text, value), c.valid) << c.text;
        EXPECT_EQ(value, c.valid ? c.value : 5) << c.text;
    }
}

TEST(EngineUtilities, ParsesColours) {
    // Red ends up in the lowest byte: ff, 80, 01 become 0x0180FF.
    EXPECT_EQ(gfxParseColour(L"#ff8001"), 0x0180FFU);
    EXPECT_EQ(gfxParseColour(L"255 128 1"), 0x0180FFU);
    for (const wchar_t* bad : {L"", L"#", L"red", L"1 2", L"1 -2 3"}) {
        EXPECT_EQ(gfxParseColour(bad), std::nullopt) << bad;
    }
}

TEST(EngineUtilities, PrintsWideArgumentsWithinTheDestination) {
    std::array<wchar_t, 32> text{};
    gfxWidePrintf(text, L"%s|%-4s|%ls|%c|%%s|%5.2f", L"Ж", L"ab", L"cd", L'語', 1.5);
    EXPECT_STREQ(text.data(), L"Ж|ab  |cd|語|%s| 1.50");
    // Prints a format string: %% gives the percent sign and %d the 5.
    EXPECT_EQ(gfxWidePrintf(text, L"%%%dc", 5), 3);
    EXPECT_STREQ(text.data(), L"%5c");

    // The marks show whether anything is written behind the eight characters allowed.
    text.fill(L'#');
    EXPECT_LT(gfxWidePrintf(std::span(text).first(8), L"%.120f", 1.0), 0);
    EXPECT_LT(std::wstring(text.data()).size(), 8U);
    EXPECT_EQ(text[8], L'#');
}

TEST(TextBuffer, CopiesItsConstantWhenChangedAndKeepsItsRoom) {
    gfxTextBuffer text(L"middle");
    // No room of its own yet: the buffer still uses the constant.
    EXPECT_EQ(text.capacity(), 0U);
    text.insert(0, L'<');
    // A position behind the end counts as the end.
    text.insert(99, L'>');
    text.replace(2, 4, L"ORE THAN SIXTEEN CHARACTERS MOR");
    EXPECT_STREQ(text.c_str(), L"<mORE THAN SIXTEEN CHARACTERS MORe>");

    // Shortening and appending must keep the room already taken, so the pointer stays the same.
    const wchar_t* room = text.c_str();
    text.truncate(2);
    text.append(L"uch less");
    EXPECT_EQ(text.view(), L"<much less");
    EXPECT_EQ(text.c_str(), room);
    text.release();
    EXPECT_STREQ(text.c_str(), L"");
}

} // namespace

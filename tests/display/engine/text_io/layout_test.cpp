/*
 * Checks how the field cuts, pads, aligns and draws texts and numbers, and what it reports about
 * them. The tests set limits and modes, send a text or number, and compare shown() with the
 * expected characters or look for ink in a picture of the panel. Expected widths come from the
 * field's own measure(), so they hold for whatever font it uses. Two tests depend on what came
 * before: alignment runs without clearing the field, and repetition needs a first call that
 * changes something.
 */
#include "display/engine/object_tree.h"
#include "tests/display/engine/text_io/field_fixture.h"

namespace {

using LayoutTest = FieldFixture;

// The field's frame on the panel.
constexpr int kFrameLeft = 100;
constexpr int kFrameWidth = 200;

// One script runs left to right, one runs right to left with joined letters, and one does without
// spaces. Each text has to be wider than 257 pixels, the largest limit tried below, because that
// test measures one character more than was shown.
const std::wstring kLatin = L"A title that is far too long for its line";
const std::wstring kArabic = L"ضغط زيت المحرك منخفض، أوقف السيارة بأمان";
const std::wstring kChinese = L"发动机机油压力过低，请安全停车";
// Each accent is a character of its own that takes no room.
const std::wstring kDecomposed = [] {
    // Forty pairs make 80 characters but only forty that take room, so a fit that relied on the
    // character count would go wrong.
    std::wstring text;
    for (int i = 0; i < 40; ++i) {
        text += L"i\u0301";
    }
    return text;
}();

// The first and last column that has anything in it.
std::pair<int, int> inkOf(const sim::Picture& picture) {
    // The start values lie outside the picture, so the first pixel found replaces both. A picture
    // without ink returns its width and -1, with first behind last.
    std::pair ink{picture.width, -1};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) != 0) {
                ink = {std::min(ink.first, x), std::max(ink.second, x)};
            }
        }
    }
    return ink;
}

TEST_F(LayoutTest, ACharacterLimitCutsPadsOrFillsWithZeros) {
    struct Case {
        i32 justify;
        const wchar_t* text;
        const wchar_t* expected;
    };
    // Mode 1 fills up to five with spaces in front. Mode 3 puts two before "42" and one before
    // "421", half of the missing room rounded up. Mode 2 drops outer spaces and puts zeros after
    // the sign, but leaves "7 km" alone, as that is no number.
    const Case cases[] = {
        {0, L"42", L"42"},          {1, L"42", L"   42"},      {3, L"42", L"  42"},
        {3, L"421", L" 421"},       {1, L"abcdefg", L"abcde"}, {7, L"abcdefg", L"abcde"},
        {2, L"7", L"00007"},        {2, L"-7", L"-0007"},      {2, L"  12  ", L"00012"},
        {2, L" 1234567", L"12345"}, {2, L"7 km", L"7 km"},
    };
    for (const Case& c : cases) {
        startWith({{L"max_char_count", 5}, {L"justify_mode", c.justify}});
        setText(c.text);
        EXPECT_EQ(shown(), c.expected) << "mode " << c.justify << ", " << c.text;
    }
}

TEST_F(LayoutTest, NumbersFollowBaseModeAndDecimalPoints) {
    struct Case {
        i32 base;
        i32 decimals;
        i32 value;
        std::wstring expected;
    };
    // For whole numbers the decimals are a least count of digits without the sign: -25 with 4
    // gives "-0025". With -1, base 3 falls back to six decimals, and 1000 is cut to 127. In base
    // 4, 1.25 lies exactly halfway and goes to the even digit, 1.2.
    const Case cases[] = {
        {0, 0, 0, L"0"},
        {0, -1, 255, L"255"},
        {9, 4, -25, L"-0025"},
        {1, 0, 255, L"ff"},
        {1, 4, 255, L"00ff"},
        {2, 0, 8, L"10"},
        {3, 2, 5, L"5.00"},
        {3, -1, 5, L"5.000000"},
        {4, 1, 1250000, L"1.2e+06"},
        {3, 1000, INT32_MIN, L"-2147483648." + std::wstring(127, L'0')},
    };
    for (const Case& c : cases) {
        for (const wchar_t* attribute : {L"integer", L"float"}) {
            // Sending 1 first makes the value below a change, even if it is the 0 that the
            // attribute may already hold.
            startWith({{L"base_mode", c.base}, {L"decimal_pts", c.decimals}, {attribute, 1}});
            set(attribute, c.value);
            EXPECT_EQ(shown(), c.expected);
        }
    }

    startWith({{L"max_char_count", 3}, {L"integer", 12345}});
    EXPECT_EQ(shown(), L"345") << "a number scrolls to its last digits";
}

TEST_F(LayoutTest, APixelLimitKeepsAsMuchAsFitsInEveryScript) {
    for (const std::wstring& text : {kLatin, kArabic, kChinese}) {
        for (const i32 justify : {4, 7}) {
            for (i32 limit = 40; limit < 260; limit += 7) {
                SCOPED_TRACE(testing::Message() << text << ", " << limit << ", mode " << justify);
                startWith({{L"justify_mode", justify}, {L"max_pixel_count", limit}});
                setText(text);
                const bool keepsEnd = justify == 7;
                // The part of the text with this many characters that the mode would keep: the end
                // for 7, the start for 4.
                const auto part = [&](std::size_t count) {
                    return text.substr(keepsEnd ? text.size() - count : 0, count);
                };
                ASSERT_EQ(shown(), part(shown().size()));
                ASSERT_LT(field().measure(shown()).width, limit);
                // What is shown stays below the limit, and one character more would reach it, so
                // the field has kept the longest part that fits.
                ASSERT_GE(field().measure(part(shown().size() + 1)).width, limit);
            }
        }
    }

    // One pixel is too little for any letter, yet the first one is kept.
    startWith({{L"max_pixel_count", 1}});
    setText(L"Wide");
    EXPECT_EQ(shown(), L"W");
}

TEST_F(LayoutTest, BothLimitsHoldTogether) {
    startWith({{L"max_char_count", 3}, {L"max_pixel_count", 2000}});
    // The tighter limit decides: three characters here, and then five pixels, which leave the one
    // character that is kept at least.
    setText(kLatin + kLatin);
    EXPECT_EQ(shown(), L"A t");
    set(L"max_pixel_count", 5);
    EXPECT_EQ(shown(), L"A");
}

TEST_F(LayoutTest, ClippingFitsTheTextIntoItsParent) {
    for (const std::wstring& text : {kLatin, kDecomposed}) {
        for (const i32 justify : {0, 5, 7}) {
            SCOPED_TRACE(testing::Message() << text << ", mode " << justify);
            startWith({{L"clip_on", 1}, {L"justify_mode", justify}});
            setText(text);
            EXPECT_TRUE(justify == 7 ? text.ends_with(shown()) : text.starts_with(shown()));
            // The picture reaches beyond the frame's columns 100 to 299, so that ink outside it is
            // seen.
            const auto [first, last] = inkOf(flushed({0, 0, 600, 60}));
            EXPECT_GE(first, kFrameLeft);
            EXPECT_LT(last, kFrameLeft + kFrameWidth);
            // Fewer than 30 columns may stay empty, so a text cut much too short fails as well.
            EXPECT_GT(last - first, kFrameWidth - 30);
        }
    }
}

TEST_F(LayoutTest, TextsAreAlignedInTheirFrameWhateverCameBefore) {
    // The ink of a letter need not begin or end exactly where its room does.
    constexpr int kBearing = 4;
    for (const std::wstring& text : {kLatin, kArabic, kChinese}) {
        // Shorter and longer texts take turns, so that remains of the one before would show up as
        // ink.
        for (const std::size_t length : {6, 3, 5}) {
            for (const i32 justify : {6, 4, 5}) {
                SCOPED_TRACE(testing::Message() << text.substr(0, length) << ", mode " << justify);
                set(L"justify_mode", justify);
                setText(text.substr(0, length));
                const auto [first, last] = inkOf(flushed({0, 0, 600, 60}));
                const int before = first - kFrameLeft;
                const int after = kFrameLeft + kFrameWidth - 1 - last;
                // A zero stands in for the side that a mode leaves open: 4 must touch the left
                // edge, 5 the right, and 6 must have equal gaps on both sides.
                EXPECT_NEAR(justify == 5 ? 0 : before, justify == 4 ? 0 : after, kBearing);
            }
        }
    }
    EXPECT_TRUE(damageCoversChanges());
}

TEST_F(LayoutTest, ScriptsLookRightAtTheStartCentreAndEnd) {
    sendText(L"row_0", L"Größe 1/2 jW");
    sendText(L"row_1", kLatin.c_str());
    // Mixes both directions in one line: Arabic words, then a number and a Latin unit.
    sendText(L"row_2", L"السرعة 120 km/h");
    sendText(L"row_3", kArabic.c_str());
    sendText(L"row_4", kChinese.c_str());
    EXPECT_TRUE(matchesReference(flushed({0, 60, 640, 320}), "engine/text_scripts"));
}

TEST_F(LayoutTest, RepeatingATextOrAModeChangesNothing) {
    set(L"justify_mode", 6);
    setText(L"Same");
    // The calls return whether anything changed. Clearing does so once; the field is empty the
    // second time.
    EXPECT_FALSE(gfxAnimateNameText(L"field_text", L"Same"));
    EXPECT_FALSE(gfxAnimateName(L"field_justify_mode", 6));
    EXPECT_TRUE(gfxAnimateName(L"field_clear", 1));
    EXPECT_FALSE(gfxAnimateName(L"field_clear", 1));
}

TEST_F(LayoutTest, LengthCursorAndNumberAreReported) {
    startWith({{L"max_char_count", 2}});
    setText(L"0x1F");
    EXPECT_EQ(shown(), L"0x") << "the object ignores the number that it sends itself";
    EXPECT_EQ(output(L"integer"), 31);
    EXPECT_EQ(output(L"float"), 31);

    // Measured from the origin of the text, so the offset of its first ink counts too.
    const auto rightEdge = [](std::wstring_view text) {
        return field().measure(text).left + field().measure(text).width;
    };
    // Modes 1 and 3 report the right edge and the count of the part shown, "0x", and 2 and 4 those
    // of the whole text; 5 reports 0.
    const std::pair<i32, i32> lengths[] = {
        {1, rightEdge(L"0x")}, {2, rightEdge(L"0x1F")}, {3, 2}, {4, 4}, {5, 0}};
    for (const auto& [mode, expected] : lengths) {
        set(L"length_mode", mode);
        EXPECT_EQ(output(L"length"), expected) << "mode " << mode;
    }

    // How a design finds the end of one text to put another after it.
    startWith({});
    for (const wchar_t* text : {L"USB 1", L"FM"}) {
        setText(text);
        set(L"cursor_mode", 6);
        EXPECT_EQ(shown(), text);
        EXPECT_EQ(output(L"output_cursor"), rightEdge(text));
    }
}

TEST_F(LayoutTest, AnEchoSendsBackWhatFits) {
    startWith({{L"max_pixel_count", 100}});
    setText(kLatin);
    // The report function is a plain pointer, so the lambda can capture nothing and needs a static
    // to write to.
    static std::wstring echo;
    gfxReportFuncPtr = [](const wchar_t*, i32 value) { echo += static_cast<wchar_t>(value); };
    set(L"text", -1);
    // The characters shown come back one at a time, with a zero as the end mark, while the whole
    // text stays in the field.
    EXPECT_EQ(echo, shown() + L'\0');
    EXPECT_EQ(field().text(), kLatin);
}

} // namespace

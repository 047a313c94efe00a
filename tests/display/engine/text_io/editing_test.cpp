/*
 * Drives one text field with strings of keys and checks its text, cursor, selection and visible
 * part. The tabled tests call startWith() to empty the field and set its modes, let press() turn
 * each key into an attribute change, and compare state() and shown() with the table. Attributes
 * act on what earlier ones left behind, so the order of the calls is part of each test. The last
 * test sends random commands instead, and checks that positions stay within the text and that
 * partial redraws equal full ones.
 */
#include "tests/display/engine/text_io/field_fixture.h"

#include <random>

namespace {

// Far longer than the tabled texts, so the move stops at the first or last position.
constexpr i32 kAllTheWay = 10000;
// Takes away the character behind the cursor, where \b takes the one before it: "abc" with the
// cursor at 0 becomes "bc" by this, but stays whole under \b.
constexpr i32 kDelete = -1;

class EditingTest : public FieldFixture {
protected:
    // Types the keys; < > move by one, { } all the way, # selects all, ~ deletes.
    static void press(std::wstring_view keys) {
        for (const wchar_t key : keys) {
            // The six command keys cannot be typed as text through press().
            switch (key) {
            case L'<': set(L"scroll", -1); break;
            case L'>': set(L"scroll", 1); break;
            case L'{': set(L"scroll", -kAllTheWay); break;
            case L'}': set(L"scroll", kAllTheWay); break;
            case L'#': set(L"select_now", 3); break;
            case L'~': set(L"character", kDelete); break;
            default: set(L"character", key); break;
            }
        }
    }

    // The text with | at the cursor, and [ at the anchor of a selection.
    static std::wstring state() {
        std::wstring text(field().text());
        const i32 cursor = field().cursor();
        const i32 anchor = field().io.selectionStart;
        text.insert(cursor, L"|");
        if (field().hasSelection()) {
            // The bar inserted above has moved everything from the cursor on by one, so an anchor
            // there moves too. With "abcd", cursor 2 and anchor 4, the text is "ab|cd" by now and
            // the bracket goes in at 5: "ab|cd[". An anchor before the cursor, as in "[abc|",
            // stays where it is.
            text.insert(anchor + (anchor >= cursor ? 1 : 0), L"[");
        }
        return text;
    }

    // The design compiler gives a text field no brush or background of its own.
    static void makeCursorVisible() {
        field().object.node.style.brush = 0;
        field().object.node.style.bg = gfxRgb(255, 0, 0);
    }
};

TEST_F(EditingTest, KeysEditTheText) {
    const Settings::value_type cursor{L"cursor_mode", 2};
    const Settings::value_type four{L"max_char_count", 4};
    const Settings::value_type scroll{L"scroll_on", 1};
    const Settings::value_type select{L"select_on", 1};
    const Settings::value_type jump{L"jump_on", 1};
    struct Case {
        Settings settings;
        const wchar_t* keys;
        const wchar_t* state;
        const wchar_t* shown = nullptr; // when it is not the whole text
    };
    // With a limit of 4, further keys are dropped, unless scroll_on lets the text grow behind a
    // window of four. In "abcdef<<<<<" the window starts at 2, the cursor goes from 6 to 1, and
    // the window follows just far enough to show "bcde". Without a cursor mode, < moves the window
    // alone and the cursor stays at the end. Under base_mode 1 a typed A arrives as its code in
    // hexadecimal, 41.
    const Case cases[] = {
        {{}, L"ab\t\x7F\U00010000ü", L"abü|"},
        {{}, L"abc\b", L"ab|"},
        {{}, L"\b", L"|"},
        {{four}, L"abcdef", L"abcd|"},
        {{four, scroll}, L"abcdef", L"abcdef|", L"cdef"},
        {{four, scroll}, L"abcdef<", L"abcdef|", L"bcde"},
        {{four, scroll}, L"abcdef{", L"abcdef|", L"abcd"},
        {{four, scroll}, L"abcde\b", L"abcd|"},
        {{cursor}, L"ac<b", L"ab|c"},
        {{cursor}, L"abc<\b", L"a|c"},
        {{cursor}, L"abc{\b", L"|abc"},
        {{cursor}, L"abc{~", L"|bc"},
        {{cursor}, L"abc~>>", L"abc|"},
        {{cursor, four}, L"abcd<e", L"abc|d"},
        {{cursor, four, scroll}, L"abcdef<<<<<", L"a|bcdef", L"bcde"},
        {{cursor, four, scroll}, L"abcdef{}", L"abcdef|", L"cdef"},
        {{cursor, jump}, L"one two<", L"one |two"},
        {{cursor, jump}, L"one two<<<", L"|one two"},
        {{cursor, jump}, L"one,two{>", L"one|,two"},
        {{cursor}, L"abc#", L"[abc|"},
        {{cursor}, L"abc#d", L"d|"},
        {{cursor}, L"abc#<", L"ab|c"},
        {{cursor, select}, L"abcd<<", L"ab|cd["},
        {{cursor, select}, L"abcd<<X", L"abX|"},
        {{cursor, select}, L"abcd{\b", L"|"},
        {{cursor, select, jump}, L"one two<", L"one |two["},
        {{cursor, select, jump}, L"one two<>", L"one two|"},
        {{cursor, {L"shortcut_on", 1}}, L"ab#cV", L"[ab|"},
        {{cursor, {L"shortcut_on", 1}}, L"ab#x", L"|"},
        {{cursor, {L"base_mode", 1}}, L"ab#A", L"41|"},
    };
    for (const Case& c : cases) {
        // The cases share one field, so each has to shed the text and modes of the case before.
        startWith(c.settings);
        press(c.keys);
        EXPECT_EQ(state(), c.state) << c.keys;
        EXPECT_EQ(shown(), c.shown != nullptr ? c.shown : field().text()) << c.keys;
    }
}

TEST_F(EditingTest, ACursorModeSetsOutWhereItSays) {
    struct Case {
        i32 mode;
        const wchar_t* state;
        const wchar_t* shown = L"defg";
        // The case for mode 2 comes from 5, so that setting 2 is a real change.
        i32 before = 2; // the mode that the field is in until then
    };
    // The window covers positions 3 to 7. Modes 1 and 4 put the cursor at its start, 3 and 6 at
    // its end, and 7 and 8 at the start and end of the text, taking the window along. Modes 0, 2
    // and 5 leave the cursor at 4, and of these 0 drops the selection.
    const Case cases[] = {
        {0, L"abcd|efgh"}, {1, L"abc|defgh"},          {2, L"abcd|efgh[", L"defg", 5},
        {3, L"abcdefg|h"}, {4, L"abc|defgh"},          {5, L"abcd|efgh["},
        {6, L"abcdefg|h"}, {7, L"|abcdefgh", L"abcd"}, {8, L"abcdefgh|", L"efgh"},
    };
    for (const Case& c : cases) {
        startWith({{L"cursor_mode", c.before},
                   {L"max_char_count", 4},
                   {L"scroll_on", 1},
                   {L"select_on", 1}});
        // Eight letters leave the cursor at 8 and the window at 4. Five steps back take the cursor
        // to 3 and pull the window there; the step forward to 4 moves only the cursor. The
        // selection keeps its anchor at 8.
        press(L"abcdefgh<<<<<>");
        ASSERT_EQ(state(), L"abcd|efgh[");
        ASSERT_EQ(shown(), L"defg");
        set(L"cursor_mode", c.mode);
        EXPECT_EQ(state(), c.state) << "mode " << c.mode;
        EXPECT_EQ(shown(), c.shown) << "mode " << c.mode;
    }
}

TEST_F(EditingTest, ScrollingToTheEndShowsAllThatFitsThere) {
    startWith({{L"max_char_count", 5}, {L"scroll_on", 1}, {L"clip_on", 1}});
    // Six letters under a limit of 5 move the window to 1. Without the limit all six fit, but the
    // window stays at 1 until a scroll to the end works out the earliest start that still shows
    // the end.
    press(L"abcdef");
    set(L"max_char_count", 0);
    EXPECT_EQ(shown(), L"bcdef") << "lifting the limit does not scroll";
    press(L"}");
    EXPECT_EQ(shown(), L"abcdef");
}

TEST_F(EditingTest, CuttingTheTextKeepsPositionsWithinIt) {
    // Deleting empties a text that was scrolled.
    startWith({{L"cursor_mode", 2}, {L"max_char_count", 1}, {L"scroll_on", 1}});
    press(L"ab");
    set(L"append_on", 1);
    set(L"append_on", 0);
    press(L"~~");
    ASSERT_EQ(state(), L"|");
    // A window left at its old place would start behind the x typed next and hide it.
    EXPECT_EQ(field().io.scrollStart, 0);
    press(L"x");
    EXPECT_EQ(shown(), L"x");

    // Writing ends a text that is scrolled past a cursor left near its start.
    startWith({{L"cursor_mode", 2}, {L"max_char_count", 4}, {L"scroll_on", 1}});
    // The cursor is left at 1. Once the cursor mode is 0, scrolling moves the window alone, here
    // to 4, far past the cursor.
    press(L"abcdefgh{>");
    set(L"cursor_mode", 0);
    press(L"}");
    set(L"scroll_on", 0);
    press(L"x");
    // The x goes in at position 1 and cuts off the rest, so the text shrinks from eight characters
    // to two, below the start of the window.
    EXPECT_EQ(field().text(), L"ax");
    // Two is the length of "ax" and so the last position there is.
    EXPECT_LE(field().io.scrollStart, 2);
    press(L"y");
    EXPECT_EQ(shown(), L"y");

    // A routed character ends the text at the cursor, inside the selection.
    startWith({{L"cursor_mode", 2}, {L"select_on", 1}});
    press(L"abcdef<<<");
    ASSERT_EQ(state(), L"abc|def[");
    set(L"text", L'x');
    EXPECT_EQ(field().text(), L"abcx");
    // The anchor stood at 6, but the text now ends at 4.
    EXPECT_LE(field().io.selectionStart, 4);
}

TEST_F(EditingTest, ClearingRewindsAFieldWhoseTextIsAlreadyGone) {
    startWith({{L"cursor_mode", 2}, {L"max_char_count", 1}, {L"scroll_on", 1}});
    // As a design may leave it: nothing to show, yet positions behind the end.
    field().io.scrollStart = 2;
    set(L"clear", 1);
    // Clearing has to rewind the window even though there is no text to remove; otherwise the x at
    // position 0 would stay out of view.
    EXPECT_EQ(field().io.scrollStart, 0);
    press(L"x");
    EXPECT_EQ(shown(), L"x");
}

TEST_F(EditingTest, AFinishedTextIsReplacedUnlessAppending) {
    // A text set as a whole counts as finished, so the first key after it starts a new one.
    setText(L"old");
    press(L"a");
    EXPECT_EQ(shown(), L"a");

    set(L"append_on", 1);
    // The field still holds the "a" typed above, to which the text and then the digits are added.
    setText(L"bc");
    set(L"integer", 12);
    EXPECT_EQ(shown(), L"abc12");

    // A selection is replaced even while appending, and 65 is written as digits, not as the
    // character with that code.
    press(L"#");
    set(L"integer", 65);
    EXPECT_EQ(shown(), L"65");
}

TEST_F(EditingTest, AClippedFieldScrollsToKeepTheCursorInView) {
    startWith({{L"clip_on", 1}, {L"scroll_on", 1}, {L"cursor_mode", 5}});
    // Narrow letters come first and wide ones after them, so that a single key may push several
    // letters out of view.
    for (const wchar_t key :
         std::wstring(L"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiWMWMWMWMWMWMWMW")) {
        // The view needs its length of 1, as no terminator follows a single key.
        press({&key, 1});
        ASSERT_TRUE(field().text().ends_with(shown())) << state();
        // The field is 200 pixels wide; the cursor may stand at its right edge but not beyond.
        ASSERT_LE(output(L"output_cursor"), 200);
    }
    press(L"{");
    EXPECT_TRUE(field().text().starts_with(shown()));
    EXPECT_EQ(output(L"output_cursor"), 0);
}

TEST_F(EditingTest, TheHighlightColourIsHexadecimalOrThreeNumbers) {
    // The order matters: "7 8" has too few numbers and is refused, so the colour of the case
    // before it remains. In the last case the 789 after the three numbers has no effect.
    const std::pair<const wchar_t*, u32> cases[] = {
        {L"#102030", gfxRgb(16, 32, 48)},
        {L"1 2 3", gfxRgb(1, 2, 3)},
        {L"7 8", gfxRgb(1, 2, 3)},
        {L"4 5 6                   789", gfxRgb(4, 5, 6)}};
    for (const auto& [text, colour] : cases) {
        sendText(L"field_hilight_color", text);
        EXPECT_EQ(field().io.highlightColour, colour) << text;
    }
}

TEST_F(EditingTest, SelectionAndCursorAreDrawn) {
    makeCursorVisible();
    startWith({{L"cursor_mode", 2}});
    sendText(L"field_hilight_color", L"#2060c0");
    // The cursor is at 6 when selecting is switched on, so that becomes the anchor. Four more
    // steps take the cursor to 2 and select "omet".
    press(L"Odometer<<");
    set(L"select_on", 1);
    press(L"<<<<");
    EXPECT_TRUE(matchesReference(flushed({90, 0, 310, 60}), "engine/text_selection"));
}

TEST_F(EditingTest, NoSeriesOfCommandsLeavesAStrayPositionOrAStalePixel) {
    makeCursorVisible();
    sendText(L"field_hilight_color", L"#2060c0");
    // Attributes and values that are listed more than once come up more often: typing is favoured,
    // and limits are mostly off so that texts can grow.
    const std::pair<const wchar_t*, std::vector<i32>> commands[] = {
        {L"character", {L'a', L'W', L' ', L'j', L'x', L'ب', L'中', L'\b', kDelete, 0}},
        {L"character", {L'a', L'W', L'.', L'1'}},
        {L"text", {L'm', L'7', L'\b', 0, -1}},
        {L"scroll", {-kAllTheWay, -3, -1, 1, 3, kAllTheWay, INT32_MAX, INT32_MIN}},
        {L"select_now", {2, 3}},
        {L"cursor_mode", {0, 1, 2, 3, 6, 7, 8}},
        {L"justify_mode", {0, 0, 0, 0, 2, 4, 6, 7}},
        {L"max_char_count", {0, 0, 3, 8}},
        {L"max_pixel_count", {0, 0, 60}},
        {L"integer", {-5, 123456}},
        {L"clip_on", {0, 1}},
        {L"append_on", {0, 1}},
        {L"scroll_on", {0, 1}},
        {L"select_on", {0, 1}},
        {L"shortcut_on", {-1, 0, 1, 2}},
    };
    // The standard fixes this generator's sequence, and taking remainders avoids the
    // distributions, which differ between libraries. A failure therefore returns at the same step.
    std::minstd_rand random(1);
    for (int step = 0; step < 2000; ++step) {
        const auto& [attribute, values] = commands[random() % std::size(commands)];
        set(attribute, values[random() % values.size()]);
        if (std::wstring_view(attribute) == L"text") {
            set(L"text", 0);
        }

        const gfxTextIo& io = field().io;
        for (const i16 position : {io.scrollStart, io.selectionStart, io.selectionEnd}) {
            // A position that clamped() would change lies outside the text.
            ASSERT_EQ(position, field().clamped(position)) << "step " << step << ", " << attribute;
        }
        // Flushing after each step draws its damage by itself, so that stale pixels can build up
        // until the next comparison.
        clientFlush(kConnection);
        if (step % 20 == 0) {
            // The partial picture has to be taken first, as the full redraw wipes out stale
            // pixels. For the same reason a failure stems from the steps since the comparison
            // before.
            const sim::Picture partial = flushed({0, 0, 660, 60});
            ASSERT_TRUE(samePicture(partial, redrawn({0, 0, 660, 60}))) << "step " << step;
        }
    }
}

} // namespace

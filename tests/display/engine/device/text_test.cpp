/*
 * Checks how fonts are found by name, how strings are measured and what happens when a font has
 * too few glyph records. Names are parsed into a request, which needs no engine, while opening and
 * measuring fonts use the fixture. Measurements are compared with sums of advances and image sizes
 * of the same font rather than with fixed widths, apart from a few known sizes.
 */
#include "display/engine/device/fonts.h"
#include "display/engine/device/text.h"
#include "tests/display/engine/support/engine_fixture.h"

#include <numeric>

namespace {

using testing::ElementsAre;
using TextTest = EngineFixture;

const tFontHeader* font() { return hmi_fonts[0].handle; }
// A string that cannot be measured fails at value() instead of passing as a width of zero.
i32 widthOf(std::wstring_view text) { return gfxStringExtents(font(), text).value().width; }

// Both ends are included, so '!' to '~' gives 94 characters. The last must not come before the
// first.
std::wstring allFrom(wchar_t first, wchar_t last) {
    std::wstring text(last - first + 1, first);
    std::iota(text.begin(), text.end(), first);
    return text;
}

TEST_F(TextTest, UnlistedFontsAreRefusedWithTheReason) {
    // One wildcard among foundry and family is accepted and merely finds nothing; a name with
    // wildcards for both is refused before the search.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"-x-y-bold-i-normal--*-120-96-96-p-*-iso8859-1", L"Could not find font"},
        {L"-x-*-bold-i-normal--*-120-96-96-p-*-iso8859-1", L"Could not find font"},
        {L"x-y-bold-r-normal-120-", L"Could not find font"},
        {L"-*-*-bold-i-normal--*-120-96-96-p-*-iso8859-1", L"Font name must have a Font Family"},
        {L"-x-y-bold-iii-normal--*-120-96-96-p-*-iso8859-1", L"Could not parse font name"},
        {L"-x-y-bold-i-normal--*-12a-96-96-p-*-iso8859-1", L"Could not parse font name"},
        {L"-x-y-bold", L"Could not parse font name"},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(gfxOpenFontByName(name), nullptr) << name;
        // Exactly one message may come from each name, and taking it leaves none for the next.
        EXPECT_THAT(takeErrors(), ElementsAre(message)) << name;
    }
}

TEST(FontNameTest, FullAndShortFormsBecomeRequests) {
    using Request = gfxFontRequest;
    const auto requestFor = [](const wchar_t* name) {
        return gfx::fontRequestFor(gfx::parseFontName(name).value());
    };

    // The pixel size is a wildcard here, and the 120 after it, a point size, must not be used in
    // its place.
    const Request full = requestFor(L"-x-y-bold-i-normal--*-120-96-96-p-*-iso8859-1");
    EXPECT_TRUE(full.foundry == L"x" && full.family == L"y");
    EXPECT_EQ(full.weight, Request::Weight::Bold);
    EXPECT_EQ(full.slant, Request::Slant::Italic);
    EXPECT_EQ(full.spacing, Request::Spacing::Proportional);
    EXPECT_EQ(full.characterSet, Request::CharacterSet::EightBit);
    EXPECT_EQ(full.pixelSize, std::nullopt);

    // The short form has no fields for spacing and character set, so both stay open, as does the
    // foundry given as a wildcard.
    const Request brief = requestFor(L"*-y-demibold-r-normal-sans-18-120-");
    EXPECT_TRUE(!brief.foundry && brief.family == L"y" && !brief.spacing && !brief.characterSet);
    EXPECT_EQ(brief.weight, Request::Weight::DemiBold);
    EXPECT_EQ(brief.pixelSize, 18);
}

TEST_F(TextTest, MeasuresImagesAtTheEndsAndAdvancesBetweenThem) {
    const gfxTextSize one = gfxStringExtents(font(), L"1").value();
    const i32 advance = gfxStringWidth(font(), L"1").value();
    EXPECT_GT(one.left, 0);
    EXPECT_LT(one.left + one.width, advance) << "a lone character measures as its image";
    // Only the gap before the first image is taken off: with an advance of 20 and a gap of 3 the
    // width would be 57.
    EXPECT_EQ(widthOf(L"111"), 3 * advance - one.left);
    EXPECT_EQ(one.height, 34);

    const gfxTextSize hook = gfxStringExtents(font(), L"\u00EF").value();
    // How far the image reaches beyond its own advance, which counts only for the last character
    // of a string.
    const i32 overhang = hook.left + hook.width - gfxStringWidth(font(), L"\u00EF").value();
    ASSERT_GT(overhang, 0);
    EXPECT_EQ(widthOf(L" \u00EF"), gfxStringWidth(font(), L" \u00EF").value() + overhang);

    EXPECT_EQ(gfxTextExtents(hmi_fonts[0], L"111").width, widthOf(L"111") + 1);
    EXPECT_FALSE(gfxStringExtents(font(), L""));
    EXPECT_FALSE(gfxStringExtents(nullptr, L"1"));
}

TEST_F(TextTest, ACacheFullOfChineseDoesNotChangeHowLatinMeasures) {
    const i32 before = widthOf(L"ill");
    // These are 256 characters of 27 pixels each; the tolerance is for the gaps at the two ends.
    EXPECT_NEAR(widthOf(allFrom(0x4E00, 0x4EFF)), 27 * 0x100, 3);
    EXPECT_EQ(widthOf(L"ill"), before);
}

TEST_F(TextTest, GlyphsThatFindNoRecordAreReportedOnce) {
    // One frame holds the records of all its glyphs, and this one has more than the font's hundred.
    const std::wstring crowded = allFrom(L'!', L'~') + allFrom(0x430, 0x44F);
    send(L"field_max_pixel_count", 0);
    sendText(L"field_text", crowded.c_str());
    flushed();
    // The 94 Latin characters and the six from 0x430 to 0x435 use up the hundred records, so 0x436
    // is the first without one. The 25 after it lack one as well, yet a single message is
    // expected.
    EXPECT_THAT(takeErrors(),
                ElementsAre(L"char 0x436 missing from font " + std::wstring(hmi_fonts[0].name)));
    redrawn();
}

} // namespace

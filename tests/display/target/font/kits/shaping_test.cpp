/*
 * Runs strings through text shaping with a real linked font and checks the glyphs, their advances
 * and their order from left to right. The fixture builds the context in the order it depends on:
 * rasterizer, font, shaper objects, pixel size. Each shaping replaces the glyphs held in the
 * context, so the helpers work on copies. The last test measures text through TextMeter, which
 * needs only a font path.
 */
#include "display/target/font/font_context.h"
#include "display/target/font/linked_fonts.h"
#include "display/target/font/shaper_callbacks.h"
#include "display/target/font/text_meter.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;

class Shaping : public testing::Test {
protected:
    // Done here and not in a constructor because a failed ASSERT in SetUp keeps the test body from
    // running.
    void SetUp() override {
        mContext.rasterizer = fontkit_init(kRasterizerHeapSize);
        LinkedFontName name{};
        ASSERT_EQ(fontkit_load_font(*mContext.rasterizer, kLinkedFontPath, {}, 0, name),
                  FontError::None);
        ASSERT_STREQ(font::selectFont(mContext, name), nullptr);
        ASSERT_EQ(FontCreateShaperObjects(mContext), 0);
        ASSERT_TRUE(font::setPixelSize(mContext, 48, 48));
    }

    ShaperGlyphs shape(std::wstring_view text) {
        EXPECT_TRUE(font::shapeText(mContext, text));
        // Returned by value, so that a result can be compared with that of a later call.
        return mContext.glyphs;
    }

    std::vector<u16> glyphIds(std::wstring_view text) {
        std::vector<u16> ids;
        std::ranges::transform(shape(text), std::back_inserter(ids), &tShaperGlyph::glyphId);
        return ids;
    }

    // The characters from left to right, once each however many glyphs they became.
    std::wstring visualOrder(std::wstring_view text) {
        ShaperGlyphs glyphs = shape(text);
        // Glyphs of one character stand next to each other, so dropping adjacent repeats is
        // enough; unique() returns the leftover tail to erase.
        const auto repeats = std::ranges::unique(glyphs, {}, &tShaperGlyph::sourceIndex);
        glyphs.erase(repeats.begin(), repeats.end());
        std::wstring order;
        for (const tShaperGlyph& glyph : glyphs) {
            order += text[glyph.sourceIndex];
        }
        return order;
    }

    u16 glyphOf(u32 character) const {
        return fontkit_glyph_of_char(*mContext.rasterizer, character);
    }

    tFontContext mContext;
};

TEST_F(Shaping, PlainTextHasOneGlyphACharacterAndIsKerned) {
    EXPECT_THAT(glyphIds(L"fiЖ中"),
                ElementsAre(glyphOf('f'), glyphOf('i'), glyphOf(U'Ж'), glyphOf(U'中')));
    const FontFixed alone = shape(L"T")[0].advance;
    // Kerning shortens the advance of the first glyph of the pair, here by more than one whole
    // unit.
    EXPECT_LT(shape(L"Te")[0].advance, alone - kFontFixedOne);
    EXPECT_EQ(shape(L"T中")[0].advance, alone);

    // A direction mark sends the same letters through the shaper, which must agree.
    const ShaperGlyphs plain = shape(L"AVATAR Tyre, ГА 17.4");
    // The mark leaves no glyph of its own, so both results have the same length and can be
    // compared index by index.
    const ShaperGlyphs shaped = shape(L"AVATAR Tyre, ГА 17.4\u200E");
    ASSERT_EQ(shaped.size(), plain.size());
    for (std::size_t index = 0; index < plain.size(); ++index) {
        EXPECT_EQ(shaped[index].glyphId, plain[index].glyphId);
        EXPECT_EQ(shaped[index].advance, plain[index].advance) << index;
    }
}

TEST_F(Shaping, ArabicLettersJoin) {
    const std::vector<u16> forms = glyphIds(L"ععع");
    ASSERT_EQ(forms.size(), 3U);
    // Glyphs come in visual order, so the final form is first, then the medial and the initial
    // one.
    EXPECT_THAT(forms, ElementsAre(glyphOf(0xFECA), glyphOf(0xFECC), glyphOf(0xFECB)));
    // The zero width non-joiner keeps the two letters in their isolated forms and leaves no glyph.
    EXPECT_THAT(glyphIds(L"ع\u200Cع"), ElementsAre(glyphOf(U'ع'), glyphOf(U'ع')));
}

TEST_F(Shaping, NumbersAndLatinKeepTheirOrderInsideArabic) {
    EXPECT_EQ(visualOrder(L"\u0639\u062F 120 \u0631"), L"\u0631 120 \u062F\u0639");
    EXPECT_EQ(visualOrder(L"\u0639 km/h"), L"km/h \u0639");
    // Brackets are mirrored in right-to-left text. This compares glyphs because visualOrder()
    // reports the source characters, which would not show the mirroring.
    EXPECT_THAT(glyphIds(L"\u0639(a)"),
                ElementsAre(glyphOf('('), glyphOf('a'), glyphOf(')'), glyphOf(0x639)));

    EXPECT_EQ(visualOrder(L"a \u0639"), L"a \u0639");
    // Until here the first strong letter, a, made the paragraph left-to-right.
    mContext.direction = ParagraphDirection::RightToLeft;
    EXPECT_EQ(visualOrder(L"a \u0639"), L"\u0639 a");
}

TEST_F(Shaping, ReorderingCoversTheGlyphsThatShapingLeft) {
    EXPECT_EQ(visualOrder(L"\u200F\u200F\u0639\u062F\u200F 1"), L"1 \u062F\u0639");

    const std::wstring growing = L"\u0623\u0622\u0634\u062A\u0629 \u0639";
    const ShaperGlyphs glyphs = shape(growing);
    // The order is not strict: a character that became several glyphs repeats its index.
    EXPECT_TRUE(std::ranges::is_sorted(glyphs, std::greater(), &tShaperGlyph::sourceIndex));
    EXPECT_EQ(glyphs.front().sourceIndex, growing.size() - 1);
    EXPECT_EQ(shape(std::wstring(400, L'\u0639')).size(), 400U);
}

TEST_F(Shaping, RememberedTextsFollowTheSize) {
    const FontFixed large = shape(L"\u0639")[0].advance;
    font::setPixelSize(mContext, 24, 24);
    // The text is the same as before, so a remembered result that ignored the size would come back
    // twice as wide.
    EXPECT_NEAR(shape(L"\u0639")[0].advance, large / 2, 2);
}

TEST_F(Shaping, AccentsAndMarksStayInTheCell) {
    const CellRows cell = {.above = 26, .below = 8};
    font::setPixelSize(mContext, 27, 27, cell);
    for (const tShaperGlyph& glyph : shape(L"ÅŮЙ \u0627\u064B \u0625\u0650 \u064A\u064D")) {
        const FontKitGlyphMap map = font::renderGlyph(mContext, glyph.glyphId).value();
        // The bitmap's top counts up from the baseline while dy counts down, hence the minus. What
        // remains of the rows lies below the baseline: 30 rows with a top of 24 leave 6.
        const int top = map.top - font::placementOf(glyph).dy;
        EXPECT_LE(top, cell.above) << glyph.sourceIndex;
        EXPECT_LE(map.rows - top, cell.below) << glyph.sourceIndex;
    }
}

TEST_F(Shaping, MissingCharactersTakeTheSubstitutesRoom) {
    const FontFixed substitute = shape(L"\uF8FF")[0].advance;
    // If the font lacked the substitute, that would be glyph 0 itself and the comparisons below
    // would prove little.
    ASSERT_NE(glyphOf(kSubstituteCharacter), 0);
    for (const wchar_t* text : {L"\u0E01", L"\u05D0", L"\U0001F697", L"\xFFFFFFFF"}) {
        const tShaperGlyph glyph = shape(text).at(0);
        EXPECT_EQ(glyph.glyphId, 0);
        EXPECT_EQ(glyph.advance, substitute);
    }
    EXPECT_GT(font::renderGlyph(mContext, 0).value().width, 20);
}

TEST_F(Shaping, AllFailsQuietlyWithoutARasterizer) {
    // Starts at 1 so that the 0 written on failure can be seen.
    u16 glyph = 1;
    EXPECT_EQ(shaperfont_funcs.mapChar(&mContext, -1, glyph), FontError::BadCharacter);
    EXPECT_EQ(glyph, 0);

    // Shaping once first means that the shaper has already worked with the rasterizer that is then
    // taken away.
    shape(L"Te \u0639");
    mContext.rasterizer.reset();
    EXPECT_EQ(shaperfont_funcs.mapChar(&mContext, 'A', glyph), FontError::NullArgument);
    EXPECT_EQ(shaperfont_funcs.getXScale(&mContext), 0);
    EXPECT_FALSE(font::setPixelSize(mContext, 24, 24));
    EXPECT_FALSE(font::shapeText(mContext, L"A"));
    EXPECT_FALSE(font::renderGlyph(mContext, 1));
}

TEST(TextMeter, BothLinkedFontsCoverEveryLanguage) {
    for (const char* path : {kLinkedFontPath, kTaiwaneseLinkedFontPath}) {
        TextMeter meter(path);
        ASSERT_TRUE(meter.isOpen());
        // The no-break space and the right-to-left mark count too, although they show nothing.
        for (const wchar_t character :
             std::wstring_view(L"ßœñğİłąřůøåãЁщ°×€–…\u00A0\u200Fلة؟٣设設，。")) {
            EXPECT_TRUE(meter.covers(character)) << std::hex << int{character};
        }
        EXPECT_FALSE(meter.covers(L'\u0E01'));
        EXPECT_NEAR(meter.width(L"设置设置", 27), 4 * 27, 2);
        EXPECT_EQ(meter.width(L"", 27), 0);
    }
    // A font that cannot be opened gives -1, which tells it apart from the 0 of an empty text.
    EXPECT_EQ(TextMeter("/fonts/none.ltt").width(L"A", 27), -1);
}

} // namespace

// The font engine and the glyph cache on the open render target.
#include "display/target/egl.h"
#include "display/target/font/font_engine.h"
#include "display/target/font/glyph_cache.h"
#include "display/target/font/linked_fonts.h"
#include "sim/board/file_root.h"
#include "tests/support/design_font_tables.h"
#include "tests/support/panel.h"
#include "tests/support/pictures.h"
#include "tests/support/temporary_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace {

using testing::HasSubstr;

constexpr int kBodyFont = 0; // 27 pixels: its band holds 64 to 85 ideographs

// Ideographs that are all about as wide as the em.
std::wstring ideographs(int first, int count) {
    constexpr wchar_t kWithMetalRadical = 0x9280;
    std::wstring text;
    for (int index = first; index < first + count; ++index) {
        text += static_cast<wchar_t>(kWithMetalRadical + index);
    }
    return text;
}

// Opens the display, gives each font its glyph records and creates the graphics context. The
// helpers follow the path of real text: shape, fetch the glyph, make its bitmap, blit it and mark
// it as used by the list.
class GlyphCache : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(egl_OpenDisplay());
        showAllLayers();
        for (tFontEntry& font : hmi_fonts) {
            font.handle = FontCreateCharRecords(font.name);
        }
        egl_CreateGC();
    }

    void TearDown() override {
        egl_CloseDisplay();
        // Closing must give back the font texture and all bitmaps, so each test here also checks
        // for leaks.
        EXPECT_EQ(DrvVideoBytesInUse(), 0U);
    }

    static tFontChar* glyphOf(wchar_t character, int font = kBodyFont) {
        // Shaping leaves its result in state shared by all threads, and FontGetGlyph reads it by
        // index, so the lock has to span the calls. The result is null when no record can be had.
        const FontLock lock;
        FontSetScale(hmi_fonts[font].handle);
        FontShapeText({&character, 1});
        return FontGetGlyph(hmi_fonts[font].handle, 0);
    }

    static std::vector<u8> pixelsOf(tFontChar* glyph) {
        const tEglBitmap* bitmap = egl_FontCreateDDB(hmi_fonts[kBodyFont].handle, glyph);
        std::vector<u8> pixels;
        for (u32 y = 0; bitmap != nullptr && y < bitmap->height; ++y) {
            // Rows lie a whole stride apart, so only the glyph's own width is copied and its
            // neighbours in the texture stay out. Without a bitmap the result is empty.
            const u8* row = &bitmap->alpha.virtualAddress[std::size_t{y} * bitmap->alphaStride()];
            pixels.insert(pixels.end(), row, row + bitmap->width);
        }
        return pixels;
    }

    // The layer starts black, and is not cleared.
    void beginFrame(i16 layer = 0) {
        egl_BeginUpdate();
        egl_SelectLayer(layer);
        egl_BeginFrame(mGc);
        egl_SetClipRect(mGc, 0, 0, sim::kPanelWidth - 1, sim::kPanelHeight - 1);
        egl_ResetTransform(mGc);
        egl_SetRasterMode(mGc, kRasterModeCopy);
        egl_SetBackground(mGc, gfx::toPixel(0xFFFFFF));
    }

    void endFrame() {
        egl_EndFrame(mGc);
        egl_EndUpdate();
    }

    // Returns how many glyphs could not be drawn.
    int draw(std::wstring_view text, int top, int fontIndex = kBodyFont) {
        // The text is shaped once and then drawn glyph by glyph from x = 8. A glyph without a
        // bitmap is counted, and the pen still moves on by its advance.
        const tFontHeader* font = hmi_fonts[fontIndex].handle;
        const FontLock lock;
        FontSetScale(font);
        int lost = 0;
        for (int index = 0, pen = 8, count = FontShapeText(text); index < count; ++index) {
            const GlyphPlacement placement = FontGetPlacement(index);
            tFontChar* glyph = FontGetGlyph(font, index);
            if (const tEglBitmap* bitmap = egl_FontCreateDDB(font, glyph)) {
                egl_BitBlt(mGc, bitmap, (pen + placement.dx + glyph->xOffset) * kEglOne,
                           (top + placement.dy) * kEglOne);
                // From here on the list holds the glyph, so its record and texture space cannot go
                // to another character before the list completes.
                FontGlyphUse(*mGc.list, *glyph);
            } else {
                ++lost;
            }
            pen += placement.advance;
        }
        return lost;
    }

    tEglGC& mGc = egl_GetGC();
};

TEST_F(GlyphCache, EveryScriptReachesThePanel) {
    const std::pair<int, const wchar_t*> lines[] = {
        {0, L"Low engine oil pressure. AVATAR Tyre 18 °C, 101.7 km/h. Missing: \u0E01"},
        {1, L"Återställ Čtyři Łódź İptal Größe Cœur Señal Ação Åbn døren"},
        {3, L"Низкое давление масла в двигателе. Ёмкость щётки"},
        {2, L"发动机机油压力低，请停车。胎压 2.4 bar"},
        {8, L"引擎機油壓力過低，請停車。設定 120 公里"},
        {6, L"ضغط زيت المحرك منخفض، يُرجى التوقف فوراً"},
        {4, L"الحد الأقصى للسرعة (120 km/h) في الإعدادات"},
        {7, L"Settings Меню 设置 الإعدادات"},
        {5, L"0123456789"},
    };
    beginFrame();
    int top = 0;
    for (const auto& [font, text] : lines) {
        // A glyph that finds no place would be lost without a trace in the text, so the count is
        // checked apart from the picture.
        EXPECT_EQ(draw(text, top, font), 0);
        top += FontGetMaxHeight(hmi_fonts[font].handle);
    }
    endFrame();
    waitForPanel();
    EXPECT_TRUE(matchesReference(panelPicture({0, 0, 760, top}), "fonts/scripts"));
}

TEST_F(GlyphCache, GlyphsAreRenderedOnceIntoTheirFontsBand) {
    const tFontChar* first = glyphOf(L'a');
    const tFontChar* second = glyphOf(L'e');
    // Glyphs stand side by side, each width rounded up to a multiple of 8: one of 13 pixels would
    // take 16.
    EXPECT_EQ(second->address, first->address + (first->width + 7) / 8 * 8);
    EXPECT_EQ(glyphOf(L'a'), first);
    // Both glyphs are the first in their bands, so their distance is the height of the first band,
    // 34 rows.
    EXPECT_EQ(glyphOf(L'a', 1)->address, first->address + 34 * kFontTextureStride);
    EXPECT_EQ(pixelsOf(glyphOf(L'\u0E01')), pixelsOf(glyphOf(kSubstituteCharacter)));
    // The last text shaped had a single glyph, so index 1 is past its end.
    EXPECT_EQ(FontGetGlyph(hmi_fonts[0].handle, 1), nullptr);
    EXPECT_EQ(FontCreateCharRecords(L"-no-such-font"), nullptr);
}

TEST_F(GlyphCache, ListHoldsEachGlyphOnceUntilItCompletes) {
    beginFrame();
    draw(L"aaa", 0);
    endFrame();
    // Three uses in one list count as one. Ending the frame only hands the list over; the glyph is
    // released once rendering has finished.
    EXPECT_EQ(glyphOf(L'a')->referenceCount, 1U);
    egl_WaitRenderIdle();
    EXPECT_EQ(glyphOf(L'a')->referenceCount, 0U);
}

TEST_F(GlyphCache, RecordsAreTakenOverOnlyWhenNoListHoldsThem) {
    std::wstring hundred;
    // One distinct character for every record the font has, so that the open list ends up holding
    // them all.
    for (wchar_t character = 0x100; hundred.size() < design::kGlyphSlotsPerFont; ++character) {
        hundred += character;
    }
    beginFrame();
    EXPECT_EQ(draw(hundred, 0), 0);
    testing::internal::CaptureStdout();
    // No record is free and none may be taken over, so this returns null and prints the advice to
    // raise the number.
    EXPECT_EQ(glyphOf(L'W'), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Need to INCREASE"));
    endFrame();
    egl_WaitRenderIdle();

    // Whatever is evicted on the way, a glyph always comes back with its own pixels.
    const std::wstring alphabet = hundred + L"WMilЖЩ .," + ideographs(0, 40);
    std::map<wchar_t, std::vector<u8>> seen;
    for (std::size_t step = 0; step < 3000; ++step) {
        // The squares hop about the alphabet in a fixed order, step 10 at 14 and step 11 at 17,
        // which mixes repeats with characters that force others out.
        const wchar_t character = alphabet[step * step / 7 % alphabet.size()];
        const std::vector<u8> pixels = pixelsOf(glyphOf(character));
        // try_emplace keeps the pixels of the first visit, so each later visit is compared with
        // those.
        ASSERT_EQ(pixels, seen.try_emplace(character, pixels).first->second) << step;
    }
}

TEST_F(GlyphCache, FullBandWaitsForPendingListsOrFails) {
    testing::internal::CaptureStdout();
    beginFrame();
    // 90 ideographs are more than the band can hold. The list still being recorded holds those
    // already drawn, and waiting would not free them, so the rest are lost.
    EXPECT_GT(draw(ideographs(0, 90), 0), 0);
    endFrame();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("Texture not wide enough"));

    tFontInfo info;
    FontGetInfo(hmi_fonts[kBodyFont].handle, info);
    EXPECT_EQ(info.pitch, FontPitch::Proportional);

    testing::internal::CaptureStdout();
    beginFrame(2);
    // Makes sure that the first list is still being rendered; otherwise the wait looked for below
    // would have no cause.
    ASSERT_TRUE(egl_IsRenderActive());
    // These 60 differ from the first 90 and fit the band, but only after the pending list has let
    // go of its glyphs. That is why a wait is printed and nothing is lost.
    EXPECT_EQ(draw(ideographs(100, 60), 0), 0);
    endFrame();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("waiting one VSync"));
}

TEST_F(GlyphCache, SwitchForgetsGlyphsButSparesPendingLists) {
    const std::vector<u8> pixels = pixelsOf(glyphOf(L'设'));
    const u16 oldId = glyphOf(L'设')->glyphId;
    beginFrame();
    draw(L"设", 0);
    // The open list holds this glyph, so its pixels must outlast both the switch and the many
    // lookups of the search below.
    tFontChar* pending = glyphOf(L'设');

    ASSERT_EQ(SetFontEngine(kTaiwaneseLinkedFont), 0);
    EXPECT_EQ(GetFontEngine(), kTaiwaneseLinkedFont);

    // In this font the old id belongs to another character.
    wchar_t heir = 0x3400;
    // Looks for the character that has the old glyph id in the new font. A cache that went by the
    // id alone would hand it the old pixels.
    while (heir < 0xA000 && glyphOf(heir)->glyphId != oldId) {
        ++heir;
    }
    ASSERT_LT(heir, 0xA000);
    EXPECT_NE(pixelsOf(glyphOf(heir)), pixels);
    EXPECT_EQ(pixelsOf(glyphOf(L'设')), pixels);
    EXPECT_EQ(pixelsOf(pending), pixels);
    endFrame();

    ASSERT_EQ(SetFontEngine(7), 0);
    // An unknown number is no error: the default font is chosen, and the old glyph id is back.
    EXPECT_EQ(GetFontEngine(), kDefaultLinkedFont);
    EXPECT_EQ(glyphOf(L'设')->glyphId, oldId);
}

TEST_F(GlyphCache, SwitchWaitsForTheTextThatIsBeingDrawn) {
    const u16 id = glyphOf(L'设')->glyphId;
    platform::ThreadId logic = platform::kNoThread;
    {
        const FontLock lock;
        logic = sim::spawn("logic", 12, [] { SetFontEngine(kTaiwaneseLinkedFont); });
        // Gives the other thread a whole frame in which to try the switch while the lock is held.
        platform::sleepFor(sim::kFramePeriod);
        // glyphOf takes the lock again on the same thread, so FontLock has to allow nesting.
        EXPECT_EQ(glyphOf(L'设')->glyphId, id);
    }
    // The join must stay outside the block: with the lock still held, the switch could not finish
    // and the join would never return.
    platform::joinThread(logic);
    EXPECT_NE(glyphOf(L'设')->glyphId, id);
}

// A Latin word before an Arabic one: whichever the paragraph starts with stands at its own side.
TEST_F(GlyphCache, TheReadingLayoutDecidesTheOrderOfMixedText) {
    const tFontChar* const latin = glyphOf(L'A');
    const auto leftmost = [](ParagraphDirection direction) {
        FontSetReadTextLayout(direction);
        const FontLock lock;
        FontShapeText(L"A نعم");
        // Glyphs are numbered from left to right as they are shown. A cached glyph keeps its
        // record, so comparing pointers tells which character stands first.
        return FontGetGlyph(hmi_fonts[kBodyFont].handle, 0);
    };
    EXPECT_EQ(leftmost(ParagraphDirection::Automatic), latin);
    EXPECT_NE(leftmost(ParagraphDirection::RightToLeft), latin);
    EXPECT_EQ(leftmost(ParagraphDirection::LeftToRight), latin);
}

TEST(FontEngine, DoesNotStartWithoutItsFonts) {
    const TemporaryFolder empty;
    const std::string root = sim::boardRoot();
    sim::setBoardRoot(empty.path());
    EXPECT_EQ(startFontEngine(), -1);
    EXPECT_STREQ(FontEngineStartFailure(), "/fonts/LinkedFont.ltt cannot be opened");
    // While the engine is not running, shaping and switching fail with -1.
    EXPECT_EQ(FontShapeText(L"a"), -1);
    EXPECT_EQ(SetFontEngine(kTaiwaneseLinkedFont), -1);
    sim::setBoardRoot(root);
}

TEST(FontEngine, NamesTheFileThatKeepsItFromStartingAndWhatIsWrong) {
    namespace fs = std::filesystem;
    const std::string root = sim::boardRoot();
    const struct {
        const char* file;
        std::size_t keptBytes; // all when npos, none when the file is removed
        const char* failure;
    } cases[] = {
        {"LinkedFont.ltt", 0, "/fonts/LinkedFont.ltt cannot be opened"},
        {"LinkedFont.ltt", 3000, "/fonts/LinkedFont.ltt is cut short"},
        {"LinkedFontTaiwanese.ltt", 0, "/fonts/LinkedFontTaiwanese.ltt cannot be opened"},
        {"NotoSansArabicUI-Regular.ttf", 0,
         "/fonts/NotoSansArabicUI-Regular.ttf, a part of /fonts/LinkedFont.ltt, cannot be opened"},
        {"RobotoCondensed-Regular.ttf", 5000,
         "/fonts/RobotoCondensed-Regular.ttf, a part of /fonts/LinkedFont.ltt, is not a font"},
    };
    for (const auto& [file, keptBytes, failure] : cases) {
        const TemporaryFolder copy;
        // Each case starts from a full copy, so just one file is at fault and the message must
        // name that one.
        fs::copy(root + "/fonts", copy.path() + "/fonts");
        const fs::path damaged = copy.path() + "/fonts/" + file;
        if (keptBytes == 0) {
            fs::remove(damaged);
        } else {
            fs::resize_file(damaged, keptBytes);
        }
        sim::setBoardRoot(copy.path());
        // A missing or damaged part is reported together with the linked font that needs it, and
        // the start fails as a whole.
        EXPECT_EQ(startFontEngine(), -1) << file;
        EXPECT_STREQ(FontEngineStartFailure(), failure);
    }
    // The real root has to return before the last start, which must also clear the failure text of
    // the cases above.
    sim::setBoardRoot(root);
    EXPECT_EQ(startFontEngine(), 0);
    EXPECT_STREQ(FontEngineStartFailure(), "");
}

} // namespace

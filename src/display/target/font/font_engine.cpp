/*
 * Keeps one font context for the process and drives it through start, switch, measure and stop. A
 * start loads both linked fonts into the rasterizer, selects the default one, builds the shaper's
 * objects on it and then allocates the glyph texture; a failure on the way tears down what was
 * built. Start, stop and switch take the lock themselves. Scaling, shaping and placement do not,
 * and they hand results on through the shared context, so a caller holds a FontLock over that
 * whole sequence.
 */
#include "display/target/font/font_engine.h"

#include "display/hmi_rt/gfx_error.h"
#include "display/target/egl_context.h"
#include "display/target/font/engine_context.h"
#include "display/target/font/linked_fonts.h"
#include "platform/mutex.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// Has to let one thread lock it again: startFontEngine holds it while it calls FontEngineStop,
// which takes it too.
constinit platform::Mutex fontMutex(true);

// The names under which the kit filed the two fonts at the start. SetFontEngine selects by these,
// not by path.
LinkedFontName fontFileChineseSimplified;
LinkedFontName fontFileChineseTaiwanese;
u8 currentSelection = kDefaultLinkedFont;
std::array<char, 256> startFailure{};

// When a component of a linked font failed, the kit names the component's file, and the message
// gives both: "/fonts/a.ttf, a part of /fonts/b.ltt, cannot be opened". With no file named, or the
// same one, the path stands alone. Text beyond 255 characters is cut off.
void describeFailure(const FontKitState& kit, std::string_view path, FontError error) {
    const std::string_view file = fontkit_failed_file(kit);
    const char* what = fontkit_file_error_text(error);
    if (file.empty() || file == path) {
        std::snprintf(startFailure.data(), startFailure.size(), "%.*s %s",
                      static_cast<int>(path.size()), path.data(), what);
    } else {
        std::snprintf(startFailure.data(), startFailure.size(), "%.*s, a part of %.*s, %s",
                      static_cast<int>(file.size()), file.data(), static_cast<int>(path.size()),
                      path.data(), what);
    }
}

bool loadLinkedFont(FontKitState& kit, const char* path, LinkedFontName& name) {
    name = {};
    const FontError error = fontkit_load_font(kit, path, {}, 0, name);
    if (error != FontError::None) {
        font::printFailure("fontkit_load_font failed in startFontEngine: %s", path);
        describeFailure(kit, path, error);
        return false;
    }
    return true;
}

// On failure the context is left half built, and startFontEngine stops the engine to undo it.
bool startRasterizer(tFontContext& context) {
    context.rasterizer = fontkit_init(kRasterizerHeapSize);
    if (context.rasterizer == nullptr) {
        font::printFailure("fontkit_init failed in startFontEngine");
        return false;
    }
    if (!loadLinkedFont(*context.rasterizer, kLinkedFontPath, fontFileChineseSimplified) ||
        !loadLinkedFont(*context.rasterizer, kTaiwaneseLinkedFontPath, fontFileChineseTaiwanese)) {
        return false;
    }
    currentSelection = kDefaultLinkedFont;
    const char* const failedCall = font::selectFont(context, fontFileChineseSimplified);
    if (failedCall != nullptr) {
        font::printFailure("%s failed in startFontEngine", failedCall);
    }
    return failedCall == nullptr;
}

} // namespace

// Never destroyed: the graphics thread may still be drawing when the process exits.
tFontContext& font::engineContext() {
    static tFontContext& context = *new tFontContext;
    return context;
}

FontLock::FontLock() { fontMutex.lock(); }

FontLock::~FontLock() { fontMutex.unlock(); }

int startFontEngine() {
    const FontLock lock;
    startFailure = {};
    // A second start first lets go of the objects and the texture of the one before.
    FontEngineStop();
    font::resetGlyphCache();
    tFontContext& context = font::engineContext();
    // The shaper's objects come second because they are made for the font that startRasterizer has
    // selected.
    if (!startRasterizer(context) || FontCreateShaperObjects(context) != 0) {
        FontEngineStop();
        return -1;
    }
    if (!font::allocateTexture()) {
        FontEngineStop();
        HmiGfxReportError(L"Could not create font texture (out of RAM)");
        return -1;
    }
    return 0;
}

const char* FontEngineStartFailure() { return startFailure.data(); }

int FontEngineStop() {
    const FontLock lock;
    // Goes before the rasterizer, because the layout cache gives its tables back to it.
    FontReleaseShaperObjects(font::engineContext());
    font::engineContext().rasterizer.reset();
    font::freeTexture();
    return 0;
}

int SetFontEngine(u8 selection) {
    const FontLock lock;
    tFontContext& context = font::engineContext();
    if (context.rasterizer == nullptr) {
        return -1;
    }
    const bool taiwanese = selection == kTaiwaneseLinkedFont;
    // Recorded before the switch is tried, so GetFontEngine reports the requested font even if the
    // switch then fails.
    currentSelection = taiwanese ? kTaiwaneseLinkedFont : kDefaultLinkedFont;
    // Glyph ids count within one linked font, so glyphs kept under the old font's ids would be
    // wrong for the new one.
    font::forgetGlyphs();

    const char* const failedCall =
        font::selectFont(context, taiwanese ? fontFileChineseTaiwanese : fontFileChineseSimplified);
    if (failedCall == nullptr) {
        return FontCreateShaperObjects(context);
    }
    if (std::string_view(failedCall) == font::kSetFontCall) {
        font::printFailure("fontkit_set_font failed in SetFontEngine: %s",
                           taiwanese ? "fontFileChineseTaiwanese" : "fontFileChineseSimplified");
    } else {
        font::printFailure("%s failed in SetFontEngine", failedCall);
    }
    context.rasterizer.reset();
    return -1;
}

u8 GetFontEngine() {
    const FontLock lock;
    return currentSelection;
}

const wchar_t* FontGetName(const tFontHeader* font) {
    return font != nullptr ? hmi_fonts[font->fontIndex].name : nullptr;
}

tFontCellSize FontMaxCellSize() {
    // Width and height grow separately and may come from different fonts: cells of 20 by 30 and 24
    // by 28 give 24 by 30. Starting from 1 keeps the result usable as a size when there are no
    // fonts.
    tFontCellSize largest = {.width = 1, .height = 1};
    for (const tFontHeader& font : hmi_fontHeaders) {
        largest.width = std::max<int>(largest.width, font.maxWidth);
        largest.height = std::max<int>(largest.height, font.cellHeight);
    }
    return largest;
}

const tFontHeader* FontGetGCFont(const tEglGC& gc) { return gc.font; }

void FontSetGCFont(tEglGC& gc, const tFontHeader* font) { gc.font = font; }

void FontSetReadTextLayout(ParagraphDirection direction) {
    // Needs no lock, as the direction is atomic.
    font::engineContext().direction = direction;
}

int FontSetScale(const tFontHeader* font) {
    if (font == nullptr) {
        return -1;
    }
    const tFontFormat& format = gfxFontFormats[font->fontIndex];
    // Splits the cell at the baseline: a cell of 20 rows with baselineRow 15 has 15 above and 5
    // below.
    const CellRows cell = {.above = format.baselineRow,
                           .below = font->cellHeight - format.baselineRow};
    return font::setPixelSize(font::engineContext(), format.xSize, format.ySize, cell) ? 0 : -1;
}

bool FontTextHasRightToLeft(std::wstring_view text) {
    return std::ranges::any_of(text, [](wchar_t character) {
        return (shaperkit_charProperties(character) & kCharRightToLeft) != 0;
    });
}

int FontShapeText(std::wstring_view text) {
    tFontContext& context = font::engineContext();
    return font::shapeText(context, text) ? static_cast<int>(context.glyphs.size()) : -1;
}

GlyphPlacement FontGetPlacement(int index) {
    const tShaperGlyph* glyph = font::shapedGlyph(index);
    return glyph != nullptr ? font::placementOf(*glyph) : GlyphPlacement{};
}

const tShaperGlyph* font::shapedGlyph(int index) {
    const ShaperGlyphs& glyphs = engineContext().glyphs;
    // The cast turns a negative index into a huge one, so the single comparison turns down both
    // ends of the range.
    return static_cast<std::size_t>(index) < glyphs.size() ? &glyphs[index] : nullptr;
}

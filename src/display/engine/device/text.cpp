/*
 * Measures and draws lines of text through one routine, forEachGlyph, which shapes the text and
 * walks the glyphs with a pen. Measuring passes it a visitor that collects image edges or does
 * nothing, and drawing passes one that blits each glyph. Fixed-pitch fonts are measured by
 * multiplication instead, without shaping. A label is also clipped to its own box before its text
 * is drawn.
 */
#include "display/engine/device/text.h"

#include "display/engine/device/attributes.h"
#include "display/engine/device/report.h"
#include "display/engine/display.h"
#include "display/target/egl.h"
#include "display/target/font/font_engine.h"
#include "display/target/font/glyph_cache.h"

#include <cstdio>
#include <limits>

namespace {

// One missing glyph usually means many, in every frame, so only the first is reported.
bool missingGlyphReported = false;

void reportMissingGlyph(const tFontHeader* font, std::wstring_view text, std::size_t index) {
    if (!missingGlyphReported) {
        missingGlyphReported = true;
        // The index counts glyphs, and shaping can give more of them than the text has characters,
        // so it is held to the last character: glyph 4 of a three-character text reports text[2].
        // The text must not be empty.
        const auto character = static_cast<u32>(text[std::min(index, text.size() - 1)]);
        gfx::reportError(L"char %#x missing from font %s", character, FontGetName(font));
    }
}

bool isFixedPitch(const tFontHeader* font) {
    tFontInfo info;
    // The info is uninitialised until FontGetInfo succeeds, so the result must be tested before
    // the pitch is read.
    return FontGetInfo(font, info) == 0 && info.pitch == FontPitch::Fixed;
}

i32 fixedPitchWidth(const tFontHeader* font, std::wstring_view text) {
    return FontGetMaxWidth(font) * static_cast<i32>(text.size());
}

// Shapes the text and calls visit(glyph, x, dy) for each glyph from left to right, with the place
// of its image relative to the pen's start. Gives the pen's final position. A missing glyph keeps
// its place, so that a text measured without it still covers the text drawn with it.
template <typename Visitor>
std::optional<i32> forEachGlyph(const tFontHeader* font, std::wstring_view text, Visitor visit) {
    if (font == nullptr || text.empty()) {
        return std::nullopt;
    }
    // Placements and glyphs are fetched by index from the engine's last shaped text, so the lock
    // is held until the walk ends. The visitor runs under it and must not shape another text.
    const FontLock lock;
    const int count = FontSetScale(font) == 0 ? FontShapeText(text) : -1;
    if (count < 0) {
        return std::nullopt;
    }
    i32 pen = 0;
    for (int i = 0; i < count; ++i) {
        const GlyphPlacement placement = FontGetPlacement(i);
        if (tFontChar* glyph = FontGetGlyph(font, i)) {
            // With the pen at 20, a dx of -3 and an xOffset of 1, the image starts at 18. The
            // offsets move only the image; the pen moves by the advance alone.
            visit(*glyph, pen + placement.dx + glyph->xOffset, placement.dy);
        } else {
            reportMissingGlyph(font, text, i);
        }
        pen += placement.advance;
    }
    return pen;
}

void drawGlyph(tEglGC& gc, const tFontHeader* font, tFontChar& glyph, i32 x, i32 y) {
    const tEglBitmap* bitmap = egl_FontCreateDDB(font, &glyph);
    if (bitmap == nullptr) {
        std::puts("Character not blit");
        return;
    }
    egl_BitBlt(gc, bitmap, gfxToQ14(x), gfxToQ14(y));
    // A context with a list also gets the glyph entered there. When the list has no room, the
    // glyph has been blitted but not entered.
    if (gc.list != nullptr && !FontGlyphUse(*gc.list, glyph)) {
        missingGlyphReported = true;
        HmiGfxReportError(L"Out of room in character lock list -- possible display corruption!");
    }
}

// The layer records are marked open when the display opens and reset when it closes, so layout
// sizes are zero outside that time.
bool canMeasure(const tFontEntry& font) {
    return gfxCurrentLayerDevice().open && font.handle != nullptr;
}

} // namespace

std::optional<gfxTextSize> gfxStringExtents(const tFontHeader* font, std::wstring_view text) {
    const i32 height = FontGetMaxHeight(font);
    if (!text.empty() && isFixedPitch(font)) {
        return gfxTextSize{.width = fixedPitchWidth(font, text), .height = height};
    }

    // Marks have no advance and may reach past their neighbours, so any glyph can be the outermost.
    i32 left = std::numeric_limits<i32>::max();
    i32 right = std::numeric_limits<i32>::min();
    const std::optional<i32> end = forEachGlyph(font, text, [&](tFontChar& glyph, i32 x, i32) {
        left = std::min(left, x);
        right = std::max(right, x + glyph.width);
    });
    if (!end) {
        return std::nullopt;
    }
    // No glyph was visited, as when all of them are missing, and the limits still hold their
    // starting values. The pen's travel then serves as the width.
    if (left > right) {
        return gfxTextSize{.width = *end, .height = height};
    }
    // Images at 1 and 9 with widths 6 and 5 reach from 1 to 14. If the pen ends at 16, the right
    // edge becomes 16, the width 15 and left 1.
    if (text.size() > 1) {
        right = std::max(right, *end);
    }
    return gfxTextSize{.width = right - left, .height = height, .left = left};
}

std::optional<i32> gfxStringWidth(const tFontHeader* font, std::wstring_view text) {
    if (!text.empty() && isFixedPitch(font)) {
        return fixedPitchWidth(font, text);
    }
    return forEachGlyph(font, text, [](tFontChar&, i32, i32) {});
}

gfxTextSize gfxTextExtents(const tFontEntry& font, std::wstring_view text) {
    std::optional<gfxTextSize> size;
    if (canMeasure(font)) {
        size = gfxStringExtents(font.handle, text);
    }
    if (!size) {
        return {};
    }
    ++size->width;
    return *size;
}

bool gfxFontIsFixed(const tFontEntry& font) {
    return canMeasure(font) && isFixedPitch(font.handle);
}

int gfxDrawString(tEglGC& gc, i32 x, i32 baseline, std::wstring_view text) {
    const tFontHeader* font = FontGetGCFont(gc);
    // With a baseline of 100 and a font height of 16, the cell covers rows 84 to 99.
    const i32 cellTop = baseline - FontGetMaxHeight(font);
    const auto draw = [&](tFontChar& glyph, i32 dx, i32 dy) {
        drawGlyph(gc, font, glyph, x + dx, cellTop + dy);
    };
    return forEachGlyph(font, text, draw) ? 0 : -1;
}

void gfxDrawLabelObject(const gfxLayerDevice& device, tEglGC& gc,
                        const gfxDrawAttributes& attributes, const gfxLabel& label,
                        const gfxTransform& world) {
    const tFontHeader* font = gfxFontByIndex(attributes.font);
    if (font == nullptr || !device.open) {
        return;
    }

    // Shaping can lift a mark out of the line's cell, where no damage would ever erase it.
    gfxDrawAttributes confined = attributes;
    const gfxRect bounds = gfxTransformRectBounds(world, label.box);
    // An inside-out clip sets no limit here, so the label's own bounds are used alone.
    const std::optional<gfxRect> clip =
        gfx::isInsideOut(attributes.clip) ? bounds : gfxIntersectRect(attributes.clip, bounds);
    if (!clip) {
        return;
    }
    confined.clip = *clip;

    const i16 top = gfx::topOfDisplay();
    const i32 boxWidth = label.box.x1 - label.box.x0;
    const i32 boxHeight = label.box.y1 - label.box.y0;
    const gfxPoint origin = gfxMatApplyPointRounded(world, 0, 0);
    // The text hangs from the top of the box, as the font height cancels out once gfxDrawString
    // subtracts it. With top 479, origin y 100, box height 20 and font height 16, the baseline is
    // 375 and the cell starts at row 359, which is 479 - 120.
    const i32 baseline = top - (origin.y + boxHeight - FontGetMaxHeight(font));

    gfxSetTextAttributes(device, gc, confined, top, font);
    const bool transformed = gfxMatNeedsTransform(world, boxWidth, boxHeight);
    gfx::setTransform(gc, transformed ? world : gfxTransform{});
    gfxDrawString(gc, origin.x, baseline, label.text);
    // The transform is set on the context itself and would otherwise carry over to whatever is
    // drawn next.
    egl_ResetTransform(gc);
    gfxDrawDone();
}

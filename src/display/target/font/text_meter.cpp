/*
 * Loads a linked font into a font context of its own and runs texts through the same shaping,
 * rendering and placement functions that drawing uses, adding up columns instead of painting them.
 * Both queries set the pixel size and replace the context's glyphs, so neither depends on an
 * earlier call.
 */
#include "display/target/font/text_meter.h"

#include "display/target/font/font_context.h"

#include <algorithm>

TextMeter::TextMeter(const char* linkedFontPath) {
    auto context = std::make_unique<tFontContext>();
    context->rasterizer = fontkit_init(kRasterizerHeapSize);
    LinkedFontName name{};
    // The order matters, since loading fills in the name that selectFont looks up. The context is
    // kept only if every step succeeds; otherwise the meter stays closed.
    if (context->rasterizer != nullptr &&
        fontkit_load_font(*context->rasterizer, linkedFontPath, {}, 0, name) == FontError::None &&
        font::selectFont(*context, name) == nullptr && FontCreateShaperObjects(*context) == 0) {
        mContext = std::move(context);
    }
}

// Defined here because the header only declares tFontContext, and unique_ptr needs the complete
// type to delete it.
TextMeter::~TextMeter() = default;

bool TextMeter::covers(wchar_t character) {
    // Only the glyph ids count, so the smallest size will do.
    return isOpen() && font::setPixelSize(*mContext, 1, 1) &&
           font::shapeText(*mContext, {&character, 1}) &&
           std::ranges::all_of(mContext->glyphs, &tShaperGlyph::glyphId);
}

int TextMeter::width(std::wstring_view text, int pixelSize) {
    if (!isOpen() || !font::setPixelSize(*mContext, pixelSize, pixelSize) ||
        !font::shapeText(*mContext, text)) {
        return -1;
    }
    std::optional<int> left;
    int right = 0;
    int pen = 0;
    for (const tShaperGlyph& glyph : mContext->glyphs) {
        const auto map = font::renderGlyph(*mContext, glyph.glyphId);
        if (!map) {
            return -1;
        }
        const GlyphPlacement placement = font::placementOf(glyph);
        const int imageLeft = pen + placement.dx + map->xOffset;
        pen += placement.advance;
        left = std::min(left.value_or(imageLeft), imageLeft);
        // The pen counts too, so a trailing space adds width. With an image offset of 2, a width
        // of 5 and an advance of 8, a single glyph has left 2 and right 8, and measures 6.
        right = std::max({right, pen, imageLeft + map->width});
    }
    return right - left.value_or(0);
}

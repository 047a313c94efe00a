// Advances and coverage maps of glyphs. Hinting only moves points vertically: baselines and
// x-heights come out crisp, while advances stay those of the outlines, which the shaper works with.
#include "display/target/font/fontkit/kit_state.h"

#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

namespace {

// FreeType's lengths have six fraction bits.
constexpr FT_Pos toFreeTypeLength(FontFixed length) { return length >> 10; }

// The bold factor is a fraction of the em, so times the pixels per em it gives pixels: 0.05 at 20
// pixels per em is 1. advanceOf and render share it, which keeps the advance in step with the
// widened outline.
FontFixed emboldening(const FontKitState& state) {
    return fontkit_fixed_mul(state.component->boldFactor, state.scale.xx);
}

// Needs a component selected by a lookup. FT_LOAD_NO_SCALE gives font units, free of hinting and
// of the face's current size: 1024 units of a 2048-unit em at 16 pixels per em come to 8 pixels.
// The product needs 64 bits.
FontFixed advanceOf(const FontKitState& state, u16 localGlyph) {
    FT_Face face = state.component->font->face.get();
    FT_Fixed units = 0;
    FT_Get_Advance(face, localGlyph, FT_LOAD_NO_SCALE, &units);
    return static_cast<FontFixed>(i64{units} * state.scale.xx / face->units_per_EM +
                                  emboldening(state));
}

bool applyScale(OpenedFont& font, const FontScaleMatrix& scale) {
    // The face is shared by linked fonts that may be at other scales. faceScale changes after
    // FreeType has accepted a size, so a refused one is tried again.
    if (font.faceScale.x != scale.xx || font.faceScale.y != scale.yy) {
        // With both resolutions 0 FreeType assumes 72 dpi, where a point is a pixel.
        if (FT_Set_Char_Size(font.face.get(), toFreeTypeLength(scale.xx),
                             toFreeTypeLength(scale.yy), 0, 0) != FT_Err_Ok) {
            return false;
        }
        font.faceScale = {scale.xx, scale.yy};
    }
    return true;
}

// Only what stands above the capitals is compressed, so the letter keeps its height.
void flattenUnderCeiling(const FontKitState& state, FT_Outline& outline) {
    const FT_Pos capitals = toFreeTypeLength(state.scale.yy / 4 * 3);
    const FT_Pos ceiling = toFreeTypeLength(toFontFixed(state.ceiling));
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // A ceiling of 0, which means no limit, leaves here too. Beyond this check yMax > ceiling >
    // capitals, so the divisor below is above zero.
    if (ceiling <= capitals || box.yMax <= ceiling) {
        return;
    }
    for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
        // At 16 pixels per em the capitals end at 12. With a ceiling of 14 and a top of 16, a
        // point at 16 moves to 14 and one at 14 to 13.
        if (point.y > capitals) {
            point.y =
                capitals + FT_MulDiv(point.y - capitals, ceiling - capitals, box.yMax - capitals);
        }
    }
}

FT_Error render(const FontKitState& state, u16 localGlyph) {
    const FontComponent& component = *state.component;
    FT_Face face = component.font->face.get();
    const FT_Int32 autohint =
        (state.flags & kFontKitForceAutohint) != 0 ? FT_LOAD_FORCE_AUTOHINT : 0;
    if (const FT_Error error =
            FT_Load_Glyph(face, localGlyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT | autohint)) {
        return error;
    }
    // Widens horizontally alone, so the hinted heights stay.
    if (component.boldFactor != 0) {
        FT_Outline_EmboldenXY(&face->glyph->outline, toFreeTypeLength(emboldening(state)), 0);
    }
    // Moves x by the shear times y and leaves y alone: at 0.25, a point 8 pixels up shifts 2 to
    // the right.
    if (component.italicShear != 0) {
        const FT_Matrix shear = {
            .xx = kFontFixedOne, .xy = component.italicShear, .yx = 0, .yy = kFontFixedOne};
        FT_Outline_Transform(&face->glyph->outline, &shear);
    }
    // Comes after the shear, so a flattened accent keeps the sideways shift of its full height.
    flattenUnderCeiling(state, face->glyph->outline);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT);
}

} // namespace

FontError fontkit_get_glyph_advance(FontKitState& state, u32 glyph, FontVector& advance) {
    const u16 local = fontkit_linked_char_lookup(state, glyph);
    advance = {.x = state.error == FontError::None ? advanceOf(state, local) : 0};
    return state.error;
}

std::optional<FontKitGlyphMap> fontkit_get_glyphmap(FontKitState& state, u32 glyph) {
    const u16 local = fontkit_linked_char_lookup(state, glyph);
    if (state.error != FontError::None) {
        return std::nullopt;
    }
    OpenedFont& font = *state.component->font;
    // The size must be set before render, as FT_Load_Glyph scales and hints for the face's current
    // size.
    if (state.scale.xx == 0 || !applyScale(font, state.scale)) {
        state.finish(FontError::BadScale);
        return std::nullopt;
    }
    if (const FT_Error error = render(state, local)) {
        state.finish(error == FT_Err_Out_Of_Memory ? FontError::OutOfMemory
                                                   : FontError::CannotRender);
        return std::nullopt;
    }
    const FT_GlyphSlotRec& slot = *font.face->glyph;
    // The advance is computed from the unhinted outline, since the slot's own lacks the
    // emboldening.
    return FontKitGlyphMap{.xOffset = slot.bitmap_left,
                           .top = slot.bitmap_top,
                           .advance = roundFontFixed(advanceOf(state, local)),
                           .width = static_cast<int>(slot.bitmap.width),
                           .rows = static_cast<int>(slot.bitmap.rows),
                           .bytesPerRow = slot.bitmap.pitch,
                           .pixels = slot.bitmap.buffer};
}

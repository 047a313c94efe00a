/*
 * Finds a font in two stages: the name as a whole is tried first, and only if that gives nothing
 * is it split into fields and made into a request. The request is then searched for, and the font
 * is opened only after the search has succeeded. The opening call takes no arguments, so the two
 * calls belong together in this order.
 */
#include "display/engine/device/fonts.h"

#include "display/engine/display.h"
#include "display/hmi_rt/gfx_error.h"
#include "display/target/font/font_engine.h"
#include "display/target/font/glyph_cache.h"

namespace gfx {

// A field that the name does not give leaves its part of the request at the default. The
// comparisons are case-sensitive, and an empty optional equals none of the texts.
gfxFontRequest fontRequestFor(const FontName& name) {
    using Request = gfxFontRequest;
    Request request;
    if (name.foundry) {
        request.foundry = name.foundry->substr(0, Request::kMaxFoundryLength);
    }
    if (name.family) {
        request.family = name.family->substr(0, Request::kMaxFamilyLength);
    }
    // An empty optional also differs from 0, so it is copied as empty; only a size of 0 is passed
    // over.
    if (name.pixelSize != 0) {
        request.pixelSize = name.pixelSize;
    }
    if (name.spacing == L"m" || name.spacing == L"c") {
        request.spacing = Request::Spacing::Fixed;
    } else if (name.spacing == L"p") {
        request.spacing = Request::Spacing::Proportional;
    }
    if (name.weight == L"bold") {
        request.weight = Request::Weight::Bold;
    } else if (name.weight == L"demibold") {
        request.weight = Request::Weight::DemiBold;
    }
    if (name.slant == L"i" || name.slant == L"o") {
        request.slant = Request::Slant::Italic;
    }
    if (name.registry == L"unicode" || name.registry == L"Unicode" || name.registry == L"UNICODE") {
        request.characterSet = Request::CharacterSet::Unicode;
    } else if (name.registry) {
        // A registry other than the three spellings means eight-bit characters, but a missing one
        // asks for nothing.
        request.characterSet = Request::CharacterSet::EightBit;
    }
    return request;
}

} // namespace gfx

const tFontHeader* gfxOpenFontByName(std::wstring_view name) {
    if (!gfxCurrentLayerDevice().open) {
        return nullptr;
    }
    if (const tFontHeader* listed = FontCreateCharRecords(name)) {
        return listed;
    }

    const std::optional<gfx::FontName> fields = gfx::parseFontName(name);
    if (!fields) {
        HmiGfxReportError(L"Could not parse font name");
        return nullptr;
    }
    // One of the two is enough to go on with.
    if (!fields->family && !fields->foundry) {
        HmiGfxReportError(L"Font name must have a Font Family");
        return nullptr;
    }
    const bool found = FontFindUnlistedFont(gfx::fontRequestFor(*fields)) == 0;
    const tFontHeader* font = found ? FontOpenUnlistedFont() : nullptr;
    if (font == nullptr) {
        HmiGfxReportError(L"Could not find font");
    }
    return font;
}

// Writes the tables as constant-initialised C++, so that they cost nothing at start-up.
#include "display/target/driver_layers.h"
#include "tools/design_compiler/tables.h"

#include <algorithm>

namespace design {
namespace {

constexpr std::size_t kPngBytesPerPixel = 4;

// The values as a braced list.
template <typename... Values>
std::string list(const Values&... values);

std::string spell(const std::string& code) { return code; }
std::string spell(bool flag) { return flag ? "true" : "false"; }
std::string spell(std::integral auto number) { return std::to_string(number); }

template <typename Enum>
std::string enumerator(const char* type, Enum value) {
    return type + list(static_cast<int>(value));
}

std::string spell(gfxObjectKind kind) { return enumerator("gfxObjectKind", kind); }
std::string spell(const gfxRect& r) { return list(r.x0, r.y0, r.x1, r.y1); }
std::string spell(const gfxStyle& s) { return list(s.fg, s.bg, s.brush, s.pattern); }
std::string spell(const gfxTransform& t) {
    return list(t.a, t.b, t.c, t.d, t.tx, t.ty, t.angle, t.rx, t.ry);
}
std::string spell(const gfxBaseTransform& t) { return list(t.a, t.b, t.c, t.d, t.angle); }
std::string spell(const gfxOffsetTransform& t) { return list(t.tx, t.ty, t.rx, t.ry); }
std::string spell(const gfxObjectRef& object) {
    return list(enumerator("gfxKindClass", object.kindClass), object.index);
}
std::string spell(const gfxLink& link) {
    return list(enumerator("gfxLinkKind", link.kind), link.target);
}
std::string spell(const gfxFunction& f) {
    return list(f.first, f.count, f.object, enumerator("gfxFunctionType", f.type));
}
std::string spell(const gfxState& s) {
    return list(s.value, s.flags, s.baseTransform, s.offsetTransform, s.style, s.opacity);
}
std::string spell(const gfxDeckCard& card) {
    return list(card.value, card.firstChild, card.childCount);
}
std::string spell(const gfxCustomRecord& r) {
    return list(r.code, r.flags, r.value, r.minimum, r.maximum);
}
std::string spell(const gfxRectangle& rectangle) { return list(rectangle.box, rectangle.filled); }
std::string spell(const gfxClip& clip) {
    return list(clip.xOffset, clip.yOffset, clip.width, clip.height);
}
std::string spell(const gfxBrush& brush) { return list(brush.lineWidth); }

std::string wide(const std::string& utf8) { return "LR\"text(" + utf8 + ")text\""; }

std::string spell(const AnimationRow& row) {
    return list(wide(row.name), row.firstLink, row.linkCount);
}
std::string spell(const LabelRow& row) { return list(wide(row.text), row.font, row.box); }
std::string spell(const StringRow& row) { return list(row.code, row.flags, list(), row.cursor); }

std::string spell(const gfxObjectNode& node) {
    return list(node.style, node.opacity, node.parent, node.bounds, node.world);
}

std::string spell(const gfxStaticObject& object) { return list(object.node, object.offset); }

std::string spell(const gfxStaticObjectConstants& object) {
    return list(object.designId, object.kind, object.kindIndex, object.baseTransform);
}

std::string spell(const gfxDynamicObject& object) {
    return list(object.designId, object.kind, object.kindIndex, object.visible, object.layer,
                object.firstChild, object.childCount, object.firstFunction, object.functionCount,
                object.node, object.local, object.base);
}

std::string spell(const gfxTextIo& textIo) {
    return list(".justifyMode = " + spell(textIo.justifyMode),
                ".maxPixelCount = " + spell(textIo.maxPixelCount),
                ".label = " + spell(textIo.label), ".lengthMode = " + spell(textIo.lengthMode));
}

std::string spell(const Picture& picture) {
    return list(".bitmapOption = " + spell(picture.texture ? kPowerOfTwoOption : 0));
}

std::string spell(const std::vector<Routing>& steps) {
    std::string code = "[](gfxAnimationValue) {\n";
    for (const Routing& step : steps) {
        code += "    if (" + step.condition.code + " != 0) gfxAnimateName(" + wide(step.name) +
                ", " + step.value.code + ");\n";
    }
    return code + "    return true;\n}";
}

template <typename... Values>
std::string list(const Values&... values) {
    std::string text;
    ((text += (text.empty() ? "" : ", ") + spell(values)), ...);
    return "{" + text + "}";
}

// Defines the span `name`, and an array for it unless that would be empty.
std::string span(const std::string& type, const std::string& name, std::size_t count,
                 const std::string& rows = {}) {
    const std::string declaration = "constinit std::span<" + type + "> " + name;
    if (count == 0) {
        return declaration + "{};\n\n";
    }
    return "static constinit " + type + " " + name + "_rows[" + spell(count) + "] = {\n" + rows +
           "};\n" + declaration + " = " + name + "_rows;\n\n";
}

template <typename Row>
std::string table(const std::string& type, const std::string& name, const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) {
        text += spell(row) + ",\n";
    }
    return span(type, name, rows.size(), text);
}

std::string constant(const std::string& declaration, std::size_t value) {
    return "const " + declaration + " = " + spell(value) + ";\n";
}

std::string designWideValues(const Tables& tables) {
    std::size_t largestPng = 0;
    for (const Picture& picture : tables.rasters) {
        if (picture.format == PictureFormat::Png) {
            largestPng = std::max(largestPng, kPngBytesPerPixel * picture.width * picture.height);
        }
    }
    return constant("i16 hmi_window_width", drv_layer_defaults[0].width) +
           constant("i16 hmi_window_height", drv_layer_defaults[0].height) +
           constant("i16 hmi_window_xoffset", 0) + constant("i16 hmi_window_yoffset", 0) +
           constant("i16 hmi_layers_count", drv_layer_defaults.size()) +
           constant("u32 hmi_window_background", 0) + constant("u32 hmi_BitmapSize", largestPng) +
           "\n";
}

std::string imageTables(const Tables& tables, const std::string& pictureFolder) {
    std::vector<std::string> paths;
    paths.reserve(tables.rasters.size());
    for (const Picture& picture : tables.rasters) {
        paths.push_back(wide(pictureFolder + "/" + picture.stem() + ".png"));
    }
    std::vector<std::string> images;
    images.reserve(tables.imageObjects.size());
    for (const i16 raster : tables.imageObjects) {
        images.push_back(list(paths[raster], raster));
    }
    return table("gfxRaster", "hmi_rasters", tables.rasters) +
           table("gfxImageObject", "hmi_imageobjs", images) +
           span("u8", "hmi_imgLoadedFlags", (images.size() + 7) / 8) +
           span("u8", "hmi_imgDuplicateFlags", images.size()) +
           span("const u8* const", "pGfxImageBanks", 0);
}

constexpr const char* kOpening = R"(// Written by the design compiler. Do not edit.
#include "design/fonts/design_fonts.h"
#include "display/engine/design_tables.h"
#include "display/engine/routing.h"

static constinit auto hmi_fonts_rows = design::kFontRows.fonts;
constinit std::span<tFontEntry> hmi_fonts = hmi_fonts_rows;
constinit std::span<const tFontHeader> hmi_fontHeaders = design::kFontRows.headers;
constinit std::span<const tFontFormat> gfxFontFormats = design::kFontRows.formats;

)";

} // namespace

std::string tablesSource(const Tables& tables, const std::string& pictureFolder) {
    const std::vector<std::string> patterns{"{.kind = gfxPatternKind::Foreground}",
                                            "{.kind = gfxPatternKind::Background}"};
    return kOpening + designWideValues(tables) +
           table("gfxDynamicObject", "hmi_dobjs", tables.dynamicObjects) +
           table("const gfxStaticObjectConstants", "hmi_sobjsc", tables.staticConstants) +
           table("gfxStaticObject", "hmi_sobjs", tables.staticObjects) +
           table("gfxObjectRef", "hmi_children", tables.children) +
           table("gfxObjectRef", "hmi_sequence", tables.sequence) +
           table("const gfxAnimation", "hmi_funcIndex", tables.animations) +
           table("const gfxLink", "hmi_funcFIndexs", tables.links) +
           table("const gfxFunction", "hmi_funcs", tables.functions) +
           table("const gfxWhenFunction", "hmi_whenFuncs", tables.whenFunctions) +
           span("gfxAnimationValue", "hmi_curValue", tables.animations.size()) +
           table("const gfxState", "hmi_states", tables.states) +
           table("const gfxBaseTransform", "hmi_basetrans", tables.baseTransforms) +
           table("const gfxOffsetTransform", "hmi_offtrans", tables.offsetTransforms) +
           table("const gfxDeckCard", "hmi_decks", tables.cards) +
           table("gfxCustomRecord", "hmi_custI", tables.integers) +
           table("gfxCustomRecord", "hmi_custF", tables.floats) +
           table("gfxCustomString", "hmi_custS", tables.strings) +
           table("const gfxRectangle", "hmi_rects", tables.rectangles) +
           table("gfxClip", "hmi_clips", tables.clips) +
           table("const gfxBrush", "hmi_brushes", tables.brushes) +
           table("gfxPattern", "hmi_patterns", patterns) +
           table("gfxLabel", "hmi_labels", tables.labels) +
           table("gfxTextIo", "hmi_textios", tables.textIos) + imageTables(tables, pictureFolder);
}

} // namespace design

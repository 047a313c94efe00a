// Turns a font file into the kit's font record: for a linked font, finds and opens each component.
#include "display/target/font/fontkit/kit_state.h"

#include <algorithm>

namespace {

// Longer component paths are cut to this length, not refused.
constexpr std::size_t kMaxPathLength = 255;
constexpr std::string_view kSeparators = "/\\";

// A font at a memory address comes without a length: its own table directory bounds it.
constexpr std::size_t kUnknownLength = 64 << 20;

// Both factors are 16.16 fixed point: 655 / 65536 is about 0.01, and 1144 / 65536 about 0.01745,
// which is pi / 180.
constexpr FontFixed kOnePercent = 0x28F;
constexpr FontFixed kRadiansPerDegree = 0x478;

// Rules out no character, so a plain font's own character map decides.
constexpr LttCoverage kFullCoverage = {~0U, ~0U, ~0U, ~0U, ~0U, ~0U, ~0U, ~0U};

// Fills in the font's file and data from its source.
FontError locateData(OpenedFont& font) {
    // A path takes precedence over an image in memory. The mapping is kept in the font because its
    // data is only a view into it.
    FontBytes whole = font.source.image;
    if (!font.source.path.empty()) {
        font.file = platform::mapFile(font.source.path);
        if (font.file == nullptr) {
            return FontError::CannotOpenFile;
        }
        whole = *font.file;
    }
    const auto [offset, size] = font.source.extent;
    if (!holds(whole, offset, size)) {
        return FontError::ShortData;
    }
    // A size of 0 means all that follows the offset: offset 100 in a file of 1000 bytes gives 900
    // bytes.
    font.data = whole.subspan(offset, size != 0 ? size : std::dynamic_extent);
    return FontError::None;
}

// Images are compared by address, not by content. The index within a collection is left to the
// callers.
bool isSameData(const FontSource& a, const FontSource& b) {
    return a.path == b.path && a.image.data() == b.image.data() &&
           a.extent.offset == b.extent.offset && a.extent.size == b.extent.size;
}

// Lets linked fonts share a component that is already open. The index counts only for a
// collection, since openFont opens any other file with index 0. A font still being loaded is not
// in state.fonts yet, so its own earlier components are not found here.
std::shared_ptr<OpenedFont> findOpenedFont(const FontKitState& state, const FontSource& source) {
    for (const FontKitFont& font : state.fonts) {
        for (const FontComponent& component : font.components) {
            const OpenedFont& opened = *component.font;
            if (isSameData(opened.source, source) &&
                (fontkit_file_kind(opened.data) != FontFileKind::Collection ||
                 opened.source.ttcIndex == source.ttcIndex)) {
                return component.font;
            }
        }
    }
    return nullptr;
}

FontError openFont(FontKitState& state, const FontSource& source, FontComponent& component) {
    component.font = findOpenedFont(state, source);
    if (component.font != nullptr) {
        return FontError::None;
    }
    component.font = std::make_shared<OpenedFont>();
    OpenedFont& font = *component.font;
    font.source = source;
    if (const FontError error = locateData(font); error != FontError::None) {
        return error;
    }
    const bool isCollection = fontkit_file_kind(font.data) == FontFileKind::Collection;
    FT_Face face = nullptr;
    // FreeType reads from this memory for as long as the face lives and makes no copy, so the data
    // must outlast the face.
    const FT_Error error = FT_New_Memory_Face(state.library.get(), font.data.data(),
                                              static_cast<FT_Long>(font.data.size()),
                                              isCollection ? source.ttcIndex : 0, &face);
    font.face.reset(face);
    if (error == FT_Err_Out_Of_Memory) {
        return FontError::OutOfMemory;
    }
    // The face is null after an error, so the macros may look at it only once the error has been
    // ruled out. Only scalable fonts in the sfnt format pass; findTable depends on their table
    // directory.
    return error == FT_Err_Ok && FT_IS_SFNT(face) && FT_IS_SCALABLE(face) ? FontError::None
                                                                          : FontError::BadFontData;
}

// A relative directory starts from the folder of the linked font: with "/fonts/a.ltt", directory
// "../cjk" and file "b.ttf" give "/fonts/../cjk/b.ttf", while "." gives "/fonts/b.ttf". Any other
// directory is used as it is.
std::string componentPath(const tLttComponent& component, std::string_view lttPath) {
    const std::string& directory = component.directory;
    const auto startsWith = [&directory](const char* prefix) {
        return directory.starts_with(prefix);
    };
    const bool isRelative =
        directory == "." || std::ranges::any_of(std::array{"./", ".\\", "../", "..\\"}, startsWith);

    std::string path;
    if (isRelative) {
        lttPath = lttPath.substr(0, kMaxPathLength);
        // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the folder part
        // comes out empty.
        path = lttPath.substr(0, lttPath.find_last_of(kSeparators) + 1);
    }
    if (directory != ".") {
        path += directory;
        // The path has a last character here because locateComponent calls this only for a
        // directory that is not empty.
        if (kSeparators.find(path.back()) == std::string_view::npos) {
            path += '/';
        }
    }
    return (path + component.fileName).substr(0, kMaxPathLength);
}

FontError locateComponent(const tLttComponent& component, const FontSource& linked,
                          std::string_view lttPath, FontSource& source) {
    source.ttcIndex = component.ttcIndex;
    // The order of the cases decides: a callback id wins over a memory address, which wins over
    // embedded data, and a separate file comes last.
    if (!component.callbackId.empty()) {
        const FontError error = LTT_component_data_callback(component.callbackId, source);
        // A callback that reports success but supplies neither a path nor an image counts as a
        // failure.
        const bool gotNothing = source.path.empty() && source.image.empty();
        return error == FontError::None && gotNothing ? FontError::NoCallbackData : error;
    }
    if (component.memoryAddress != 0) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): only an image built into the process gets here
        source.image = {reinterpret_cast<const u8*>(component.memoryAddress), kUnknownLength};
    } else if (component.directory.empty()) {
        source.path = linked.path;
        source.image = linked.image;
        // Embedded offsets count from the start of the linked font, which may itself lie inside a
        // larger file: 200 in a linked font at 1000 is 1200 in the file.
        source.extent = {linked.extent.offset + component.embedded.offset, component.embedded.size};
    } else {
        source.path = componentPath(component, lttPath);
        source.extent = component.target;
    }
    return FontError::None;
}

// The first two terms of the tangent.
FontFixed shearOf(FontFixed degrees) {
    // For 12 degrees the angle is about 0.2094 and a third of its cube 0.0031, which gives 0.2125.
    // The error grows with the angle.
    const FontFixed angle = fontkit_fixed_mul(degrees, kRadiansPerDegree);
    const FontFixed cube = fontkit_fixed_mul(fontkit_fixed_mul(angle, angle), angle);
    return angle + fontkit_fixed_div(cube, toFontFixed(3));
}

FontError loadLinkedFont(FontKitState& state, FontBytes data, std::string_view lttPath,
                         FontKitFont& font) {
    tLttHeader header(state.heap);
    const auto read = font.source.path.empty() ? LTT_parse_memory : LTT_read_file;
    if (const FontError error = read(header, data, false); error != FontError::None) {
        return error;
    }
    font.name = header.fontName;
    font.tables = header.tables;
    // An index beyond the components is ignored, and the font keeps its initial primary component.
    if (header.primaryComponent < header.componentCount) {
        font.primaryComponent = header.primaryComponent;
    }

    // Gives each component its own range of linked glyph ids: after one with 1000 glyphs and 24
    // extra ones, the next starts at 1024. lookUpGlyphId undoes this.
    u32 glyphBase = 0;
    for (const tLttComponent& described : header.components) {
        FontSource source;
        FontComponent component = {
            .coverage = described.coverage,
            .glyphBase = static_cast<u16>(glyphBase),
            .boldFactor =
                described.bold ? fontkit_fixed_mul(described.boldPercent, kOnePercent) : 0,
            .italicShear = described.italic ? shearOf(described.italicAngle) : 0};
        FontError error = locateComponent(described, font.source, lttPath, source);
        if (error == FontError::None) {
            error = openFont(state, source, component);
        }
        if (error != FontError::None) {
            // Replaces the linked font's path, set by fontkit_load_font_core, with that of the
            // component that failed. For embedded data the two are the same.
            if (!source.path.empty()) {
                state.failedFile = source.path;
            }
            return error;
        }
        font.components.push_back(std::move(component));
        glyphBase += described.glyphCount + described.extraGlyphCount;
    }
    return FontError::None;
}

FontError loadPlainFont(FontKitState& state, FontKitFont& font) {
    FontComponent& component = font.components.emplace_back();
    component.coverage = kFullCoverage;
    const FontError error = openFont(state, font.source, component);
    if (error == FontError::None && component.font->face->family_name != nullptr) {
        font.name = component.font->face->family_name;
    }
    return error;
}

FontError loadFont(FontKitState& state, std::string_view lttPath, FontKitFont& font) {
    if (font.source.path.empty() && font.source.image.empty()) {
        return FontError::NoFontSource;
    }
    // This mapping serves to tell the kind of file and to parse a linked font's header, and goes
    // at the end of the call. Components open their data again through openFont.
    OpenedFont located = {.source = font.source};
    if (const FontError error = locateData(located); error != FontError::None) {
        return error;
    }
    return fontkit_file_kind(located.data) == FontFileKind::Linked
               ? loadLinkedFont(state, located.data, lttPath, font)
               : loadPlainFont(state, font);
}

} // namespace

// Supplies nothing, so a component with a callback id fails to load with NoCallbackData.
FontError LTT_component_data_callback(std::string_view /*callbackId*/, FontSource& /*source*/) {
    return FontError::None;
}

FontFileKind fontkit_file_kind(FontBytes data) {
    const u32 tag = readBig32(data, 0);
    // Compares the first three letters and ignores the fourth byte. Data under four bytes reads as
    // zeros where it ends and comes out as Plain.
    if (tag >> 8 == fontTag("LTT\n") >> 8) {
        return FontFileKind::Linked;
    }
    return tag == fontTag("ttcf") ? FontFileKind::Collection : FontFileKind::Plain;
}

FontKitFont* fontkit_load_font_core(FontKitState& state, const FontSource& source,
                                    std::string_view lttPath) {
    FontKitFont font = {.source = source};
    // Set in advance so that any failure names a file; loadLinkedFont may put a component's path
    // here instead.
    state.failedFile = source.path;
    if (state.finish(loadFont(state, lttPath, font)) != FontError::None) {
        return nullptr;
    }
    state.failedFile.clear();
    // Fonts are selected by name, so names must differ. A second "Sans" from another source
    // becomes "_Sans", a third "__Sans".
    while (std::ranges::find(state.fonts, font.name, &FontKitFont::name) != state.fonts.end()) {
        font.name.insert(0, "_");
    }
    // fontkit_set_font keeps a pointer to an element of this container, so elements must stay in
    // place when it grows.
    return &state.fonts.emplace_back(std::move(font));
}

FontError fontkit_load_font(FontKitState& state, std::string_view path, FontBytes image,
                            u16 ttcIndex, std::span<char> name) {
    const FontSource source = {.path = std::string(path), .image = image, .ttcIndex = ttcIndex};
    // Loading the same source again just gives the name it already has, without parsing anything.
    const auto loaded = std::ranges::find_if(state.fonts, [&source](const FontKitFont& font) {
        return isSameData(font.source, source) && font.source.ttcIndex == source.ttcIndex;
    });
    const FontKitFont* font =
        loaded != state.fonts.end() ? &*loaded : fontkit_load_font_core(state, source, path);
    if (font == nullptr) {
        return state.error;
    }
    // Leaves room for the terminator: a buffer of 50 takes a name of up to 49 characters. A font
    // whose name does not fit stays loaded.
    if (font->name.size() >= name.size()) {
        return state.finish(FontError::NameTooLong);
    }
    name[font->name.copy(name.data(), name.size())] = '\0';
    return state.finish(FontError::None);
}

// The kit's life, its settings, and the lookup of characters and glyphs over a font's components.
#include "display/target/font/fontkit/kit_state.h"

#include <algorithm>

namespace {

constexpr FontFixed kLargestScale = toFontFixed(1024);

FontKitHeap& heapOf(FT_Memory memory) { return *static_cast<FontKitHeap*>(memory->user); }

// Sends FreeType's allocations through the kit's heap, so that its limit applies to them. The
// record holds the heap's address, so the heap must not move while the library lives.
FT_MemoryRec_ memoryOver(FontKitHeap& heap) {
    return {
        .user = &heap,
        .alloc = [](FT_Memory memory,
                    long size) { return fontkit_heap_alloc(heapOf(memory), size); },
        .free = [](FT_Memory memory, void* block) { fontkit_heap_free(heapOf(memory), block); },
        .realloc = [](FT_Memory memory, long /*oldSize*/, long size,
                      void* block) { return fontkit_heap_realloc(heapOf(memory), block, size); }};
}

FT_CharMap findCharacterMap(FT_Face face, CharacterMapId id) {
    for (FT_CharMap map : std::span(face->charmaps, face->num_charmaps)) {
        if (CharacterMapId{map->platform_id, map->encoding_id} == id) {
            return map;
        }
    }
    return nullptr;
}

// Can only rule a character out. One beyond the coverage bits counts as possible, and the
// component's character map then decides.
bool mayHave(const FontComponent& component, u32 character) {
    const auto [word, mask] = lttCoverageBit(character);
    return word >= component.coverage.size() || (component.coverage[word] & mask) != 0;
}

// The first component that has the character wins, and it becomes the current one for the calls
// that follow. Coverage is given in Unicode, so it is consulted only with a Unicode map.
u16 lookUpCharacter(FontKitState& state, u32 character) {
    const bool isUnicode =
        state.characterMap == kFullUnicodeMap || state.characterMap == kBasicUnicodeMap;
    for (FontComponent& component : state.font->components) {
        if (isUnicode && !mayHave(component, character)) {
            continue;
        }
        if (const FT_UInt glyph = FT_Get_Char_Index(component.font->face.get(), character)) {
            state.component = &component;
            return static_cast<u16>(glyph);
        }
    }
    // A character that no component has is no error: it gives glyph 0 of the first component.
    state.component = &state.font->components.front();
    return 0;
}

// With bases 0 and 1000 and 900 and 500 glyphs, id 1200 is glyph 200 of the second component. Id
// 950 falls in the gap between them and fails, and the current component stays as it was.
u16 lookUpGlyphId(FontKitState& state, u32 glyph) {
    for (FontComponent& component : state.font->components) {
        // Bases rise from one component to the next, so no later one can hold the id either.
        if (glyph < component.glyphBase) {
            break;
        }
        const u32 local = glyph - component.glyphBase;
        if (local < static_cast<u32>(component.font->face->num_glyphs)) {
            state.component = &component;
            return static_cast<u16>(local);
        }
    }
    state.finish(FontError::BadGlyphId);
    return 0;
}

// A table straight from the font's data, found through its table directory.
FontBytes findTable(const OpenedFont& font, u32 tag) {
    constexpr std::size_t kCollectionHeaderSize = 12;
    constexpr std::size_t kDirectoryHeaderSize = 12;
    constexpr std::size_t kDirectoryEntrySize = 16;

    const FontBytes data = font.data;
    // A collection lists the offsets of its fonts as 32-bit numbers after its header, so index 2
    // is read at byte 20. A single font has its directory at the start.
    const std::size_t directory =
        fontkit_file_kind(data) == FontFileKind::Collection
            ? readBig32(data, kCollectionHeaderSize + sizeof(u32) * font.source.ttcIndex)
            : 0;
    const u16 tableCount = readBig16(data, directory + sizeof(u32));
    for (std::size_t index = 0; index < tableCount; ++index) {
        // An entry holds tag, checksum, offset and size, 4 bytes each. The offset counts from the
        // start of the data, in a collection too. Reads beyond the end give 0, so a directory that
        // is cut short does no harm, and an entry that reaches outside the data is passed over.
        const std::size_t entry = directory + kDirectoryHeaderSize + index * kDirectoryEntrySize;
        const u32 offset = readBig32(data, entry + 2 * sizeof(u32));
        const u32 size = readBig32(data, entry + 3 * sizeof(u32));
        if (readBig32(data, entry) == tag && holds(data, offset, size)) {
            return data.subspan(offset, size);
        }
    }
    return {};
}

// Also clears an earlier error when there is a component, so the callers start with a fresh state.
bool hasComponent(FontKitState& state) {
    return state.finish(state.component != nullptr ? FontError::None : FontError::NoCurrentFont) ==
           FontError::None;
}

} // namespace

FontKitPtr fontkit_init(std::size_t heapSize) {
    FontKitPtr state(new FontKitState);
    state->heap.limit = heapSize;
    // The record points into the state, which is why the state is allocated before the library and
    // stays at one address.
    state->memory = memoryOver(state->heap);
    FT_Library library = nullptr;
    if (FT_New_Library(&state->memory, &library) != FT_Err_Ok) {
        return nullptr;
    }
    state->library.reset(library);
    FT_Add_Default_Modules(library);
    // FT_Add_Default_Modules reports no failure, for instance when the heap is too small, so the
    // presence of the smooth renderer is what shows that it worked.
    return FT_Get_Module(library, "smooth") != nullptr ? std::move(state) : nullptr;
}

void fontkit_shutdown(FontKitState* state) { delete state; }

FontError fontkit_get_error(const FontKitState& state) { return state.error; }

std::string_view fontkit_failed_file(const FontKitState& state) { return state.failedFile; }

// Each text continues a sentence that begins with the file's path, as describeFailure puts it
// together.
const char* fontkit_file_error_text(FontError error) {
    switch (error) {
    case FontError::CannotOpenFile: return "cannot be opened";
    case FontError::ShortData: return "is cut short";
    case FontError::BadFontData: return "is not a font";
    case FontError::NotALinkedFont:
    case FontError::UnknownVersion:
    case FontError::BadNameCount:
    case FontError::NoComponents:
    case FontError::BadGroupTypesOffset:
    case FontError::AddressInFile:
    case FontError::NoCallbackData: return "is not a linked font that can be used";
    case FontError::OutOfMemory: return "does not fit in the font memory";
    case FontError::NameTooLong: return "has too long a name";
    default: return "cannot be loaded";
    }
}

FontError fontkit_set_font(FontKitState& state, std::string_view name) {
    const auto font = std::ranges::find(state.fonts, name, &FontKitFont::name);
    if (font == state.fonts.end()) {
        return state.finish(FontError::UnknownFont);
    }
    state.font = &*font;
    state.component = &font->components[font->primaryComponent];
    // Without a character map, lookups take their argument as a glyph id, so fontkit_set_cmap has
    // to follow before characters can be looked up. An unknown name leaves the previous font
    // current.
    state.characterMap.reset();
    return state.finish(FontError::None);
}

// A component without the map keeps the one it has, which to begin with is its best Unicode map.
FontError fontkit_set_cmap(FontKitState& state, CharacterMapId map) {
    if (!hasComponent(state)) {
        return state.error;
    }
    // One component with the map is enough for success. If none has it, the kit's current map
    // stays.
    FontError outcome = FontError::NoSuchCharacterMap;
    for (const FontComponent& component : state.font->components) {
        FT_Face face = component.font->face.get();
        FT_CharMap found = findCharacterMap(face, map);
        if (found != nullptr && FT_Set_Charmap(face, found) == FT_Err_Ok) {
            state.characterMap = map;
            outcome = FontError::None;
        }
    }
    return state.finish(outcome);
}

FontError fontkit_set_flags(FontKitState& state, u32 flags) {
    // Flags are only added here; passing 0 clears nothing.
    state.flags |= flags;
    return state.finish(FontError::None);
}

FontError fontkit_set_scale(FontKitState& state, const FontScaleMatrix& scale) {
    // Takes plain scaling from 1 to 1024 on each axis, without shear. A refused matrix leaves the
    // previous scale in force.
    if (scale.xy != 0 || scale.yx != 0 || std::min(scale.xx, scale.yy) < kFontFixedOne ||
        std::max(scale.xx, scale.yy) > kLargestScale) {
        return state.finish(FontError::BadScale);
    }
    state.scale = scale;
    return state.finish(FontError::None);
}

FontScaleMatrix fontkit_get_scale_matrix(const FontKitState& state) { return state.scale; }

void fontkit_set_ceiling(FontKitState& state, int rows) { state.ceiling = rows; }

u16 fontkit_linked_char_lookup(FontKitState& state, u32 characterOrGlyph) {
    if (!hasComponent(state)) {
        return 0;
    }
    const bool isGlyphId = (state.flags & kFontKitGlyphIds) != 0 || !state.characterMap;
    return isGlyphId ? lookUpGlyphId(state, characterOrGlyph)
                     : lookUpCharacter(state, characterOrGlyph);
}

u16 fontkit_glyph_of_char(FontKitState& state, u32 character) {
    const u32 flags = state.flags;
    // Has the argument read as a character even when the kit is set to glyph ids. The caller's
    // flags must be put back whatever the lookup gives.
    state.flags &= ~kFontKitGlyphIds;
    const u16 local = fontkit_linked_char_lookup(state, character);
    state.flags = flags;
    // The lookup has made the glyph's component current, so its base turns the local id into a
    // linked one: 200 with base 1000 gives 1200.
    return state.error == FontError::None ? static_cast<u16>(local + state.component->glyphBase)
                                          : 0;
}

std::optional<FontKitMetrics> fontkit_get_font_metrics(FontKitState& state) {
    if (!hasComponent(state)) {
        return std::nullopt;
    }
    // Describes the current component, not the whole linked font, so the result depends on the
    // last lookup or font selection.
    const FT_FaceRec& face = *state.component->font->face;
    return FontKitMetrics{.unitsPerEm = face.units_per_EM,
                          .glyphBase = state.component->glyphBase,
                          .glyphCount = static_cast<u16>(face.num_glyphs)};
}

FontBytes fontkit_load_table(FontKitState& state, u32 tag) {
    const FontBytes table =
        hasComponent(state) ? findTable(*state.component->font, tag) : FontBytes{};
    if (!table.empty()) {
        // The caller gets a view into the font's data, not a copy. An empty result is not recorded
        // and must not be given back.
        state.lentTables.push_back(table.data());
    }
    return table;
}

FontError fontkit_release_table(FontKitState& state, FontBytes table) {
    // Tables are known by their start address. One lent twice is recorded twice, and each release
    // removes one entry.
    const auto lent = std::ranges::find(state.lentTables, table.data());
    if (lent == state.lentTables.end()) {
        return state.finish(FontError::CannotReleaseTable);
    }
    state.lentTables.erase(lent);
    return state.finish(FontError::None);
}

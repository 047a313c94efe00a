// The rasterizer kit's own records; not for its clients. A state is for one thread at a time.
#pragma once

#include "display/target/font/fontkit/fontkit.h"
#include "display/target/font/fontkit/heap.h"
#include "display/target/font/fontkit/ltt_file.h"
#include "platform/mapped_file.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include <list>
#include <string>
#include <vector>

// Where a font's data is: in a file or, without a path, in memory.
struct FontSource {
    std::string path;
    FontBytes image;
    LttExtent extent; // size 0 = to the end
    u16 ttcIndex = 0;
};

// A TrueType font that is open, shared by all linked fonts that have it as a component.
struct OpenedFont {
    FontSource source;
    platform::MappedFile file;
    FontBytes data;
    Owned<FT_FaceRec, FT_Done_Face> face;
    FontVector faceScale; // what the face was last set to
};

struct FontComponent {
    std::shared_ptr<OpenedFont> font;
    LttCoverage coverage{};
    u16 glyphBase = 0;
    FontFixed boldFactor = 0; // of the em; 0 = as drawn
    FontFixed italicShear = 0;
};

struct FontKitFont {
    std::string name;
    FontSource source;
    std::vector<FontComponent> components;
    std::size_t primaryComponent = 0;
    LttTables tables;
};

struct FontKitState {
    FontKitHeap heap;
    FT_MemoryRec_ memory{};
    Owned<FT_LibraryRec_, FT_Done_Library> library;
    std::list<FontKitFont> fonts;
    std::vector<const u8*> lentTables;

    FontKitFont* font = nullptr;
    FontComponent* component = nullptr;
    std::optional<CharacterMapId> characterMap;
    u32 flags = 0;
    FontScaleMatrix scale;
    int ceiling = 0;
    FontError error = FontError::None;
    std::string failedFile;

    FontError finish(FontError outcome) { return error = outcome; }
};

enum class FontFileKind { Plain, Collection, Linked };
FontFileKind fontkit_file_kind(FontBytes data);

// Adds the font to the state's list; null, with the state's error set, when it cannot be loaded.
// Component files are looked for relative to `lttPath`.
FontKitFont* fontkit_load_font_core(FontKitState& state, const FontSource& source,
                                    std::string_view lttPath);

// The hook by which a system supplies components that a linked font names by an ID. This one
// supplies none.
FontError LTT_component_data_callback(std::string_view callbackId, FontSource& source);

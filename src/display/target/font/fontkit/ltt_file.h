// The description at the start of a linked font (.ltt), and its reader. A linked font is a virtual
// font made of several TrueType fonts, its components, which share one space of glyph ids. Nothing
// here keeps state, so any thread may use it.
//
// The file is a header record, one record for each component, and then binary data at offsets that
// the records name. A record is lines of text: a few in a fixed order, then "key=value" lines in
// any order, then padding.
#pragma once

#include "display/target/font/fixed_point.h"
#include "display/target/font/font_error.h"
#include "display/target/font/fontkit/font_bytes.h"

#include <array>
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kLttMagic = "LTT\n";
inline constexpr u16 kLttLatestVersion = 7;
inline constexpr std::size_t kLttRecordSize = 512;
inline constexpr std::size_t kLttLongHeaderSize = 1024; // in the latest version

// Which characters a component may have: a bit for each block of 1,024 code points, in a low and a
// high word for each of the planes 0, 1, 2 and 14.
using LttCoverage = std::array<u32, 8>;

// The word and the bit of a character. `word` is past the end for the other planes.
struct LttCoverageBit {
    std::size_t word;
    u32 mask;
};
constexpr LttCoverageBit lttCoverageBit(u32 character) {
    const u32 plane = character >> 16;
    const u32 planeIndex = plane <= 2 ? plane : plane == 14 ? 3 : 4;
    const u32 block = (character & 0xFFFF) >> 10;
    return {.word = planeIndex * 2 + block / 32, .mask = u32{1} << block % 32};
}

// The keys of the coverage words. Those of plane 0 have none: they stand on fixed lines.
inline constexpr std::array<std::string_view, 8> kLttCoverageKeys = {"",
                                                                     "",
                                                                     "plane1range1",
                                                                     "plane1range2",
                                                                     "plane2range1",
                                                                     "plane2range2",
                                                                     "plane14range1",
                                                                     "plane14range2"};

struct LttExtent {
    u32 offset = 0;
    u32 size = 0;
};

// Where the linked font's own TrueType tables lie in the file.
struct LttTables {
    LttExtent name, maxp, os2, head, hhea, vhea, post, cmap, gdef, gsub, gpos;
};

struct tLttComponent {
    std::string name;
    std::string fileName;
    LttCoverage coverage{};
    u16 glyphCount = 0;
    u16 extraGlyphCount = 0;
    u16 ttcIndex = 0;
    std::string callbackId;
    std::string directory;
    std::uintptr_t memoryAddress = 0;
    LttExtent target; // within the component's own file; size 0 = to its end
    LttExtent embedded;
    bool bold = false;
    FontFixed boldPercent = toFontFixed(6);
    bool italic = false;
    FontFixed italicAngle = toFontFixed(15);
    u32 adjustmentsOffset = 0;
    u16 adjustmentsCount = 0;
    std::vector<std::array<u16, 3>> adjustments; // loaded on request
    u16 groupPrimary = 0;
};

struct tLttHeader {
    explicit tLttHeader(std::pmr::memory_resource& heap) : components(&heap) {}

    u16 version = 0;
    std::vector<std::string> names;
    std::string fontName;
    std::string subfamily;
    std::string fileVersion;
    u16 componentCount = 0;
    u16 primaryComponent = 0xFFFF;
    std::pmr::vector<tLttComponent> components;
    LttTables tables;
    u32 groupTypesOffset = 0;
    u16 groupTypesCount = 0;
    std::vector<std::array<u16, 2>> groupTypes; // loaded on request
};

// Both refuse a description whose counts or offsets reach beyond the data. A file, unlike an image
// built into the process, is also refused when it names a memory address.
FontError LTT_read_file(tLttHeader& font, FontBytes file, bool readTables);
FontError LTT_parse_memory(tLttHeader& font, FontBytes image, bool readTables);

FontError LTT_parse_header(tLttHeader& font, std::string_view record);
void LTT_parse_component(u16 version, tLttComponent& component, std::string_view record);

/*
 * Reads font files into components and cuts a single character out of a font to make a small font
 * of its own. Both ways end in describe(), which parses the bytes with HarfBuzz and records the
 * glyph count and the characters covered. Fonts pass between the steps as strings of bytes, which
 * blobOf(), faceOf() and dataOf() convert to and from HarfBuzz objects.
 */
#include "tools/font_linker/components.h"

#include "display/target/font/owned.h"

#include <hb-subset.h>
#include <hb.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace font_linker {
namespace {

using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using Face = Owned<hb_face_t, hb_face_destroy>;

Blob blobOf(const std::string& data) {
    // The bytes are duplicated, so the blob may outlive the string. Callers rely on this when they
    // pass temporaries.
    return Blob(hb_blob_create(data.data(), static_cast<unsigned>(data.size()),
                               HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr));
}

// The face takes its own reference to the blob, so the temporary one may go. Index 0 is the first
// face in the data.
Face faceOf(const std::string& data) { return Face(hb_face_create(blobOf(data).get(), 0)); }

std::string dataOf(const Face& face) {
    const Blob blob(hb_face_reference_blob(face.get()));
    unsigned size = 0;
    const char* data = hb_blob_get_data(blob.get(), &size);
    // The bytes are copied into the string before the blob that owns them is released.
    return {data, size};
}

Component describe(std::string name, std::string data) {
    const Face face = faceOf(data);
    Component component = {.name = std::move(name),
                           .data = std::move(data),
                           .glyphCount = static_cast<u16>(hb_face_get_glyph_count(face.get()))};
    // HarfBuzz returns an empty face rather than null for data it cannot parse, so a glyph count
    // of 0 is the sign of a bad font.
    if (component.glyphCount == 0) {
        throw std::runtime_error(component.name + " cannot be read as a font");
    }
    const Owned<hb_set_t, hb_set_destroy> characters(hb_set_create());
    hb_face_collect_unicodes(face.get(), characters.get());
    // Starting from the invalid value makes the first call return the smallest character; the loop
    // ends when none is left.
    for (hb_codepoint_t next = HB_SET_VALUE_INVALID; hb_set_next(characters.get(), &next) != 0;) {
        // Characters beyond the end of the coverage bitmap are left out.
        if (const auto [word, mask] = lttCoverageBit(next); word < component.coverage.size()) {
            component.coverage[word] |= mask;
        }
    }
    return component;
}

// A cmap table of one full-Unicode subtable with one group.
std::string characterMapOf(u32 character, u32 glyph) {
    // Joins two 16-bit fields into one word, so that the whole table can be listed as 32-bit
    // words. The header takes 12 bytes and the subtable 28, which makes the 40 bytes of ten words.
    // The one group starts and ends at the same character.
    const auto pair = [](u32 high, u32 low) { return high << 16 | low; };
    constexpr u32 kSubtableOffset = 12;
    constexpr u32 kSubtableSize = 28;
    constexpr u32 kSegmentedFormat = 12;
    constexpr u32 kWindowsPlatform = 3;
    constexpr u32 kFullUnicodeEncoding = 10;
    // clang-format off
    const std::array<u32, 10> words = {
        pair(0, 1),                                        // version, subtables
        pair(kWindowsPlatform, kFullUnicodeEncoding), kSubtableOffset,
        pair(kSegmentedFormat, 0), kSubtableSize, 0, 1,    // ..., language, groups
        character, character, glyph};
    // clang-format on
    std::string table;
    for (const u32 word : words) {
        // Font tables are big-endian, so the highest byte goes first whatever the machine: 28
        // becomes 00 00 00 1C.
        for (int shift = 24; shift >= 0; shift -= 8) {
            table += static_cast<char>(word >> shift);
        }
    }
    return table;
}

} // namespace

Component readComponent(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened yields no bytes, and describe() then throws with the file's
    // stem in the message.
    Component component = describe(file.stem(), {std::istreambuf_iterator<char>(stream), {}});
    component.fileName = file.filename();
    return component;
}

Component extractCharacter(const Component& source, char32_t shape, char32_t character) {
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    hb_set_add(hb_subset_input_unicode_set(input.get()), shape);
    const Face cut(hb_subset_or_fail(faceOf(source.data).get(), input.get()));
    // If the subset fails, an empty face takes its place, so the lookup below finds no glyph and
    // reports the error.
    const Face subset = faceOf(cut != nullptr ? dataOf(cut) : "");
    const Owned<hb_font_t, hb_font_destroy> font(hb_font_create(subset.get()));
    hb_codepoint_t glyph = 0;
    // Subsetting may renumber the glyphs, so the number is looked up in the subset and not in the
    // source.
    if (hb_font_get_nominal_glyph(font.get(), shape, &glyph) == 0) {
        throw std::runtime_error(source.name + " has no glyph for the substitute");
    }

    const Face built(hb_face_builder_create());
    // The subset's own cmap is not copied, because it lists the glyph under the shape. The one
    // added below lists it under the character it is to stand for.
    for (const u32 tag : {fontTag("head"), fontTag("hhea"), fontTag("hmtx"), fontTag("maxp"),
                          fontTag("loca"), fontTag("glyf"), fontTag("name")}) {
        const Blob table(hb_face_reference_table(subset.get(), tag));
        hb_face_builder_add_table(built.get(), tag, table.get());
    }
    hb_face_builder_add_table(built.get(), fontTag("cmap"),
                              blobOf(characterMapOf(character, glyph)).get());
    // Describing the finished font reads its new cmap, so the coverage holds the character and not
    // the shape.
    return describe("Substitute", dataOf(built));
}

} // namespace font_linker

/*
 * Turns the text records of a linked font into a tLttHeader and, on request, loads the binary rows
 * they point to. Both entry points first run parseRecords, which needs the header's component
 * count to find and size the component records, and then readBinaryData, which checks the extents
 * before it reads a row. They differ in what they refuse in between. The record parsers store what
 * the text says, and the checks against the data's size come from the callers.
 */
#include "display/target/font/fontkit/ltt_file.h"

#include <algorithm>
#include <charconv>
#include <new>

namespace {

constexpr u16 kVersionWithOneName = 1;
constexpr u16 kFirstVersionWithExtraGlyphs = 4;
constexpr u16 kFirstVersionWithMaxpOffset = 6;
constexpr u64 kMaxNames = 9;
// Seven digits keep the power of ten, and the sums made with it, within 32 bits.
constexpr std::size_t kMaxFractionDigits = 7;
constexpr u32 kFirstNegativeGroupTypesOffset = 0xFFFF0000;

// An integer as C writes it; 0 when the text does not start with one. A negative one wraps.
u64 parseInteger(std::string_view text, bool decimalOnly = false) {
    // Text of blanks alone gives npos, which the minimum turns into its whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    int base = 10;
    // "0x1F" is 31 and "017" is 15, but with decimalOnly "017" is 17. The leading 0 of an octal
    // number can stay in the text.
    if (!decimalOnly && (text.starts_with("0x") || text.starts_with("0X"))) {
        base = 16;
        text.remove_prefix(2);
    } else if (!decimalOnly && text.starts_with('0')) {
        base = 8;
    }
    u64 value = 0;
    // Too large a number becomes all ones, which stays the greatest value when cast to a narrower
    // unsigned type, so later range checks can still catch it. Text without digits leaves the
    // value at 0.
    if (std::from_chars(text.data(), text.data() + text.size(), value, base).ec ==
        std::errc::result_out_of_range) {
        return ~u64{0};
    }
    return negative ? 0 - value : value;
}

FontFixed parseFraction(std::string_view text) {
    // Read as decimal, since a leading zero would otherwise make "010.5" octal.
    u32 value = static_cast<u32>(parseInteger(text, true)) << 16;
    if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
        u32 power = 1;
        for (const char digit : text.substr(point + 1, kMaxFractionDigits)) {
            if (digit < '0' || digit > '9') {
                break;
            }
            power *= 10;
            // Each digit adds its share of 65536, rounded to nearest: for "6.5", 6 gives 393216
            // and the 5 adds (327680 + 5) / 10 = 32768, together 425984.
            value += (static_cast<u32>(digit - '0') * kFontFixedOne + power / 2) / power;
        }
    }
    return static_cast<FontFixed>(value);
}

// Takes a record apart from the front. Beyond its end all lines are empty.
class RecordReader {
public:
    explicit RecordReader(std::string_view record) : mRest(record) {}

    std::string_view line() { return takeUpTo(mRest.find('\n')); }

    // A number and the one character that ends it.
    u64 number() {
        // Skips leading blanks, so that they do not count as the character that ends the number.
        // From "7\n2\nArial" this returns 7 and leaves "2\nArial". When the next character cannot
        // belong to a number, the result is 0 and that character is still consumed.
        const std::size_t start = mRest.find_first_not_of(" \t");
        return parseInteger(takeUpTo(mRest.find_first_not_of("+-0123456789abcdefxABCDEFX", start)));
    }

    template <typename Handler>
    void forEachKey(Handler handle) {
        while (!mRest.empty()) {
            const std::string_view text = line();
            // Lines without '=' are passed over, padding among them. The split is at the first
            // '=', so a value may contain more of them.
            if (const std::size_t equals = text.find('='); equals != std::string_view::npos) {
                handle(KeyLine{text.substr(0, equals), text.substr(equals + 1)});
            }
        }
    }

    // Views into the record, valid while its bytes are. Keys must match exactly, including case
    // and blanks. As lines are handled in order, the last of several with the same key wins, and a
    // key that nothing asks for is ignored.
    struct KeyLine {
        std::string_view key;
        std::string_view value;

        // Each stores the value when the line has that key.
        void text(std::string_view name, std::string& field) const {
            if (key == name) {
                field = value;
            }
        }
        template <typename T>
        void number(std::string_view name, T& field) const {
            if (key == name) {
                // The cast keeps the low bits, so 65537 in a u16 field becomes 1; a bool field is
                // true for any nonzero number.
                field = static_cast<T>(parseInteger(value));
            }
        }
        void fraction(std::string_view name, FontFixed& field) const {
            if (key == name) {
                field = parseFraction(value);
            }
        }
    };

private:
    std::string_view takeUpTo(std::size_t separator) {
        const std::string_view taken = mRest.substr(0, separator);
        // Drops the separator too. Without one, npos takes all that is left, and the minimum stops
        // the removal at the end.
        mRest.remove_prefix(std::min(taken.size() + 1, mRest.size()));
        // Text ends at the first NUL, so padding does not become part of a name or value, though
        // it is consumed.
        return taken.substr(0, taken.find('\0'));
    }

    std::string_view mRest;
};

void storeHeaderKey(tLttHeader& font, const RecordReader::KeyLine& line) {
    LttTables& tables = font.tables;
    line.text("subfamily", font.subfamily);
    line.text("fileversion", font.fileVersion);
    line.number("name_offset", tables.name.offset);
    line.number("name_size", tables.name.size);
    // maxp, os/2, head, hhea, vhea and post name an offset alone. Their size stays 0, which leaves
    // staysWithin just the offset to check.
    line.number("maxp_offset", tables.maxp.offset);
    line.number("os/2_offset", tables.os2.offset);
    line.number("head_offset", tables.head.offset);
    line.number("hhea_offset", tables.hhea.offset);
    line.number("vhea_offset", tables.vhea.offset);
    line.number("post_offset", tables.post.offset);
    line.number("cmap_offset", tables.cmap.offset);
    line.number("cmap_size", tables.cmap.size);
    line.number("ot_gdef_offset", tables.gdef.offset);
    line.number("ot_gdef_size", tables.gdef.size);
    line.number("ot_gsub_offset", tables.gsub.offset);
    line.number("ot_gsub_size", tables.gsub.size);
    line.number("ot_gpos_offset", tables.gpos.offset);
    line.number("ot_gpos_size", tables.gpos.size);
    line.number("grouptypesoffset", font.groupTypesOffset);
    line.number("grouptypescount", font.groupTypesCount);
}

void storeComponentKey(tLttComponent& component, const RecordReader::KeyLine& line) {
    line.number("ttcindex", component.ttcIndex);
    line.text("targetcallbackID", component.callbackId);
    line.text("targetdirectory", component.directory);
    line.number("targetmemptr", component.memoryAddress);
    line.number("targetoffset", component.target.offset);
    line.number("targetlength", component.target.size);
    line.number("embeddedoffset", component.embedded.offset);
    line.number("embeddedsize", component.embedded.size);
    line.number("bold", component.bold);
    line.number("italic", component.italic);
    line.fraction("boldpercent", component.boldPercent);
    line.fraction("italicangle", component.italicAngle);
    line.number("groupprimary", component.groupPrimary);
    line.number("adjustmentsoffset", component.adjustmentsOffset);
    line.number("adjustmentscount", component.adjustmentsCount);
    for (std::size_t word = 0; word < kLttCoverageKeys.size(); ++word) {
        // Without this test a line that starts with '=' would overwrite the plane 0 words, which
        // were read from their fixed lines.
        if (!kLttCoverageKeys[word].empty()) {
            line.number(kLttCoverageKeys[word], component.coverage[word]);
        }
    }
}

// Does not check the range; callers do so first with `holds`. The view shares the bytes.
std::string_view textAt(FontBytes bytes, std::size_t offset, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes.data()) + offset, size};
}

FontError parseRecords(tLttHeader& font, FontBytes bytes) {
    if (!holds(bytes, 0, kLttRecordSize)) {
        return FontError::ShortData;
    }
    // Peeks at the version, because the header's length depends on it and must be known before the
    // header can be parsed.
    RecordReader start(textAt(bytes, kLttMagic.size(), kLttRecordSize - kLttMagic.size()));
    const bool isLong =
        textAt(bytes, 0, kLttMagic.size()) == kLttMagic && start.number() == kLttLatestVersion;
    // The latest version's components start at 1024, those of others at 512. With 3 components the
    // latest version needs 1024 + 3 * 512 = 2560 bytes.
    std::size_t offset = isLong ? kLttLongHeaderSize : kLttRecordSize;
    if (!holds(bytes, 0, offset)) {
        return FontError::ShortData;
    }
    if (const FontError error = LTT_parse_header(font, textAt(bytes, 0, offset));
        error != FontError::None) {
        return error;
    }
    // Comes before the resize, so a count that the data cannot back allocates nothing.
    if (!holds(bytes, offset, font.componentCount * kLttRecordSize)) {
        return FontError::ShortData;
    }
    // The vector takes its memory from the resource given to tLttHeader, which reports a lack of
    // room by throwing.
    try {
        font.components.resize(font.componentCount);
    } catch (const std::bad_alloc&) {
        return FontError::OutOfMemory;
    }
    for (tLttComponent& component : font.components) {
        LTT_parse_component(font.version, component, textAt(bytes, offset, kLttRecordSize));
        offset += kLttRecordSize;
    }
    return FontError::None;
}

// The unnamed vector serves to deduce N, the values in a row. No rows fit at any offset, as
// nothing will be read.
template <std::size_t N>
bool holdsRows(FontBytes bytes, u32 offset, u16 count, const std::vector<std::array<u16, N>>&) {
    return count == 0 || holds(bytes, offset, count * N * sizeof(u16));
}

// Relies on staysWithin having passed, for it does not check the offset itself. Values are
// big-endian and lie row after row without gaps.
template <std::size_t N>
void readRows(FontBytes bytes, std::size_t offset, u16 count,
              std::vector<std::array<u16, N>>& rows) {
    rows.resize(count);
    for (auto& row : rows) {
        for (u16& value : row) {
            value = readBig16(bytes, offset);
            offset += sizeof(u16);
        }
    }
}

bool staysWithin(const tLttHeader& font, FontBytes bytes) {
    const auto fits = [bytes](LttExtent extent) {
        return holds(bytes, extent.offset, extent.size);
    };
    // `target` is left out, since it lies within the component's own file and not in these bytes.
    const auto componentFits = [&](const tLttComponent& component) {
        return fits(component.embedded) &&
               holdsRows(bytes, component.adjustmentsOffset, component.adjustmentsCount,
                         component.adjustments);
    };
    const LttTables& t = font.tables;
    const std::array tables = {t.name, t.maxp, t.os2,  t.head, t.hhea, t.vhea,
                               t.post, t.cmap, t.gdef, t.gsub, t.gpos};
    return std::ranges::all_of(tables, fits) &&
           std::ranges::all_of(font.components, componentFits) &&
           holdsRows(bytes, font.groupTypesOffset, font.groupTypesCount, font.groupTypes);
}

FontError readBinaryData(tLttHeader& font, FontBytes bytes, bool readTables) {
    // Runs even when the rows are not wanted, so a bad extent is refused either way.
    if (!staysWithin(font, bytes)) {
        return FontError::ShortData;
    }
    if (readTables) {
        for (tLttComponent& component : font.components) {
            readRows(bytes, component.adjustmentsOffset, component.adjustmentsCount,
                     component.adjustments);
        }
        readRows(bytes, font.groupTypesOffset, font.groupTypesCount, font.groupTypes);
    }
    return FontError::None;
}

} // namespace

FontError LTT_parse_header(tLttHeader& font, std::string_view record) {
    if (!record.starts_with(kLttMagic)) {
        return FontError::NotALinkedFont;
    }
    RecordReader reader(record.substr(kLttMagic.size()));
    const u64 version = reader.number();
    // Compared before it is narrowed: as a u16, 65543 would pass for version 7.
    if (version > kLttLatestVersion) {
        return FontError::UnknownVersion;
    }
    font.version = static_cast<u16>(version);

    // Version 1 has no line for the count, and reading one would consume part of its single name.
    const u64 nameCount = font.version == kVersionWithOneName ? 1 : reader.number();
    if (nameCount < 1 || nameCount > kMaxNames) {
        return FontError::BadNameCount;
    }
    font.names.resize(static_cast<std::size_t>(nameCount));
    for (std::string& name : font.names) {
        name = reader.line();
    }
    font.fontName = reader.line();
    font.componentCount = static_cast<u16>(reader.number());
    font.primaryComponent = static_cast<u16>(reader.number());
    reader.forEachKey([&font](const auto& line) { storeHeaderKey(font, line); });

    // Before version 6 the maxp data follows straight after the records: with 3 components, at (3
    // + 1) * 512 = 2048. Set after the key lines, this replaces any maxp_offset among them.
    if (font.version < kFirstVersionWithMaxpOffset) {
        font.tables.maxp.offset = static_cast<u32>((font.componentCount + 1) * kLttRecordSize);
    }
    return font.componentCount == 0 ? FontError::NoComponents : FontError::None;
}

void LTT_parse_component(u16 version, tLttComponent& component, std::string_view record) {
    RecordReader reader(record);
    component.name = reader.line();
    component.fileName = reader.line();
    component.coverage[0] = static_cast<u32>(reader.number());
    component.coverage[1] = static_cast<u32>(reader.number());
    component.glyphCount = static_cast<u16>(reader.number());
    // Older records go straight on to the key lines. Reading a number there would take the first
    // letter off "ttcindex=1", and the key would no longer match.
    if (version >= kFirstVersionWithExtraGlyphs) {
        component.extraGlyphCount = static_cast<u16>(reader.number());
    }
    reader.forEachKey([&component](const auto& line) { storeComponentKey(component, line); });
}

FontError LTT_read_file(tLttHeader& font, FontBytes file, bool readTables) {
    if (const FontError error = parseRecords(font, file); error != FontError::None) {
        return error;
    }
    // The member pointer serves as the predicate, true for any address other than 0.
    if (std::ranges::any_of(font.components, &tLttComponent::memoryAddress)) {
        return FontError::AddressInFile;
    }
    return readBinaryData(font, file, readTables);
}

FontError LTT_parse_memory(tLttHeader& font, FontBytes image, bool readTables) {
    if (const FontError error = parseRecords(font, image); error != FontError::None) {
        return error;
    }
    // A negative offset wraps when parsed: -1 becomes 0xFFFFFFFF and -65536 becomes 0xFFFF0000.
    // Those in this range get an error of their own here, before the bounds check could report
    // short data. It matters just when there are rows to load.
    if (readTables && font.groupTypesCount != 0 &&
        font.groupTypesOffset >= kFirstNegativeGroupTypesOffset) {
        return FontError::BadGroupTypesOffset;
    }
    return readBinaryData(font, image, readTables);
}

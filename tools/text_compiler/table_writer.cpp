/*
 * Packs the lines of all messages into one byte array, in which an id is the offset of a line's
 * first version. Shared one-line messages come first with a single version each; after
 * kLastSharedId follow the messages with a version for every language, line by line. A version is
 * either the text itself, as runs of characters with the same high byte, or a reference to an
 * earlier copy. The packed table is then written out as an enum of ids and a C++ array.
 */
#include "tools/text_compiler/table_writer.h"

#include <stdexcept>

namespace texts {

namespace {

using namespace text_format;

using Bytes = std::vector<u8>;

// The size in a run's first byte has to stay below kReference, the value that marks a reference.
constexpr std::size_t kMaxRunSize = kReference - 1;
constexpr std::size_t kBytesPerSourceLine = 24;
constexpr const char* kGeneratedNotice = "// Written by the text compiler from design/texts/.\n";

// Expects characters of at most 16 bits. The typesetter reports larger ones, and after an error
// nothing is packed.
u8 highByte(wchar_t character) { return static_cast<u8>(character >> 8); }

// Writes each run as a byte with the page and the size, followed by the low bytes. The characters
// U+0041, U+0410 and U+0411 make two runs, of one and two characters, because the high byte
// changes from 0 to 4.
Bytes encodeRuns(std::wstring_view text) {
    Bytes bytes;
    while (!text.empty()) {
        const u8 high = highByte(text.front());
        const auto page = std::ranges::find(kPageHighBytes, high) - kPageHighBytes.begin();
        // On the explicit page the run begins with the high byte itself, which counts towards the
        // run's size.
        Bytes run = page == kExplicitPage ? Bytes{high} : Bytes{};
        while (!text.empty() && highByte(text.front()) == high && run.size() < kMaxRunSize) {
            run.push_back(static_cast<u8>(text.front()));
            text.remove_prefix(1);
        }
        // Comes after the characters have been consumed: whether text is left decides if the flag
        // for a further run is set.
        bytes.push_back(
            static_cast<u8>((text.empty() ? 0 : kMoreSegments) | page << kPageShift | run.size()));
        bytes.insert(bytes.end(), run.begin(), run.end());
    }
    if (bytes.size() > kMaxVersionSize) {
        throw std::runtime_error("a line is too long for the text table");
    }
    return bytes;
}

// Takes three bytes for ids up to 65535 and four above, with the high byte first. Id 70000 is
// 0x11170, so its bytes after the marker are 0x01, 0x11 and 0x70.
Bytes encodeReference(u32 id) {
    if (id > UINT16_MAX) {
        return {kReference | kLongReference, static_cast<u8>(id >> 16), static_cast<u8>(id >> 8),
                static_cast<u8>(id)};
    }
    return {kReference, static_cast<u8>(id >> 8), static_cast<u8>(id)};
}

// The calls must come in this order: addShared(), closeSharedRange(), addTranslated(), take().
// Whether an id lies above kLastSharedId tells if its line has a version for each language.
class Packer {
public:
    // False when the message needs a version for each language, or the shared range is full.
    bool addShared(const TypesetMessage& message) {
        const Lines& lines = message.lines.front();
        if (!message.shared || lines.size() != 1 || end() > kLastSharedId) {
            return false;
        }
        mTable.ids[message.key] = end();
        addVersion(lines.front());
        return true;
    }

    // Fills the rest of the range with zeros, so that the first translated id lies above
    // kLastSharedId. The last shared entry may start within the range and end beyond it; the
    // maximum keeps its bytes.
    void closeSharedRange() { mTable.bytes.resize(std::max(end(), kLastSharedId + 1)); }

    void addTranslated(const TypesetMessage& message) {
        mTable.ids[message.key] = end();
        // All languages of the first line come before those of the second, in the order of
        // kLocales. Each language must have as many lines as the first, which the typesetter
        // ensures by filling up to the field's line count.
        for (std::size_t line = 0; line < message.lines.front().size(); ++line) {
            for (const Lines& lines : message.lines) {
                addVersion(lines[line]);
            }
        }
    }

    PackedTable take() { return std::move(mTable); }

private:
    u32 end() const { return static_cast<u32>(mTable.bytes.size()); }

    void addVersion(const std::wstring& line) {
        // Remembers where a line was first written, so end() must be taken before the bytes are
        // added. That first copy is always written as runs, hence no reference leads to another
        // reference.
        const auto [first, isNew] = mFirstUse.try_emplace(line, end());
        const Bytes runs = encodeRuns(line);
        const Bytes reference = encodeReference(first->second);
        // At equal size the runs win: a repeated line that encodes to three bytes is written again
        // instead of as a three-byte reference.
        const Bytes& bytes = isNew || runs.size() <= reference.size() ? runs : reference;
        mTable.bytes.insert(mTable.bytes.end(), bytes.begin(), bytes.end());
    }

    PackedTable mTable;
    std::map<std::wstring, u32> mFirstUse;
};

} // namespace

PackedTable pack(const std::vector<TypesetMessage>& messages) {
    Packer packer;

    // Id 0, which a zeroed record holds, is the absent line.
    TypesetMessage blank{.key = "Blank", .shared = true};
    blank.lines.front() = {L" "};
    // Must be the first entry, since its offset in the empty table is what makes its id 0.
    packer.addShared(blank);

    std::vector<const TypesetMessage*> translated;
    for (const TypesetMessage& message : messages) {
        // A shared message with several lines, or one that finds the range full, is packed like a
        // translated one, with the same text for every language.
        if (!packer.addShared(message)) {
            translated.push_back(&message);
        }
    }
    packer.closeSharedRange();
    for (const TypesetMessage* message : translated) {
        packer.addTranslated(*message);
    }
    return packer.take();
}

std::string idsHeader(const PackedTable& table) {
    std::string header = kGeneratedNotice;
    header += "#pragma once\n\n#include \"platform/types.h\"\n\nenum class Text : u32 {\n";
    // The map is sorted by key, so the enumerators appear in the order of their names and not of
    // their values.
    for (const auto& [key, id] : table.ids) {
        header += "    " + key + " = " + std::to_string(id) + ",\n";
    }
    return header + "};\n";
}

std::string tableSource(const PackedTable& table) {
    std::string source = kGeneratedNotice;
    source += "#include \"display/hmi_view/text_lookup.h\"\n\nstatic constexpr u8 kBytes[] = {";
    for (std::size_t i = 0; i < table.bytes.size(); ++i) {
        source += (i % kBytesPerSourceLine == 0 ? "\n" : "") + std::to_string(table.bytes[i]) + ",";
    }
    return source + "\n};\n\nconstinit const std::span<const u8> HmiTextTable = kBytes;\n";
}

} // namespace texts

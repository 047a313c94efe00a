/*
 * Builds the linked font in memory as one string: a header record, one record for each component
 * in the given order, then the bytes of the embedded components back to back. The records are
 * padded to fixed sizes, so the place where the data starts is known before any record is written.
 * A component without a file name has its bytes appended and is found by offset and size; any
 * other is referred to by its file name.
 */
#include "tools/font_linker/ltt_writer.h"

#include <sstream>
#include <stdexcept>

namespace font_linker {
namespace {

// Fills up with zero bytes. A record that is too long throws, since cutting it would lose settings
// and letting it grow would shift every offset after it.
std::string padded(std::string record, std::size_t size) {
    if (record.size() > size) {
        throw std::length_error("a record of the linked font is too long:\n" + record);
    }
    record.resize(size, '\0');
    return record;
}

std::string headerRecord(const std::string& name, std::size_t componentCount) {
    constexpr int kNameCount = 1;
    constexpr int kPrimaryComponent = 0;
    std::ostringstream record;
    record << kLttMagic << kLttLatestVersion << '\n' << kNameCount << '\n';
    record << name << '\n' << name << '\n';
    record << componentCount << '\n' << kPrimaryComponent << '\n';
    record << "subfamily=Regular\n";
    return padded(record.str(), kLttLongHeaderSize);
}

std::string componentRecord(const Component& component, std::size_t embeddedOffset) {
    constexpr int kExtraGlyphs = 0;
    std::ostringstream record;
    record << std::showbase << component.name << '\n' << component.fileName << '\n';
    // std::hex stays in force until std::dec below, which the counts, offset and size need. With
    // showbase a coverage word of 255 is written 0xff, and zero as a plain 0.
    record << std::hex << component.coverage[0] << '\n' << component.coverage[1] << '\n';
    record << std::dec << component.glyphCount << '\n' << kExtraGlyphs << '\n';
    if (component.fileName.empty()) {
        record << "embeddedoffset=" << embeddedOffset << '\n';
        record << "embeddedsize=" << component.data.size() << '\n';
    } else {
        record << "targetdirectory=.\n";
    }
    for (std::size_t word = 0; word < kLttCoverageKeys.size(); ++word) {
        if (!kLttCoverageKeys[word].empty() && component.coverage[word] != 0) {
            record << kLttCoverageKeys[word] << '=' << std::hex << component.coverage[word] << '\n';
        }
    }
    return padded(record.str(), kLttRecordSize);
}

} // namespace

std::string writeLinkedFont(const std::string& name, const std::vector<Component>& components) {
    const std::size_t dataOffset = kLttLongHeaderSize + components.size() * kLttRecordSize;
    std::string records = headerRecord(name, components.size());
    std::string data;
    for (const Component& component : components) {
        // The size of the data so far is this component's offset, so the record must be made
        // before its bytes are appended. With embedded components of 100 and 50 bytes, the offsets
        // are dataOffset and dataOffset + 100.
        records += componentRecord(component, dataOffset + data.size());
        if (component.fileName.empty()) {
            data += component.data;
        }
    }
    return records + data;
}

} // namespace font_linker

/*
 * Decodes the packed text table by walking it from a byte offset, since nothing in it gives the
 * length of a version or an entry beforehand. A version is found by skipping those of the
 * languages before it, then its runs are widened into the caller's buffer until the chain ends,
 * the buffer is full or a reference turns up. The functions keep no state, and the walks stop at
 * the table's end.
 */
#include "display/hmi_view/text_format.h"

#include <algorithm>

namespace text_format {

namespace {

// All size bits set mark a reference, which leaves a run at most 30 bytes.
bool isReference(u8 header) { return (header & kSizeMask) == kReference; }

// The bytes after the header at this offset; none when the table ends before them.
std::span<const u8> segmentBody(std::span<const u8> table, u32 offset) {
    const u8 header = table[offset];
    const std::size_t referenceSize = (header & kLongReference) != 0 ? 3 : 2;
    const std::size_t size = isReference(header) ? referenceSize : header & kSizeMask;
    const auto rest = table.subspan(offset + 1);
    // A segment cut off by the table's end counts as empty, so no byte past the table is read.
    return rest.first(size <= rest.size() ? size : 0);
}

u32 skipVersion(std::span<const u8> table, u32 offset) {
    for (bool more = true; more && offset < table.size();) {
        more = (table[offset] & kMoreSegments) != 0;
        // The header alone moves the offset by one, so the loop ends even on empty bodies.
        offset += 1 + static_cast<u32>(segmentBody(table, offset).size());
    }
    return offset;
}

// Returns the number of characters written.
std::size_t copyRun(u8 header, std::span<const u8> run, std::span<wchar_t> out) {
    const u8 page = (header >> kPageShift) & kPageMask;
    if (page == kExplicitPage && run.empty()) {
        return 0;
    }
    const u8 high = page == kExplicitPage ? run.front() : kPageHighBytes[page];
    const auto lowBytes = run.subspan(page == kExplicitPage ? 1 : 0);
    const std::size_t count = std::min(lowBytes.size(), out.size());
    for (std::size_t i = 0; i < count; ++i) {
        // With page 2 the high byte is 0x04, so a low byte of 0x10 gives 0x0410.
        out[i] = static_cast<wchar_t>(high << 8 | lowBytes[i]);
    }
    return count;
}

i32 readVersion(std::span<const u8> table, u32 offset, std::span<wchar_t> out) {
    // One place is held back for the terminator, which is why `out` must not be empty.
    const std::span<wchar_t> room = out.first(out.size() - 1);
    std::size_t length = 0;
    i32 result = kTextWritten;
    while (offset < table.size()) {
        const u8 header = table[offset];
        const auto body = segmentBody(table, offset);
        if (isReference(header)) {
            // The id is stored high byte first: 0x01, 0x02 gives 258. A reference ends the
            // version, whatever its kMoreSegments bit says.
            result = 0;
            for (const u8 byte : body) {
                result = result << 8 | byte;
            }
            break;
        }
        length += copyRun(header, body, room.subspan(length));
        if ((header & kMoreSegments) == 0 || length == room.size()) {
            break;
        }
        offset += 1 + static_cast<u32>(body.size());
    }
    out[length] = L'\0';
    return result;
}

} // namespace

u32 versionOf(std::span<const u8> table, u32 id, u8 language) {
    u32 offset = id;
    for (u8 skipped = 0; id > kLastSharedId && skipped < language; ++skipped) {
        offset = skipVersion(table, offset);
    }
    return offset;
}

u32 nextEntry(std::span<const u8> table, u32 id) {
    // Beyond the shared ids this passes 20 versions and then the last; a shared entry has just one
    // to skip.
    return skipVersion(table, versionOf(table, id, kLanguageCount - 1));
}

i32 readText(std::span<const u8> table, u32 id, u8 language, std::span<wchar_t> out) {
    const i32 reference = readVersion(table, versionOf(table, id, language), out);
    return reference == kTextWritten ? kTextWritten : readVersion(table, reference, out);
}

} // namespace text_format

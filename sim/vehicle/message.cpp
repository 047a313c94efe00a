/*
 * Translates between frames and the link's words. Encoding builds the count, the header and the
 * payload and lets sealMessage add the checksum. Decoding checks count and checksum first, then
 * looks for the two fixed messages, and only then reads the header as a frame's type and table
 * index.
 */
#include "sim/vehicle/message.h"

#include <algorithm>

namespace sim {
namespace {

constexpr u8 kActionType = 1;
constexpr u8 kDataType = 2;
constexpr std::array<u16, 4> kStartMessage{0x0004, 0x0300, 0x0101, 0x0009};
constexpr std::array<u16, 4> kKeepAliveMessage{0x0004, 0x0300, 0x0000, 0x0007};

u8 high(u16 word) { return static_cast<u8>(word >> 8); }
u8 low(u16 word) { return static_cast<u8>(word); }
u16 join(unsigned first, unsigned second) { return static_cast<u16>(first << 8 | second); }

// Adds up bytes, not words: 0x0004, 0x0300 and 0x0101 give 4 + 3 + 1 + 1 = 9, the start message's
// last word.
u16 checksumOf(std::span<const u16> words) {
    unsigned sum = 0;
    for (const u16 word : words) {
        sum += high(word) + low(word);
    }
    return static_cast<u16>(sum);
}

} // namespace

Message sealMessage(Message words) {
    words.push_back(checksumOf(words));
    return words;
}

Message encodeMessage(SbusFrameId id, sbus::FrameBytes bytes) {
    const u8 type = sbus::isDataFrame(id) ? kDataType : kActionType;
    Message words{0, join(type, sbus::tableIndexOf(id) + 1U)};
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        words.push_back(join(bytes[at], at + 1 < bytes.size() ? bytes[at + 1] : 0));
    }
    // The count is in bytes, without itself and the checksum: four payload bytes make 2 * (4 - 1)
    // = 6.
    words.front() = static_cast<u16>(2 * (words.size() - 1));
    return sealMessage(std::move(words));
}

DecodedMessage decodeMessage(std::span<const u16> words) {
    const std::size_t count = words.empty() ? 0 : words.front();
    const std::size_t checksumAt = count / 2 + 1;
    // An even count of at least 2 puts the checksum at index 2 or later, so the header read below
    // exists.
    if (count == 0 || count % 2 != 0 || checksumAt >= words.size() ||
        checksumOf(words.first(checksumAt)) != words[checksumAt]) {
        return {MessageKind::Damaged};
    }
    const auto message = words.first(checksumAt + 1);
    if (std::ranges::equal(message, kStartMessage)) {
        return {MessageKind::Start};
    }
    if (std::ranges::equal(message, kKeepAliveMessage)) {
        return {MessageKind::KeepAlive};
    }

    const u8 type = high(message[1]);
    const u8 index = low(message[1]);
    // Index 0 stands for no frame, as the encoder adds one to the table index.
    if ((type != kActionType && type != kDataType) || index == 0) {
        return {MessageKind::Unknown};
    }
    const auto id = static_cast<SbusFrameId>(
        sbus::kSentFrameBit + (type == kDataType ? sbus::kDataFrameBit : 0) + index - 1);
    const std::size_t length = nw_sil_frame_length(id);
    const auto payload = message.subspan(2, checksumAt - 2);
    if (length == 0 || payload.size() != (length + 1) / 2) {
        return {MessageKind::Unknown};
    }
    std::vector<u8> bytes;
    for (const u16 word : payload) {
        bytes.insert(bytes.end(), {high(word), low(word)});
    }
    // Cuts off the byte that fills the last word of an odd length.
    bytes.resize(length);
    return {MessageKind::Frame, {.id = id, .bytes = std::move(bytes)}};
}

} // namespace sim

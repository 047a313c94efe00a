/*
 * Packs a frame into the link's message words and takes a received payload apart again.
 */
#include "infrastructure/sbus/link_message.h"

#include <numeric>

namespace sbus {

// The longest frame, 355 bytes, fills 178 words, so its checksum lands at index 180 of 184.
static_assert(kFirstPayloadWord + kFrameLengthLimit / 2 < kMessageCapacity);

void buildMessage(SbusFrameId id, FrameBytes frame, SbusLinkMessage& message) {
    const MessageType type = isDataFrame(id) ? MessageType::Data : MessageType::Action;
    message[kCountWord] = countFor(frame.size());
    // Numbers start at 1 on the link, so index 0 is sent as 1.
    message[kHeaderWord] = makeWord(static_cast<u8>(type), static_cast<u8>(tableIndexOf(id) + 1));

    std::size_t end = kFirstPayloadWord;
    for (std::size_t byte = 0; byte < frame.size(); byte += 2) {
        // An odd last byte is padded with 0, which countFor counts too.
        message[end++] = makeWord(frame[byte], byte + 1 < frame.size() ? frame[byte + 1] : u8{0});
    }
    message[end] = std::accumulate(message.begin(), message.begin() + end, u16{0}, addToChecksum);
}

void copyPayload(std::span<const u16> message, std::span<u8> frame) {
    for (std::size_t byte = 0; byte < frame.size(); ++byte) {
        const u16 word = message[kFirstPayloadWord + byte / 2];
        frame[byte] = byte % 2 == 0 ? highByte(word) : lowByte(word);
    }
}

} // namespace sbus

// The message that carries one frame over the link, as 16-bit words: a count of the bytes between
// it and the checksum, a header (type, index), the payload with its first byte in the high half of
// a word, and a checksum, which is the sum of all bytes before it. Nothing here keeps state.
#pragma once

#include "infrastructure/sbus/frames.h"

namespace sbus {

constexpr std::size_t kCountWord = 0;
constexpr std::size_t kHeaderWord = 1;
constexpr std::size_t kFirstPayloadWord = 2;

// A frame that the cluster sends must be shorter than this.
constexpr std::size_t kFrameLengthLimit = 356;
constexpr std::size_t kMessageCapacity = 184;

enum class MessageType : u8 { Action = 1, Data = 2, LinkControl = 3 };

} // namespace sbus

using SbusLinkMessage = std::array<u16, sbus::kMessageCapacity>;

namespace sbus {

constexpr SbusLinkMessage kStartMessage{0x0004, 0x0300, 0x0101, 0x0009};
constexpr SbusLinkMessage kKeepAliveMessage{0x0004, 0x0300, 0x0000, 0x0007};

constexpr u8 highByte(u16 word) { return static_cast<u8>(word >> 8); }
constexpr u8 lowByte(u16 word) { return static_cast<u8>(word); }
constexpr u16 makeWord(u8 high, u8 low) { return static_cast<u16>(high << 8 | low); }

constexpr u16 addToChecksum(u16 sum, u16 word) {
    return static_cast<u16>(sum + highByte(word) + lowByte(word));
}

// The count word of a message that carries a frame of this length.
constexpr u16 countFor(std::size_t frameLength) {
    return static_cast<u16>(sizeof(u16) + frameLength + frameLength % 2);
}

constexpr MessageType typeOf(std::span<const u16> message) {
    return MessageType{highByte(message[kHeaderWord])};
}

// `frame` is shorter than kFrameLengthLimit.
void buildMessage(SbusFrameId id, FrameBytes frame, SbusLinkMessage& message);

// The message's count is countFor(frame.size()).
void copyPayload(std::span<const u16> message, std::span<u8> frame);

} // namespace sbus

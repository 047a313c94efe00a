// The vehicle's own reading of the link's message format. It shares no code with the cluster's
// driver and message manager, so that each side checks the other. Nothing here keeps state, so any
// thread may use it.
#pragma once

#include "sim/vehicle/frame.h"

namespace sim {

// Count word, header word, payload and checksum.
using Message = std::vector<u16>;

enum class MessageKind { Damaged, Start, KeepAlive, Frame, Unknown };

struct DecodedMessage {
    MessageKind kind;
    Frame frame = {};
};

Message encodeMessage(SbusFrameId id, sbus::FrameBytes bytes);

// Appends the checksum to a count word, a header word and a payload.
Message sealMessage(Message words);

// `words` are all that the cluster sent in one transfer; the message is at their front.
DecodedMessage decodeMessage(std::span<const u16> words);

} // namespace sim

// The layout shared by the messages of the link task's queue and of the HMI logic's queue.
#pragma once

#include "infrastructure/sbus/frames.h"

#include <algorithm>

namespace sbus {

template <typename Type>
struct QueueMessage {
    Type type{};
    // The number of 32-bit words in use after this one; the queue copies no more than that.
    u32 count = 0;
    // A frame's id, or the one value of a message that carries no frame.
    u32 value = 0;
    std::array<u8, kLongestReceivedFrame> bytes{};

    static QueueMessage ofFrame(Type type, SbusFrameId id, FrameBytes frame) {
        QueueMessage message{.type = type, .value = id};
        const std::size_t length = std::min(frame.size(), message.bytes.size());
        std::copy_n(frame.begin(), length, message.bytes.begin());
        message.count = static_cast<u32>(1 + (length + sizeof(u32) - 1) / sizeof(u32));
        return message;
    }

    [[nodiscard]] SbusFrameId frameId() const { return static_cast<SbusFrameId>(value); }
    [[nodiscard]] FrameBytes frame() const {
        return {bytes.data(), nw_sil_frame_length(frameId())};
    }
};

} // namespace sbus

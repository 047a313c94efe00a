// The link's serial port. The vehicle clocks it, one 16-bit word in each direction at a time.
#pragma once

#include "sim/kernel/kernel.h"

#include <optional>

namespace sim {

class SerialPort : public Device {
public:
    static constexpr u32 kAddress = 0xFFF40000;
    static constexpr u32 kSize = 0x10;

    // Shifts the vehicle's word in and the cluster's out; nothing when the cluster has none loaded.
    std::optional<u16> exchange(u16 word);

    u32 read(u32 offset, u32 bytes) override;
    void write(u32 offset, u32 bytes, u32 value) override;

    std::function<void()> onWordLoaded;

private:
    [[nodiscard]] bool running() const;

    u32 mFormat = 0;
    u32 mControl = 0;
    u16 mReceived = 0;
    std::optional<u16> mLoaded;
};

SerialPort& serialPort();

} // namespace sim

// The two blocks that turn edges of the link's handshake lines into interrupts. In both, a request
// stays up until the driver writes its bit as 0.
#pragma once

#include "sim/kernel/kernel.h"

#include <array>

namespace sim {

// Watches the vehicle's RTR and RTS lines. It notes an edge even while the line is disabled.
class ExternalInterrupts : public Device {
public:
    static constexpr u32 kAddress = 0xFFFE4000;
    static constexpr u32 kSize = 0x0C;

    enum class Line : u32 { Rtr = 2, Rts = 3 };

    void setLevel(Line line, bool high);
    void toggle(Line line);

    u32 read(u32 offset, u32 bytes) override;
    void write(u32 offset, u32 bytes, u32 value) override;

private:
    void updateInterrupts() const;

    u32 mLevels = 0;
    u32 mEnabled = 0;
    u32 mRequests = 0;
    u32 mModes = 0;
};

// Watches the TIP line. It notes an edge only while it is enabled.
class TipInterrupt : public Device {
public:
    static constexpr u32 kAddress = 0xFFF42000;
    static constexpr u32 kSize = 0xF8;

    void onEdge(bool rising);

    u32 read(u32 offset, u32 bytes) override;
    void write(u32 offset, u32 bytes, u32 value) override;

private:
    u32& at(u32 offset) { return mRegisters[offset / sizeof(u32)]; }
    void updateInterrupt();

    std::array<u32, kSize / sizeof(u32)> mRegisters{};
};

ExternalInterrupts& externalInterrupts();
TipInterrupt& tipInterrupt();

} // namespace sim

/*
 * Routes register accesses to the device models attached to physical address ranges. Mapping looks
 * the device up once and stores it in the window with the start offset; each access then checks
 * its bounds and alignment and goes straight to that device.
 */
#include "platform/registers.h"
#include "sim/kernel/scheduler.h"

#include <vector>

namespace sim {

namespace {

struct BusSlot {
    u32 address;
    u32 size;
    Device* device;
};

std::vector<BusSlot>& busSlots() {
    static std::vector<BusSlot> slots;
    return slots;
}

Device& deviceFor(void* mapping, u32 windowSize, u32 offset, u32 bytes) {
    // The sum is made in 64 bits so that it cannot wrap. In a window of 0x10, 4 bytes at 0xE would
    // end at 0x12 and are refused.
    if (mapping == nullptr || u64{offset} + bytes > windowSize || offset % bytes != 0) {
        panic("bus error: %u bytes at offset 0x%X of a register window of 0x%X", bytes, offset,
              windowSize);
    }
    return *static_cast<Device*>(mapping);
}

} // namespace

void attachDevice(u32 physicalAddress, u32 size, Device& device) {
    // Goes to the front because map() stops at the first slot that holds the address.
    busSlots().insert(busSlots().begin(), {physicalAddress, size, &device});
}

} // namespace sim

namespace platform {

RegisterWindow RegisterWindow::map(u32 physicalAddress, u32 size) {
    RegisterWindow window;
    for (const sim::BusSlot& slot : sim::busSlots()) {
        // This wraps when the address lies below the slot; the next test discards that case.
        const u32 start = physicalAddress - slot.address;
        if (physicalAddress < slot.address || start >= slot.size) {
            continue;
        }
        // A window that runs past the device's end stays unmapped, and older slots are not tried.
        if (u64{start} + size <= slot.size) {
            window.mMapping = slot.device;
            window.mStart = start;
            window.mSize = size;
        }
        break;
    }
    return window;
}

void RegisterWindow::unmap() { *this = {}; }

u32 RegisterWindow::read(u32 offset, u32 bytes) const {
    // Keeps the thread from being switched out while the device is halfway through an access.
    const sim::Scheduler::BetweenThreads indivisible;
    return sim::deviceFor(mMapping, mSize, offset, bytes).read(mStart + offset, bytes);
}

void RegisterWindow::write(u32 offset, u32 bytes, u32 value) const {
    {
        const sim::Scheduler::BetweenThreads indivisible;
        sim::deviceFor(mMapping, mSize, offset, bytes).write(mStart + offset, bytes, value);
    }
    // Outside the block above, so that an interrupt raised by the write is delivered and a more
    // urgent thread runs before the caller goes on.
    sim::Scheduler::instance().checkpoint();
}

} // namespace platform

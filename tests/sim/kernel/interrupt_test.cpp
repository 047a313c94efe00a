/*
 * Exercises interrupt delivery on the simulated kernel: masking, handlers, event attachment and
 * register windows. The tests that count interrupts share one counter, which nothing here sets
 * back to zero, so each relies on starting in a fresh process.
 */
#include "platform/interrupts.h"
#include "platform/registers.h"
#include "platform/system_page.h"
#include "sim/kernel/kernel.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLine = 20;

int handled = 0;

bool countInterrupt() {
    ++handled;
    // False means that no thread is to be woken.
    return false;
}

TEST(Interrupts, NestedGuardsKeepHandlersOutUntilTheLastEnds) {
    platform::attachInterrupt(kLine, countInterrupt);
    sim::Timer device([] { sim::pulseInterrupt(kLine); });
    // The pulse comes after 1 us, in the middle of the 2 us spin, while both guards are held. It
    // stays pending when the inner one ends and is delivered when the outer one does.
    device.startAfter(1us);
    {
        const platform::InterruptGuard outer;
        {
            const platform::InterruptGuard inner;
            platform::spinFor(2us);
        }
        EXPECT_EQ(handled, 0);
    }
    EXPECT_EQ(handled, 1);
}

TEST(InterruptsDeathTest, BlockingWhileMaskedEndsTheRun) {
    const platform::InterruptGuard masked;
    EXPECT_EXIT(platform::sleepFor(1ms), testing::ExitedWithCode(1), "with interrupts masked");
}

TEST(Interrupts, HandlerWakesItsThreadOnlyWhenItAsks) {
    // Only the fifth tick returns true, so the single wait below lasts five tick periods.
    platform::attachInterrupt(platform::systemClock().interruptLine, [] { return ++handled == 5; });
    platform::waitForInterrupt();
    EXPECT_EQ(platform::now(), 5 * platform::systemClock().tickPeriod);
}

TEST(Interrupts, EventAttachmentMasksAHeldLineUntilItIsUnmasked) {
    platform::InterruptId id = platform::kNoInterrupt;
    sim::spawn("handler", 60, [&] {
        id = platform::attachInterruptEvent(kLine);
        for (;;) {
            platform::waitForInterrupt();
            ++handled;
        }
    });
    // The spawned thread already holds the line, so a second attachment is refused.
    EXPECT_EQ(platform::attachInterruptEvent(kLine), platform::kNoInterrupt);

    sim::driveInterrupt(kLine, true);
    platform::sleepFor(1ms);
    EXPECT_EQ(handled, 1);
    // The line is still high, so unmasking delivers again at once. After it goes low, unmasking
    // brings nothing.
    platform::unmaskInterrupt(id);
    EXPECT_EQ(handled, 2);
    sim::driveInterrupt(kLine, false);
    platform::unmaskInterrupt(id);
    EXPECT_EQ(handled, 2);
}

class Doorbell : public sim::Device {
public:
    // Returns the offset, so a test can see which address reached the device.
    u32 read(u32 offset, u32 /*bytes*/) override { return offset; }
    void write(u32 /*offset*/, u32 /*bytes*/, u32 /*value*/) override {
        sim::pulseInterrupt(kLine);
        EXPECT_EQ(handled, 0) << "the handler ran inside the device";
    }
};

TEST(RegisterBusDeathTest, WindowReachesItsDeviceAndNothingElse) {
    constexpr u32 kAddress = 0x1000;
    Doorbell doorbell;
    sim::attachDevice(kAddress, 0x20, doorbell);
    platform::attachInterrupt(kLine, countInterrupt);
    // The device covers 0x20 bytes, and this range would run on to 0x30.
    EXPECT_FALSE(platform::RegisterWindow::map(kAddress + 0x10, 0x20));

    const auto window = platform::RegisterWindow::map(kAddress + 0x10, 8);
    // Offset 4 of a window at 0x10 reaches the device as 0x14.
    EXPECT_EQ(window.read32(4), 0x14U);
    window.write32(0, 1);
    EXPECT_EQ(handled, 1);
    // Offset 8 is just past the window, though still within the device.
    EXPECT_EXIT(window.read32(8), testing::ExitedWithCode(1), "bus error");
}

} // namespace

// Opening the driver and the render target on a board that lacks something.
#include "display/target/controller_registers.h"
#include "platform/interrupts.h"
#include "sim/board/display/display_controller.h"
#include "tests/display/target/target_fixture.h"

namespace {

namespace reg = gfx::reg;
using testing::ElementsAre;

// Takes the controller's place on the bus, and only keeps what is written.
class BareRegisters : public sim::Device {
public:
    // The size may be less than the real window, which is how a test offers the driver a window
    // that is too short. Attaching hands the bus a reference to this object, so it must stay at
    // one address.
    explicit BareRegisters(u32 size) : mRegisters(size) {
        sim::attachDevice(reg::kWindowAddress, size, *this);
    }

    u32 read(u32 offset, u32 bytes) override { return mRegisters.read(offset, bytes); }
    void write(u32 offset, u32 bytes, u32 value) override {
        mRegisters.write(offset, bytes, value);
    }

private:
    sim::RegisterFile mRegisters;
};

// Takes all of the video memory but `spare` bytes.
tVideoBuffer occupyVideoMemory(u32 spare) {
    // Leaves exactly `spare` bytes free, because the size is the whole arena less that amount. It
    // needs an arena that is still empty, otherwise the allocation itself fails.
    tVideoBuffer buffer{.size =
                            sim::VideoArena::kEndAddress - sim::VideoArena::kFirstAddress - spare};
    EXPECT_TRUE(DrvVideoAlloc(buffer));
    return buffer;
}

TEST(Opening, FailsWithoutTheRegisterWindowAndLeavesTheDriverHarmless) {
    // Only the first half of the window answers, so opening fails before the driver has any
    // registers, and drv_reg stays empty.
    const BareRegisters tooFew(reg::kWindowSize / 2);
    EXPECT_FALSE(egl_OpenDisplay());
    EXPECT_FALSE(drv_reg);
    EXPECT_EQ(DrvVideoBytesInUse(), 0U);

    // After a failed opening, calls with a result must return false, and the two without one must
    // simply return.
    EXPECT_FALSE(DrvDisplayEnable(0, true));
    EXPECT_FALSE(DrvLayerConfigure(0, 0, LayerFormat::Rgb16, 1280, 422, 2560, 0));
    EXPECT_FALSE(DrvLayerApply(0, {}, 0, false));
    DrvWaitVsync();
    egl_CloseDisplay();
}

TEST(Opening, FailsWhileTheInterruptIsTakenAndStopsTheControllerAgain) {
    // The line is taken before the driver asks for it. The clock divider reading 0 afterwards
    // shows that the controller is not left running.
    const platform::InterruptId rival = platform::attachInterruptEvent(reg::kInterruptLine);
    std::array<tDisplayConfig, kDisplayUnits> configs;
    EXPECT_FALSE(DrvOpen(configs, 0));
    EXPECT_FALSE(drv_reg);
    EXPECT_EQ(sim::displayController().read(reg::unitBase(0) + reg::kClockDivider, 1), 0U);
    EXPECT_FALSE(DrvOpen(configs, 0)) << "the other handler is still attached";

    platform::detachInterrupt(rival);
    ASSERT_TRUE(DrvOpen(configs, 0));
    // One frame period and a little more lets the first sync arrive but not a second. Bit 0 of
    // drv_sync stands for unit 0, hence 1.
    platform::sleepFor(sim::kFramePeriod + 1ms);
    EXPECT_EQ(drv_sync, 1U);
}

TEST(Opening, NamesWhatFoundNoRoomInVideoMemoryAndClosingGivesAllBack) {
    ASSERT_TRUE(egl_OpenDisplay());
    // What a complete opening uses. Each pass below lowers it by one allocation, so the table must
    // keep the reverse of the order in which opening allocates.
    u32 spare = DrvVideoBytesInUse();
    // From the last allocation to the first.
    const std::pair<u32, const wchar_t*> needs[] = {
        {0xB9000, L"Could not create font texture (out of RAM)"},
        {2'002'048, L"ERROR - Unabled to create color texture bitmap!"},
        {1'001'536, L"ERROR - Unabled to create alpha texture bitmap!"},
        {440'256, L"ERROR - Unabled to create scratch bitmap!"},
        {220'608, L"ERROR - Unabled to create blend bitmap!"},
        {64 * 66 * 2, L"ERROR - Unabled to create color bitmap!"},
        {512 * 422 * 2, nullptr}, // the last layer's second buffer
    };
    egl_CloseDisplay();

    for (const auto& [bytes, message] : needs) {
        // One alignment unit too little makes just the last remaining allocation fail. In the
        // first pass that is the 0xB9000 bytes of the font texture. The second pass has 0xB9000
        // less, so the font texture is never reached and the 2'002'048 bytes find no room.
        tVideoBuffer rest = occupyVideoMemory(spare - kVideoAlignment);
        EXPECT_FALSE(egl_OpenDisplay());
        EXPECT_EQ(takeReports(), message != nullptr ? std::vector<std::wstring>{message}
                                                    : std::vector<std::wstring>{});
        // Closing also has to follow an opening that failed, since the allocations before the
        // failing one were made.
        egl_CloseDisplay();
        DrvVideoFree(rest);
        ASSERT_EQ(DrvVideoBytesInUse(), 0U);
        spare -= bytes;
    }
}

// The modelled controller has one panel, so it never raises the second unit's sync.
TEST(DisplayInterrupt, ServesTheSourcesThatAreNotMaskedInOrder) {
    const BareRegisters registers(reg::kWindowSize);
    std::array<tDisplayConfig, kDisplayUnits> configs;
    ASSERT_TRUE(DrvOpen(configs, 0));
    // Static, so that the callbacks can reach it without a capture.
    static std::vector<std::string> calls;
    DrvSetRenderCompleteCallback([](void*) { calls.emplace_back("list"); }, nullptr);
    DrvSetVsyncCallback([](u32 unit) { calls.push_back("sync " + std::to_string(unit)); });
    const auto interrupt = [] {
        drv_reg.write32(reg::kInterruptStatus, 2 | 4 | 64);
        sim::pulseInterrupt(reg::kInterruptLine);
        // Takes the calls and leaves the list empty, so each interrupt is compared on its own.
        return std::exchange(calls, {});
    };

    EXPECT_THAT(interrupt(), ElementsAre("list", "sync 0"));
    drv_reg.write32(reg::kInterruptMask, ~0U);
    EXPECT_THAT(interrupt(), ElementsAre("list", "sync 0", "sync 1"));
    // The test wrote 70 to this register, so ~64 can only be what the handler wrote last. These
    // registers keep a written value as it is.
    EXPECT_EQ(drv_reg.read32(reg::kInterruptStatus), ~64U);
    // One bit for each unit: 1 for unit 0 and 2 for unit 1.
    EXPECT_EQ(drv_sync, 3U);
    DrvClose();
}

} // namespace

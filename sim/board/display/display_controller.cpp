/*
 * Register writes drive this model. Most are just stored, but one to the list start register draws
 * the list at once and arms a timer that raises list-done later. A second timer re-arms itself
 * every frame period for the vertical sync while the clock divider is not zero. Both timers end in
 * raise(), which sets status bits and works out the interrupt line again. No picture is kept: it
 * is composed from registers and video memory on request.
 */
#include "sim/board/display/display_controller.h"

#include "display/target/controller_registers.h"
#include "sim/board/display/scan_out.h"

#include <cstdio>

namespace sim {

namespace reg = gfx::reg;

namespace {

// A list is carried out at once, but reported done only after the time that the hardware would
// take. A full redraw of all layers comes to about one frame.
constexpr Duration kListStartTime = 20us;
constexpr Duration kTimePerWord = 20ns;
constexpr Duration kTimePerPixel = 5ns;

} // namespace

DisplayController::DisplayController(VideoArena& arena)
    : mArena(arena), mRegisters(reg::kWindowSize), mDrawingUnit(arena),
      mListTimer([this] { raise(reg::kListDone); }), mSyncTimer([this] { verticalSync(); }) {}

u32 DisplayController::read(u32 offset, u32 bytes) { return mRegisters.read(offset, bytes); }

void DisplayController::write(u32 offset, u32 bytes, u32 value) {
    switch (offset) {
    case reg::kInterruptStatus:
        // A bit written as zero is cleared and one written as one keeps its state: status 0b11
        // with 0b01 written becomes 0b01.
        mRegisters.write(offset, bytes, mRegisters.read(offset) & value);
        updateInterruptLine();
        break;
    case reg::kInterruptMask:
        mRegisters.write(offset, bytes, value);
        updateInterruptLine();
        break;
    case reg::kListStart:
        // Only bit 0 counts. The value is not stored, so writing one again starts another list.
        if ((value & 1) != 0) {
            startList();
        }
        break;
    default:
        mRegisters.write(offset, bytes, value);
        ++mChangeCount;
        break;
    }

    // The syncs follow the pixel clock, whether or not the output is on.
    if (mRegisters.read(reg::unitBase(0) + reg::kClockDivider, sizeof(u8)) == 0) {
        mSyncTimer.cancel();
    } else if (!mSyncTimer.running()) {
        // Only an idle timer is started, since restarting it at each register write would keep
        // pushing the next sync back.
        mSyncTimer.startAfter(kFramePeriod);
    }
}

void DisplayController::scanOut(Picture& picture) const {
    sim::scanOut(mRegisters, mArena, picture);
}

Picture DisplayController::picture() const {
    Picture shown(kPanelWidth, kPanelHeight);
    scanOut(shown);
    return shown;
}

void DisplayController::startList() {
    const u32 address = mRegisters.read(reg::kListAddress);
    const u32 words = mRegisters.read(reg::kListLength) & reg::kListLengthMask;
    // A list started within the busy time of the last is not drawn, yet counts as run and as
    // faulty. The running timer keeps its deadline.
    const ListOutcome outcome = mListTimer.running()
                                    ? ListOutcome{.fault = "started while another is running"}
                                    : mDrawingUnit.run(address, words);
    ++mListsRun;
    ++mChangeCount;
    if (!outcome.fault.empty()) {
        ++mFaultyLists;
        std::fprintf(stderr, "hmi: display controller, list at 0x%08X: %s\n", address,
                     outcome.fault.c_str());
    }
    if (!mListTimer.running()) {
        // For 1000 words and 100000 pixels this is 20us + 20us + 500us = 540us.
        mListTimer.startAfter(kListStartTime + words * kTimePerWord +
                              static_cast<i64>(outcome.pixels) * kTimePerPixel);
    }
}

void DisplayController::verticalSync() {
    mSyncTimer.startAfter(kFramePeriod);
    raise(reg::kVsyncUnit0);
}

void DisplayController::raise(u32 sources) {
    mRegisters.write(reg::kInterruptStatus, sizeof(u32),
                     mRegisters.read(reg::kInterruptStatus) | sources);
    updateInterruptLine();
}

// The line depends on both registers, so this must follow a change to either.
void DisplayController::updateInterruptLine() const {
    driveInterrupt(reg::kInterruptLine, (mRegisters.read(reg::kInterruptStatus) &
                                         mRegisters.read(reg::kInterruptMask)) != 0);
}

DisplayController& displayController() {
    // Never destroyed: static destructors of the process may still close the display.
    static DisplayController& controller = *new DisplayController(videoArena());
    return controller;
}

} // namespace sim

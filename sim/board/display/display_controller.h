// The display controller at its registers: it runs render lists, raises the list-done and
// vertical-sync interrupts, and feeds the panel.
#pragma once

#include "sim/board/display/drawing_unit.h"
#include "sim/board/display/picture.h"
#include "sim/board/display/register_file.h"
#include "sim/kernel/kernel.h"

namespace sim {

constexpr int kPanelWidth = 1280;
constexpr int kPanelHeight = 422;
constexpr Duration kFramePeriod = Duration(1s) / 60;

class DisplayController : public Device {
public:
    explicit DisplayController(VideoArena& arena);

    u32 read(u32 offset, u32 bytes) override;
    void write(u32 offset, u32 bytes, u32 value) override;

    // What the panel shows now. It is worked out only when somebody asks.
    void scanOut(Picture& picture) const;
    Picture picture() const;

    // Grows whenever the picture may have changed.
    u64 changeCount() const { return mChangeCount; }

    // A faulty list is also reported on standard error. It ends early, but still counts as done.
    u64 listsRun() const { return mListsRun; }
    u64 faultyLists() const { return mFaultyLists; }

private:
    void startList();
    void verticalSync();
    void raise(u32 sources);
    void updateInterruptLine() const;

    VideoArena& mArena;
    RegisterFile mRegisters;
    DrawingUnit mDrawingUnit;
    Timer mListTimer;
    Timer mSyncTimer;
    u64 mChangeCount = 0;
    u64 mListsRun = 0;
    u64 mFaultyLists = 0;
};

DisplayController& displayController();

} // namespace sim

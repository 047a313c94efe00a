// The display controller's drawing unit: decodes render lists and has the painter carry them out.
// Its registers keep their values from one list to the next. Only the display controller uses it,
// when a list is started.
#pragma once

#include "sim/board/display/painter.h"

#include <string>

namespace sim {

struct ListOutcome {
    u64 pixels = 0;
    std::string fault; // what ended the list early, if anything did
};

class DrawingUnit {
public:
    explicit DrawingUnit(VideoArena& arena) : mArena(arena), mPainter(arena) {}

    ListOutcome run(u32 address, u32 words);

private:
    // False after the packet that ends the list.
    bool runPacket();

    void writeRegisters(u32 header);
    void copy();
    void fill();
    void alphaMapBlend();
    void rectangle();
    void thinLines();
    void wideLine(bool joined);
    void fan();
    void quad();

    int beginStroke();

    u32 take();
    bool takeIf(u32 word);
    void expect(u32 word);
    void skip(int words);
    PixelPosition takeXy12();
    PixelPosition takeXy16();
    double takeFx();
    PlanePosition takePlanePosition();
    Box takeSizeFrom(PixelPosition corner);

    VideoArena& mArena;
    Painter mPainter;
    Stroke mStroke;
    std::span<const u32> mRest; // of the list being run
};

} // namespace sim

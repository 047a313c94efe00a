/*
 * Walks a render list word by word. run() checks where the list lies, keeps its unread words in
 * mRest and calls runPacket() until the list ends. The handlers fetch their operands with the take
 * functions, which advance mRest, so they must read them in the order in which the list stores
 * them. Lines are gathered in mStroke before they go to the painter; other shapes go there
 * directly. A ListFault from any depth is caught in run() and becomes the outcome's text, and what
 * was drawn before it stays.
 */
#include "sim/board/display/drawing_unit.h"

namespace sim {

namespace dl = EglDisplayList;

ListOutcome DrawingUnit::run(u32 address, u32 words) {
    const u64 pixelsBefore = mPainter.pixelsDrawn();
    ListOutcome outcome;
    try {
        // Widened before the multiplication, so that a large word count cannot wrap to a small
        // size and pass the check.
        const u8* const list = mArena.at(address, u64{words} * sizeof(u32));
        if (list == nullptr || address % sizeof(u32) != 0) {
            throw ListFault("list outside video memory or misaligned at", address);
        }
        mRest = {reinterpret_cast<const u32*>(list), words};
        // Running out of words between two packets ends the list without a fault, while running
        // out inside one throws in take().
        while (!mRest.empty() && runPacket()) {
        }
    } catch (const ListFault& fault) {
        outcome.fault = fault.what();
    }
    // Worked out after a fault too, so that the pixels drawn before it still count towards the
    // list's time.
    outcome.pixels = mPainter.pixelsDrawn() - pixelsBefore;
    return outcome;
}

bool DrawingUnit::runPacket() {
    const u32 header = take();
    switch (header) {
    case dl::kCopy: copy(); break;
    case dl::kFill: fill(); break;
    case dl::kAlphaMapBlend: alphaMapBlend(); break;
    case dl::kRectangle: rectangle(); break;
    case dl::kThinLine: thinLines(); break;
    case dl::kWidePolyline: wideLine(true); break;
    case dl::kWideLine: wideLine(false); break;
    case dl::kWideLinePen: mPainter.setRegister(dl::kRegColour, take()); break;
    case dl::kFan: fan(); break;
    case dl::kQuad: quad(); break;

    // The geometry unit is only ever set up to pass device coordinates through.
    case dl::kInitialise: break;
    case dl::kGeometryMode: skip(1); break;
    case dl::kDepthRange:
    case dl::kViewVolumeZ: skip(2); break;
    case dl::kViewport:
    case dl::kViewVolumeXy: skip(4); break;
    case dl::kLoadMatrix: skip(4 * 4); break;

    case dl::kEndOfList:
    // Both endings need the interrupt word after them. Words beyond it are not read.
    case dl::kEmptyList: expect(dl::kInterrupt); return false;
    default: writeRegisters(header); break;
    }
    return true;
}

void DrawingUnit::writeRegisters(u32 header) {
    const u32 first = static_cast<u16>(header);
    const u32 count = static_cast<u8>(header >> 16);
    // Rebuilding the header from its two fields exposes stray values in the remaining bits. A
    // count of 3 then fills registers first to first + 2, and a count of 0 takes no words.
    if (header != dl::registerWrite(first, count)) {
        throw ListFault("unknown packet", header);
    }
    for (u32 i = 0; i < count; ++i) {
        mPainter.setRegister(first + i, take());
    }
}

void DrawingUnit::copy() {
    const PlanePosition from = takePlanePosition();
    const PlanePosition to = takePlanePosition();
    const Box size = takeSizeFrom({});
    mPainter.copy(from, to, size.width(), size.height());
}

// The inner call runs first, so the corner is read before the size.
void DrawingUnit::fill() { mPainter.fill(takeSizeFrom(takeXy16())); }

void DrawingUnit::alphaMapBlend() {
    // Named variables fix the reading order, which function arguments would leave open.
    const PlanePosition colours = takePlanePosition();
    const u32 mapStride = take();
    const PixelPosition inMap = takeXy12();
    mPainter.blendThroughMap(colours, mapStride, inMap, takeSizeFrom(takeXy12()));
}

// The words skipped would slant the sides, which no writer does.
void DrawingUnit::rectangle() {
    const double top = takeFx();
    const double left = takeFx();
    skip(3);
    const double right = takeFx();
    skip(2);
    // The last word is a height, added to the top, whereas the right side came as a coordinate.
    mPainter.rectangle({left, top}, {right, top + takeFx()});
}

int DrawingUnit::beginStroke() {
    const u32 mode = mPainter.registerValue(dl::kRegLineMode);
    // The field holds the width less one, so 0 means one pixel and 3 means four.
    const int width = static_cast<int>(mode >> dl::kLineWidthShift & dl::kLineWidthMask) + 1;
    mStroke.begin(width, mPainter.clip());
    return width;
}

// Segments that follow each other directly are one line.
void DrawingUnit::thinLines() {
    beginStroke();
    // runPacket() has already taken the first header. takeIf() takes that of each further segment
    // and leaves another packet's header for runPacket().
    do {
        const PixelPosition from = takeXy16();
        expect(dl::kThinLineTo);
        mStroke.addThin(from, takeXy16());
    } while (takeIf(dl::kThinLine));
    mPainter.lineRows(mStroke.finish());
}

// Joined segments get square caps, which fill the corners; a lone one just covers its end pixels.
void DrawingUnit::wideLine(bool joined) {
    const int width = beginStroke();
    expect(dl::kVertex);
    PixelPosition from = takeXy16();
    while (takeIf(dl::kVertex)) {
        const PixelPosition to = takeXy16();
        // A lone horizontal segment from x 10 to 20 runs between the centres 10.5 and 20.5. With
        // 0.5 added at each end it spans 10 to 21, which is pixels 10 to 20.
        mStroke.addWide(from, to, joined ? width / 2.0 : 0.5);
        from = to;
    }
    expect(dl::kWideLineEnd);
    mPainter.lineRows(mStroke.finish());
}

void DrawingUnit::fan() {
    const Point hub = takeXy16().centre();
    while (takeIf(dl::kFanEdgeFrom)) {
        const Point from = takeXy16().centre();
        expect(dl::kFanEdgeTo);
        mPainter.triangle({{{.at = hub}, {.at = from}, {.at = takeXy16().centre()}}});
    }
}

void DrawingUnit::quad() {
    std::array<TexturedVertex, 4> corners;
    for (TexturedVertex& corner : corners) {
        expect(dl::kVertex);
        // Braces evaluate from left to right, which fixes the word order as position x and y, then
        // texture x and y.
        corner = {.at = {takeFx(), takeFx()}, .texture = {takeFx(), takeFx()}};
    }
    expect(dl::kQuadEnd);
    // The halves share the diagonal but no pixel on it, so a translucent quad is not blended twice
    // there.
    mPainter.triangle({corners[0], corners[1], corners[2]});
    mPainter.triangle({corners[0], corners[2], corners[3]});
}

u32 DrawingUnit::take() {
    if (mRest.empty()) {
        // An empty span still points just past the list, which gives the address for the message.
        throw ListFault("list ends inside a packet, before",
                        mArena.addressOf(mRest.data(), 0).value_or(VideoArena::kEndAddress));
    }
    const u32 word = mRest.front();
    mRest = mRest.subspan(1);
    return word;
}

// Takes nothing if the word differs or the list is at its end, and does not throw.
bool DrawingUnit::takeIf(u32 word) {
    const bool found = !mRest.empty() && mRest.front() == word;
    if (found) {
        skip(1);
    }
    return found;
}

void DrawingUnit::expect(u32 word) {
    if (const u32 found = take(); found != word) {
        throw ListFault("packet with the unexpected word", found);
    }
}

void DrawingUnit::skip(int words) {
    for (int i = 0; i < words; ++i) {
        // Goes through take(), so that skipping past the end of the list is a fault as well.
        take();
    }
}

PixelPosition DrawingUnit::takeXy12() {
    const u32 word = take();
    return {static_cast<int>(word & dl::kCoordinateMask),
            static_cast<int>(word >> 16 & dl::kCoordinateMask)};
}

PixelPosition DrawingUnit::takeXy16() {
    const u32 word = take();
    // The halves are signed, unlike those of takeXy12(): 0xFFFF0005 is x 5, y -1.
    return {static_cast<i16>(word), static_cast<i16>(word >> 16)};
}

double DrawingUnit::takeFx() { return static_cast<i32>(take()) / double{dl::kFxOne}; }

PlanePosition DrawingUnit::takePlanePosition() {
    return {.address = take(), .stride = take(), .at = takeXy12()};
}

Box DrawingUnit::takeSizeFrom(PixelPosition corner) {
    // The size has no sign, so the box cannot be inverted; a zero gives an empty box.
    const PixelPosition size = takeXy12();
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
}

} // namespace sim

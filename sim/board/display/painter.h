// The part of the display controller's drawing unit that holds the drawing registers and puts
// pixels into video memory. Whatever would reach outside the arena throws a ListFault instead. Only
// the drawing unit uses it.
#pragma once

#include "display/target/packets.h"
#include "sim/board/display/geometry.h"
#include "sim/board/display/pixel_rows.h"
#include "sim/board/video_arena.h"

#include <array>
#include <stdexcept>

namespace sim {

class ListFault : public std::runtime_error {
public:
    ListFault(const char* what, u64 value);
};

// A pixel of some plane in video memory.
struct PlanePosition {
    u32 address;
    u32 stride; // pixels
    PixelPosition at;
};

struct TexturedVertex {
    Point at;
    Point texture; // fractions of the texture's size
};

class Painter {
public:
    explicit Painter(VideoArena& arena) : mArena(arena) {}

    void setRegister(u32 number, u32 value);
    u32 registerValue(u32 number) const { return mRegisters[number]; }

    // The part of the surface that may be drawn.
    Box clip() const;

    // These three ignore the blend and texture modes.
    void copy(const PlanePosition& from, const PlanePosition& to, int width, int height);
    void fill(const Box& box);
    void blendThroughMap(const PlanePosition& colours, u32 mapStride, PixelPosition inMap,
                         const Box& box);

    // In the drawing colour or, if the blend mode says so, from the texture.
    void rectangle(Point topLeft, Point bottomRight);
    void triangle(const std::array<TexturedVertex, 3>& vertices);

    // In the drawing colour, blended as the line mode says.
    void lineRows(std::span<const Box> rows);

    // A running total, from which the time that a list takes is worked out.
    u64 pixelsDrawn() const { return mPixelsDrawn; }

private:
    template <typename Pixel>
    struct Rows;
    struct TextureMapping;

    template <typename Pixel>
    Rows<Pixel> rowsAt(const PlanePosition& position, int width, int height) const;
    template <typename Pixel>
    Rows<Pixel> surfaceRows(const Box& box);
    template <typename Draw>
    void inPixelMode(Draw draw);

    bool isSet(u32 number, u32 bits) const { return (mRegisters[number] & bits) == bits; }
    u8 alphaFor(bool translucent) const;
    Point textureSize() const;
    void paint(const Box& box, u8 alpha);
    void polygon(std::span<const Point> corners, const TextureMapping& mapping);

    static constexpr int kLargestSurface = EglDisplayList::kCoordinateMask + 1;

    VideoArena& mArena;
    std::array<u32, EglDisplayList::kRegVertexFormat + 1> mRegisters{};
    u64 mPixelsDrawn = 0;
};

} // namespace sim

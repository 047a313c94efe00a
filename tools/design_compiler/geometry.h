// Positions, areas and colours as a design's author writes them: screen pixels, y down.
#pragma once

#include <cstdint>

namespace design {

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const Point&) const = default;
};

// The pixels from (x, y) up to, but not including, (right(), bottom()).
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Box moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Box inset(int dx, int dy) const {
        return {x + dx, y + dy, width - 2 * dx, height - 2 * dy};
    }
    constexpr bool contains(const Box& other) const {
        return x <= other.x && y <= other.y && other.right() <= right() &&
               other.bottom() <= bottom();
    }
    constexpr bool operator==(const Box&) const = default;
};

constexpr Box centredAt(Point centre, int width, int height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// The cluster has two colour variants, chosen by the value of the animation "variant".
enum class Variant { Skin = 0, Standard = 1 };

// A colour as 0xRRGGBB, for each variant. Whatever is drawn in a colour whose two values differ
// follows "variant" by itself.
struct Colour {
    std::uint32_t skin = 0;
    std::uint32_t standard = 0;

    constexpr std::uint32_t in(Variant variant) const {
        return variant == Variant::Skin ? skin : standard;
    }
    constexpr bool varies() const { return skin != standard; }
    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour rgb(std::uint32_t value) { return {value, value}; }

} // namespace design

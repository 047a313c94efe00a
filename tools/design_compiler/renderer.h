// The compiler's use of librsvg and cairo. Any thread may call it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

namespace design {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB, not premultiplied, top row first
};

class Rendering {
public:
    // Throws a DesignError with `name` in it when the SVG is malformed.
    Rendering(const std::string& name, const std::string& svg, int width, int height);

    Bitmap bitmap() const;
    std::string png() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
};

// How far the pen moves over this text in the design's font.
int textAdvance(const std::string& utf8, int fontSize);

} // namespace design

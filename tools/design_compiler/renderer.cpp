/*
 * Draws an SVG into a cairo image and hands the result out in two forms. The constructor does all
 * the drawing and reports mistakes, so a Rendering that exists is complete. bitmap() copies the
 * pixels and converts them to plain alpha, while png() lets cairo encode the same surface.
 * textAdvance() is separate and measures on a tiny surface of its own.
 */
#include "tools/design_compiler/renderer.h"

#include "tools/design_compiler/design_error.h"
#include "tools/design_compiler/drawing.h"

#include <cmath>
#include <cstring>

#include <librsvg/rsvg.h>

namespace design {
namespace {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The context holds its own reference to the surface and releases it when it goes out of scope.
Context contextFor(cairo_surface_t* surface) { return {cairo_create(surface), cairo_destroy}; }

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would be a
    // division by zero.
    if (alpha == 0) {
        return 0;
    }
    std::uint32_t result = alpha << 24;
    for (const unsigned shift : {16U, 8U, 0U}) {
        // Adding half of alpha rounds to the nearest value. For 0x80800000, red is (128 * 255 +
        // 64) / 128 = 255, which gives 0x80FF0000. A premultiplied channel is at most alpha, so
        // the quotient stays within its 8 bits.
        result |= (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha << shift;
    }
    return result;
}

} // namespace

Rendering::Rendering(const std::string& name, const std::string& svg, int width, int height)
    : mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // When the SVG cannot be parsed there is no handle but the error is set, so the check below
    // covers both parsing and drawing.
    if (handle) {
        rsvg_handle_render_document(handle.get(), contextFor(mSurface.get()).get(), &viewport,
                                    &error);
    }
    if (error != nullptr) {
        // The text is copied into the message first, because freeing the error frees it too.
        const std::string message = "picture \"" + name + "\": " + error->message;
        g_error_free(error);
        throw DesignError(message);
    }
    // cairo requires a flush before the pixels are read directly, as bitmap() does.
    cairo_surface_flush(mSurface.get());
}

Bitmap Rendering::bitmap() const {
    Bitmap result{.width = cairo_image_surface_get_width(mSurface.get()),
                  .height = cairo_image_surface_get_height(mSurface.get()),
                  .pixels = {}};
    // Rows of four-byte pixels have no padding.
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
    // ARGB32 pixels are 32-bit words in the machine's own byte order, so a plain copy gives
    // 0xAARRGGBB values.
    std::memcpy(result.pixels.data(), cairo_image_surface_get_data(mSurface.get()),
                result.pixels.size() * sizeof(std::uint32_t));
    for (std::uint32_t& pixel : result.pixels) {
        pixel = unpremultiplied(pixel);
    }
    return result;
}

std::string Rendering::png() const {
    std::string file;
    // It captures nothing, so that it converts to the function pointer cairo expects. The string
    // travels through the untyped first argument.
    const auto append = [](void* to, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(mSurface.get(), append, &file) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a PNG");
    }
    return file;
}

int textAdvance(const std::string& utf8, int fontSize) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    const Context context = contextFor(surface);
    cairo_surface_destroy(surface); // the context keeps it
    cairo_select_font_face(context.get(), kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), fontSize);
    cairo_text_extents_t extents{};
    cairo_text_extents(context.get(), utf8.c_str(), &extents);
    // The advance, unlike the width of the ink, counts spaces at the ends. It is rounded to the
    // nearest whole unit.
    return static_cast<int>(std::lround(extents.x_advance));
}

} // namespace design

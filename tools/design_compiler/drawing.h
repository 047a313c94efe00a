// Vector artwork. A Drawing collects SVG, which the compiler renders into a picture file.
#pragma once

#include "tools/design_compiler/geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace design {

inline constexpr const char* kFontFamily = "Roboto Condensed";
inline constexpr double kCapitalHeight = 0.711; // as a share of the font's size

// A position in a drawing, where fractions of a pixel count.
struct Spot {
    double x = 0;
    double y = 0;

    constexpr Spot(double atX, double atY) : x(atX), y(atY) {}
    constexpr Spot(Point point) : x(point.x), y(point.y) {}
};

// The spot at `radius` from `centre`, `degrees` clockwise from twelve o'clock.
Spot polar(Spot centre, double radius, double degrees);

enum class Cap { Round, Flat };

struct Paint {
    std::optional<Colour> fill{};
    std::optional<Colour> stroke{};
    double width = 2; // of the stroke
    Cap cap = Cap::Round;
};

constexpr Paint filled(Colour colour) { return {.fill = colour}; }
constexpr Paint stroked(Colour colour, double width, Cap cap = Cap::Round) {
    return {.stroke = colour, .width = width, .cap = cap};
}

enum class Weight { Light = 300, Regular = 400, Medium = 500, Bold = 700 };

enum class PictureFormat { DeviceBitmap, Png };

class Drawing {
public:
    // `name` goes into the file's name and into messages. Equal drawings share one file and are
    // loaded once, so a piece that appears in several places is best drawn from (0, 0).
    Drawing(std::string name, int width, int height);
    // A drawing of this area, in the coordinates of the group that will show it.
    Drawing(std::string name, Box area);

    // A stroke stays inside `box`.
    Drawing& rectangle(Box box, const Paint& paint, double cornerRadius = 0);
    Drawing& circle(Spot centre, double radius, const Paint& paint);
    Drawing& line(Spot from, Spot to, const Paint& paint);
    Drawing& polygon(const std::vector<Spot>& corners, const Paint& paint);
    // Clockwise between two angles, counted as for polar().
    Drawing& arc(Spot centre, double radius, double fromDegrees, double toDegrees,
                 const Paint& paint);
    Drawing& path(const std::string& svgPathData, const Paint& paint);
    // Lettering of any size that is part of the artwork and is never translated. Its capitals
    // are centred on `centre`.
    Drawing& lettering(const std::string& text, Spot centre, double size, Colour colour,
                       Weight weight = Weight::Regular);
    // The file <name>.svg of the design's art folder or, failing that, of the symbol package,
    // fitted into `box`. Shapes without a fill of their own and "currentColor" take `colour`.
    Drawing& symbol(const std::string& name, Box box, Colour colour);
    // Any SVG elements; svgColour() spells a colour for them.
    Drawing& svg(const std::string& elements);

    // A PNG is smaller on disk but has to be decoded when it is first shown.
    Drawing& storeAsPng();

    const std::string& name() const { return mName; }
    const Box& area() const { return mArea; }
    PictureFormat format() const { return mFormat; }
    bool varies() const;
    // The SVG document; symbols are still references of the form <?symbol name?>.
    std::string document(Variant variant) const;

private:
    std::string mName;
    Box mArea;
    std::string mElements;
    PictureFormat mFormat = PictureFormat::DeviceBitmap;
};

std::string svgColour(Colour colour);

} // namespace design

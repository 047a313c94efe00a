/*
 * Collects SVG elements as text and wraps them into a document on request. The drawing methods
 * format their element and pass it to svg(), which appends it and returns the drawing, so calls
 * can be chained and later elements lie on top of earlier ones. Colours that differ between the
 * variants stay in the text as markers of fixed length; varies() looks for them and document()
 * replaces them in a copy, so one drawing can yield both variants.
 */
#include "tools/design_compiler/drawing.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace design {
namespace {

// A colour that differs between the variants is kept as "#{rrggbb|rrggbb}" until the document of
// one variant is asked for.
constexpr std::string_view kChoiceOpening = "#{";
constexpr std::size_t kColourDigits = 6;
// Each colour is followed by one more character, the bar or the closing brace: 2 + 2 * (6 + 1) =
// 16.
constexpr std::size_t kChoiceLength = kChoiceOpening.size() + 2 * (kColourDigits + 1);

constexpr double kHalfTurn = 180;

// Zeros pad the number to six digits, 0xFF becoming 0000ff, which the fixed length of a marker
// relies on. A colour above 0xFFFFFF would break it.
std::string hex(std::uint32_t colour) {
    std::array<char, 16> digits{};
    std::snprintf(digits.data(), digits.size(), "%06x", colour);
    return digits.data();
}

std::string number(double value) {
    std::array<char, 32> digits{};
    std::snprintf(digits.data(), digits.size(), "%g", value);
    return digits.data();
}

std::string pair(Spot spot) { return number(spot.x) + " " + number(spot.y); }

std::string attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "='" + value + "'";
}

std::string attribute(const char* name, double value) { return attribute(name, number(value)); }

std::string placement(Box box, double inset = 0) {
    return attribute("x", box.x + inset) + attribute("y", box.y + inset) +
           attribute("width", box.width - 2 * inset) + attribute("height", box.height - 2 * inset);
}

// `element` is the tag's name with any attributes already added. A missing fill has to be written
// as "none", since SVG fills shapes with black by default.
std::string shape(const std::string& element, const Paint& paint) {
    std::string text =
        "<" + element + attribute("fill", paint.fill ? svgColour(*paint.fill) : "none");
    if (paint.stroke) {
        text += attribute("stroke", svgColour(*paint.stroke)) +
                attribute("stroke-width", paint.width) + attribute("stroke-linejoin", "round") +
                attribute("stroke-linecap", paint.cap == Cap::Round ? "round" : "butt");
    }
    return text + "/>";
}

// Suits text between tags only: quotes pass unchanged, so the result must not go into an
// attribute.
std::string escaped(const std::string& text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        default: result += character; break;
        }
    }
    return result;
}

} // namespace

Spot polar(Spot centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / kHalfTurn;
    // With y pointing down, minus the cosine puts 0 degrees above the centre, and the sine puts 90
    // degrees to its right.
    return {centre.x + radius * std::sin(radians), centre.y - radius * std::cos(radians)};
}

std::string svgColour(Colour colour) {
    return colour.varies()
               ? std::string(kChoiceOpening) + hex(colour.skin) + "|" + hex(colour.standard) + "}"
               : "#" + hex(colour.skin);
}

Drawing::Drawing(std::string name, int width, int height)
    : Drawing(std::move(name), Box{0, 0, width, height}) {}

Drawing::Drawing(std::string name, Box area) : mName(std::move(name)), mArea(area) {}

Drawing& Drawing::rectangle(Box box, const Paint& paint, double cornerRadius) {
    // SVG centres a stroke on the outline, so the outline moves in by half the width: a box of 100
    // by 50 with a stroke of 4 becomes a rectangle of 96 by 46 at (2, 2). The corner radius
    // shrinks equally, but not below 0, so that the outer edge keeps the radius asked for.
    const double inset = paint.stroke ? paint.width / 2 : 0;
    return svg(
        shape("rect" + placement(box, inset) + attribute("rx", std::fmax(cornerRadius - inset, 0)),
              paint));
}

Drawing& Drawing::circle(Spot centre, double radius, const Paint& paint) {
    return svg(shape("circle" + attribute("cx", centre.x) + attribute("cy", centre.y) +
                         attribute("r", radius),
                     paint));
}

Drawing& Drawing::line(Spot from, Spot to, const Paint& paint) {
    return path("M" + pair(from) + "L" + pair(to), paint);
}

Drawing& Drawing::polygon(const std::vector<Spot>& corners, const Paint& paint) {
    std::string data;
    for (const Spot corner : corners) {
        data += (data.empty() ? "M" : "L") + pair(corner);
    }
    return path(data + "Z", paint);
}

Drawing& Drawing::arc(Spot centre, double radius, double fromDegrees, double toDegrees,
                      const Paint& paint) {
    // The last two flags choose the longer arc and the clockwise direction. The difference must be
    // the real span, so an arc past twelve o'clock counts on beyond 360: 200 to 450 spans 250 and
    // takes the longer arc. A span of 360 would draw nothing, as both ends coincide.
    const char* largeAndClockwise = toDegrees - fromDegrees > kHalfTurn ? " 0 1 1 " : " 0 0 1 ";
    return path("M" + pair(polar(centre, radius, fromDegrees)) + "A" + pair({radius, radius}) +
                    largeAndClockwise + pair(polar(centre, radius, toDegrees)),
                paint);
}

Drawing& Drawing::path(const std::string& svgPathData, const Paint& paint) {
    return svg(shape("path" + attribute("d", svgPathData), paint));
}

Drawing& Drawing::lettering(const std::string& text, Spot centre, double size, Colour colour,
                            Weight weight) {
    // SVG places text by its baseline, which lies half a capital's height below the centre: for y
    // = 100 and size 40 that is 114.22, rounded to 114.
    const double baseline = std::round(centre.y + size * kCapitalHeight / 2);
    return svg("<text" + attribute("x", centre.x) + attribute("y", baseline) +
               attribute("font-family", kFontFamily) + attribute("font-size", size) +
               attribute("font-weight", static_cast<int>(weight)) +
               attribute("text-anchor", "middle") + attribute("fill", svgColour(colour)) + ">" +
               escaped(text) + "</text>");
}

Drawing& Drawing::symbol(const std::string& name, Box box, Colour colour) {
    // The nested element gives the symbol its own viewport. Its fill is inherited by the shapes
    // inside, and "currentColor" resolves to its color attribute.
    return svg("<svg" + placement(box) + attribute("fill", svgColour(colour)) +
               attribute("color", svgColour(colour)) + "><?symbol " + name + "?></svg>");
}

Drawing& Drawing::svg(const std::string& elements) {
    mElements += elements + "\n";
    return *this;
}

Drawing& Drawing::storeAsPng() {
    mFormat = PictureFormat::Png;
    return *this;
}

// The test is on the text alone, so "#{" must not occur in lettering or raw elements for any other
// purpose.
bool Drawing::varies() const { return mElements.find(kChoiceOpening) != std::string::npos; }

std::string Drawing::document(Variant variant) const {
    // The offset of the wanted digits within a marker is 2 for Skin and 2 + 7 = 9 for Standard:
    // "#{112233|aabbcc}" becomes "#112233" or "#aabbcc".
    const std::size_t digits =
        kChoiceOpening.size() + (variant == Variant::Skin ? 0 : kColourDigits + 1);
    std::string elements = mElements;
    // The search can resume at the same position, because the "#" now there is followed by a
    // digit, not a brace.
    for (auto at = elements.find(kChoiceOpening); at != std::string::npos;
         at = elements.find(kChoiceOpening, at)) {
        elements.replace(at, kChoiceLength, "#" + elements.substr(at + digits, kColourDigits));
    }
    const std::string size = std::to_string(mArea.width) + " " + std::to_string(mArea.height);
    // The view box starts at the area's corner and has the picture's size, so elements keep the
    // group's coordinates at a scale of 1.
    return "<svg xmlns='http://www.w3.org/2000/svg'" + attribute("width", mArea.width) +
           attribute("height", mArea.height) +
           attribute("viewBox", pair(mArea.topLeft()) + " " + size) + ">\n" + elements + "</svg>\n";
}

} // namespace design

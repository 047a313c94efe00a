// The artwork that the tachometer and the speedometer have in common.
#pragma once

#include "design/layout.h"
#include "display/hmi_view/cluster/cluster_decks.h"
#include "tools/design_compiler/builder.h"

namespace design {

// A scale runs clockwise from -kScaleEnd to +kScaleEnd degrees.
constexpr double kScaleEnd = 135;
constexpr double kRingWidth = 4;
constexpr double kRingRadius = layout::kDialRadius - kRingWidth / 2;

// Dial artwork is drawn about (0, 0).
constexpr Point kHub{};
constexpr Box kDialBox = centredAt(kHub, 2 * layout::kDialRadius, 2 * layout::kDialRadius);

// Readings are in the unit of the numerals times `perNumeralUnit`.
struct Dial {
    const char* name;
    Point centre;
    int fullScale;
    int minorStep;
    int majorStep;
    int openNumeralStep; // the opened dial has room for fewer numerals
    int perNumeralUnit;
    double numeralSize;
    double openNumeralSize;
    const char* unit;

    double angleOf(double reading) const { return (2 * reading / fullScale - 1) * kScaleEnd; }
};

// The middle of a numeral whose outer edge is at `edgeRadius`.
Spot numeralPosition(const std::string& numeral, double size, double edgeRadius, double angle);

inline constexpr Dial kTachometer{.name = "tachometer",
                                  .centre = layout::kTachometerCentre,
                                  .fullScale = 8000,
                                  .minorStep = 250,
                                  .majorStep = 1000,
                                  .openNumeralStep = 1000,
                                  .perNumeralUnit = 1000,
                                  .numeralSize = 33,
                                  .openNumeralSize = 21,
                                  .unit = "rpm × 1000"};

inline constexpr Dial kSpeedometer{.name = "speedometer",
                                   .centre = layout::kSpeedometerCentre,
                                   .fullScale = 260,
                                   .minorStep = 10,
                                   .majorStep = 20,
                                   .openNumeralStep = 40,
                                   .perNumeralUnit = 1,
                                   .numeralSize = 26,
                                   .openNumeralSize = 18,
                                   .unit = "km/h"};

Drawing dialFace();
Drawing dialPlate(); // the face with its ring
Drawing dialScale(const Dial& dial, DialLayout layout);
Drawing redZone(const Dial& dial, DialLayout layout, int fromReading);

// Draws the pointer of this layout into a group that turns it about the dial's centre.
void dialPointer(Group turning, const Dial& dial, DialLayout layout);
void dialHub(Group group, const Dial& dial);

// The pointer, and the hub if the layout has one, driven by 0 to `fullScaleValue` on `name`.
void drivenPointer(Group card, const Dial& dial, DialLayout layout, const std::string& name,
                   int fullScaleValue);

} // namespace design

/*
 * Draws full-screen pictures for checking a display: plain colours, bands, shades, geometry and
 * the position of the dials. testPicture() picks one by its screen, and the helpers build it up
 * from a plain background, adding shapes in the order they should cover each other. Colours stay
 * plain RGB numbers until they are painted, because steps() calculates with them. The band helper
 * serves whole screens, rows of shades and the gratings alike, and the dial pictures take their
 * geometry from the dials of the cluster's face.
 */
#include "design/test_pictures.h"

#include "design/face/dial.h"

namespace design {
namespace {

constexpr Box kScreen{0, 0, 1280, 422};
constexpr Point kMiddle = kScreen.centre();

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kCyan = 0x00FFFF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGrey = 0x606060;

using Colours = std::vector<std::uint32_t>;

// In order of brightness.
Colours colourBars() { return {kWhite, kYellow, kCyan, kGreen, kMagenta, kRed, kBlue, kBlack}; }

// Even steps from black up to a colour whose channels are full or empty.
Colours steps(std::uint32_t colour, unsigned count) {
    // Dividing a full-or-empty colour by 255 leaves a 1 in each full channel, 0xFFFF00 becoming
    // 0x010100, and multiplying by a level from 0 to 255 then fills those channels without a
    // carry. Sixteen steps are 17 apart: 0, 17, 34 up to 255. A count of 1 would divide by zero.
    constexpr unsigned kFull = 255;
    Colours colours;
    for (unsigned step = 0; step < count; ++step) {
        colours.push_back(colour / kFull * (step * kFull / (count - 1)));
    }
    return colours;
}

// Flat caps end a line exactly at its last point, so crosses keep their stated reach.
Paint pen(std::uint32_t colour, double width = 2) { return stroked(rgb(colour), width, Cap::Flat); }

Drawing plain(std::uint32_t colour) {
    return Drawing("test_picture", kScreen).rectangle(kScreen, filled(rgb(colour)));
}

void addBands(Drawing& picture, Box area, const Colours& colours) {
    const int count = static_cast<int>(colours.size());
    for (int band = 0; band < count; ++band) {
        // Both edges are calculated from the band's number rather than by adding up a rounded
        // width. Neighbours thus share an edge, and the last band ends exactly at the area's edge
        // even when the width does not divide evenly.
        const int left = area.width * band / count;
        const int right = area.width * (band + 1) / count;
        picture.rectangle({area.x + left, area.y, right - left, area.height},
                          filled(rgb(colours[band])));
    }
}

Drawing bands(const Colours& colours) {
    Drawing picture = plain(kBlack);
    addBands(picture, kScreen, colours);
    return picture;
}

// A row for each colour, with every level that a channel has.
Drawing shades(const Colours& colours) {
    constexpr unsigned kLevels = 256;
    Drawing picture = plain(kBlack);
    const int count = static_cast<int>(colours.size());
    for (int row = 0; row < count; ++row) {
        // Rows are divided like bands: six rows of the 422 lines start at 0, 70, 140, 211 and so
        // on, so that heights of 70 and 71 fill the screen.
        const int top = kScreen.height * row / count;
        addBands(picture, {0, top, kScreen.width, kScreen.height * (row + 1) / count - top},
                 steps(colours[row], kLevels));
    }
    return picture;
}

Drawing outline() { return plain(kBlack).rectangle(kScreen, pen(kWhite, 1)); }

void addCross(Drawing& picture, Point centre, int reach, std::uint32_t colour) {
    picture.line(centre - Point{reach, 0}, centre + Point{reach, 0}, pen(colour))
        .line(centre - Point{0, reach}, centre + Point{0, reach}, pen(colour));
}

// Squares that are not square, or circles that are not round, give a wrong aspect ratio away.
constexpr int kGridPitch = 50;

Drawing grid() {
    Drawing picture = plain(kBlack);
    // Starting at the remainder puts a line through the centre: 640 % 50 = 40, and twelve steps
    // later x is 640. Likewise y starts at 11 and passes 211.
    for (int x = kMiddle.x % kGridPitch; x < kScreen.width; x += kGridPitch) {
        picture.line(Point{x, 0}, Point{x, kScreen.height}, pen(kGrey));
    }
    for (int y = kMiddle.y % kGridPitch; y < kScreen.height; y += kGridPitch) {
        picture.line(Point{0, y}, Point{kScreen.width, y}, pen(kGrey));
    }
    return picture.rectangle(kScreen, pen(kWhite, 1));
}

Drawing aspectRatio() {
    // Circles of radius 200 at x 240, 640 and 1040 just touch each other, and reach from y 11 to
    // 411 on a screen 422 high.
    constexpr int kRadius = 4 * kGridPitch;
    Drawing picture = grid();
    for (const int across : {-2 * kRadius, 0, 2 * kRadius}) {
        const Point centre = kMiddle + Point{across, 0};
        picture.circle(centre, kRadius, pen(kWhite))
            .rectangle(centredAt(centre, kRadius + 2, kRadius + 2), pen(kWhite));
        addCross(picture, centre, kGridPitch / 2, kWhite);
    }
    return picture;
}

// A test card: colours, greys, and gratings down to single pixels, on a grid.
Drawing videoTest() {
    // The card is 800 by 300, in three rows of 100: colour bars, sixteen greys, and five gratings
    // of 160 each.
    constexpr Box kCard = centredAt(kMiddle, 16 * kGridPitch, 6 * kGridPitch);
    constexpr Box kRow{kCard.x, kCard.y, kCard.width, kCard.height / 3};
    constexpr std::array kLineWidths{10, 5, 4, 2, 1};
    constexpr int kGratingWidth = kRow.width / static_cast<int>(kLineWidths.size());

    Drawing picture = grid();
    addBands(picture, kRow, colourBars());
    addBands(picture, kRow.moved({0, kRow.height}), steps(kWhite, 16));
    Box grating{kRow.x, kRow.y + 2 * kRow.height, kGratingWidth, kRow.height};
    for (const int width : kLineWidths) {
        Colours lines;
        // The widths must divide 160, so that addBands gives each line exactly its width: 10 makes
        // 16 lines and 1 makes 160. A width of 3 would make 53 lines of uneven width.
        for (int line = 0; line < kGratingWidth / width; ++line) {
            lines.push_back(line % 2 == 0 ? kWhite : kBlack);
        }
        addBands(picture, grating, lines);
        grating.x += kGratingWidth;
    }
    // One pixel outside the card, so that the frame does not cover the outermost bands.
    picture.rectangle(kCard.inset(-1, -1), pen(kWhite, 1));
    for (const Point corner : {Point{-1, -1}, Point{1, -1}, Point{-1, 1}, Point{1, 1}}) {
        // The circles centre on grid crossings 550 and 150 from the middle. On the left they span
        // x 40 to 140, clear of the card, which starts at 240.
        const Point centre = kMiddle + Point{corner.x * 11 * kGridPitch, corner.y * 3 * kGridPitch};
        picture.circle(centre, kGridPitch, pen(kWhite));
        addCross(picture, centre, kGridPitch, kWhite);
    }
    return picture;
}

// Where a dial's ring belongs, and its centre.
void addRing(Drawing& picture, const Dial& dial) {
    constexpr int kCentreRadius = 12;
    picture.circle(dial.centre, kRingRadius, pen(kWhite, kRingWidth))
        .circle(dial.centre, kCentreRadius, pen(kWhite));
    addCross(picture, dial.centre, 2 * kCentreRadius, kWhite);
}

Drawing ringAlignment() {
    Drawing picture = plain(kBlack);
    // The green guides come first, so the white ring is drawn over them.
    for (const Dial& dial : {kTachometer, kSpeedometer}) {
        addCross(picture, dial.centre, layout::kDialRadius, kGreen);
        picture.circle(dial.centre, layout::kOpenDialRadius, pen(kGreen));
        addRing(picture, dial);
    }
    return picture;
}

// The dial's own scale, with a ray towards each numeral.
Drawing calibration(const Dial& dial) {
    constexpr double kRayStart = 30;
    constexpr double kRayEnd = 122;
    Drawing picture = plain(kBlack);
    const Drawing scale = dialScale(dial, DialLayout::Plain);
    // The scale's area is measured from the dial's centre, so adding its top left corner gives the
    // place on the screen. The group then moves the scale's own document there.
    const Point corner = dial.centre + scale.area().topLeft();
    picture.svg("<g transform='translate(" + std::to_string(corner.x) + " " +
                std::to_string(corner.y) + ")'>" + scale.document(Variant::Standard) + "</g>");
    // Steps from zero to full scale inclusive when majorStep divides it. The step must be
    // positive, or the loop would not end.
    for (int reading = 0; reading <= dial.fullScale; reading += dial.majorStep) {
        const double angle = dial.angleOf(reading);
        picture.line(polar(dial.centre, kRayStart, angle), polar(dial.centre, kRayEnd, angle),
                     pen(kGreen));
    }
    addRing(picture, dial);
    return picture;
}

} // namespace

// Black leaves the switch and shares the last return with values that have no case. Without a
// default, the compiler can warn of a new screen that is not handled.
Drawing testPicture(EolScreen screen) {
    switch (screen) {
    case EolScreen::Red: return plain(kRed);
    case EolScreen::Green: return plain(kGreen);
    case EolScreen::Blue: return plain(kBlue);
    case EolScreen::Black: break;
    case EolScreen::White: return plain(kWhite);
    case EolScreen::ColourBands: return bands(colourBars());
    case EolScreen::GreyBands: return bands(steps(kWhite, 16));
    case EolScreen::GreyShades: return shades({kWhite});
    case EolScreen::ColourShades: return shades({kRed, kGreen, kBlue, kCyan, kMagenta, kYellow});
    case EolScreen::AspectRatio: return aspectRatio();
    case EolScreen::VideoTest: return videoTest();
    case EolScreen::WhiteOutline: return outline();
    case EolScreen::RingAlignment: return ringAlignment();
    case EolScreen::TachometerCalibration: return calibration(kTachometer);
    case EolScreen::SpeedometerCalibration: return calibration(kSpeedometer);
    }
    return plain(kBlack);
}

} // namespace design

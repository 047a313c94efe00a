// The room that each kind of text has on the screen. The screens draw their text boxes from these
// rows, and the text compiler breaks and checks every message against them, in every language.
#pragma once

#include <algorithm>
#include <string_view>

namespace design {

struct Field {
    std::string_view name;
    int size;  // of the font, in pixels
    int width; // in pixels
    int lines = 1;
    int characters = 29; // of one line, without the terminator
};

// clang-format off
inline constexpr Field kFields[] = {
    // The left-hand area.
    {.name = "LhsHeadline",   .size = 25, .width = 224},
    {.name = "LhsRow",        .size = 27, .width = 224},
    {.name = "LhsLine",       .size = 27, .width = 264},
    {.name = "LhsBottom",     .size = 23, .width = 200},
    {.name = "Unit",          .size = 23, .width = 94, .characters = 12},
    {.name = "FuelDuration",  .size = 23, .width = 200, .characters = 19},
    {.name = "StartStopMessage", .size = 27, .width = 264, .lines = 2},

    // Warnings.
    {.name = "PopupTwoLines",   .size = 25, .width = 256, .lines = 2},
    {.name = "PopupThreeLines", .size = 25, .width = 256, .lines = 3},
    {.name = "PopupFourLines",  .size = 25, .width = 256, .lines = 4},
    {.name = "PopupTitle",      .size = 25, .width = 256},
    {.name = "PopupOption",     .size = 25, .width = 208},
    {.name = "PopupBottom",     .size = 23, .width = 140},
    {.name = "PopupCaption",    .size = 23, .width = 256},
    {.name = "TyrePressure",    .size = 23, .width = 50},

    // Settings.
    {.name = "SettingsRow",     .size = 25, .width = 206}, // between a mark and a chevron
    {.name = "SettingsOption",  .size = 25, .width = 226}, // after a mark
    {.name = "SettingsPrompt",  .size = 27, .width = 264, .lines = 3},
    {.name = "SettingsCaption", .size = 23, .width = 264},
    {.name = "ClockMode",       .size = 25, .width = 44},
    {.name = "TerrainMode",     .size = 23, .width = 126, .lines = 3},

    // Infotainment.
    {.name = "InfoMenuRow",   .size = 27, .width = 250},
    {.name = "InfoHeadline",  .size = 25, .width = 320},
    {.name = "InfoBottom",    .size = 23, .width = 320},
    {.name = "InfoChoice",    .size = 27, .width = 300},
    {.name = "InfoMessage",   .size = 27, .width = 228, .lines = 4},
    {.name = "InfoListNote",  .size = 25, .width = 248, .lines = 2},
    {.name = "InfoSource",    .size = 29, .width = 228},
    {.name = "InfoSourceLine", .size = 25, .width = 228},
    {.name = "InfoSourceName", .size = 25, .width = 132},
    {.name = "InfoBank",      .size = 23, .width = 52},
    {.name = "InfoCaller",    .size = 25, .width = 173},
    {.name = "InfoPopupLine", .size = 27, .width = 242},
    {.name = "InfoWait",      .size = 27, .width = 320},
    {.name = "InfoArrival",   .size = 27, .width = 320, .lines = 2},

    // Driver assist.
    {.name = "AssistStatus",  .size = 25, .width = 240},
    {.name = "SetSpeed",      .size = 25, .width = 44, .characters = 4},

    // The cluster's face.
    {.name = "DriveMode",     .size = 23, .width = 92},
    {.name = "Compass",       .size = 25, .width = 70, .characters = 2},
    {.name = "OdometerUnit",  .size = 25, .width = 52, .characters = 3},
};
// clang-format on

// A name that is not in the table does not compile.
consteval Field field(std::string_view name) {
    return *std::find_if(std::begin(kFields), std::end(kFields),
                         [name](const Field& row) { return row.name == name; });
}

} // namespace design

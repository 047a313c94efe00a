// The gear indicator and the drive mode, in the gap at the bottom of the speedometer's scale.
#include "design/face/face.h"
#include "design/layout.h"
#include "design/texts/fields.h"
#include "design/theme.h"

namespace design {
namespace {

// A gear's value runs from 0, hidden, through kDimFrame, available but not chosen, to kLitFrame,
// chosen.
constexpr int kDimFrame = kGearFramesPerState;
constexpr int kLitFrame = 2 * kGearFramesPerState;
constexpr int kGearPitch = 26;

// Slot 0 is the middle one.
Box gearSlot(int slot) {
    // A slot is as wide as the pitch, so neighbours touch without overlapping. Slot -2 is centred
    // 52 left of the middle.
    return centredAt(layout::kGearArea.centre() + Point{slot * kGearPitch, 0}, kGearPitch,
                     layout::kGearArea.height);
}

// Draws the letter twice in the same slot, because size and colour both change when it is chosen.
// From kDimFrame to kLitFrame the small dim letter goes as the large accented one comes.
void gearLetter(Group indicator, const std::string& letter, int slot) {
    const std::string name = "PRNDS_" + letter;
    indicator
        .states(
            name,
            {{.value = 0, .opacity = 0}, {.value = kDimFrame}, {.value = kLitFrame, .opacity = 0}})
        .label(letter, gearSlot(slot), {.size = theme::kFontSmall, .colour = theme::kTextDisabled});
    indicator.states(name, {{.value = kDimFrame, .opacity = 0}, {.value = kLitFrame}})
        .label(letter, gearSlot(slot), {.size = theme::kFontValue, .colour = theme::kAccent});
}

// The digits and the dash all use the slot to the right of "S", so at most one of their values
// should be above 0 at a time. They have no dim form and go straight from hidden to lit.
void gearDigit(Group indicator, const std::string& name, const std::string& digit) {
    constexpr int kDigitSlot = 3;
    indicator.states(name, {{.value = 0, .opacity = 0}, {.value = kLitFrame}})
        .label(digit, gearSlot(kDigitSlot).moved({-4, 0}),
               {.size = theme::kFontLarge, .colour = theme::kText});
}

} // namespace

void gearIndicator(Group layer) {
    const Group indicator = layer.fade("PRNDS_opacity");
    int slot = -2;
    for (const char* letter : {"P", "R", "N", "D", "S"}) {
        gearLetter(indicator, letter, slot++);
    }
    // Strings rather than character pointers, since two pointers could not be joined with +.
    for (const std::string digit : {"1", "2", "3", "4", "5", "6"}) {
        gearDigit(indicator, "PRNDS_" + digit, digit);
    }
    gearDigit(indicator, "PRNDS_DASH", "-");
}

// Three steps from comfort to sport, of which the chosen one is lit. The words are dim unless
// the vehicle calls attention to them.
void driveMode(Group layer) {
    constexpr Box kArea = layout::kDriveModeArea;
    constexpr int kSteps = 3;
    constexpr int kStepPitch = 9;
    constexpr int kStepSize = 6;
    constexpr Field kWord = field("DriveMode");

    // The same value is used twice: here to show or hide the whole group, and below as a deck to
    // pick the lit step.
    const Group shown = layer.toggle("drive_mode_deck");
    const Group words =
        shown.states("drive_mode_text_status", {{.value = 0, .colour = theme::kTextDisabled},
                                                {.value = 1, .colour = theme::kText}});
    // Neither word's style names a colour, which leaves it to the group's states. Both words are
    // aligned towards the steps between them.
    words.text("drive_mode_comfort_text", {kArea.x, kArea.y, kWord.width, kArea.height},
               {.size = kWord.size, .align = Align::Right});
    words.text("drive_mode_sport_text",
               {kArea.right() - kWord.width, kArea.y, kWord.width, kArea.height},
               {.size = kWord.size, .align = Align::Left});

    // Steps count from 1, so step 2 is in the middle and the others 9 to either side, with gaps of
    // 3 between the squares.
    const auto stepBox = [&](int step) {
        return centredAt(kArea.centre() + Point{(step - 2) * kStepPitch, 0}, kStepSize, kStepSize);
    };
    for (int step = 1; step <= kSteps; ++step) {
        shown.rectangle(stepBox(step), theme::kTrack);
    }
    // The accented square covers the track square of the same step, which stays drawn beneath it.
    const Deck chosen = shown.deck("drive_mode_deck");
    for (int step = 1; step <= kSteps; ++step) {
        chosen.card(step).rectangle(stepBox(step), theme::kAccent);
    }
}

} // namespace design

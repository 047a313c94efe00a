// What the engine's tests know of the showcase design, beside the names of its animations.
#pragma once

namespace showcase {

// The ids by which the builtins find objects.
constexpr int kRedSquare = 1; // 60 pixels wide, under the green one, in a group that can shift
constexpr int kGreenSquare = 2;
constexpr int kCaption = 3;
constexpr int kBadge = 4; // a picture whose file can be changed
constexpr int kCards = 5; // a deck with a label on card 2

} // namespace showcase

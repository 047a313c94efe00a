// The icons of the warning popups.
#pragma once

#include "tools/design_compiler/builder.h"

namespace design {

// A card for every WarningIcon.
void warningIcons(Deck deck, Point centre, int size);

} // namespace design

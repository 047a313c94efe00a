// The two table-driven functions that change an object: states and decks. For the thread that
// drives the engine.
#pragma once

#include "display/engine/design_tables.h"

// Applies the state of this value, or one interpolated between its two neighbours. Returns false,
// changing nothing, for a value that the states do not cover.
bool gfxApplyState(const gfxFunction& function, gfxAnimationValue value);

// Shows the card of this value, or none.
void gfxApplyDeck(const gfxFunction& function, gfxAnimationValue value);

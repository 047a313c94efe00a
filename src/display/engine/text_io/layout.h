// Brings a text-I/O object's label into line with its text. For the thread that drives the engine.
#pragma once

#include "display/engine/text_io/text_field.h"

namespace gfx {

// Builds the displayed text, aligns it, and recomputes and damages the object's bounds.
void layOut(const TextField& field);

} // namespace gfx

// What a text-I/O object tells the design, by routing values to its own attributes' animations.
// An attribute that the object does not have is skipped. For the thread that drives the engine.
#pragma once

#include "display/engine/text_io/text_field.h"

// To `_length`, as the length mode says.
void gfxTextIoReportLength(const gfx::TextField& field);

// To `_output_cursor`, in pixels, in the cursor modes that report.
void gfxTextIoReportCursor(const gfx::TextField& field);

namespace gfx {

// To `_float` and `_integer`, when the text reads as an integer.
void reportNumber(const TextField& field);

// To `_text`: the text from its beginning, as far as it fits. Returns whether that changed
// anything.
bool echoText(const TextField& field);

} // namespace gfx

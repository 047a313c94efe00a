// The boxes of labels and other texts. For the thread that drives the engine.
#pragma once

#include "display/engine/design_tables.h"
#include "display/engine/device/text.h"

// The row of hmi_labels that the object shows, else kNoIndex.
i16 gfxLabelOf(const gfxObjectTraits& object);

// Fits a label's box to its text, unless that has several lines or its font is not open.
void gfxMeasureLabel(i16 labelRow);

// Measures every label and brings the bounds of text objects up to date. The fonts must be open.
void gfxInitTextBounds();

// The box of a text of this size, in the coordinates of its object.
gfxRect gfxTextBox(const gfxTextSize& size);
gfxRect gfxTextBounds(const tFontEntry& font, std::wstring_view text, const gfxTransform& m);

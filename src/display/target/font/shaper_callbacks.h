// The callbacks through which the shaper kit reaches the rasterizer. Their client is a
// tFontContext; without one, or without its rasterizer, they fail with zero results. They run on
// the thread that uses the context.
#pragma once

#include "display/target/font/shaperkit/shaperkit.h"

extern const ShaperFontFuncs shaperfont_funcs;

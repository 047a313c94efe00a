// Stacks the layers of the display controller's first unit into the picture that the panel shows.
// For the display controller, when the window or a capture asks for the picture.
#pragma once

#include "sim/board/display/picture.h"
#include "sim/board/display/register_file.h"
#include "sim/board/video_arena.h"

namespace sim {

// Layers go from 0 at the bottom to 5 at the top and are cut off at the picture's edges. A layer's
// colour key is transparent, and so is black in all but the lowest layer shown. A layer whose
// pixels are not all in video memory is left out. With the output off the picture is black.
void scanOut(const RegisterFile& registers, const VideoArena& arena, Picture& picture);

} // namespace sim

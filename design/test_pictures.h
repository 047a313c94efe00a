// The pictures of the end-of-line test. They are files of their own, shown past the engine with
// eight bits a channel.
#pragma once

#include "hmi_logic/features/end_of_line/screen_table.h"
#include "tools/design_compiler/drawing.h"

namespace design {

Drawing testPicture(EolScreen screen);

} // namespace design

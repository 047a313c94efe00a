// All that the render target offers to the engine. Graphics thread only, unless a header says
// otherwise.
#pragma once

#include "display/target/egl_bitmap.h"
#include "display/target/egl_blit.h"
#include "display/target/egl_context.h"
#include "display/target/egl_frame.h"
#include "display/target/egl_layer.h"
#include "display/target/egl_services.h"
#include "display/target/render_list.h"

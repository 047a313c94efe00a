// Which display layer the engine draws into. Like all of the device layer, for the thread that
// drives the engine.
#pragma once

#include "platform/types.h"

i16 gfxCurrentLayer();

// On failure, which is reported, the current layer stays as it is.
bool gfxSelectLayer(i16 layer);

namespace gfx {

// Makes a layer current for a while, and then the one that was current before.
class LayerSelection {
public:
    explicit LayerSelection(i16 layer) { gfxSelectLayer(layer); }
    ~LayerSelection() { gfxSelectLayer(mPrevious); }
    LayerSelection(const LayerSelection&) = delete;
    LayerSelection& operator=(const LayerSelection&) = delete;

private:
    i16 mPrevious = gfxCurrentLayer();
};

} // namespace gfx

// PNG files on the engine's raster path: decoded into a raster of the design, drawn, and let go.

#include "display/engine/design_tables.h"
#include "display/engine/images/raster_loader.h"
#include "fuzz/support/drawn_picture.h"
#include "fuzz/support/fuzz_board.h"

namespace {

fuzzing::DrawnPicture* target = nullptr;
constexpr i16 kRasterRow = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    target = new fuzzing::DrawnPicture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    fuzzing::writeInput("picture.png", {data, size});
    if (gfxLoadPngRaster(L"/picture.png", kRasterRow)) {
        target->draw(hmi_rasters[kRasterRow]);
    }
    gfx::emptyRaster(hmi_rasters[kRasterRow]);
    target->checkAfterDeleting();
    return 0;
}

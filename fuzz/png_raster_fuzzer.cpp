// PNG files on the engine's raster path: decoded into a raster of the design, drawn, and let go.
// Their chunks' checksums are mended first.

#include "display/engine/design_tables.h"
#include "display/engine/images/raster_loader.h"
#include "fuzz/support/drawn_picture.h"
#include "fuzz/support/fuzz_board.h"
#include "fuzz/support/png_checksums.h"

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
    const std::string file = fuzzing::withChunkChecksums({data, size});
    fuzzing::writeInput("picture.png", {reinterpret_cast<const u8*>(file.data()), file.size()});
    if (gfxLoadPngRaster(L"/picture.png", kRasterRow)) {
        target->draw(hmi_rasters[kRasterRow]);
    }
    gfx::emptyRaster(hmi_rasters[kRasterRow]);
    target->checkAfterDeleting();
    return 0;
}

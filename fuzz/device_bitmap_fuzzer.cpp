// Device bitmaps (.ddb): loaded into a raster, drawn, and deleted again.

#include "display/target/ddb_loader.h"
#include "fuzz/support/drawn_picture.h"
#include "fuzz/support/fuzz_board.h"

namespace {

fuzzing::DrawnPicture* target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    // Made once the board has power, because the constructor opens the display and records the
    // video memory in use, against which every input is checked.
    target = new fuzzing::DrawnPicture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    fuzzing::writeInput("picture.ddb", {data, size});
    gfxRaster raster{};
    if (DdbImageLoad(L"picture.png", &raster)) {
        target->draw(raster);
        egl_BitmapDelete(raster.colourBitmap);
    }
    // Runs after a refused file too, so that a failed load which keeps video memory also aborts.
    target->checkAfterDeleting();
    return 0;
}

// PNG files as the end-of-line test reads them, past the engine. Their chunks' checksums are
// mended first.

#include "fuzz/support/fuzz_board.h"
#include "fuzz/support/png_checksums.h"
#include "hmi_logic/features/end_of_line/test_picture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    const std::string file = fuzzing::withChunkChecksums({data, size});
    const std::string path =
        fuzzing::writeInput("picture.png", {reinterpret_cast<const u8*>(file.data()), file.size()});
    readTestPicture(path.c_str());
    return 0;
}

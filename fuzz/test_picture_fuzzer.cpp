// PNG files as the end-of-line test reads them, past the engine.

#include "fuzz/support/fuzz_board.h"
#include "hmi_logic/features/end_of_line/test_picture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    readTestPicture(fuzzing::writeInput("picture.png", {data, size}).c_str());
    return 0;
}

// Part-number files, read as the link reads them to answer the vehicle.

#include "fuzz/support/fuzz_board.h"
#include "infrastructure/sbus/part_numbers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    const std::string path = fuzzing::writeInput("part_numbers.txt", {data, size});
    sbus::PartNumbers numbers;
    get_part_numbers_from_file(path.c_str(), numbers);
    return 0;
}

// Drive files: any text is either a drive or one DriveError that names its line.

#include "fuzz/support/fuzz_board.h"
#include "sim/vehicle/drive.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    try {
        sim::Drive::parse(fuzzing::textOf({data, size}), "fuzz.drive");
    } catch (const sim::DriveError&) {
    }
    return 0;
}

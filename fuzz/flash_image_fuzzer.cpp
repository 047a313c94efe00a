// The flash image under the ROM self-test. An input is the build's image, cut or lengthened, with
// stretches overwritten near the start of the three regions, where the headers and the checksums
// that the test trusts lie.
//
// An input is a 32-bit length (0 keeps the image's own), then stretches: a byte whose low two bits
// pick the region and the rest is the stretch's length less one, a 32-bit offset within the
// region, and the bytes.

#include "fuzz/support/fuzz_board.h"
#include "infrastructure/pelm/self_test/rom_test.h"
#include "platform/clock.h"

#include "fuzz/support/input_reader.h"

#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

constexpr std::array<u32, 3> kRegions{0x020000, 0x220000, 0x400000};
constexpr u32 kReach = 0x40000;

std::string builtImage;
std::optional<u32> failedRegions;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::powerOnBoard();
    std::ostringstream image;
    image << std::ifstream(sim::boardRoot() + "/dev/fs0", std::ios::binary).rdbuf();
    builtImage = image.str();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size) {
    fuzzing::InputReader input({data, size});
    std::string image = builtImage;
    if (const u32 length = input.longWord(); length != 0) {
        image.resize(length % (builtImage.size() + kReach));
    }
    while (!input.empty()) {
        const u8 kind = input.byte();
        const u32 region = kRegions[(kind & 3U) % kRegions.size()];
        const std::size_t offset = region + input.longWord() % kReach;
        const std::vector<u8> stretch = input.bytes((kind >> 2U) + 1U);
        if (offset < image.size()) {
            image.replace(offset, stretch.size(), std::string(stretch.begin(), stretch.end()));
        }
    }
    fuzzing::writeInput("dev/fs0", {reinterpret_cast<const u8*>(image.data()), image.size()});

    failedRegions.reset();
    if (start_rom_test(9, [](u32 failed) { failedRegions = failed; }) != RomTestStart::Started) {
        std::abort();
    }
    platform::sleepFor(1ms);
    if (!failedRegions) {
        std::fputs("the ROM test has not ended\n", stderr);
        std::abort();
    }
    return 0;
}

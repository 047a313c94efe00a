// Writes the part-number files and the flash image into the board's root folder.

#include "infrastructure/sbus/part_numbers.h"
#include "tools/board_files/flash_image.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// There is no line end, since it would become part of the last number.
constexpr std::array<std::string_view, sbus::kPartNumberFiles.size()> kPartNumbers{
    "sw_part_number=IC12-BOOT01-AA,rom_part_number=IC12-ROM001-AA",
    "sw_part_number=IC12-HMI001-AB,rom_part_number=IC12-ROM002-AA",
    "sw_part_number=IC12-GFX001-AC,rom_part_number=IC12-ROM003-AA",
};

bool write(const std::filesystem::path& path, std::string_view content) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << std::flush)) {
        std::cerr << "board_files: cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: board_files ROOT\n";
        return EXIT_FAILURE;
    }
    const std::string root = argv[1];
    bool written = write(root + "/dev/fs0", board_files::buildFlashImage());
    for (std::size_t image = 0; image < kPartNumbers.size(); ++image) {
        written = written && write(root + sbus::kPartNumberFiles[image], kPartNumbers[image]);
    }
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

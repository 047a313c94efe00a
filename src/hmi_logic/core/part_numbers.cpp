/*
 * Caches the part numbers read from the files of the flash images and hands out C strings that
 * point into that cache, so HmiReadPartNumbers has to run before the getters, which return null
 * until then.
 */
#include "hmi_logic/core/part_numbers.h"

#include "infrastructure/sbus/part_numbers.h"

namespace {

std::array<sbus::PartNumbers, sbus::kPartNumberFiles.size()> images;

const char* numberOf(std::size_t image, std::string sbus::PartNumbers::*kind) {
    if (image >= images.size() || (images[image].*kind).empty()) {
        return nullptr;
    }
    return (images[image].*kind).c_str();
}

} // namespace

void HmiReadPartNumbers() {
    for (std::size_t image = 0; image < images.size(); ++image) {
        // Emptied first, so that nothing from an earlier read survives; a new read also ends the
        // life of pointers handed out before.
        images[image] = {};
        get_part_numbers_from_file(sbus::kPartNumberFiles[image], images[image]);
    }
}

const char* HmiGetSwPartNumber(std::size_t image) {
    return numberOf(image, &sbus::PartNumbers::software);
}

const char* HmiGetRomPartNumber(std::size_t image) {
    return numberOf(image, &sbus::PartNumbers::rom);
}

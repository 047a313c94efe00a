/*
 * Gathers the software part numbers of the three flash images into one reply frame and sends that
 * frame on demand. preparePartNumberReply reads the files, cuts each software number to its place
 * in the static reply buffer and prints what was found; the ROM numbers are just printed.
 * sendPartNumbers hands over the same buffer at each call without touching the files, so
 * preparation has to come first, or the vehicle gets a frame of zeros.
 */
#include "infrastructure/sbus/part_number_reply.h"

#include "infrastructure/sbus/debug_print.h"
#include "infrastructure/sbus/part_numbers.h"
#include "infrastructure/sbus/signals.h"
#include "infrastructure/sbus/transmit_path.h"

#include <algorithm>
#include <cstdio>

namespace sbus {
namespace {

// In the order of kPartNumberFiles, since one index picks both the file and its place in the
// reply.
constexpr std::array kSlices{Signal::SwPartNumIfs1, Signal::SwPartNumIfs2, Signal::SwPartNumIfs3};
static_assert(kSlices.size() == kPartNumberFiles.size());

std::array<u8, kLongestSentFrame> sbus_apps_SwPartNumReply{};

void reportNumber(u32 image, const std::string& number, const char* label, const char* failure) {
    if (number.empty()) {
        uart_value_print(failure, image);
        return;
    }
    uart_value_print(label, image);
    std::puts(number.c_str());
}

// The lines above are for the supplier's tools; this one is for a person who mends the board root.
void reportUnusableFile(const char* path, PartNumberResult result, const PartNumbers& numbers) {
    const char* what = nullptr;
    if (result == PartNumberResult::CannotOpen) {
        what = "cannot be opened";
    } else if (result != PartNumberResult::Read) {
        what = "cannot be read";
    } else if (numbers.software.empty()) {
        what = numbers.rom.empty() ? "has neither sw_part_number nor rom_part_number"
                                   : "has no sw_part_number";
    } else if (numbers.rom.empty()) {
        what = "has no rom_part_number";
    }
    // Still null when the file gave both numbers, so a complete file prints nothing here.
    if (what != nullptr) {
        std::fprintf(stderr, "hmi: part numbers %s %s\n", path, what);
    }
}

} // namespace

void preparePartNumberReply() {
    for (u32 index = 0; index < kSlices.size(); ++index) {
        const u32 image = index + 1;
        PartNumbers numbers;
        const PartNumberResult result =
            get_part_numbers_from_file(kPartNumberFiles[index], numbers);
        reportUnusableFile(kPartNumberFiles[index], result, numbers);

        const std::span<u8> slice = writableSignalBytes(sbus_apps_SwPartNumReply, kSlices[index]);
        const std::string& software = numbers.software;
        // A longer number loses its end, while a shorter or empty one leaves the rest of its slice
        // 0, as the buffer starts out.
        std::copy_n(software.begin(), std::min(software.size(), slice.size()), slice.begin());

        uart_value_printf(software.size() > slice.size(),
                          "ERROR ifs%d sw part num too many chars\n", image);
        reportNumber(image, software, "ifs%d sw pn = ", "ifs%d sw part num FAILED\n");
        reportNumber(image, numbers.rom, "ifs%d rom pn= ", "ifs%d rom partnum FAILED\n");
    }
}

void sendPartNumbers() {
    sbus_apps_SendLocked(SBUS_REP_SW_PART_NUM_INFO, sbus_apps_SwPartNumReply);
}

} // namespace sbus

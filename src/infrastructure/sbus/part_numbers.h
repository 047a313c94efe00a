// The part numbers of the three flash images, read from their files. Any thread may call this.
#pragma once

#include <array>
#include <string>

namespace sbus {

// Of ifs1, ifs2 and ifs3.
inline constexpr std::array kPartNumberFiles{
    "/part_number/ifs1_part_number.txt",
    "/part_number/ifs2_part_number.txt",
    "/part_number/ifs3_part_number.txt",
};

// A number that is not known is empty.
struct PartNumbers {
    std::string software;
    std::string rom;
};

enum class PartNumberResult { Read = 0, NoPath = -1, CannotOpen = -2, CannotRead = -3 };

} // namespace sbus

// Reads a file of comma-separated key=value options. A number that the file lacks is left as it is.
sbus::PartNumberResult get_part_numbers_from_file(const char* path, sbus::PartNumbers& numbers);

// The part numbers of the three flash images. They are read once, before the logic task starts.
#pragma once

#include <cstddef>

void HmiReadPartNumbers();

// Image 0 to 2. Null for any other image, and where the file or its key was missing.
const char* HmiGetSwPartNumber(std::size_t image);
const char* HmiGetRomPartNumber(std::size_t image);

// The contents of the board's flash device: two boot images and an image file system. Their headers
// and checksums are what the ROM self-test expects; the rest is filler.
#pragma once

#include <string>

namespace board_files {

std::string buildFlashImage();

} // namespace board_files

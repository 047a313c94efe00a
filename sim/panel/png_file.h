// Pictures to and from PNG files on the host. A failure throws std::runtime_error, naming the file.
// Any thread may read or write a file; capturePanel, which reads the display controller, is for
// threads of the simulated kernel.
#pragma once

#include "sim/board/display/picture.h"

#include <string>

namespace sim {

// Creates the folders that the path needs.
void writePng(const std::string& path, const Picture& picture);

Picture readPng(const std::string& path);

// Writes what the panel shows now.
void capturePanel(const std::string& path);

} // namespace sim

// Files of the board, read only. Paths are the board's own; the working directory is its root.
// Any thread may call these.
#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

namespace platform {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, FileCloser>;

// Null, with errno set, when the file cannot be opened for reading.
File openFile(std::string_view path);

bool fileExists(std::string_view path);

} // namespace platform

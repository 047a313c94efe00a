/*
 * Places paths of the board's file system under a host folder, for opening files and checking that
 * they exist.
 */
#include "sim/board/file_root.h"

#include "platform/files.h"

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string& root() {
    static std::string folder = HMI_BOARD_ROOT;
    return folder;
}

// As on the board, ".." at the root stays at the root.
fs::path hostPath(std::string_view path) {
    // The leading slash has to go, since joining an absolute path would replace the root.
    return root() / (fs::path("/") / path).lexically_normal().relative_path();
}

} // namespace

namespace sim {

const std::string& boardRoot() { return root(); }

void setBoardRoot(const std::string& folder) { root() = fs::absolute(folder); }

} // namespace sim

namespace platform {

File openFile(std::string_view path) {
    const fs::path file = hostPath(path);
    // On Linux, `fopen` can open a directory for reading, so directories are refused first.
    if (std::error_code error; fs::is_directory(file, error)) {
        errno = EISDIR;
        return nullptr;
    }
    return File(std::fopen(file.c_str(), "rb"));
}

bool fileExists(std::string_view path) {
    std::error_code error;
    return fs::exists(hostPath(path), error);
}

} // namespace platform

/*
 * Reads whole files as raw bytes and replaces a file, by way of a draft beside it, only when its
 * contents change.
 */
#include "tools/design_compiler/files.h"

#include <fstream>
#include <sstream>

namespace design {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void updateFile(const std::filesystem::path& path, const std::string& contents) {
    // A file that cannot be read equals no string, so even empty contents get written.
    if (readFile(path) == contents) {
        return;
    }
    const std::filesystem::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    // Closing flushes the stream, so a failed write shows before the draft replaces the file.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

} // namespace design

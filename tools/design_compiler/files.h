// Whole files, read and written at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace design {

std::optional<std::string> readFile(const std::filesystem::path& path);

// A file with these contents is left alone, so that nothing is rebuilt from it. An interrupted
// run leaves no half-written file. Throws when it cannot write.
void updateFile(const std::filesystem::path& path, const std::string& contents);

} // namespace design

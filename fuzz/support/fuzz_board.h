// What every fuzzer does before its first input: powers on the simulated board with the host's main
// thread as the kernel's first thread, as the tests' main() does, and gives the board a root folder
// of its own into which each input is written as a file.
#pragma once

#include "sim/board/board.h"
#include "sim/board/file_root.h"
#include "sim/kernel/kernel.h"
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <span>
#include <string_view>

namespace fuzzing {

inline void powerOnBoard() {
    sim::keepToOneCore();
    sim::powerOnBoard();
    // Before the static destructors, which would otherwise meet threads that still run.
    std::atexit(sim::halt);
}

inline std::string_view textOf(std::span<const u8> input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// A fresh board root that lives as long as the process. Each folder of the build's root is there
// too, with links to what it holds, so that an input written next to them does not touch the
// build's files, and a linked font finds its components beside it.
inline const TemporaryFolder& inputRoot() {
    namespace fs = std::filesystem;
    static const TemporaryFolder* const root = [] {
        auto* folder = new TemporaryFolder;
        for (const auto& built : fs::directory_iterator(sim::boardRoot())) {
            const fs::path copy = folder->path() / built.path().filename();
            if (!built.is_directory()) {
                fs::create_symlink(built.path(), copy);
                continue;
            }
            fs::create_directory(copy);
            for (const auto& entry : fs::directory_iterator(built.path())) {
                fs::create_symlink(entry.path(), copy / entry.path().filename());
            }
        }
        sim::setBoardRoot(folder->path());
        return folder;
    }();
    return *root;
}

// Writes the input to a file of the board root, in place of a link to the build's file of that
// name, and gives its path on the board.
inline std::string writeInput(const std::string& name, std::span<const u8> input) {
    std::filesystem::remove(inputRoot().path() + "/" + name);
    inputRoot().write(name, textOf(input));
    return "/" + name;
}

} // namespace fuzzing

// The picture files of a design. A file is named after a digest of its SVG, so one that exists is
// up to date, and only new artwork is ever rendered.
#pragma once

#include "tools/design_compiler/scene.h"

#include <filesystem>

namespace design {

struct Picture {
    std::string name;
    std::string svg;
    int width;
    int height;
    PictureFormat format;
    bool texture; // turned or scaled when it is drawn

    // The tables always name a PNG; the engine tries the device bitmap of that name first.
    std::string stem() const;
    std::string fileName() const;
};

// Puts the files that a drawing refers to in the place of the references.
class SymbolLibrary {
public:
    // The folders are searched in this order.
    explicit SymbolLibrary(std::vector<std::filesystem::path> folders);

    // Mistakes are blamed on `user`.
    std::string resolve(std::string document, const Node& user) const;

private:
    std::string read(const std::string& name, const Node& user) const;

    std::vector<std::filesystem::path> mFolders;
};

// Makes `folder` hold these pictures and no others. Returns how many had to be rendered.
std::size_t writePictures(const std::vector<Picture>& pictures,
                          const std::filesystem::path& folder);

} // namespace design

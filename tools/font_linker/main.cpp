// The font linker: writes the two linked fonts, and their component files, into the board's root.
#include "display/target/font/linked_fonts.h"
#include "tools/font_linker/components.h"

#include <fstream>
#include <iostream>

namespace {

using namespace font_linker;
namespace fs = std::filesystem;

constexpr char32_t kReplacementCharacter = 0xFFFD;

void writeFile(const fs::path& path, const std::string& data) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a write error here; left to the destructor, it would go unnoticed.
    if (!(file << data << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The component files go into the linked font's own folder, because their records name that folder
// as the target directory. The font takes its name from its file: fonts/a.b would be called "a".
void link(const fs::path& path, const std::vector<Component>& components) {
    for (const Component& component : components) {
        if (!component.fileName.empty()) {
            writeFile(path.parent_path() / component.fileName, component.data);
        }
    }
    writeFile(path, writeLinkedFont(path.stem(), components));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 5) {
        std::cerr
            << "usage: font_linker ROOT LATIN ARABIC SIMPLIFIED_CHINESE TRADITIONAL_CHINESE\n";
        return 2;
    }
    try {
        // The root and the font paths are joined as plain strings, so the separator between them
        // must come from one of the two.
        const std::string& root = arguments[0];
        const Component latin = readComponent(arguments[1]);
        const Component arabic = readComponent(arguments[2]);
        // Gives kSubstituteCharacter the look of the Latin font's U+FFFD, as a component of its
        // own.
        const Component substitute =
            extractCharacter(latin, kReplacementCharacter, kSubstituteCharacter);

        // A character comes from the first component that has it.
        link(root + kLinkedFontPath, {latin, substitute, arabic, readComponent(arguments[3])});
        // Arabic comes last here, so a character that it has in common with the Traditional
        // Chinese font is taken from the latter. In the other linked font Arabic precedes the
        // Chinese one.
        link(root + kTaiwaneseLinkedFontPath,
             {latin, substitute, readComponent(arguments[4]), arabic});
    } catch (const std::exception& error) {
        std::cerr << "font_linker: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

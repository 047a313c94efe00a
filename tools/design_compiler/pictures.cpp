/*
 * Keeps a folder of rendered pictures in step with a design. Each file name carries a digest of
 * what the picture is made from, and a file that exists under a wanted name is not rendered again.
 * writePictures() works out the wanted names, deletes other picture files and shares the missing
 * ones out among threads. Separately, SymbolLibrary replaces the symbol references in an SVG
 * document with the drawings they name.
 */
#include "tools/design_compiler/pictures.h"

#include "tools/design_compiler/ddb_writer.h"
#include "tools/design_compiler/files.h"
#include "tools/design_compiler/renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <future>
#include <thread>
#include <utility>

namespace design {
namespace {

namespace fs = std::filesystem;

// Change it when the same SVG is to give another file.
constexpr std::string_view kEncodingRevision = "1";

// FNV-1a
constexpr std::uint64_t kFnvOffsetBasis = 0xCBF29CE484222325;
constexpr std::uint64_t kFnvPrime = 0x100000001B3;

std::uint64_t digest(const std::string& text) {
    std::uint64_t hash = kFnvOffsetBasis;
    for (const char character : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended, which would disturb the
        // upper bits and make the digest depend on the platform's char.
        hash = (hash ^ static_cast<unsigned char>(character)) * kFnvPrime;
    }
    return hash;
}

std::string encode(const Picture& picture) {
    const Rendering rendering(picture.name, picture.svg, picture.width, picture.height);
    return picture.format == PictureFormat::Png
               ? rendering.png()
               : encodeDeviceBitmap(rendering.bitmap(), picture.texture);
}

void removeAllBut(const std::map<std::string, const Picture*>& wanted, const fs::path& folder) {
    // Paths are collected first and removed afterwards, because it is unspecified what a directory
    // iterator shows of changes made while it runs. Files with other extensions stay.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if ((path.extension() == ".png" || path.extension() == ".ddb") &&
            !wanted.contains(path.filename().string())) {
            stale.push_back(path);
        }
    }
    for (const fs::path& path : stale) {
        fs::remove(path);
    }
}

} // namespace

std::string Picture::stem() const {
    std::string readable = name;
    // The name is only there for people to read: "gear-up" and "gear up" both become "gear_up",
    // and the digest tells different drawings apart.
    std::ranges::replace_if(
        readable, [](unsigned char character) { return std::isalnum(character) == 0; }, '_');
    const std::string recipe = svg + std::string(kEncodingRevision) + (texture ? "texture" : "") +
                               (format == PictureFormat::Png ? "png" : "");
    // Dropping 24 of 64 bits leaves 40, which are exactly ten hexadecimal digits. With the
    // underscore and the terminator the suffix takes 12 of the 24 characters.
    constexpr unsigned kDroppedBits = 24;
    std::array<char, 24> suffix{};
    std::snprintf(suffix.data(), suffix.size(), "_%010llx",
                  static_cast<unsigned long long>(digest(recipe) >> kDroppedBits));
    return readable + suffix.data();
}

std::string Picture::fileName() const {
    return stem() + (format == PictureFormat::Png ? ".png" : ".ddb");
}

SymbolLibrary::SymbolLibrary(std::vector<fs::path> folders) : mFolders(std::move(folders)) {}

std::string SymbolLibrary::resolve(std::string document, const Node& user) const {
    constexpr std::string_view kOpening = "<?symbol ";
    constexpr std::string_view kClosing = "?>";
    for (auto at = document.find(kOpening); at != std::string::npos;
         at = document.find(kOpening, at)) {
        const std::size_t nameAt = at + kOpening.size();
        const std::size_t end = document.find(kClosing, nameAt);
        const std::string symbol = read(document.substr(nameAt, end - nameAt), user);
        // The reference is replaced from its opening through its closing mark. For "arrow" at
        // offset 10, the name starts at 19 and ends at 24, so 24 + 2 - 10 = 16 characters go.
        document.replace(at, end + kClosing.size() - at, symbol);
        // The search resumes behind the inserted drawing, so references inside a symbol file are
        // not resolved.
        at += symbol.size();
    }
    return document;
}

std::string SymbolLibrary::read(const std::string& name, const Node& user) const {
    // The first folder that has the file decides. If that file holds no SVG, the search fails
    // instead of going on to later folders.
    for (const fs::path& folder : mFolders) {
        if (const auto file = readFile(folder / (name + ".svg"))) {
            // What precedes the root element is not allowed inside another document.
            const std::size_t root = file->find("<svg");
            if (root == std::string::npos) {
                user.fail(name + ".svg holds no SVG");
            }
            return file->substr(root);
        }
    }
    user.fail("there is no picture " + name + ".svg");
}

std::size_t writePictures(const std::vector<Picture>& pictures, const fs::path& folder) {
    std::map<std::string, const Picture*> wanted;
    for (const Picture& picture : pictures) {
        // Pictures with the same file name collapse into the first, so no two threads write the
        // same file. The map points into the caller's vector.
        wanted.emplace(picture.fileName(), &picture);
    }
    // The folder must exist before removeAllBut() lists it, as a directory iterator throws on a
    // missing one.
    fs::create_directories(folder);
    removeAllBut(wanted, folder);

    std::vector<const Picture*> missing;
    for (const auto& [fileName, picture] : wanted) {
        if (!fs::exists(folder / fileName)) {
            missing.push_back(picture);
        }
    }
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each thread draws its next index from the shared counter, so every picture is taken once
        // and slow ones do not hold up the rest. A thread stops at the first index past the end.
        for (std::size_t index = next++; index < missing.size(); index = next++) {
            updateFile(folder / missing[index]->fileName(), encode(*missing[index]));
        }
    };
    // hardware_concurrency() may return 0 when the number is unknown; one worker is started then.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, work);
    }
    for (std::future<void>& worker : workers) {
        // get() rethrows what a worker threw. The futures left over then wait for their threads
        // when the vector is destroyed, which happens before the locals those threads refer to are
        // gone.
        worker.get();
    }
    return missing.size();
}

} // namespace design

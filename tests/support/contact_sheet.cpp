#include "tests/support/contact_sheet.h"

#include "sim/panel/png_file.h"
#include "tests/support/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kGap = 6;
constexpr u32 kGapColour = 0x606060;
constexpr int kRowsPerSheet = 6;

struct Area {
    std::string_view name;
    sim::Box box;
    int columns;
};

// With some room around each area, so that what spills over it shows.
constexpr Area kAreas[] = {
    {"left", {6, 4, 424, 420}, 3},
    {"tray", {430, 66, 850, 320}, 3},
    {"assist", {858, 4, 1274, 420}, 3},
    {"", {0, 0, 1280, 422}, 1},
};

} // namespace

ContactSheet::ContactSheet() {
    const char* folder = std::getenv("HMI_CONTACT_SHEETS");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    mFolder = folder;
    const char* name = std::getenv("HMI_CONTACT_AREA");
    const std::string_view wanted = name != nullptr ? name : "";
    const Area* area = std::ranges::find(kAreas, wanted, &Area::name);
    if (area == std::end(kAreas)) {
        area = std::end(kAreas) - 1;
    }
    mArea = area->box;
    mColumns = area->columns;
    if (const char* language = std::getenv("HMI_CONTACT_LANGUAGE")) {
        mLanguage = static_cast<u32>(std::strtoul(language, nullptr, 10));
    }
}

void ContactSheet::record() {
    if (mFolder.empty()) {
        return;
    }
    sim::Picture picture = panelPicture(mArea);
    if (std::ranges::find(mPictures, picture) == mPictures.end()) {
        mPictures.push_back(std::move(picture));
    }
}

void ContactSheet::write(const std::string& name) const {
    const int perSheet = mColumns * kRowsPerSheet;
    const int count = static_cast<int>(mPictures.size());
    for (int first = 0, sheet = 1; first < count; first += perSheet, ++sheet) {
        const int tiles = std::min(perSheet, count - first);
        const int rows = (tiles + mColumns - 1) / mColumns;
        const int columns = std::min(tiles, mColumns);
        sim::Picture out(columns * (mArea.width() + kGap) + kGap,
                         rows * (mArea.height() + kGap) + kGap);
        std::ranges::fill(out.pixels, kGapColour);
        for (int tile = 0; tile < tiles; ++tile) {
            const sim::Picture& picture = mPictures[static_cast<std::size_t>(first + tile)];
            const int left = kGap + tile % mColumns * (mArea.width() + kGap);
            const int top = kGap + tile / mColumns * (mArea.height() + kGap);
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    out.at(left + x, top + y) = picture.at(x, y);
                }
            }
        }
        sim::writePng(mFolder + "/" + name + "-" + std::to_string(sheet) + ".png", out);
    }
}

/*
 * Collects the distinct pictures that a test shows and tiles them onto PNG sheets. The constructor
 * reads the environment once; without a folder, record() keeps nothing, so write() finds no
 * pictures and returns. Otherwise record() gathers pictures in order of appearance, and write()
 * places those that unseen() lets through into numbered slots. In joined mode the state between
 * tests lives in the folder itself, as the list of digests and the sheets already there.
 */
#include "tests/support/contact_sheet.h"

#include "sim/panel/png_file.h"
#include "tests/support/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

namespace {

constexpr int kGap = 6;
// Doubles as the mark of an unused slot: blankSheet() fills the sheet with it and isFree() looks
// for it. Changing it makes the free slots of existing joined sheets look occupied.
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

// Views the 32-bit pixels as characters to use the library's string hash. Only the pixels enter
// the digest, not the width or height.
std::size_t digestOf(const sim::Picture& picture) {
    const std::u32string_view pixels(reinterpret_cast<const char32_t*>(picture.pixels.data()),
                                     picture.pixels.size());
    return std::hash<std::u32string_view>{}(pixels);
}

// No picture of the panel is all of this colour.
bool isFree(const sim::Picture& sheet, const sim::Box& slot) {
    for (int y = slot.top; y < slot.bottom; ++y) {
        for (int x = slot.left; x < slot.right; ++x) {
            if (sheet.at(x, y) != kGapColour) {
                return false;
            }
        }
    }
    return true;
}

// There is no clipping: the slot must be at least as large as the picture and lie within the
// sheet.
void place(sim::Picture& sheet, const sim::Picture& picture, const sim::Box& slot) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            sheet.at(slot.left + x, slot.top + y) = picture.at(x, y);
        }
    }
}

} // namespace

ContactSheet::ContactSheet() {
    const char* folder = std::getenv("HMI_CONTACT_SHEETS");
    // An unset and an empty variable both leave mFolder empty, which turns recording off. The area
    // and language settings are then not read either.
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    mFolder = folder;
    const char* name = std::getenv("HMI_CONTACT_AREA");
    const std::string_view wanted = name != nullptr ? name : "";
    const Area* area = std::ranges::find(kAreas, wanted, &Area::name);
    if (area == std::end(kAreas)) {
        // A name that matches no row selects the last one, so the whole panel has to stay at the
        // end of the table.
        area = std::end(kAreas) - 1;
    }
    mArea = area->box;
    mColumns = area->columns;
    // Only the presence of the variable counts; a value of 0 also turns joining on.
    mJoined = std::getenv("HMI_CONTACT_JOINED") != nullptr;
    if (const char* language = std::getenv("HMI_CONTACT_LANGUAGE")) {
        // Text that does not start with a number gives language 0, not an absent language.
        mLanguage = static_cast<u32>(std::strtoul(language, nullptr, 10));
    }
}

void ContactSheet::record() {
    if (mFolder.empty()) {
        return;
    }
    sim::Picture picture = panelPicture(mArea);
    // Compares with every picture kept so far, not just the last, so returning to an earlier state
    // adds nothing.
    if (std::ranges::find(mPictures, picture) == mPictures.end()) {
        mPictures.push_back(std::move(picture));
    }
}

// Slots run left to right, then down. For the tray, 420 by 254 in 3 columns, index 4 is column 1
// of row 1: left is 6 + 426 = 432 and top is 6 + 260 = 266.
sim::Box ContactSheet::slot(int index) const {
    const int left = kGap + index % mColumns * (mArea.width() + kGap);
    const int top = kGap + index / mColumns * (mArea.height() + kGap);
    return {left, top, left + mArea.width(), top + mArea.height()};
}

sim::Picture ContactSheet::blankSheet() const {
    sim::Picture sheet(mColumns * (mArea.width() + kGap) + kGap,
                       kRowsPerSheet * (mArea.height() + kGap) + kGap);
    std::ranges::fill(sheet.pixels, kGapColour);
    return sheet;
}

// The pointers lead into mPictures and hold only while that vector is unchanged.
std::vector<const sim::Picture*> ContactSheet::unseen() const {
    std::vector<const sim::Picture*> pictures;
    pictures.reserve(mPictures.size());
    for (const sim::Picture& picture : mPictures) {
        pictures.push_back(&picture);
    }
    if (!mJoined) {
        return pictures;
    }
    // What an earlier test has shown is left out.
    const std::string path = mFolder + "/joined.seen";
    // A missing file reads as an empty set, as for the first test of a run.
    std::set<std::size_t> seen;
    std::ifstream in(path);
    for (std::size_t digest = 0; in >> digest;) {
        seen.insert(digest);
    }
    std::ofstream out(path, std::ios::app);
    // The predicate also does the bookkeeping: a new digest is appended to the file as its picture
    // is accepted. Calling unseen() a second time in joined mode would therefore return nothing.
    std::erase_if(pictures, [&](const sim::Picture* picture) {
        const std::size_t digest = digestOf(*picture);
        const bool isNew = seen.insert(digest).second;
        if (isNew) {
            out << digest << '\n';
        }
        return !isNew;
    });
    return pictures;
}

void ContactSheet::write(const std::string& name) const {
    const std::vector<const sim::Picture*> pictures = unseen();
    if (pictures.empty()) {
        return;
    }
    const auto path = [&](int number) {
        return mFolder + "/" + (mJoined ? "joined" : name) + "-" + std::to_string(number) + ".png";
    };
    const int perSheet = mColumns * kRowsPerSheet;
    int number = 1;
    int next = 0;
    sim::Picture sheet = blankSheet();
    if (mJoined) {
        // Finds the last sheet of an unbroken sequence: with sheets 1 to 3 present it stops at 3.
        // A missing number ends the search early.
        while (std::filesystem::exists(path(number + 1))) {
            ++number;
        }
        if (std::filesystem::exists(path(number))) {
            sheet = sim::readPng(path(number));
            // Slots are filled in order, so the first free one is where to continue. On a full
            // sheet next reaches perSheet, and the loop below starts a new sheet.
            while (next < perSheet && !isFree(sheet, slot(next))) {
                ++next;
            }
        }
    }
    for (const sim::Picture* picture : pictures) {
        // Checked before placing rather than after, so a new sheet is begun only when a picture is
        // there for it. Exactly 18 tray pictures give one sheet and no blank second.
        if (next == perSheet) {
            sim::writePng(path(number++), sheet);
            sheet = blankSheet();
            next = 0;
        }
        place(sheet, *picture, slot(next++));
    }
    sim::writePng(path(number), sheet);
}

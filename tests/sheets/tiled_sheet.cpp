/*
 * Collects captures of one panel area and lays them out as numbered tiles in PNG files. add()
 * takes a capture and calls write() once the grid is full; write() builds the sheet, saves it and
 * empties the list, so that the next add() begins a new file. The destructor writes what is left
 * over, so a part-filled last sheet appears only when the object goes out of scope.
 */
#include "tests/sheets/tiled_sheet.h"

#include "sim/panel/png_file.h"
#include "tests/support/pictures.h"

#include <array>

namespace {

constexpr int kGap = 6;
constexpr u32 kGapColour = 0x404040;
constexpr u32 kLabelColour = 0xFFFF00;

// Digits of three by five dots, a row in the low three bits of each entry.
constexpr std::array<std::array<u8, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};
constexpr int kDot = 2;

// Paints a black box over the tile's corner first, so that the digits stand out from the picture,
// then draws them one dot in. Each digit takes four dots of width, the last one a space: 12 gives
// a box of 2 * 4 * 2 + 2 = 18 by 14 pixels. The number must not be negative, as a minus sign has
// no entry in kDigits.
void label(sim::Picture& sheet, int left, int top, int number) {
    const std::string digits = std::to_string(number);
    const int width = static_cast<int>(digits.size()) * 4 * kDot + kDot;
    for (int y = top; y < top + 7 * kDot; ++y) {
        for (int x = left; x < left + width; ++x) {
            sheet.at(x, y) = 0;
        }
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto& rows = kDigits[static_cast<std::size_t>(digits[i] - '0')];
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Bit 2 is the left dot, so a row of 6 (binary 110) lights the left two.
                if (((rows[row] >> (2 - column)) & 1) == 0) {
                    continue;
                }
                for (int dy = 0; dy < kDot; ++dy) {
                    for (int dx = 0; dx < kDot; ++dx) {
                        sheet.at(left + kDot + (static_cast<int>(i) * 4 + column) * kDot + dx,
                                 top + kDot + row * kDot + dy) = kLabelColour;
                    }
                }
            }
        }
    }
}

} // namespace

TiledSheet::TiledSheet(std::string name, sim::Box area, int across, int down)
    : mName(std::move(name)), mArea(area), mAcross(across), mDown(down) {}

TiledSheet::~TiledSheet() {
    if (!mTiles.empty()) {
        write();
    }
}

void TiledSheet::add(int number) {
    mTiles.emplace_back(number, panelPicture(mArea));
    if (static_cast<int>(mTiles.size()) == mAcross * mDown) {
        write();
    }
}

void TiledSheet::write() {
    // A part-filled sheet shrinks to its tiles: with four across, three tiles give 3 by 1 and five
    // give 4 by 2.
    const int across = std::min(mAcross, static_cast<int>(mTiles.size()));
    const int down = (static_cast<int>(mTiles.size()) + mAcross - 1) / mAcross;
    sim::Picture sheet(across * (mArea.width() + kGap) + kGap,
                       down * (mArea.height() + kGap) + kGap);
    std::ranges::fill(sheet.pixels, kGapColour);
    for (std::size_t i = 0; i < mTiles.size(); ++i) {
        const auto& [number, tile] = mTiles[i];
        const int left = kGap + static_cast<int>(i) % mAcross * (mArea.width() + kGap);
        const int top = kGap + static_cast<int>(i) / mAcross * (mArea.height() + kGap);
        for (int y = 0; y < tile.height; ++y) {
            for (int x = 0; x < tile.width; ++x) {
                sheet.at(left + x, top + y) = tile.at(x, y);
            }
        }
        label(sheet, left, top, number);
    }
    sim::writePng(HMI_CONTACT_SHEETS "/" + mName + "_" + std::to_string(++mWritten) + ".png",
                  sheet);
    mTiles.clear();
}

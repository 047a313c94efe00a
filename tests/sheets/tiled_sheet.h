// Tiles many captures of one part of the panel into a few large pictures, each tile numbered in
// its corner, so that a person can look over every popup, telltale or page at once.
#pragma once

#include "sim/board/display/geometry.h"
#include "sim/board/display/picture.h"

#include <string>
#include <vector>

class TiledSheet {
public:
    // Writes NAME_1.png, NAME_2.png ... into the sheets' folder, with this many tiles across and
    // down on each.
    TiledSheet(std::string name, sim::Box area, int across, int down);
    ~TiledSheet();

    TiledSheet(const TiledSheet&) = delete;
    TiledSheet& operator=(const TiledSheet&) = delete;

    // The panel's area as it is now, under this number.
    void add(int number);

private:
    void write();

    std::string mName;
    sim::Box mArea;
    int mAcross;
    int mDown;
    int mWritten = 0;
    std::vector<std::pair<int, sim::Picture>> mTiles;
};

// An open render target whose layers are on the panel.
#pragma once

#include "display/target/egl.h"
#include "tests/support/panel.h"
#include "tests/support/pictures.h"

#include <gmock/gmock.h>

#include <functional>

// What HmiGfxReportError has been told since the last call.
std::vector<std::wstring> takeReports();

class TargetFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One update with one frame. The damage is in device coordinates; none means the whole layer.
    void frame(i16 layer, const std::vector<gfxRect>& damage, const std::function<void()>& draw);

    // Clears layer 0 to the colour, draws, and waits for the panel to show it.
    sim::Picture show(u32 backgroundRgb, const std::function<void()>& draw);

    void fill(const gfxRect& rect, u32 rgb);
    int blit(const tEglBitmap* bitmap, i32 x, i32 y);

    // The words that `draw` adds to the current list.
    std::vector<u32> wordsOf(const std::function<void()>& draw) const;

    // Lives until the end of the test. argbAt gives 0xAARRGGBB.
    tEglBitmap* makeBitmap(u32 format, int width, int height,
                           const std::function<u32(int x, int y)>& argbAt, bool powerOfTwo = true);

    tEglGC& gc = egl_CreateGC();

private:
    std::vector<tEglBitmap*> mBitmaps;
};

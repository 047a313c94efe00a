/*
 * Takes over the hardware with a full-screen layer of its own, and gives it back to the normal
 * layers afterwards. HmiEol_SetActiveMode comes first: it allocates the buffer on first use and
 * sets the mode, without which the drawing calls return false. A picture then goes from its table
 * row through the PNG reader into the buffer, and applyLayer passes the layer to the driver. The
 * buffer, the layer record and the mode are shared by these functions without a lock.
 */
#include "hmi_logic/features/end_of_line/test_layer.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "display/target/driver_layers.h"
#include "hmi_logic/features/end_of_line/test_picture.h"

namespace {

constexpr u32 kUnit = 0;
constexpr u32 kHardwareLayer = 0;

// Kept once allocated, so that switching to the test layer again reuses the same memory.
tVideoBuffer stHmiEolFrameBuffer;
tDrvLayer stHmiEolLayer{.width = kDisplayWidth,
                        .height = kDisplayHeight,
                        .stride = kDisplayWidth * sizeof(u32),
                        .format = LayerFormat::Rgb32,
                        .colourKey = 0};
EolDisplay stHmiEolActiveMode = EolDisplay::Normal;

bool isLayerOn() { return stHmiEolActiveMode == EolDisplay::TestLayer; }

// The rows have no padding.
std::span<u32> pixels() {
    // Valid only once the buffer exists. The callers make sure of it through isLayerOn, since the
    // mode becomes TestLayer only after HmiEol_CreateLayer has succeeded.
    return {reinterpret_cast<u32*>(stHmiEolFrameBuffer.virtualAddress), kTestPicturePixels};
}

void applyLayer() { DrvLayerApply(kUnit, stHmiEolLayer, kHardwareLayer, false); }

// Only the hardware is told, so that the driver's records still hold the normal display.
void showTestLayer() {
    // Updates stay off until restoreNormalDisplay turns them on again, because the engine goes on
    // drawing the normal layers meanwhile.
    DrvSetLayerUpdateEnabled(kUnit, false);
    for (u32 layer = 0; layer < kLayersPerUnit; ++layer) {
        if (tDrvLayer record; DrvLayerGet(kUnit, layer, record)) {
            record.visible = false;
            DrvLayerApply(kUnit, record, layer, false);
        }
    }
    DrvLayerWriteFormat(kUnit, stHmiEolLayer, kHardwareLayer);
    // Takes effect with the next applyLayer, as only the format has been written so far.
    stHmiEolLayer.visible = true;
    stHmiEolActiveMode = EolDisplay::TestLayer;
}

void restoreNormalDisplay() {
    stHmiEolLayer.visible = false;
    stHmiEolActiveMode = EolDisplay::Normal;
    applyLayer();
    // The test layer borrowed hardware layer 0, so the format of the normal layer there must be
    // put back from the driver's record before the layers are updated.
    if (tDrvLayer record; DrvLayerGet(kUnit, kHardwareLayer, record)) {
        DrvLayerWriteFormat(kUnit, record, kHardwareLayer);
    }
    for (u32 layer = 0; layer < kLayersPerUnit; ++layer) {
        DrvLayerUpdate(kUnit, layer, true);
    }
    DrvSetLayerUpdateEnabled(kUnit, true);
}

// Null for an id without a row, such as 12.
const EolScreenRow* findScreen(EolScreen id) {
    const auto row = std::ranges::find(stHmiEolScreenTbl, id, &EolScreenRow::id);
    return row != stHmiEolScreenTbl.end() ? &*row : nullptr;
}

} // namespace

bool HmiEol_CreateLayer() {
    if (stHmiEolFrameBuffer) {
        return true;
    }
    // Allocated into a local first: a failure leaves the shared state untouched, and the next call
    // tries again.
    tVideoBuffer buffer{.size = stHmiEolLayer.stride * stHmiEolLayer.height};
    if (!DrvVideoAlloc(buffer)) {
        std::printf("EOL Layer Failed\n");
        return false;
    }
    stHmiEolFrameBuffer = buffer;
    stHmiEolLayer.buffer = buffer;
    stHmiEolLayer.valid = true;
    return true;
}

// If the allocation fails, the mode stays Normal and the display is not touched. Asking for the
// present mode again does nothing.
void HmiEol_SetActiveMode(EolDisplay display) {
    if (display == stHmiEolActiveMode) {
        return;
    }
    if (display == EolDisplay::Normal) {
        restoreNormalDisplay();
    } else if (HmiEol_CreateLayer()) {
        showTestLayer();
    }
}

bool HmiEol_IsScreenSupported(EolScreen id) {
    const EolScreenRow* row = findScreen(id);
    return row != nullptr && row->enabled;
}

bool HmiEol_ShowScreen(EolScreen id) {
    const EolScreenRow* row = findScreen(id);
    return row != nullptr && HmiEol_LoadPng(row->path);
}

bool HmiEol_LoadPng(const char* path) {
    if (!isLayerOn()) {
        return false;
    }
    const std::unique_ptr<TestPicture> picture = readTestPicture(path);
    if (picture == nullptr) {
        return false;
    }
    // The file is decoded into memory of its own first, so a bad one leaves the picture on display
    // whole.
    std::ranges::copy(*picture, pixels().begin());
    applyLayer();
    return true;
}

bool HmiEol_FillColor(u8 red, u8 green, u8 blue) {
    if (!isLayerOn()) {
        return false;
    }
    // The same layout as a test picture: red 255, green 128 and blue 0 give 0x00FF8000.
    std::ranges::fill(pixels(), u32{red} << 16 | u32{green} << 8 | blue);
    applyLayer();
    return true;
}

// The offset stays in the layer record, so it holds for later pictures too until it is set again.
void HmiEol_SetLayerPosition(i8 x, i8 y) {
    if (isLayerOn()) {
        stHmiEolLayer.x = x;
        stHmiEolLayer.y = y;
        applyLayer();
    }
}

// The display controller's hardware layers. The setters change only the driver's record of a
// layer; DrvLayerUpdate carries it to the hardware. Any thread and the display interrupt may call
// them. For a unit or layer that does not exist they change nothing and return false.
#pragma once

#include "display/target/display_driver.h"
#include "display/target/video_buffer.h"

struct tEglLayer;

enum class LayerFormat : u32 { Palette8 = 0, Rgb16 = 1, Rgb32 = 2 };

inline constexpr u32 kNoColourKey = 0x80000000;

struct tDrvLayer {
    u32 width = 0;
    u32 height = 0;
    i32 x = 0; // on the screen: base + offset + position
    i32 y = 0;
    i16 baseX = 0; // place in the layout
    i16 baseY = 0;
    i16 offsetX = 0; // calibration
    i16 offsetY = 0;
    i16 positionX = 0; // animation
    i16 positionY = 0;
    u32 stride = 0; // bytes, a multiple of 64
    LayerFormat format = LayerFormat::Rgb16;
    u32 colourKey = kNoColourKey; // 15-bit RGB
    u8 alpha = 255;
    tVideoBuffer buffer{};
    bool updatePending = false;
    bool valid = false; // the format registers have been written
    bool visible = false;
    bool changed = false; // just configured: the next queued buffer has no picture yet
};

struct tDrvLayerDefaults {
    i16 x;
    i16 y;
    u16 width;
    u16 height;
    u32 colourKey;
};

// clang-format off
inline constexpr std::array<tDrvLayerDefaults, kLayersPerUnit> drv_layer_defaults{{
    {  0, 0, 1280, 422, kNoColourKey},
    {  0, 0,    8,   8, kNoColourKey},
    {  0, 0,  448, 422, kNoColourKey},
    {433, 0,  448, 422, kNoColourKey},
    {860, 0,  448, 422, kNoColourKey},
    {345, 0,  512, 422, kNoColourKey},
}};
// clang-format on

// `keyRgb` is 0xRRGGBB; black means no key. 32-bit layers cannot be configured this way.
bool DrvLayerConfigure(u32 unit, u32 layer, LayerFormat format, u32 width, u32 height, u32 stride,
                       u32 keyRgb);
bool DrvLayerDefaultGeometry(u32 unit, u32 layer, tEglLayer& out);
bool DrvLayerAllocBuffer(u32 unit, u32 layer, tVideoBuffer& buffer);
bool DrvLayerFreeBuffer(u32 unit, u32 layer, tVideoBuffer& buffer);
bool DrvLayerQueueBuffer(u32 unit, u32 layer, const tVideoBuffer& buffer);

bool DrvLayerSetVisible(u32 unit, u32 layer, bool on);
bool DrvLayerSetPosition(u32 unit, u32 layer, i16 x, i16 y);
bool DrvLayerSetOffset(u32 unit, u32 layer, i16 dx, i16 dy);
bool DrvLayerSetAlpha(u32 unit, u32 layer, u8 alpha);

// One layer of a unit can be blended by the alpha of its own pixels.
bool DrvLayerSetAlphaBlend(u32 unit, u32 layer, bool on);

// 0 for a hidden layer.
u8 DrvLayerGetAlpha(u32 unit, u32 layer);
bool DrvLayerGet(u32 unit, u32 layer, tDrvLayer& out);

// A deferred update is left pending for the next vertical sync. An immediate one fails while the
// unit's updates are disabled, as they are at first.
bool DrvLayerUpdate(u32 unit, u32 layer, bool defer);
bool DrvLayerUpToDate(u32 unit, u32 layer);
bool DrvSetLayerUpdateEnabled(u32 unit, bool enabled);

// These program a hardware layer at once from any record, bypassing the driver's own.
bool DrvLayerWriteFormat(u32 unit, const tDrvLayer& record, u32 layer);
bool DrvLayerApply(u32 unit, const tDrvLayer& record, u32 layer, bool isAlphaLayer);

namespace gfx {

// For DrvOpen: puts every record back to its defaults.
void resetLayerRecords();

} // namespace gfx

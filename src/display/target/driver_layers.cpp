/*
 * Keeps a software record of every hardware layer and copies it into the controller's registers on
 * demand. DrvLayerConfigure checks a layout, writes the format registers and thereby makes the
 * record valid; until then buffers cannot be queued and updates are refused. After that a caller
 * queues a buffer, moves or blends the layer in its record, and calls DrvLayerUpdate, which either
 * marks the record as pending or hands it to DrvLayerApply for the register writes. Setters and
 * getters reach the shared records through withRecord, which checks the indices and masks
 * interrupts.
 */
#include "display/target/driver_layers.h"

#include "display/target/controller_registers.h"
#include "display/target/egl_layer.h"
#include "display/target/pixel.h"
#include "platform/interrupts.h"

#include <algorithm>
#include <optional>

namespace reg = gfx::reg;

namespace {

// Threads and the display interrupt share these, so they are touched only with interrupts masked.
std::array<std::array<tDrvLayer, kLayersPerUnit>, kDisplayUnits> stLayer;
// Holding one index per unit, not a flag per layer, means that choosing a new layer drops the
// former one.
std::array<std::optional<u32>, kDisplayUnits> alphaLayer;
std::array<bool, kDisplayUnits> drv_layer_update_enabled{};

bool exists(u32 unit, u32 layer) { return unit < kDisplayUnits && layer < kLayersPerUnit; }

// Runs `access` on the layer's record, with interrupts masked, and passes on its verdict.
template <typename Access>
bool withRecord(u32 unit, u32 layer, Access access) {
    if (!exists(unit, layer)) {
        return false;
    }
    const platform::InterruptGuard guard;
    return access(stLayer[unit][layer]);
}

// The i16 parts add up as int, so the sum cannot overflow. It may be negative: base 433 with
// position -505 gives -72, which DrvLayerApply clips.
bool place(tDrvLayer& record) {
    record.x = record.baseX + record.offsetX + record.positionX;
    record.y = record.baseY + record.offsetY + record.positionY;
    return true;
}

// The enumerators are base-2 logarithms: Rgb16 is 1, so 1 << 1 gives 2 bytes.
u32 bytesPerPixel(LayerFormat format) { return 1U << static_cast<u32>(format); }

u32 colourKeyFor(u32 layer, LayerFormat format, u32 keyRgb) {
    if (layer == 0) {
        return 0;
    }
    // Black is tested after the conversion, so a colour that becomes 0 in 15 bits also means no
    // key.
    const u32 key = gfx::toRgb555(keyRgb);
    return format == LayerFormat::Palette8 || key == 0 ? kNoColourKey : key;
}

u32 blendWord(const tDrvLayer& record, bool isAlphaLayer) {
    if (isAlphaLayer) {
        return reg::kBlendPerPixel;
    }
    return record.alpha == gfx::kFullAlpha ? reg::kBlendOff : reg::kBlendConstant | record.alpha;
}

} // namespace

void gfx::resetLayerRecords() {
    const platform::InterruptGuard guard;
    alphaLayer = {};
    for (auto& unit : stLayer) {
        for (u32 layer = 0; layer < kLayersPerUnit; ++layer) {
            const tDrvLayerDefaults& defaults = drv_layer_defaults[layer];
            // Assigning a whole record also clears stride, buffer, visibility and validity, so the
            // layer must be configured again before use.
            unit[layer] = {.width = defaults.width,
                           .height = defaults.height,
                           .baseX = defaults.x,
                           .baseY = defaults.y,
                           .colourKey = defaults.colourKey,
                           .changed = true};
            place(unit[layer]);
        }
    }
}

bool DrvLayerConfigure(u32 unit, u32 layer, LayerFormat format, u32 width, u32 height, u32 stride,
                       u32 keyRgb) {
    // Dividing the stride avoids an overflow of width times pixel size. For 1280 Rgb16 pixels,
    // 2560 / 2 = 1280 passes, while 2496 / 2 = 1248 is too short.
    if ((format != LayerFormat::Palette8 && format != LayerFormat::Rgb16) || width == 0 ||
        height == 0 || stride % reg::kStrideUnit != 0 || stride / bytesPerPixel(format) < width) {
        return false;
    }
    return withRecord(unit, layer, [&](tDrvLayer& record) {
        record.width = width;
        record.height = height;
        record.stride = stride;
        record.format = format;
        record.colourKey = colourKeyFor(layer, format, keyRgb);
        // Comes after the fields that it reads. With the driver closed it fails, and the new
        // values stay in a record marked invalid.
        record.valid = DrvLayerWriteFormat(unit, record, layer);
        record.changed = true;
        return record.valid;
    });
}

bool DrvLayerDefaultGeometry(u32 unit, u32 layer, tEglLayer& out) {
    if (!exists(unit, layer)) {
        return false;
    }
    out.width = drv_layer_defaults[layer].width;
    out.height = drv_layer_defaults[layer].height;
    out.colourKey = drv_layer_defaults[layer].colourKey;
    return true;
}

bool DrvLayerAllocBuffer(u32 unit, u32 layer, tVideoBuffer& buffer) {
    // Working on a copy keeps the allocation outside the masked section. A stride of 2560 and 422
    // rows need 1,080,320 bytes.
    tDrvLayer record;
    if (!DrvLayerGet(unit, layer, record)) {
        return false;
    }
    buffer.size = record.stride * record.height;
    return DrvVideoAlloc(buffer);
}

bool DrvLayerFreeBuffer(u32 unit, u32 layer, tVideoBuffer& buffer) {
    if (!exists(unit, layer)) {
        return false;
    }
    DrvVideoFree(buffer);
    return true;
}

bool DrvLayerQueueBuffer(u32 unit, u32 layer, const tVideoBuffer& buffer) {
    return withRecord(unit, layer, [&](tDrvLayer& record) {
        if (!record.valid || buffer.physicalAddress == 0) {
            return false;
        }
        // The first buffer after a configuration is accepted but not stored: the record keeps its
        // former one until the second call.
        if (!record.changed) {
            record.buffer = buffer;
        }
        record.changed = false;
        return true;
    });
}

bool DrvLayerSetVisible(u32 unit, u32 layer, bool on) {
    return withRecord(unit, layer, [&](tDrvLayer& record) {
        record.visible = on;
        return true;
    });
}

bool DrvLayerSetPosition(u32 unit, u32 layer, i16 x, i16 y) {
    return withRecord(unit, layer, [&](tDrvLayer& record) {
        record.positionX = x;
        record.positionY = y;
        return place(record);
    });
}

bool DrvLayerSetOffset(u32 unit, u32 layer, i16 dx, i16 dy) {
    return withRecord(unit, layer, [&](tDrvLayer& record) {
        record.offsetX = dx;
        record.offsetY = dy;
        return place(record);
    });
}

bool DrvLayerSetAlpha(u32 unit, u32 layer, u8 alpha) {
    return withRecord(unit, layer, [&](tDrvLayer& record) {
        if (record.format == LayerFormat::Palette8) {
            return false;
        }
        record.alpha = alpha;
        return true;
    });
}

bool DrvLayerSetAlphaBlend(u32 unit, u32 layer, bool on) {
    return withRecord(unit, layer, [&](const tDrvLayer&) {
        // Switching off clears the unit's choice whichever layer is named. A layer's blending
        // changes only when it is next applied.
        alphaLayer[unit] = on ? std::optional(layer) : std::nullopt;
        return true;
    });
}

u8 DrvLayerGetAlpha(u32 unit, u32 layer) {
    u8 alpha = 0;
    withRecord(unit, layer, [&](const tDrvLayer& record) {
        alpha = record.visible ? record.alpha : 0;
        return true;
    });
    return alpha;
}

bool DrvLayerGet(u32 unit, u32 layer, tDrvLayer& out) {
    return withRecord(unit, layer, [&](const tDrvLayer& record) {
        if (record.valid) {
            out = record;
        }
        return record.valid;
    });
}

bool DrvLayerUpdate(u32 unit, u32 layer, bool defer) {
    return withRecord(unit, layer, [&](tDrvLayer& record) {
        // The enable switch holds back immediate updates only; deferred ones are still recorded.
        if (!record.valid || (!defer && !drv_layer_update_enabled[unit])) {
            return false;
        }
        // An immediate update also settles a pending one, because it writes the newest values.
        record.updatePending = defer;
        return defer || DrvLayerApply(unit, record, layer, alphaLayer[unit] == layer);
    });
}

// Tells only that no deferred update is waiting. The setters do not raise that flag, so the record
// may be newer than the hardware.
bool DrvLayerUpToDate(u32 unit, u32 layer) {
    return withRecord(
        unit, layer, [](const tDrvLayer& record) { return record.valid && !record.updatePending; });
}

bool DrvSetLayerUpdateEnabled(u32 unit, bool enabled) {
    if (unit >= kDisplayUnits) {
        return false;
    }
    const platform::InterruptGuard guard;
    drv_layer_update_enabled[unit] = enabled;
    return true;
}

bool DrvLayerWriteFormat(u32 unit, const tDrvLayer& record, u32 layer) {
    if (unit >= kDisplayUnits || record.format > LayerFormat::Rgb32 || !drv_reg) {
        return false;
    }
    if (layer >= kLayersPerUnit) {
        return true;
    }
    const u32 base = reg::unitBase(unit);
    const reg::Layer& registers = reg::kLayers[layer];
    u32 format = (record.stride / reg::kStrideUnit & reg::kStrideMask) << reg::kStrideShift;
    if (record.format != LayerFormat::Palette8) {
        format |= reg::kDirectColour;
    }

    const platform::InterruptGuard guard;
    // The layer without a mode word has no height in its format word either.
    if (registers.mode != reg::kAbsent) {
        format |= (record.height - 1) & reg::kHeightMask;
        drv_reg.write32(base + registers.mode,
                        (layer == 0 ? reg::kModeBaseLayer : reg::kModeOverlay) |
                            (record.format == LayerFormat::Rgb32 ? reg::kMode32Bit : 0));
    }
    drv_reg.write32(base + registers.format, format);
    drv_reg.write32(base + registers.colourKey, record.colourKey);
    return true;
}

bool DrvLayerApply(u32 unit, const tDrvLayer& record, u32 layer, bool isAlphaLayer) {
    if (!exists(unit, layer) || !drv_reg) {
        return false;
    }
    const u32 base = reg::unitBase(unit);
    const reg::Layer& registers = reg::kLayers[layer];
    // Takes i64 so that unsigned sizes and signed positions both fit, and turns negatives into 0
    // before the cut to 16 bits.
    const auto writeField = [&](u32 offset, i64 value) {
        drv_reg.write16(base + offset, static_cast<u16>(std::max<i64>(value, 0)));
    };

    // The controller has no negative positions: what sticks out is skipped in the buffer instead.
    const auto columns = static_cast<u32>(std::max(-record.x, 0));
    const auto rows = static_cast<u32>(std::max(-record.y, 0));
    const u32 address = record.buffer.physicalAddress;

    const platform::InterruptGuard guard;
    drv_reg.write32(base + registers.buffer, address);
    // With x = -72, y = -10, Rgb16 and a stride of 896, the first pixel lies 72 * 2 + 10 * 896 =
    // 9104 bytes into the buffer.
    drv_reg.write32(base + registers.firstPixel,
                    address + columns * bytesPerPixel(record.format) + rows * record.stride);
    if (registers.clippedOff != reg::kAbsent) {
        writeField(registers.clippedOff + reg::kFieldX, columns);
        writeField(registers.clippedOff + reg::kFieldY, rows);
    }
    writeField(registers.window + reg::kFieldX, record.x);
    writeField(registers.window + reg::kFieldY, record.y);
    writeField(registers.window + reg::kFieldWidth, record.width);
    // Widening first makes a height of 0 give -1, which is clamped to 0, instead of wrapping round
    // to 4294967295.
    writeField(registers.window + reg::kFieldLastRow, i64{record.height} - 1);
    drv_reg.write32(base + registers.blend, blendWord(record, isAlphaLayer));
    // Bit n belongs to layer n. Coming last, it shows a layer only after its address and window
    // are written.
    gfx::switchDisplayControl(unit, static_cast<u16>(1U << layer), record.visible);
    return true;
}

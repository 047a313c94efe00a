/*
 * Builds bitmaps for the controller, either by borrowing memory that it can already reach or by
 * converting source pixels into newly allocated colour and alpha planes. The init functions fill a
 * caller's record, and the creating functions run them on a new one and discard it on failure.
 * Bitmaps that own their planes are deleted in two steps: they are queued under a mutex, and
 * egl_FlushImageDeletes frees them once the controller is idle. Borrowed memory is never freed
 * here.
 */
#include "display/target/egl_bitmap.h"

#include "display/target/egl_frame.h"
#include "display/target/image_format.h"
#include "platform/mutex.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <vector>

namespace {

constexpr u32 kAlphaShift = 24; // in 0xAARRGGBB

// Any thread that runs out of video memory flushes the list.
constinit platform::Mutex imageDeleteMutex;
// A queued record belongs to this list and stays allocated until the flush deletes it.
std::vector<tEglBitmap*> imageDeleteList;

void freePlanes(tEglBitmap& bitmap) {
    if (!bitmap.borrowed) {
        DrvVideoFree(bitmap.colour);
        DrvVideoFree(bitmap.alpha);
    }
}

// A physical address of 0 means failure, though the plane's other fields are filled in by then.
bool borrowPlane(tVideoBuffer& plane, u8* memory, u32 bytes) {
    plane = {.physicalAddress = DrvVideoPhysAddr(memory, bytes),
             .virtualAddress = memory,
             .size = bytes};
    return plane.physicalAddress != 0;
}

bool allocatePlane(tVideoBuffer& plane, const tEglBitmap& bitmap, u32 stride) {
    // Multiplied in 64 bits so that a size beyond u32 shows up below: 2^32 would be cut to 0,
    // differ from `bytes` and be refused before allocating.
    const u64 bytes = u64{stride} * gfx::planeRows(bitmap.height, bitmap.powerOfTwo);
    plane = {.size = static_cast<u32>(bytes)};
    return plane.size == bytes && DrvVideoAlloc(plane);
}

bool wrapDeviceBitmap(tEglBitmap& bitmap, const gfxDIB& source) {
    // Set before anything can fail, so that the caller's cleanup does not free the source's
    // memory.
    bitmap.borrowed = true;
    const u32 alphaBytes = bitmap.alphaStride() * bitmap.height;
    if ((source.format & gfx::kFormatKindMask) != gfx::kFormatKind16Bit &&
        source.alphaPlane == nullptr) {
        // One byte a pixel and no palette: the controller can draw that only as an alpha map.
        return borrowPlane(bitmap.alpha, source.pixels, alphaBytes);
    }
    // An 8-bit source gets this far only with a separate alpha plane, and that combination is
    // refused.
    if ((source.format & gfx::kFormatKindMask) == gfx::kFormatKind8Bit ||
        !borrowPlane(bitmap.colour, source.pixels, bitmap.colourStride() * bitmap.height)) {
        return false;
    }
    if (source.alphaPlane != nullptr) {
        return borrowPlane(bitmap.alpha, source.alphaPlane, alphaBytes);
    }
    // Reached only without an alpha plane; a source that has one leaves the flag false.
    bitmap.transparent = (source.format & gfx::kFormatTransparent) != 0;
    return true;
}

// Fills the planes that the bitmap has; argbOf gives 0xAARRGGBB for the bytes of one source pixel.
template <typename ArgbOf>
void convertPixels(tEglBitmap& bitmap, const gfxDIB& source, std::size_t pixelBytes,
                   ArgbOf argbOf) {
    const u32 width = bitmap.width;
    for (std::size_t y = 0; y < bitmap.height; ++y) {
        // The row length counts pixels, not bytes: with 100 pixels of 3 bytes, row 2 starts at
        // byte 600.
        const u8* const from = source.pixels + y * source.rowLength * pixelBytes;
        if (bitmap.colour) {
            auto* const to = reinterpret_cast<gfx::Pixel*>(bitmap.colour.virtualAddress +
                                                           y * bitmap.colourStride());
            for (u32 x = 0; x < width; ++x) {
                to[x] = gfx::toPixel(argbOf(from + x * pixelBytes));
            }
        }
        if (bitmap.alpha) {
            u8* const to = bitmap.alpha.virtualAddress + y * bitmap.alphaStride();
            for (u32 x = 0; x < width; ++x) {
                to[x] = static_cast<u8>(argbOf(from + x * pixelBytes) >> kAlphaShift);
            }
        }
    }
}

bool convertPlainBitmap(tEglBitmap& bitmap, const gfxDIB& source) {
    constexpr u8 kIndexBits = 8;
    const bool indexed = source.paletteBits == kIndexBits && source.format == gfx::kDibArgb &&
                         source.palette != nullptr;
    const bool hasColour = source.format == gfx::kDibArgb || source.format == gfx::kDibRgb;
    const bool hasAlpha = source.format == gfx::kDibArgb || source.format == gfx::kDibAlpha;
    // If the colour plane is allocated and the alpha plane then fails, egl_BitmapInit frees the
    // first.
    if ((source.paletteBits != 0 && !indexed) || (!hasColour && !hasAlpha) ||
        (hasColour && !allocatePlane(bitmap.colour, bitmap, bitmap.colourStride())) ||
        (hasAlpha && !allocatePlane(bitmap.alpha, bitmap, bitmap.alphaStride()))) {
        return false;
    }

    if (indexed) {
        convertPixels(bitmap, source, 1, [&](const u8* index) {
            // An index past the palette's end gives 0, which is black with zero alpha.
            return *index < source.paletteEntries ? source.palette[*index] : 0;
        });
    } else if (source.format == gfx::kDibArgb) {
        convertPixels(bitmap, source, sizeof(u32), [](const u8* bytes) {
            u32 argb = 0;
            // Copied bytewise because the source pixels need not be aligned for a u32.
            std::memcpy(&argb, bytes, sizeof argb);
            return argb;
        });
    } else if (source.format == gfx::kDibRgb) {
        convertPixels(bitmap, source, 3,
                      [](const u8* rgb) { return u32{rgb[0]} << 16 | u32{rgb[1]} << 8 | rgb[2]; });
    } else {
        // The value moves to the top byte because convertPixels takes alpha from there: 0x80
        // becomes 0x80000000 and comes back as 0x80.
        convertPixels(bitmap, source, 1,
                      [](const u8* alpha) { return u32{*alpha} << kAlphaShift; });
    }
    return true;
}

// Admits 1 to 32767 each way, so the later casts to u32 cannot meet a negative size.
bool isDrawableSize(i32 width, i32 height) {
    constexpr i32 kLargest = std::numeric_limits<i16>::max();
    return width > 0 && width <= kLargest && height > 0 && height <= kLargest;
}

template <typename Init>
tEglBitmap* makeBitmap(Init init) {
    tEglBitmap* const bitmap = egl_BitmapAllocRecord();
    if (bitmap != nullptr && init(*bitmap) != 0) {
        // Deleted directly, not queued: no list has drawn it yet, and a failed init leaves no
        // planes of its own to free.
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

} // namespace

tEglBitmap* egl_BitmapAllocRecord() { return new (std::nothrow) tEglBitmap; }

tEglBitmap* egl_BitmapCreate(const gfxDIB& source, const gfxRaster* owner) {
    const bool powerOfTwo = owner != nullptr && owner->bitmapOption != 0;
    return makeBitmap(
        [&](tEglBitmap& bitmap) { return egl_BitmapInit(bitmap, source, powerOfTwo); });
}

tEglBitmap* egl_BitmapFromMemory(const gfxMonoDIB& source, bool powerOfTwo) {
    return makeBitmap(
        [&](tEglBitmap& bitmap) { return egl_BitmapInitFromMemory(bitmap, source, powerOfTwo); });
}

int egl_BitmapInit(tEglBitmap& bitmap, const gfxDIB& source, bool powerOfTwo) {
    if (egl_GetGC().target == nullptr || source.pixels == nullptr ||
        !isDrawableSize(source.width, source.height)) {
        return -1;
    }
    // Overwrites the whole record without freeing anything, so the bitmap must not own planes on
    // entry.
    bitmap = {.width = static_cast<u32>(source.width),
              .height = static_cast<u32>(source.height),
              .powerOfTwo = powerOfTwo};
    const bool made = (source.format & gfx::kFormatDeviceBitmap) != 0
                          ? wrapDeviceBitmap(bitmap, source)
                          : convertPlainBitmap(bitmap, source);
    if (!made) {
        freePlanes(bitmap);
        // Leaves an empty record, so a later deletion cannot free the same planes twice.
        bitmap = {};
        return -1;
    }
    return 0;
}

int egl_BitmapInitFromMemory(tEglBitmap& bitmap, const gfxMonoDIB& source, bool powerOfTwo) {
    if (!isDrawableSize(source.width, source.height)) {
        return -1;
    }
    bitmap = {.width = static_cast<u32>(source.width),
              .height = static_cast<u32>(source.height),
              .powerOfTwo = powerOfTwo,
              .borrowed = true};
    // The power-of-two layout may count more rows than the height, and the source memory must
    // cover them all.
    const u32 bytes = bitmap.alphaStride() * gfx::planeRows(bitmap.height, powerOfTwo);
    return borrowPlane(bitmap.alpha, source.bits, bytes) ? 0 : -1;
}

void egl_BitmapDelete(tEglBitmap* bitmap) {
    // Only the record goes at once. Pending lists may still read the borrowed memory, so its owner
    // must keep it until they finish. Null takes the other branch, where it is ignored.
    if (bitmap != nullptr && bitmap->borrowed) {
        delete bitmap;
    } else {
        egl_QueueImageDelete(bitmap);
    }
}

void egl_QueueImageDelete(tEglBitmap* bitmap) {
    const std::lock_guard lock(imageDeleteMutex);
    // Queuing a bitmap twice would make the flush delete it twice.
    if (bitmap != nullptr && std::ranges::count(imageDeleteList, bitmap) == 0) {
        imageDeleteList.push_back(bitmap);
    }
}

void egl_FlushImageDeletes() {
    std::vector<tEglBitmap*> doomed;
    {
        const std::lock_guard lock(imageDeleteMutex);
        // Taking the whole list under the lock lets other threads queue more during the wait, and
        // gives each entry to just one flush.
        doomed.swap(imageDeleteList);
    }
    if (doomed.empty()) {
        return;
    }
    // Must precede the frees, since the controller may still be reading these planes.
    egl_WaitRenderIdle();
    for (tEglBitmap* bitmap : doomed) {
        freePlanes(*bitmap);
        delete bitmap;
    }
}

bool DrvRasterFreeBitmap(gfxRaster& raster) {
    if (raster.colourBitmap == nullptr) {
        return false;
    }
    // Borrowed bitmaps are queued here too; the flush then deletes just their record. Clearing the
    // pointer afterwards makes a second call return false.
    egl_QueueImageDelete(raster.colourBitmap);
    raster.colourBitmap = nullptr;
    return true;
}

// Several image objects may name one raster. The one on whose behalf the picture was loaded has its
// loaded bit set and is counted; the others are flagged as duplicates and simply draw it. Eviction
// walks the dynamic objects round robin, so the picture that was dropped last is the last to go
// again, and an evicted picture comes back when it is next drawn.
#include "display/engine/images/image_objects.h"

#include "display/engine/damage.h"
#include "display/engine/device/layers.h"
#include "display/engine/images/png_decoder.h"
#include "display/engine/images/raster_loader.h"
#include "display/engine/object_tree.h"

#include <climits>

namespace {

bool hmi_imgDuplicateFlagsInitialized = false;
std::size_t gfxEvictCursor = 0; // in hmi_dobjs
i16 gfxLastSetImage = kNoIndex;

u8 loadedBit(i16 image) { return static_cast<u8>(1U << image % CHAR_BIT); }
bool isCounted(i16 image) { return (hmi_imgLoadedFlags[image / CHAR_BIT] & loadedBit(image)) != 0; }

void setCounted(i16 image, bool counted) {
    if (isCounted(image) != counted) {
        hmi_imgLoadedFlags[image / CHAR_BIT] ^= loadedBit(image);
        gfxLoadedImageCount += counted ? 1 : -1;
    }
}

bool isDuplicate(i16 image) { return hmi_imgDuplicateFlags[image] != 0; }

void markDuplicate(i16 image) {
    hmi_imgDuplicateFlags[image] = 1;
    setCounted(image, false);
}

void initialiseFlags() {
    if (!hmi_imgDuplicateFlagsInitialized) {
        hmi_imgDuplicateFlagsInitialized = true;
        std::ranges::fill(hmi_imgDuplicateFlags, 1);
        std::ranges::fill(hmi_imgLoadedFlags, 0);
    }
}

bool hasRaster(i16 image) { return hmi_imageobjs[image].raster != kNoIndex; }
gfxRaster& rasterOf(i16 image) { return hmi_rasters[hmi_imageobjs[image].raster]; }

bool shareRaster(i16 image, i16 other) {
    return other != image && hmi_imageobjs[other].raster == hmi_imageobjs[image].raster;
}

bool isShared(i16 image) {
    for (i16 other = 0; other < gfxRowCount(hmi_imageobjs); ++other) {
        if (shareRaster(image, other)) {
            return true;
        }
    }
    return false;
}

i16 layerOf(i16 image) {
    for (i16 index = 0; index < gfxRowCount(hmi_dobjs); ++index) {
        if (hmi_dobjs[index].kind == gfxObjectKind::Image && hmi_dobjs[index].kindIndex == image) {
            return gfxLayerOfObject(gfxDynamicRef(index));
        }
    }
    return gfxCurrentLayer();
}

// Drops the next counted picture after the cursor. False when there is none.
bool evictOne(bool hiddenOnly) {
    for (std::size_t step = 0; step < hmi_dobjs.size(); ++step) {
        const std::size_t index = (gfxEvictCursor + step) % hmi_dobjs.size();
        const gfxDynamicObject& object = hmi_dobjs[index];
        if (object.kind != gfxObjectKind::Image || !isCounted(object.kindIndex) ||
            (hiddenOnly && !gfxObjectHidden(gfxDynamicRef(static_cast<i16>(index))))) {
            continue;
        }
        gfx::releasePicture(rasterOf(object.kindIndex));
        setCounted(object.kindIndex, false);
        gfxEvictCursor = (index + 1) % hmi_dobjs.size();
        return true;
    }
    return false;
}

// Makes the image the owner of its raster and reads its file. Since a failure may be for lack of
// memory, a second attempt follows with all other pictures gone.
bool loadPicture(i16 image) {
    for (i16 other = 0; other < gfxRowCount(hmi_imageobjs); ++other) {
        if (shareRaster(image, other)) {
            markDuplicate(other);
        }
    }
    hmi_imgDuplicateFlags[image] = 0;

    const gfxImageObject& record = hmi_imageobjs[image];
    for (const bool force : {false, true}) {
        gfxEvictImages(image, force);
        if (gfxLoadPngRaster(record.path.c_str(), record.raster)) {
            setCounted(image, true);
            return true;
        }
    }
    if (!record.path.view().empty()) {
        gfxReportUnusablePicture(record.path.c_str());
    }
    return false;
}

// Whether the last change of name has put this very picture into the image's raster.
bool alreadySetBySharer(i16 image) {
    return gfxLastSetImage != kNoIndex && shareRaster(image, gfxLastSetImage) &&
           hmi_imageobjs[gfxLastSetImage].path.view() == hmi_imageobjs[image].path.view();
}

} // namespace

bool gfxLoadImageObject(i16 image) {
    if (!hasRaster(image)) {
        return false;
    }
    initialiseFlags();
    if (gfxRasterLoaded(rasterOf(image)) && isShared(image)) {
        hmi_imgDuplicateFlags[image] = isCounted(image) ? 0 : 1;
        return true;
    }
    const gfx::LayerSelection selection(layerOf(image));
    return loadPicture(image);
}

const gfxRaster* gfxLoadedRasterOf(i16 image) {
    const bool loaded = hasRaster(image) && gfxRasterLoaded(rasterOf(image));
    return loaded || gfxLoadImageObject(image) ? &rasterOf(image) : nullptr;
}

void gfxEvictImages(i16 image, bool force) {
    if (!force && hasRaster(image) && gfxRasterLoaded(rasterOf(image))) {
        return;
    }
    const i32 keep = force ? 0 : kMaxLoadedImages - 1;
    for (const bool hiddenOnly : {true, false}) {
        while (gfxLoadedImageCount > keep && evictOne(hiddenOnly)) {
        }
    }
}

bool gfxSetImageObject(i16 object, u32 code, i16 customString) {
    const i16 image = hmi_dobjs[object].kindIndex;
    const gfxCustomString& name = hmi_custS[customString];
    if (code != gfxImageAttribute::kFileName || (name.flags & gfxCustomString::kComplete) == 0 ||
        !hasRaster(image)) {
        return false;
    }
    gfxTextBuffer& path = hmi_imageobjs[image].path;
    if (path.view() == name.text.view() || !path.assign(name.text.view())) {
        return false;
    }

    initialiseFlags();
    const gfxObjectRef self = gfxDynamicRef(object);
    const gfx::LayerSelection selection(gfxLayerOfObject(self));
    if (alreadySetBySharer(image)) {
        gfxObjectReshaped(self);
        return true;
    }
    if (gfxObjectHidden(self)) {
        if (!isDuplicate(image)) {
            gfx::emptyRaster(rasterOf(image));
            setCounted(image, false);
        }
        return false;
    }

    // The size outlives an eviction, so it tells whether there is a picture on the screen.
    const bool wasDrawn = rasterOf(image).width != 0;
    if (!loadPicture(image)) {
        gfxDamageObject(self);
        return wasDrawn;
    }
    gfxLastSetImage = image;
    gfxObjectReshaped(self);
    return true;
}

void gfxResetImages() {
    for (const gfxImageObject& image : hmi_imageobjs) {
        if (image.raster != kNoIndex) {
            hmi_rasters[image.raster].width = 0;
            hmi_rasters[image.raster].height = 0;
        }
    }
    hmi_imgDuplicateFlagsInitialized = false;
    gfxLoadedImageCount = 0;
    gfxEvictCursor = 0;
    gfxLastSetImage = kNoIndex;
    gfx::freePngBuffer();
}

// The compiled tables of the real design, checked against the engine that interprets them.
#include "display/engine/client.h"
#include "display/engine/images/image_objects.h"
#include "display/engine/object_tree.h"

#include <gtest/gtest.h>

namespace {

// Measuring an image object loads its picture, so this also proves every file.
TEST(DesignTables, EveryPictureLoadsAndEveryObjectIsWhereTheEngineWouldPutIt) {
    ASSERT_NE(clientOpenConnection(), -1);
    for (i16 index = 0; index < std::ssize(hmi_dobjs); ++index) {
        const gfxDynamicObject& object = hmi_dobjs[index];
        const gfxObjectNode compiled = object.node;
        gfxUpdateWorldTransform(gfxDynamicRef(index));
        EXPECT_TRUE(object.node.world == compiled.world) << "object " << index;
        EXPECT_TRUE(gfxComputeObjectBounds(gfxDynamicRef(index)) == compiled.bounds)
            << "object " << index;
        if (object.kind == gfxObjectKind::Image) {
            const gfxImageObject& image = hmi_imageobjs[object.kindIndex];
            EXPECT_TRUE(gfxRasterLoaded(hmi_rasters[image.raster])) << image.path.c_str();
        }
    }
}

} // namespace

// The compiled tables of the real design, checked against the engine that interprets them.
#include "display/engine/client.h"
#include "display/engine/images/image_objects.h"
#include "display/engine/object_tree.h"
#include "display/engine/routing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Measuring an image object loads its picture, so this also proves every file.
TEST(DesignTables, EveryPictureLoadsAndEveryObjectIsWhereTheEngineWouldPutIt) {
    const i32 connection = clientOpenConnection();
    ASSERT_NE(connection, -1);
    for (i16 index = 0; index < std::ssize(hmi_dobjs); ++index) {
        const gfxDynamicObject& object = hmi_dobjs[index];
        // This has to be a copy, since the update below writes the world transform into the live
        // node, and comparing that node with itself would prove nothing.
        const gfxObjectNode compiled = object.node;
        gfxUpdateWorldTransform(gfxDynamicRef(index));
        // The comparison is exact, without a tolerance: the compiled tables must hold the very
        // numbers that the engine computes.
        EXPECT_TRUE(object.node.world == compiled.world) << "object " << index;
        EXPECT_TRUE(gfxComputeObjectBounds(gfxDynamicRef(index)) == compiled.bounds)
            << "object " << index;
        if (object.kind == gfxObjectKind::Image) {
            const gfxImageObject& image = hmi_imageobjs[object.kindIndex];
            EXPECT_TRUE(gfxRasterLoaded(hmi_rasters[image.raster])) << image.path.c_str();
        }
    }
    clientCloseConnection(connection);
}

// Both pointers sweep from -135 to 135 degrees, with zero straight up. For the speedometer, value
// 625 of 2500 gives -135 + 67.5 = -67.5. The sweep stays inside the range of atan2, so no angle
// wraps.
TEST(DesignTables, PointersAreTrueToATenthOfADegreeAtEveryValue) {
    ASSERT_NE(clientOpenConnection(), -1);
    for (const auto& [name, fullScale] :
         {std::pair{L"speedometer_gauge", 2500}, {L"tachometer_gauge", 1500}}) {
        const gfxAnimationId id = gfxLookupAnimation(name);
        const gfxLink link = hmi_funcFIndexs[hmi_funcIndex[id].firstLink];
        // A reference, so that each pass of the loop reads the transform which the animation has
        // just changed.
        const gfxTransform& pointer = hmi_dobjs[hmi_funcs[link.target].object].node.world;
        for (int value = 0; value <= fullScale; ++value) {
            gfxAnimateIndex(id, value);
            const double clockwise = std::atan2(pointer.c, pointer.d) * 180 / std::numbers::pi;
            // An assertion, so that a wrong pointer stops at its first bad value and does not
            // report thousands.
            ASSERT_NEAR(clockwise, -135 + 270.0 * value / fullScale, 0.1)
                << name << " at " << value;
        }
    }
}

} // namespace

// This executable links every object of the view library, so a new screen is covered by itself.
#include "display/engine/routing.h"
#include "display/hmi_view/view_animation/hm_gfx_animation.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignNames, EveryNameThatAViewBindsIsInTheDesign) {
    const cHM_GfxAnimation* binding = cHM_GfxAnimation::firstBinding();
    ASSERT_NE(binding, nullptr);
    for (; binding != nullptr; binding = binding->nextBinding()) {
        EXPECT_NE(gfxFindFuncIndex(binding->name()), kNoIndex) << binding->name();
    }
}

} // namespace

/*
 * Checks the table that maps layer names to numbers and the bit masks made from them, in both
 * directions and for unknown input.
 */
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

#include <gtest/gtest.h>

namespace Tolvo::Engine {
namespace {

TEST(Layers, EveryNameTheGameUsesHasItsOwnLayerBothWays) {
    const char* names[] = {"Default", "Dropspot", "Droparea", "Characterspot",
                           "Stage",   "Road",     "Water",    "Movable"};
    LayerMask seen = 0;
    for (const char* name : names) {
        std::optional<int> layer = Layers::NameToLayer(name);
        ASSERT_TRUE(layer) << name;
        EXPECT_EQ(Layers::LayerToName(*layer), name);
        // The mask gathers the bits seen so far; an overlap means two names map to one layer.
        EXPECT_EQ(seen & Layers::MaskOf(*layer), 0u) << name << " shares a layer";
        seen |= Layers::MaskOf(*layer);
    }
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    // Names are matched by exact case. A layer without a name gives an empty string, and a number
    // out of range an empty mask.
    EXPECT_FALSE(Layers::NameToLayer("road"));
    EXPECT_EQ(Layers::LayerToName(31), "");
    EXPECT_EQ(Layers::MaskOf(32), 0u);
    EXPECT_EQ(Layers::MaskOf(-1), 0u);
}

TEST(Layers, MaskJoinsNamesAndLogsUnknownOnes) {
    EXPECT_EQ(Layers::Mask({"Road", "Water"}),
              Layers::MaskOf(*Layers::NameToLayer("Road")) | Layers::MaskOf(*Layers::NameToLayer("Water")));
    int errorsBefore = Log::ErrorCount();
    // An unknown name logs one error and is left out, while the known names still count.
    EXPECT_EQ(Layers::Mask({"Road", "Lava"}), Layers::Mask({"Road"}));
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

}  // namespace
}  // namespace Tolvo::Engine

/*
 * Builds a row of three children and checks where a horizontal layout puts them once its spacing
 * and padding are changed from code.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace Tolvo::Engine;

namespace {

// A row places its children after the left margin set from code, the
// spacing set from code between them.
TEST(Layout, SpacingAndPaddingSetFromCodeSizeTheRow) {
    Scene scene{"layout"};
    Node& canvasNode = scene.CreateNode("Canvas");
    canvasNode.AddComponent<Canvas>();
    Node& row = scene.CreateNode("Row", &canvasNode);
    row.EnableRect();
    // Wide enough for everything: 300 for the children, 60 for the gaps and 120 for the padding
    // make 480.
    row.Layout().sizeDelta = {1000, 100};
    for (const char* name : {"A", "B", "C"}) {
        Node& child = scene.CreateNode(name, &row);
        child.EnableRect();
        child.Layout().sizeDelta = {100, 100};
    }
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    scene.Wake();
    layout.SetSpacing(30);
    layout.SetPadding({50, 70, 0, 0});
    // Arranged explicitly, since the test draws no frame.
    layout.Arrange();
    auto leftOf = [&](const char* name) {
        Node& child = *row.FindChild(name);
        // Subtracting the row's own left edge makes the result independent of where the row
        // stands: 50, 180 and 310.
        return child.TransformPoint({child.GetRect().x, 0}).x - row.TransformPoint({row.GetRect().x, 0}).x;
    };
    EXPECT_NEAR(leftOf("A"), 50, 0.01f);
    EXPECT_NEAR(leftOf("B"), 50 + 100 + 30, 0.01f);
    EXPECT_NEAR(leftOf("C"), 50 + 2 * (100 + 30), 0.01f);
    EXPECT_FLOAT_EQ(layout.Spacing(), 30);
    EXPECT_FLOAT_EQ(layout.Padding().y, 70);
}

}  // namespace

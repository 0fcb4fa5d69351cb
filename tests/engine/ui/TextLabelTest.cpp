#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Tolvo::Engine;

namespace {

// A page that grows to its text knows its length as soon as the text is set, before anything is
// drawn: a scrolled page measures itself from it, and a frame need not be drawn first.
TEST(TextLabel, FittedHeightFollowsTheTextWithoutDrawing) {
    Types::Register<Canvas>("Canvas");
    Types::Register<TextLabel>("TextLabel");
    auto file = std::filesystem::temp_directory_path() / "tolvo-text-fit.scene.yaml";
    std::ofstream(file) << R"(nodes:
  - name: Canvas
    Canvas: {}
    children:
      - name: Page
        size: [600, 10]
        TextLabel: {text: "One line.", fontSize: 40, fitHeight: true}
)";
    Scene scene("text");
    ASSERT_EQ(SceneBuilder::LoadScene(scene, file.string()), 0);
    scene.Wake();
    Node& page = *scene.Find("Canvas/Page");
    auto& label = *page.GetComponent<TextLabel>();
    float oneLine = page.GetRect().height;
    EXPECT_GT(oneLine, 30);
    EXPECT_LT(oneLine, 120);

    std::string letter;
    for (int line = 0; line < 40; ++line) {
        letter += "A long letter to the parents, line after line. ";
    }
    label.SetText(letter);
    EXPECT_GT(page.GetRect().height, 10 * oneLine);
    label.SetText("Short again.");
    EXPECT_NEAR(page.GetRect().height, oneLine, 1);
    std::filesystem::remove(file);
}

}  // namespace

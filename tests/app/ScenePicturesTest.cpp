// What the real game holds of its pictures across a scene change, run off screen from its logo.

#include "app/SessionManager.h"
#include "engine/platform/Frame.h"
#include "engine/render/Sprite.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Tolvo;
using namespace Tolvo::Engine;

namespace {

void DrawFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Frame::Run(1.0f / 60, true, false);
    }
}

// The menu draws the characters large and the town small: after the change the town reads the
// characters' small page and holds no longer the menu's large one, which would otherwise stand in for
// it for as long as the town is shown.
TEST(ScenePictures, TheTownReadsTheCharactersAtItsOwnScaleAfterTheMenu) {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tolvo-pictures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    Drive::DriverOptions options;
    options.size = {1280, 960};
    options.saves = root.string();
    options.assetRoot = std::string(TOLVO_BINARY_DIR) + "/assets";
    {
        Drive::Driver driver(options);
        std::string problem;
        ASSERT_TRUE(driver.Start(problem)) << problem;
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.SceneName() == "MainMenu"; }, 10));
        DrawFrames(30);
        const Sprite* body = Sprites::Find("cast/devo/body");
        ASSERT_NE(body, nullptr);
        ASSERT_EQ(body->frames.size(), 2u);
        const AtlasPage* large = body->frames[0].page;
        const AtlasPage* small = body->frames[1].page;
        ASSERT_TRUE(large && small);
        EXPECT_TRUE(large->IsLoaded()) << "the menu shows the characters at full size";

        SessionManager::Instance()->LoadScene(SceneNames::Map);
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.SceneName() == "Map"; }, 10));
        ASSERT_TRUE(
            driver.WaitUntil([] { return !SessionManager::Instance()->IsShowingLoadingScreen(); }, 10));
        DrawFrames(30);
        EXPECT_FALSE(large->IsLoaded()) << "the menu's page of the characters is carried into the town";
        EXPECT_TRUE(small->IsLoaded());
        for (const std::string& logged : driver.Problems()) {
            ADD_FAILURE() << logged;
        }
    }
    std::filesystem::remove_all(root);
}

}  // namespace

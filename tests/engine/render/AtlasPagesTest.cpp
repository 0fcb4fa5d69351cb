#include "engine/platform/App.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace Tolvo::Engine;

namespace {

/// An off-screen window and a small atlas of one picture at two scales, each on its own page.
class AtlasPages : public testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("tolvo-atlas-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "atlas");
        std::ofstream(root / "scenes.yaml") << "# no scenes: the window is all this needs\n";
        AppOptions options;
        options.offscreen = true;
        options.size = {320, 240};
        options.assetRoot = root.string();
        app = std::make_unique<App>(options);
        std::string problem;
        ASSERT_TRUE(app->Open(problem)) << problem;
        WritePage("box-1x-0.png", 128);
        WritePage("box-05x-0.png", 64);
        std::ofstream(root / "atlas" / "box.json") << R"({
  "scales": [{"scale": 1.0, "pages": ["box-1x-0.png"]}, {"scale": 0.5, "pages": ["box-05x-0.png"]}],
  "sprites": {"box/square": {"size": [100, 100], "pivot": [50, 50],
              "frames": [{"page": 0, "rect": [0, 0, 100, 100]}, {"page": 0, "rect": [0, 0, 50, 50]}]}}
})";
        before = Texture::LiveBytes();
    }

    void TearDown() override {
        Sprites::Clear();
        app.reset();
        std::filesystem::remove_all(root);
    }

    void WritePage(const std::string& name, int side) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_FillRect(surface, nullptr, 0xff3366cc);
        IMG_SavePNG(surface, (root / "atlas" / name).c_str());
        SDL_FreeSurface(surface);
    }

    std::size_t Held() const { return Texture::LiveBytes() - before; }

    std::unique_ptr<App> app;
    std::filesystem::path root;
    std::size_t before = 0;
};

constexpr std::size_t smallPage = std::size_t{64} * 64 * 4;
constexpr std::size_t largePage = std::size_t{128} * 128 * 4;

// A scene holds only the pages it draws, at the scale it draws them; a zoom that wants the sharper
// page draws the one at hand until that page is read, a frame later, and an unloaded atlas lets go.
TEST_F(AtlasPages, PagesAreReadWhenDrawnAndTheSharperOneAFrameLater) {
    ASSERT_TRUE(Sprites::LoadAtlas(root.string(), "box"));
    EXPECT_EQ(Held(), 0u) << "no page is read before it is drawn";
    const Sprite* square = Sprites::Find("box/square");
    ASSERT_NE(square, nullptr);

    const SpriteFrame* far = square->FrameFor(0.3f);
    ASSERT_NE(far, nullptr);
    EXPECT_FLOAT_EQ(far->scale, 0.5f);
    ASSERT_NE(far->PageTexture(), nullptr);
    EXPECT_EQ(Held(), smallPage);
    EXPECT_FLOAT_EQ(far->uvMax.x, 50.0f / 64.0f);

    // Closer up: the small page is drawn meanwhile, and the large one waits for its frame.
    const SpriteFrame* near = square->FrameFor(0.9f);
    EXPECT_FLOAT_EQ(near->scale, 0.5f);
    EXPECT_TRUE(Sprites::HasWaitingPages());
    EXPECT_TRUE(Sprites::LoadWaitingPage());
    EXPECT_FALSE(Sprites::HasWaitingPages());
    EXPECT_EQ(Held(), smallPage + largePage);
    near = square->FrameFor(0.9f);
    EXPECT_FLOAT_EQ(near->scale, 1.0f);
    EXPECT_FLOAT_EQ(near->uvMax.x, 100.0f / 128.0f);

    // Far again, once the small page has gone: the large page is drawn, and the small one not read.
    for (std::uint64_t frame = 0; frame < 2 * Sprites::idleFramesBeforeRelease; ++frame) {
        near->PageTexture();
        Sprites::EndDrawnFrame();
    }
    EXPECT_EQ(Held(), largePage);
    far = square->FrameFor(0.3f);
    EXPECT_FLOAT_EQ(far->scale, 1.0f);
    EXPECT_FALSE(Sprites::HasWaitingPages());
    EXPECT_EQ(Held(), largePage);

    Sprites::UnloadAtlas("box");
    EXPECT_EQ(Sprites::Find("box/square"), nullptr);
    EXPECT_EQ(Held(), 0u);
    EXPECT_FALSE(Sprites::LoadWaitingPage());
}

// With nothing of a picture read yet, the sharp page is read at once rather than drawing nothing.
TEST_F(AtlasPages, AFirstDrawingReadsItsOwnPageAtOnce) {
    ASSERT_TRUE(Sprites::LoadAtlas(root.string(), "box"));
    const SpriteFrame* near = Sprites::Find("box/square")->FrameFor(1.0f);
    EXPECT_FLOAT_EQ(near->scale, 1.0f);
    EXPECT_NE(near->PageTexture(), nullptr);
    EXPECT_EQ(Held(), largePage);
    EXPECT_FALSE(Sprites::HasWaitingPages());
}

// A page that nothing drew for a while is let go, and read again when something on it is drawn.
TEST_F(AtlasPages, APageNothingDrewGoesAndComesBackWhenDrawn) {
    ASSERT_TRUE(Sprites::LoadAtlas(root.string(), "box"));
    const SpriteFrame* far = Sprites::Find("box/square")->FrameFor(0.3f);
    ASSERT_NE(far->PageTexture(), nullptr);
    for (std::uint64_t frame = 0; frame < Sprites::idleFramesBeforeRelease / 2; ++frame) {
        Sprites::EndDrawnFrame();
        far->PageTexture();
    }
    EXPECT_EQ(Held(), smallPage) << "a page drawn every frame stays";
    for (std::uint64_t frame = 0; frame < 2 * Sprites::idleFramesBeforeRelease; ++frame) {
        Sprites::EndDrawnFrame();
    }
    EXPECT_EQ(Held(), 0u);
    EXPECT_NE(far->PageTexture(), nullptr);
    EXPECT_EQ(Held(), smallPage);
}

}  // namespace

#include "engine/platform/App.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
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

// A tall page comes out whole and premultiplied, band by band.
TEST_F(AtlasPages, ATallPageIsReadWholeAndPremultiplied) {
    constexpr int width = 64;
    constexpr int height = 300;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Rect top{0, 0, width, height / 2};
    SDL_Rect bottom{0, height / 2, width, height - height / 2};
    SDL_FillRect(surface, &top, SDL_MapRGBA(surface->format, 200, 40, 60, 255));
    SDL_FillRect(surface, &bottom, SDL_MapRGBA(surface->format, 40, 200, 100, 128));
    std::string path = (root / "atlas" / "tall.png").string();
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);

    std::shared_ptr<Texture> texture = Texture::Load(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Height(), height);
    EXPECT_EQ(Held(), std::size_t{width} * height * 4);
    // Drawn over a black window, a premultiplied picture shows its colours times its alpha.
    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture->Handle(), nullptr, nullptr);
    int windowHeight = 0;
    SDL_GetRendererOutputSize(renderer, nullptr, &windowHeight);
    auto pixelAt = [&](int y) {
        SDL_Rect one{width / 2, y, 1, 1};
        std::uint8_t rgba[4] = {};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, rgba, 4);
        return std::array<int, 3>{rgba[0], rgba[1], rgba[2]};
    };
    EXPECT_EQ(pixelAt(windowHeight / 10), (std::array<int, 3>{200, 40, 60}));
    std::array<int, 3> faded = pixelAt(windowHeight * 9 / 10);
    const std::array<int, 3> expected{20, 100, 50};
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(faded[channel], expected[channel], 2) << channel;
    }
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

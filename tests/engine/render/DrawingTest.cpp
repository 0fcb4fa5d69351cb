#include "engine/platform/App.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace Tolvo::Engine;

namespace {

/// An off-screen window of 4:3 (a screen of 2048x1536 units) and two textures of one colour each.
class Drawing : public testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("tolvo-batches-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        std::ofstream(root / "scenes.yaml") << "# no scenes: the window is all this needs\n";
        AppOptions options;
        options.offscreen = true;
        options.size = {480, 360};
        options.assetRoot = root.string();
        app = std::make_unique<App>(options);
        std::string problem;
        ASSERT_TRUE(app->Open(problem)) << problem;
        red = Solid(255, 0, 0);
        blue = Solid(0, 0, 255);
    }

    void TearDown() override {
        red.reset();
        blue.reset();
        app.reset();
        std::filesystem::remove_all(root);
    }

    static std::shared_ptr<Texture> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < 4 * 4; ++i) {
            pixels.insert(pixels.end(), {r, g, b, 255});
        }
        return Texture::FromPixels(4, 4, pixels.data());
    }

    /// A square of screen units with its lower left corner at (x, y).
    static void Square(const Texture* texture, float x, float y, float side) {
        Renderer::Get()->DrawQuad(texture, {{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}},
                                  {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, Color{1, 1, 1, 1});
    }

    /// The colour shown at a point of the screen in the last frame, as 0xRRGGBB.
    static std::uint32_t ColorAt(float x, float y) {
        int width = 0;
        int height = 0;
        auto pixels = Renderer::Get()->ReadPixels(width, height);
        glm::ivec2 pixel = glm::ivec2(Renderer::Get()->ScreenToWindow({x, y}));
        const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(pixel.y) * width + pixel.x) * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }

    std::unique_ptr<App> app;
    std::filesystem::path root;
    std::shared_ptr<Texture> red;
    std::shared_ptr<Texture> blue;
};

TEST_F(Drawing, QuadsApartShareTheirTexturesCallsAndOverlappingOnesKeepTheirOrder) {
    Renderer& renderer = *Renderer::Get();
    // Apart: red, blue, red, blue in a row go out as one red and one blue call.
    renderer.BeginFrame(Color{0, 0, 0, 1});
    for (int i = 0; i < 4; ++i) {
        Square(i % 2 == 0 ? red.get() : blue.get(), 100.0f + 400.0f * static_cast<float>(i), 100, 300);
    }
    renderer.EndFrame(false);
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 2);
    EXPECT_EQ(ColorAt(250, 250), 0xff0000u);
    EXPECT_EQ(ColorAt(650, 250), 0x0000ffu);
    EXPECT_EQ(ColorAt(1050, 250), 0xff0000u);
    EXPECT_EQ(ColorAt(1450, 250), 0x0000ffu);

    // Stacked: red under blue under red, each on the one before; the top one shows.
    renderer.BeginFrame(Color{0, 0, 0, 1});
    Square(red.get(), 100, 100, 600);
    Square(blue.get(), 200, 200, 400);
    Square(red.get(), 300, 300, 200);
    renderer.EndFrame(false);
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 3);
    EXPECT_EQ(ColorAt(400, 400), 0xff0000u);  // the middle, on the top square
    EXPECT_EQ(ColorAt(250, 400), 0x0000ffu);  // beside the top square, on the blue one
    EXPECT_EQ(ColorAt(150, 400), 0xff0000u);  // beside the blue square, on the lowest one

    // A quad that touches only the blue one's neighbour joins the first red batch.
    renderer.BeginFrame(Color{0, 0, 0, 1});
    Square(red.get(), 100, 100, 300);
    Square(blue.get(), 1000, 100, 300);
    Square(red.get(), 150, 150, 300);
    Square(blue.get(), 1050, 150, 300);
    renderer.EndFrame(false);
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 2);

    // What lies wholly beyond the window is left out: squares piled far off to the left cost no
    // call, and one that reaches in is drawn.
    renderer.BeginFrame(Color{0, 0, 0, 1});
    Square(red.get(), -900, 150, 300);
    Square(blue.get(), -850, 200, 300);
    Square(red.get(), -800, 250, 300);
    Square(red.get(), 100, 100, 300);
    Square(blue.get(), -250, 700, 300);
    renderer.EndFrame(false);
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 2);
    EXPECT_EQ(ColorAt(25, 800), 0x0000ffu);
    EXPECT_EQ(ColorAt(300, 300), 0xff0000u);
}

TEST_F(Drawing, APictureReadFromDiskIsPremultipliedAndShowsOverWhatIsBehind) {
    // Two pixels: red at half alpha, and opaque green.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ABGR8888);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const std::uint8_t straight[] = {255, 0, 0, 128, 0, 255, 0, 255};
    std::copy(std::begin(straight), std::end(straight), pixels);
    std::string path = (root / "two.png").string();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
    std::shared_ptr<Texture> picture = Texture::Load(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);

    Renderer& renderer = *Renderer::Get();
    renderer.BeginFrame(Color{0, 0, 1, 1});
    // Each half of the screen shows the middle of one of its pixels.
    for (int half = 0; half < 2; ++half) {
        float left = 1024.0f * static_cast<float>(half);
        float u = 0.25f + 0.5f * static_cast<float>(half);
        renderer.DrawQuad(picture.get(), {{{left, 0}, {left + 1024, 0}, {left + 1024, 1536}, {left, 1536}}},
                          {{{u, 0.5f}, {u, 0.5f}, {u, 0.5f}, {u, 0.5f}}}, Color{1, 1, 1, 1});
    }
    renderer.EndFrame(false);
    std::uint32_t halfRed = ColorAt(512, 768);
    EXPECT_NEAR(static_cast<int>(halfRed >> 16), 128, 2);   // red at half
    EXPECT_NEAR(static_cast<int>(halfRed & 0xff), 127, 2);  // over half the blue behind
    EXPECT_EQ(ColorAt(1536, 768), 0x00ff00u);
}

// A screen that fills the window shows its colour to every edge; one narrower than the window has
// calm plum bars beside it.
TEST_F(Drawing, TheScreenFillsTheWindowOrStandsBetweenBars) {
    struct Shape {
        glm::ivec2 window;
        bool bars;
    };
    for (const Shape& shape : {Shape{{480, 360}, false}, Shape{{1000, 360}, true}}) {
        SCOPED_TRACE(shape.window.x);
        red.reset();
        blue.reset();
        app.reset();
        AppOptions options;
        options.offscreen = true;
        options.size = shape.window;
        options.assetRoot = root.string();
        app = std::make_unique<App>(options);
        std::string problem;
        ASSERT_TRUE(app->Open(problem)) << problem;
        Renderer& renderer = *Renderer::Get();
        ASSERT_EQ(renderer.WindowSize(), shape.window);
        renderer.BeginFrame(Color{0, 0, 1, 1});
        renderer.EndFrame(false);
        int width = 0;
        int height = 0;
        auto pixels = renderer.ReadPixels(width, height);
        auto at = [&](int x, int y) {
            const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            return static_cast<std::uint32_t>((p[0] << 16) | (p[1] << 8) | p[2]);
        };
        constexpr std::uint32_t plum = 0x3d3552;
        constexpr std::uint32_t screenBlue = 0x0000ff;
        EXPECT_EQ(at(0, height / 2), shape.bars ? plum : screenBlue);
        EXPECT_EQ(at(width - 1, height / 2), shape.bars ? plum : screenBlue);
        EXPECT_EQ(at(width / 2, 0), screenBlue);
        EXPECT_EQ(at(width / 2, height / 2), screenBlue);
    }
}

}  // namespace

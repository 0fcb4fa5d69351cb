#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/render/PngRows.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

    /// Reads a picture and draws it over the whole black window, as a premultiplied picture shows its
    /// colours times its alpha there; nullptr when it cannot be read.
    std::shared_ptr<Texture> LoadAndDraw(const std::string& path) {
        std::shared_ptr<Texture> texture = Texture::Load(path);
        SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(1));
        if (texture && renderer) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture->Handle(), nullptr, nullptr);
        }
        return texture;
    }

    /// A pixel of the window (from the top left), without its alpha.
    static std::array<int, 3> WindowPixel(int x, int y) {
        SDL_Rect one{x, y, 1, 1};
        std::uint8_t rgba[4] = {};
        SDL_RenderReadPixels(SDL_GetRenderer(SDL_GetWindowFromID(1)), &one, SDL_PIXELFORMAT_ABGR8888, rgba,
                             4);
        return std::array<int, 3>{rgba[0], rgba[1], rgba[2]};
    }

    static int WindowHeight() {
        int height = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(SDL_GetWindowFromID(1)), nullptr, &height);
        return height;
    }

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

    std::shared_ptr<Texture> texture = LoadAndDraw(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Height(), height);
    EXPECT_EQ(Held(), std::size_t{width} * height * 4);
    // Drawn over a black window, a premultiplied picture shows its colours times its alpha.
    EXPECT_EQ(WindowPixel(width / 2, WindowHeight() / 10), (std::array<int, 3>{200, 40, 60}));
    std::array<int, 3> faded = WindowPixel(width / 2, WindowHeight() * 9 / 10);
    const std::array<int, 3> expected{20, 100, 50};
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(faded[channel], expected[channel], 2) << channel;
    }
}

// Pages let go of at once keep their atlas's sprites, and are read again when drawn.
TEST_F(AtlasPages, ReleasedPagesComeBackWhenDrawn) {
    ASSERT_TRUE(Sprites::LoadAtlas(root.string(), "box"));
    const SpriteFrame* near = Sprites::Find("box/square")->FrameFor(1.0f);
    ASSERT_NE(near->PageTexture(), nullptr);
    EXPECT_EQ(Held(), largePage);
    Sprites::ReleasePages("box");
    EXPECT_EQ(Held(), 0u);
    ASSERT_NE(Sprites::Find("box/square"), nullptr);
    EXPECT_NE(near->PageTexture(), nullptr);
    EXPECT_EQ(Held(), largePage);
    Sprites::ReleasePages("no such atlas");
    EXPECT_EQ(Held(), largePage);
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

namespace {

/// The pixels of a picture as the image library reads it, as RGBA rows without padding.
std::vector<std::uint8_t> ImageLibraryPixels(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        std::memcpy(
            &pixels[static_cast<std::size_t>(y) * width * 4],
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            static_cast<std::size_t>(width) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace

// Read a few rows at a time, a picture has the pixels the image library gives it, whatever its
// colour type; a file cut short is refused with its reason, and no texture is made of it.
TEST_F(AtlasPages, PicturesReadByRowsHaveTheImageLibrarysPixels) {
    constexpr int width = 37;
    constexpr int height = 23;
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color colours[] = {{250, 20, 30, 255}, {10, 200, 90, 255}, {40, 60, 230, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            auto* pixel = static_cast<std::uint8_t*>(rgb->pixels) +
                          static_cast<std::ptrdiff_t>(y) * rgb->pitch + static_cast<std::ptrdiff_t>(x) * 3;
            pixel[0] = static_cast<std::uint8_t>(x * 7);
            pixel[1] = static_cast<std::uint8_t>(y * 11);
            pixel[2] = static_cast<std::uint8_t>(x * y);
            static_cast<std::uint8_t*>(indexed->pixels)[y * indexed->pitch + x] =
                static_cast<std::uint8_t>((x + y) % 3);
        }
    }
    const std::string rgbPath = (root / "atlas" / "rgb.png").string();
    const std::string indexedPath = (root / "atlas" / "indexed.png").string();
    IMG_SavePNG(rgb, rgbPath.c_str());
    IMG_SavePNG(indexed, indexedPath.c_str());
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(indexed);
    const std::string gamePage = std::string(TOLVO_BINARY_DIR) + "/assets/atlas/logo-05x-0.png";

    for (const std::string& path : {gamePage, rgbPath, indexedPath}) {
        SCOPED_TRACE(path);
        int expectedWidth = 0;
        int expectedHeight = 0;
        std::vector<std::uint8_t> expected = ImageLibraryPixels(path, expectedWidth, expectedHeight);
        ASSERT_FALSE(expected.empty());
        PngRows png;
        std::string error;
        ASSERT_TRUE(png.Open(path, error)) << error;
        ASSERT_EQ(png.Width(), expectedWidth);
        ASSERT_EQ(png.Height(), expectedHeight);
        constexpr int bandRows = 5;
        const std::size_t rowBytes = static_cast<std::size_t>(png.Width()) * 4;
        std::vector<std::uint8_t> band(bandRows * rowBytes);
        std::vector<std::uint8_t> read;
        for (int rows = png.Read(band, error); rows > 0; rows = png.Read(band, error)) {
            read.insert(read.end(), band.begin(),
                        band.begin() + static_cast<std::ptrdiff_t>(rows * rowBytes));
        }
        EXPECT_TRUE(read == expected) << "the pixels differ";
    }

    std::ifstream whole(gamePage, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    const std::string cutPath = (root / "atlas" / "cut.png").string();
    std::ofstream(cutPath, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    PngRows cut;
    std::string error;
    ASSERT_TRUE(cut.Open(cutPath, error)) << "its header is whole";
    std::vector<std::uint8_t> band(static_cast<std::size_t>(cut.Width()) * 4 * 64);
    int rows = 0;
    while ((rows = cut.Read(band, error)) > 0) {
    }
    EXPECT_EQ(rows, -1);
    EXPECT_EQ(error, "the file is cut short");
    std::vector<std::string> logged;
    int listener = Log::AddListener([&](LogLevel, std::string_view text) { logged.emplace_back(text); });
    EXPECT_EQ(Texture::Load(cutPath), nullptr);
    Log::RemoveListener(listener);
    EXPECT_EQ(logged, std::vector<std::string>{"cannot read picture " + cutPath + ": the file is cut short"});
    EXPECT_EQ(Held(), 0u);
    EXPECT_FALSE(cut.Open((root / "scenes.yaml").string(), error));
    EXPECT_EQ(error, "it is not a PNG");
}

// A page wider than a band is sent to the card band by band, and is the same picture for it.
TEST_F(AtlasPages, AWidePageReadInBandsIsOnePicture) {
    constexpr int width = 1024;
    constexpr int height = 600;
    constexpr int stripes = 8;
    constexpr int stripeRows = height / stripes;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    auto colourOf = [](int stripe) {
        return std::array<int, 4>{20 + 30 * stripe, 200 - 20 * stripe, 60 + 10 * stripe,
                                  stripe % 2 ? 255 : 128};
    };
    for (int stripe = 0; stripe < stripes; ++stripe) {
        SDL_Rect rect{0, stripe * stripeRows, width, stripeRows};
        auto [r, g, b, a] = colourOf(stripe);
        SDL_FillRect(surface, &rect, SDL_MapRGBA(surface->format, r, g, b, a));
    }
    std::string path = (root / "atlas" / "wide.png").string();
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);

    std::shared_ptr<Texture> texture = LoadAndDraw(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Held(), std::size_t{width} * height * 4);
    for (int stripe = 0; stripe < stripes; ++stripe) {
        SCOPED_TRACE(stripe);
        // The middle of the stripe, drawn over black: its colours times its alpha.
        std::array<int, 3> rgba =
            WindowPixel(width / 8, (stripe * stripeRows + stripeRows / 2) * WindowHeight() / height);
        auto [r, g, b, a] = colourOf(stripe);
        EXPECT_NEAR(rgba[0], r * a / 255.0, 2);
        EXPECT_NEAR(rgba[1], g * a / 255.0, 2);
        EXPECT_NEAR(rgba[2], b * a / 255.0, 2);
    }
}

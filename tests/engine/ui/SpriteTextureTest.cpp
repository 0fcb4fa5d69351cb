// A world picture given a render texture by name (a screen in the town that
// shows a video): its own picture until the texture exists, then the texture
// over the picture's rectangle, moved and scaled with its node.

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace Tolvo::Engine;

namespace {

constexpr int windowWidth = 400;
constexpr int windowHeight = 300;  // 4:3: the screen is 2048 x 1536 units
constexpr float worldHeight = 6;   // a camera of orthographic size 3

// Draws real frames into a hidden window and reads pixels back, so it needs a working SDL video
// driver.
class SpriteTexture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, windowWidth, windowHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = std::make_unique<Renderer>(window);
        renderer->ChooseScreenSize();
        // The screen's own picture: blue, 2 x 1 world units about its middle.
        blue = OnePixel(0, 0, 255);
        picture.name = "test/screen";
        // The size is in canvas units, hence the factor. With the pivot in the middle and the node
        // at x 1, the picture covers x 0 to 2 and y -0.5 to 0.5 in the world.
        picture.size = {2 * canvasUnitsPerWorldUnit, canvasUnitsPerWorldUnit};
        picture.pivot = picture.size / 2.0f;
        bluePage.texture = blue;
        bluePage.size = {1, 1};
        // The frame keeps a plain pointer to the page, as the sprite reference does to the
        // picture, so both are fixture members that last as long as the scene.
        picture.frames.push_back({&bluePage, {0, 0}, {1, 1}, 1});
        Node& cameraNode = scene.CreateNode("Camera");
        cameraNode.SetLocalPosition({0, 0, -10});
        // The orthographic size is half the visible height.
        cameraNode.AddComponent<Camera>().SetOrthographicSize(worldHeight / 2);
        Node& screenNode = scene.CreateNode("Screen");
        screenNode.SetLocalPosition({1, 0, 0});
        screen = &screenNode.AddComponent<SpriteRenderer>();
        SpriteRef ref;
        ref.name = picture.name;
        ref.sprite = &picture;
        screen->SetSprite(ref);
        // Named before any texture is registered under it, which is the state the test starts
        // from.
        screen->SetTextureName("TestScreen");
        scene.Wake();
    }
    void TearDown() override {
        // The textures go before the renderer, and the renderer before its window. The page shares
        // ownership of the blue texture, so both pointers must be reset for it to be released
        // here.
        RenderTextures::Clear("TestScreen");
        bluePage.texture.reset();
        blue.reset();
        renderer.reset();
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    static std::shared_ptr<Texture> OnePixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const std::uint8_t rgba[] = {r, g, b, 255};
        return Texture::FromPixels(1, 1, rgba);
    }
    /// The red and blue of the window pixel at a world point, after a frame.
    std::pair<int, int> RedAndBlueAt(glm::vec2 world) {
        // Each call draws a whole new frame, so a change to the scene or the textures shows in the
        // next reading.
        renderer->BeginFrame(Color{0, 0, 0, 1});
        WorldPass::Draw(*renderer, {&scene});
        renderer->EndFrame(false);
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels = renderer->ReadPixels(width, height);
        // 300 pixels over 6 units make 50 pixels a unit.
        const float pixelsPerUnit = windowHeight / worldHeight;
        constexpr float middleX = windowWidth / 2.0f;
        constexpr float middleY = windowHeight / 2.0f;
        int x = static_cast<int>(middleX + world.x * pixelsPerUnit);
        // World y grows upwards and pixel rows downwards, hence the minus. The point (1, 0) is
        // read at pixel (250, 150).
        int y = static_cast<int>(middleY - world.y * pixelsPerUnit);
        // Four bytes a pixel, with red first and blue third; green and alpha are not looked at.
        std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
        return {pixels[at], pixels[at + 2]};
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Texture> blue;
    AtlasPage bluePage;
    Sprite picture;
    Scene scene{"sprite-texture"};
    SpriteRenderer* screen = nullptr;
};

TEST_F(SpriteTexture, ShowsItsPictureUntilTheTextureExistsThenTheTextureOverTheSameRectangle) {
    using Colours = std::pair<int, int>;
    EXPECT_FALSE(screen->IsShowingTexture());
    EXPECT_EQ(RedAndBlueAt({1, 0}), Colours(0, 255)) << "its own picture before the texture";
    RenderTextures::Set("TestScreen", OnePixel(255, 0, 0));
    EXPECT_TRUE(screen->IsShowingTexture());
    EXPECT_EQ(RedAndBlueAt({1, 0}), Colours(255, 0));
    EXPECT_EQ(RedAndBlueAt({1.9f, 0.4f}), Colours(255, 0)) << "to the picture's corner";
    EXPECT_EQ(RedAndBlueAt({2.2f, 0}), Colours(0, 0)) << "not beyond its width";
    EXPECT_EQ(RedAndBlueAt({1, 0.7f}), Colours(0, 0)) << "nor its height";
    // Doubled about the node at x 1, the picture reaches from -1 to 3, so 2.8, which lay outside
    // before, is now covered.
    screen->GetNode().SetLocalScale({2, 2, 1});
    EXPECT_EQ(RedAndBlueAt({2.8f, 0}), Colours(255, 0)) << "scaled with its node";
    // The name stays set on the sprite; removing the texture alone must bring its own picture
    // back.
    RenderTextures::Clear("TestScreen");
    EXPECT_EQ(RedAndBlueAt({1, 0}), Colours(0, 255)) << "its picture again without the texture";
}

}  // namespace

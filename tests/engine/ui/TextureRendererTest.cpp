// A render texture standing in the world: it covers its rectangle about its
// node, scaled and moved with it, and shows nothing before its texture exists.

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextureRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace Tolvo::Engine;

namespace {

constexpr int windowWidth = 400;
constexpr int windowHeight = 300;  // 4:3: the screen is 2048 x 1536 units

class TextureRendererTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, windowWidth, windowHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = std::make_unique<Renderer>(window);
        renderer->ChooseScreenSize();
        Node& cameraNode = scene.CreateNode("Camera");
        cameraNode.SetLocalPosition({0, 0, -10});
        cameraNode.AddComponent<Camera>().SetOrthographicSize(3);  // 6 world units high
        Node& screen = scene.CreateNode("Screen");
        screen.SetLocalPosition({1, 0, 0});
        picture = &screen.AddComponent<TextureRenderer>();
        scene.Wake();
    }
    void TearDown() override {
        RenderTextures::Clear("TestScreen");
        renderer.reset();
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
    /// A texture of one opaque red pixel under the name the picture shows.
    void MakeTexture() {
        const std::uint8_t red[] = {255, 0, 0, 255};
        RenderTextures::Set("TestScreen", Texture::FromPixels(1, 1, red));
    }
    /// The red of the window pixel at a world point, after a frame.
    int RedAt(glm::vec2 world) {
        renderer->BeginFrame(Color{0, 0, 0, 1});
        WorldPass::Draw(*renderer, {&scene});
        renderer->EndFrame(false);
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels = renderer->ReadPixels(width, height);
        // 6 world units over the window's 300 pixels, from its middle.
        const float pixelsPerUnit = windowHeight / 6.0f;
        int x = static_cast<int>(windowWidth / 2 + world.x * pixelsPerUnit);
        int y = static_cast<int>(windowHeight / 2 - world.y * pixelsPerUnit);
        return pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    Scene scene{"texture-renderer"};
    TextureRenderer* picture = nullptr;
};

TEST_F(TextureRendererTest, CoversItsRectangleAboutItsNodeOnceItsTextureExists) {
    Node& node = picture->GetNode();
    picture->SetTextureName("TestScreen");
    picture->SetSize({2, 1});
    EXPECT_FALSE(picture->HasTexture());
    EXPECT_EQ(RedAt({1, 0}), 0) << "nothing before the texture";
    MakeTexture();
    EXPECT_TRUE(picture->HasTexture());
    EXPECT_EQ(RedAt({1, 0}), 255);
    EXPECT_EQ(RedAt({1.9f, 0.4f}), 255) << "to its corner";
    EXPECT_EQ(RedAt({2.2f, 0}), 0) << "not beyond its width";
    EXPECT_EQ(RedAt({1, 0.7f}), 0) << "nor its height";
    node.SetLocalScale({2, 2, 1});
    EXPECT_EQ(RedAt({2.8f, 0}), 255) << "scaled with its node";
}

}  // namespace

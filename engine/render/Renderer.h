#pragma once
// Draws the game into a window or an off-screen window. Game code sees a
// screen 1536 units high and 2048 to 3584 wide, chosen by the window's shape
// when a scene loads; the renderer scales it to the window, with bars beyond
// that range. Screen units have their origin at the lower left, y up.
//
// Quads are batched: consecutive quads of one texture go out in one call.

#include "engine/render/Texture.h"
#include "engine/scene/Color.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace Tolvo::Engine {

struct ScreenShape {
    static constexpr float height = 1536;
    static constexpr float minWidth = 2048;
    static constexpr float maxWidth = 3584;
};

class Renderer {
public:
    /// The renderer of the run, or nullptr before the window exists.
    static Renderer* Get() { return instance; }

    explicit Renderer(SDL_Window* window);
    ~Renderer();
    Renderer(const Renderer&) = delete;

    SDL_Renderer* Handle() const { return renderer; }

    /// Picks the screen's width from the window's shape (at each scene load).
    void ChooseScreenSize();
    /// Fits the same screen to a window whose size changed.
    void KeepScreenSize();
    /// The game's screen in screen units.
    glm::vec2 ScreenSize() const { return screen; }
    /// Window pixels per screen unit.
    float PixelScale() const { return scale; }
    /// Window pixels (from the top left) to screen units (from the lower left).
    glm::vec2 WindowToScreen(glm::vec2 pixel) const;
    glm::vec2 ScreenToWindow(glm::vec2 screenPoint) const { return ToPixels(screenPoint); }
    glm::ivec2 WindowSize() const;

    void BeginFrame(const Color& clear);
    /// A textured quad: corners in screen units (lower left, lower right,
    /// upper right, upper left), texture coordinates in 0..1 in the same
    /// order, and a tint with straight alpha.
    void DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                  const std::array<glm::vec2, 4>& uvs, const Color& tint);
    /// A triangle fan or list with its own colours: `indices` into the points.
    void DrawTriangles(const Texture* texture, const std::vector<glm::vec2>& points,
                       const std::vector<glm::vec2>& uvs, const Color& tint, const std::vector<int>& indices);
    void Flush();
    void EndFrame(bool present);
    /// Waits until every drawing sent so far is finished (reads one pixel back), for timing.
    void Finish();
    /// The name of the graphics back end in use.
    std::string BackendName() const;

    /// Clips drawing to a rectangle of screen units; none to stop.
    void SetClip(const glm::vec4* rect);

    /// The last finished frame as RGBA8 rows from the top.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height);
    bool SavePng(const std::string& path);

    int DrawCallsLastFrame() const { return lastDrawCalls; }

private:
    glm::vec2 ToPixels(glm::vec2 screenPoint) const;

    static inline Renderer* instance = nullptr;
    SDL_Window* window;
    SDL_Renderer* renderer = nullptr;
    glm::vec2 screen{2048, 1536};
    float scale = 1;
    glm::vec2 offset{0, 0};

    struct Vertex {
        float x, y;
        float r, g, b, a;
        float u, v;
    };
    const Texture* batchTexture = nullptr;
    std::vector<float> positions;
    std::vector<std::uint8_t> colors;  // unused; SDL takes SDL_Color
    std::vector<Vertex> vertices;
    std::vector<int> batchIndices;
    int drawCalls = 0;
    int lastDrawCalls = 0;
    int blendMode = 0;
};

}  // namespace Tolvo::Engine

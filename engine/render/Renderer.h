#pragma once
// Draws the game into a window or an off-screen window. Game code sees a
// screen 1536 units high and 2048 to 3584 wide, chosen by the window's shape
// when a scene loads; the renderer scales it to the window, with bars beyond
// that range. Screen units have their origin at the lower left, y up.
//
// Quads are batched: a quad joins the latest batch of its texture when nothing drawn after that batch
// overlaps it, so that the picture is the same as drawing in order, in fewer calls.

#include "engine/render/Texture.h"
#include "engine/scene/Color.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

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
    void DrawTriangles(const Texture* texture, std::span<const glm::vec2> points,
                       std::span<const glm::vec2> uvs, const Color& tint, std::span<const int> indices);
    /// Sends every batch so far to the graphics card.
    void Flush();
    void EndFrame(bool present);
    /// Waits until every drawing sent so far is finished (reads one pixel back), for timing.
    void Finish();
    /// Makes the graphics driver give back the memory of the textures let go so far, now rather than
    /// when it next draws (it keeps the last texture drawn with until it draws with another): at a
    /// scene change, before the new scene reads its pictures, so that the two are never held at once.
    void LetGoOfDrawnTextures();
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
    SDL_Renderer* renderer = nullptr;
    /// A clear pixel drawn in place of the last texture (LetGoOfDrawnTextures).
    SDL_Texture* stand = nullptr;
    glm::vec2 screen{2048, 1536};
    float scale = 1;
    glm::vec2 offset{0, 0};
    /// The window's size in pixels as of the frame begun last: what is drawn wholly beyond it is left out.
    glm::ivec2 windowSize{0, 0};

    /// Triangles of one texture that go out in one call, in window pixels.
    struct Batch {
        const Texture* texture = nullptr;
        std::vector<float> xy;
        std::vector<std::uint8_t> rgba;  // premultiplied
        std::vector<float> uv;
        std::vector<int> indices;
        glm::vec4 bounds{0};  // left, top, right, bottom, of all its shapes
        std::vector<glm::vec4> shapeBounds;
        int VertexCount() const { return static_cast<int>(xy.size() / 2); }
    };
    /// How many batches back a quad looks for one of its texture.
    static constexpr std::size_t batchLookBack = 48;

    std::vector<Batch> batches;
    /// Used batches kept for their storage.
    std::vector<Batch> spareBatches;
    int drawCalls = 0;
    int lastDrawCalls = 0;
};

}  // namespace Tolvo::Engine

/*
 * Draws triangles given in screen units through SDL, gathering them into batches by texture so
 * that fewer draw calls are needed. A frame runs from BeginFrame, which clears, through DrawQuad
 * and DrawTriangles, which only fill batches, to EndFrame, which flushes and presents. SetClip and
 * LetGoOfDrawnTextures flush as well, since what is waiting must be drawn before they act. The
 * screen's size is chosen at construction; after that only the scale and offset follow the window.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tolvo::Engine {

Renderer::Renderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        // Any driver SDL offers will do when no accelerated one with render targets can be had.
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (!renderer) {
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    }
    instance = this;
    ChooseScreenSize();
}

Renderer::~Renderer() {
    if (instance == this) {
        instance = nullptr;
    }
    // Destroying the SDL renderer frees its textures too, so this one has to go before it.
    if (stand) {
        SDL_DestroyTexture(stand);
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
}

glm::ivec2 Renderer::WindowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

// Fits the screen's width to the window's shape within the allowed range, then scales it to fit
// whole and centres it. A window without height counts as 4:3.
void Renderer::ChooseScreenSize() {
    glm::ivec2 size = WindowSize();
    windowSize = size;
    float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 4.0f / 3.0f;
    screen = {std::clamp(ScreenShape::height * aspect, ScreenShape::minWidth, ScreenShape::maxWidth),
              ScreenShape::height};
    scale = std::min(static_cast<float>(size.x) / screen.x, static_cast<float>(size.y) / screen.y);
    offset = {(static_cast<float>(size.x) - screen.x * scale) / 2,
              (static_cast<float>(size.y) - screen.y * scale) / 2};
}

// Refits the same screen to a resized window, so positions in screen units stay valid. A 2048 by
// 1536 screen in a 1600 by 960 window gets the scale 0.625, covers 1280 pixels across and leaves
// bars of 160 on either side.
void Renderer::KeepScreenSize() {
    glm::ivec2 size = WindowSize();
    windowSize = size;
    scale = std::min(static_cast<float>(size.x) / screen.x, static_cast<float>(size.y) / screen.y);
    offset = {(static_cast<float>(size.x) - screen.x * scale) / 2,
              (static_cast<float>(size.y) - screen.y * scale) / 2};
}

glm::vec2 Renderer::ToPixels(glm::vec2 p) const {
    // Screen units count up from the lower left and pixels down from the upper left, so y is
    // turned over: the screen's top edge lands at offset.y.
    return {offset.x + p.x * scale, offset.y + (screen.y - p.y) * scale};
}

// The inverse of ToPixels. A pixel on a bar gives a position outside the screen rather than being
// clamped.
glm::vec2 Renderer::WindowToScreen(glm::vec2 pixel) const {
    return {(pixel.x - offset.x) / scale, screen.y - (pixel.y - offset.y) / scale};
}

void Renderer::BeginFrame(const Color& clear) {
    SDL_Rect area{static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)),
                  static_cast<int>(std::lround(screen.x * scale)),
                  static_cast<int>(std::lround(screen.y * scale))};
    const glm::ivec2 window = WindowSize();
    windowSize = window;
    const auto r = static_cast<Uint8>(clear.r * 255);
    const auto g = static_cast<Uint8>(clear.g * 255);
    const auto b = static_cast<Uint8>(clear.b * 255);
    if (area.x <= 0 && area.y <= 0 && area.x + area.w >= window.x && area.y + area.h >= window.y) {
        // No bars: the screen fills the window, and clearing it is the whole of it.
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderClear(renderer);
    } else {
        // The bars beyond the screen's range stay a calm dark plum.
        SDL_SetRenderDrawColor(renderer, 61, 53, 82, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderFillRect(renderer, &area);
    }
    drawCalls = 0;
}

void Renderer::DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                        const std::array<glm::vec2, 4>& uvs, const Color& tint) {
    // The corners must go around the shape, as the two triangles share the diagonal from 0 to 2.
    static constexpr std::array<int, 6> quad = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, corners, uvs, tint, quad);
}

void Renderer::DrawTriangles(const Texture* texture, std::span<const glm::vec2> points,
                             std::span<const glm::vec2> uvs, const Color& tint,
                             std::span<const int> indices) {
    if (tint.a <= 0.001f || points.empty()) {
        return;
    }
    // Holds the smallest x and y, then the largest x and y, in pixels. It starts inside out so
    // that the first point sets all four.
    glm::vec4 bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (glm::vec2 point : points) {
        glm::vec2 p = ToPixels(point);
        bounds = {std::min(bounds.x, p.x), std::min(bounds.y, p.y), std::max(bounds.z, p.x),
                  std::max(bounds.w, p.y)};
    }
    // Filtering reaches a pixel beyond the edge.
    constexpr float reachPixels = 1;
    if (bounds.z < -reachPixels || bounds.w < -reachPixels ||
        bounds.x > static_cast<float>(windowSize.x) + reachPixels ||
        bounds.y > static_cast<float>(windowSize.y) + reachPixels) {
        return;  // wholly outside the window: the town's far streets
    }
    auto overlapsBox = [&](const glm::vec4& other) {
        return bounds.x < other.z + reachPixels && other.x < bounds.z + reachPixels &&
               bounds.y < other.w + reachPixels && other.y < bounds.w + reachPixels;
    };
    // The batch's whole box first, then its shapes one by one: shapes far apart make a large box.
    auto overlaps = [&](const Batch& batch) {
        return overlapsBox(batch.bounds) &&
               std::any_of(batch.shapeBounds.begin(), batch.shapeBounds.end(), overlapsBox);
    };
    Batch* target = nullptr;
    std::size_t looked = 0;
    // Looks from the newest batch back for one with the same texture. Joining an older batch draws
    // the shape before the batches that follow it, so the search stops at the first one it
    // overlaps. After batches A and B, a new A shape joins A if it is clear of B's shapes and
    // otherwise starts a third batch. The texture is compared first because shapes within one
    // batch keep their order anyway.
    for (auto it = batches.rbegin(); it != batches.rend() && looked < batchLookBack; ++it, ++looked) {
        if (it->texture == texture) {
            target = &*it;
            break;
        }
        if (overlaps(*it)) {
            break;
        }
    }
    if (!target) {
        // A used batch comes back with its vectors empty but their memory kept, which saves
        // allocating again.
        if (!spareBatches.empty()) {
            batches.push_back(std::move(spareBatches.back()));
            spareBatches.pop_back();
        } else {
            batches.emplace_back();
        }
        target = &batches.back();
        target->texture = texture;
        // A reused batch still carries its old box, so it must be replaced before it is widened
        // below.
        target->bounds = bounds;
    }
    target->bounds = {std::min(target->bounds.x, bounds.x), std::min(target->bounds.y, bounds.y),
                      std::max(target->bounds.z, bounds.z), std::max(target->bounds.w, bounds.w)};
    auto byte = [](float f) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
    };
    // Colour is multiplied by alpha to suit premultiplied blending: a tint of (1, 0.5, 0, 0.5)
    // becomes 128, 64, 0, 128.
    std::initializer_list<std::uint8_t> color{byte(tint.r * tint.a), byte(tint.g * tint.a),
                                              byte(tint.b * tint.a), byte(tint.a)};
    target->shapeBounds.push_back(bounds);
    // Taken before the new points go in, to shift the shape's indices: behind four vertices, 0, 1,
    // 2 become 4, 5, 6.
    int base = target->VertexCount();
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec2 p = ToPixels(points[i]);
        // Points without a texture coordinate get (0, 0), so plain shapes can pass none.
        glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0);
        target->xy.insert(target->xy.end(), {p.x, p.y});
        target->rgba.insert(target->rgba.end(), color);
        target->uv.insert(target->uv.end(), {uv.x, uv.y});
    }
    for (int index : indices) {
        target->indices.push_back(base + index);
    }
}

// Draws the batches in the order they were started and keeps them for reuse. The texture's handle
// is fetched only here, so a Texture must outlive the flush that follows its last drawing.
void Renderer::Flush() {
    for (Batch& batch : batches) {
        SDL_Texture* handle = batch.texture ? batch.texture->Handle() : nullptr;
        if (!handle) {
            // Untextured shapes still blend as premultiplied colour.
            static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
            SDL_SetRenderDrawBlendMode(renderer, premultiplied);
        }
        constexpr int xyStride = 2 * sizeof(float);
        constexpr int colorStride = sizeof(SDL_Color);
        SDL_RenderGeometryRaw(renderer, handle, batch.xy.data(), xyStride,
                              reinterpret_cast<const SDL_Color*>(batch.rgba.data()), colorStride,
                              batch.uv.data(), xyStride, batch.VertexCount(), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
        ++drawCalls;
        batch.xy.clear();
        batch.rgba.clear();
        batch.uv.clear();
        batch.indices.clear();
        batch.shapeBounds.clear();
        spareBatches.push_back(std::move(batch));
    }
    batches.clear();
}

void Renderer::SetClip(const glm::vec4* rect) {
    // Shapes still waiting belong to the old clip and must be drawn before it changes.
    Flush();
    if (!rect) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // The rectangle is x, y, width and height from the lower left; SDL wants the upper left
    // corner, hence y plus the height.
    glm::vec2 topLeft = ToPixels({rect->x, rect->y + rect->w});
    SDL_Rect clip{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(rect->z * scale),
                  static_cast<int>(rect->w * scale)};
    SDL_RenderSetClipRect(renderer, &clip);
}

void Renderer::EndFrame(bool present) {
    Flush();
    // Copied after the flush, so the count includes the last batches.
    lastDrawCalls = drawCalls;
    if (present) {
        SDL_RenderPresent(renderer);
        return;
    }
    // A frame that is drawn but not shown (a tool's) is carried out all the same: the graphics
    // driver holds every texture that waiting drawings use, also those let go meanwhile, until it has
    // carried them out, which it does for a frame that is shown.
    Finish();
}

// Flushing only hands SDL's commands on. Reading a pixel back makes the driver complete them
// first; its value is not used.
void Renderer::Finish() {
    SDL_RenderFlush(renderer);
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
}

// Draws what is waiting, then a texture of the renderer's own, so that the last one used is none
// of the game's, and waits until all of it is carried out. If that texture cannot be made, the
// waiting still happens.
void Renderer::LetGoOfDrawnTextures() {
    Flush();
    if (!stand) {
        stand = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const std::uint32_t clear = 0;
        if (stand) {
            SDL_UpdateTexture(stand, nullptr, &clear, sizeof clear);
            SDL_SetTextureBlendMode(stand, SDL_BLENDMODE_BLEND);
        }
    }
    if (stand) {
        // Fully clear: the pixel under it stays as it is.
        SDL_Rect pixel{0, 0, 1, 1};
        SDL_RenderCopy(renderer, stand, nullptr, &pixel);
    }
    Finish();
}

std::string Renderer::BackendName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// Returns four bytes a pixel, with the top row first. Batches not yet flushed are missing from the
// result.
std::vector<std::uint8_t> Renderer::ReadPixels(int& width, int& height) {
    glm::ivec2 size = WindowSize();
    width = size.x;
    height = size.y;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4);
    return pixels;
}

bool Renderer::SavePng(const std::string& path) {
    int width = 0;
    int height = 0;
    auto pixels = ReadPixels(width, height);
    // The surface uses the vector's memory without copying it, so the alpha set below reaches the
    // file, and the vector must outlive the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        return false;
    }
    // Pixels read back are opaque; make sure of it for viewers.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Log::Error("cannot write {}: {}", path, IMG_GetError());
    }
    return ok;
}

}  // namespace Tolvo::Engine

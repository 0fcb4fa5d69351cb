#pragma once
// A picture standing in the world: a house, a tree, a character's shadow.
// Given a render texture by name (a video's frames), it shows that texture
// over its picture's rectangle while the texture exists.

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"
#include "engine/scene/Types.h"

#include <string>
#include <utility>

namespace Tolvo::Engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Component, public WorldDrawable, public Tintable {
public:
    static void Describe(Type<SpriteRenderer>& type) {
        type.Setting("sprite", &SpriteRenderer::sprite)
            .Setting("color", &SpriteRenderer::color)
            .Setting("flipX", &SpriteRenderer::flipX)
            .Setting("flipY", &SpriteRenderer::flipY)
            .Setting("sortingLayer", &SpriteRenderer::sortingLayerName)
            .Setting("sortingOrder", &SpriteRenderer::sortingOrder)
            .Setting("drawMode", &SpriteRenderer::drawMode)
            .Setting("size", &SpriteRenderer::size)
            .Setting("texture", &SpriteRenderer::textureName);
    }

    WorldDrawable* AsWorldDrawable() override { return this; }
    void DrawWorld(const WorldView& view) override;
    int SortingLayerIndex() const override { return SortingLayers::Index(sortingLayerName); }
    int SortingOrder() const override { return sortingOrder; }
    float SortY() const override;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    const SpriteRef& GetSprite() const { return sprite; }
    void SetSprite(SpriteRef picture) { sprite = std::move(picture); }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    void SetSortingOrder(int order) { sortingOrder = order; }
    void SetFlipX(bool flip) { flipX = flip; }
    /// The render texture shown over the picture, by name; "" for none.
    void SetTextureName(std::string name) { textureName = std::move(name); }
    /// Whether it shows its render texture now.
    bool IsShowingTexture() const;
    bool FlipX() const { return flipX; }
    /// The picture's bounds in world units, lower left and upper right.
    std::pair<glm::vec2, glm::vec2> WorldBounds() const;
    /// Whether any of it is in the camera's view.
    bool IsVisible() const;

    /// The picture's rectangle in the node's own space, before the node's scale; empty without one.
    Rect LocalRect() const;

private:
    SpriteRef sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1, 1};  // world units, for sliced drawing
    std::string textureName;
};

/// Draws everything under it as one, at its own layer and order.
class SortingGroup : public Component {
public:
    static void Describe(Type<SortingGroup>& type) {
        type.Setting("sortingLayer", &SortingGroup::sortingLayerName)
            .Setting("sortingOrder", &SortingGroup::sortingOrder);
    }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

private:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

/// Within a sorting group, shows the group's other drawables only inside its
/// rectangle: a character standing in water is seen from the waterline up.
class SpriteMask : public Component {
public:
    static void Describe(Type<SpriteMask>& type) {
        type.Setting("size", &SpriteMask::size).Setting("offset", &SpriteMask::offset);
    }
    /// The rectangle's corners in world units, lower left and upper right.
    std::pair<glm::vec2, glm::vec2> WorldBounds() const;

private:
    glm::vec2 size{1, 1};    // world units
    glm::vec2 offset{0, 0};  // of the rectangle's centre from the node
};

/// Draws a scene's world drawables through a camera.
class WorldPass {
public:
    static void Draw(Renderer& renderer, const std::vector<class Scene*>& scenes);
};

}  // namespace Tolvo::Engine

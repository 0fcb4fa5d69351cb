#pragma once
// A render texture standing in the world as a picture would: a screen in the
// town that shows a video. It stretches the texture named by `texture` over
// its rectangle (world units, centred on the node) and draws nothing while
// no such texture exists.

#include "engine/render/SortingLayers.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>

namespace Tolvo::Engine {

class TextureRenderer : public Component, public WorldDrawable, public Tintable {
public:
    static void Describe(Type<TextureRenderer>& type) {
        type.Setting("texture", &TextureRenderer::textureName)
            .Setting("size", &TextureRenderer::size)
            .Setting("color", &TextureRenderer::color)
            .Setting("sortingLayer", &TextureRenderer::sortingLayerName)
            .Setting("sortingOrder", &TextureRenderer::sortingOrder);
    }

    void DrawWorld(const WorldView& view) override;
    int SortingLayerIndex() const override { return SortingLayers::Index(sortingLayerName); }
    int SortingOrder() const override { return sortingOrder; }
    float SortY() const override;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    const std::string& TextureName() const { return textureName; }
    void SetTextureName(std::string name) { textureName = std::move(name); }
    /// Its rectangle's width and height in world units.
    void SetSize(glm::vec2 worldSize) { size = worldSize; }
    /// Whether the named texture is there to be drawn.
    bool HasTexture() const;

private:
    std::string textureName;
    glm::vec2 size{1, 1};  // world units
    Color color;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace Tolvo::Engine

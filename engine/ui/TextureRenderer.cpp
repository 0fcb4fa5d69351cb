/*
 * Draws a named render texture as a rectangle in the world, looking it up by name on each draw so
 * that it may appear or vanish between frames.
 */
#include "engine/ui/TextureRenderer.h"

#include "engine/render/SpriteDraw.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Tolvo::Engine {

bool TextureRenderer::HasTexture() const {
    return RenderTextures::Get(textureName) != nullptr;
}

void TextureRenderer::DrawWorld(const WorldView& view) {
    Texture* texture = RenderTextures::Get(textureName);
    Renderer* renderer = Renderer::Get();
    if (!texture || !renderer) {
        return;
    }
    SpriteDrawing d;
    d.texture = texture;
    d.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    // The node's transform applies first, then the view's; swapping them would misplace the
    // picture.
    d.toScreen = view.worldToScreen * Affine(GetNode().LocalToWorld());
    d.tint = color;
    DrawSprite(*renderer, d);
}

float TextureRenderer::SortY() const {
    return GetNode().WorldPosition().y;
}

}  // namespace Tolvo::Engine

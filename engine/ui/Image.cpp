/*
 * Draws a sprite or a named render texture into its node's rectangle. Both draw methods fill a
 * SpriteDrawing with rectangle, node transform and tint, then hand it to DrawSprite. Awake may
 * first size the rectangle to the sprite, and the drawing reads that rectangle afresh on each
 * call.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Node.h"

namespace Tolvo::Engine {

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (sprite) {
        GetNode().SetSizeDelta(sprite->size);
    }
}

void Image::Awake() {
    if (nativeSize && sprite) {
        // The picture's own size, placed by its own pivot.
        SetNativeSize();
        // The sprite's pivot becomes the node's, so the picture hangs from the same point the
        // sprite was given.
        GetNode().Layout().pivot = sprite->NormalizedPivot();
    }
}

void Image::Draw(const CanvasDraw& draw) {
    if (!sprite) {
        return;
    }
    Node& node = GetNode();
    Rect rect = node.GetRect();
    if (preserveAspect && sprite->size.x > 0 && sprite->size.y > 0) {
        float aspect = sprite->size.x / sprite->size.y;
        // A rectangle of 200 by 100 with a square sprite has ratio 2 against 1, so the width
        // shrinks to 100 and x moves in by 50.
        if (rect.width / std::max(0.001f, rect.height) > aspect) {
            float w = rect.height * aspect;
            rect.x += (rect.width - w) / 2;
            rect.width = w;
        } else {
            float h = rect.width / aspect;
            rect.y += (rect.height - h) / 2;
            rect.height = h;
        }
    }
    SpriteDrawing d;
    d.sprite = sprite.sprite;
    d.rect = rect;
    d.toScreen = Affine(node.LocalToWorld());
    d.tint = color;
    d.tint.a *= draw.alpha;
    glm::vec2 lossy = node.LossyScale();
    // Screen pixels per sprite unit grow with the stretch: a sprite 100 high drawn 200 high at
    // scale 1 gives 2.
    float shown = sprite->size.y > 0 ? rect.height * std::abs(lossy.y) / sprite->size.y : 1;
    d.pixelsPerUnit = draw.renderer->PixelScale() * shown;
    d.sliced = imageType == ImageType::Sliced;
    d.tiled = imageType == ImageType::Tiled;
    // Tiles keep their own size, so the rectangle's stretch is left out and only the node's scale
    // counts.
    if (d.tiled) {
        d.pixelsPerUnit = draw.renderer->PixelScale() * std::abs(lossy.y);
    }
    d.filled = imageType == ImageType::Filled;
    d.fillMethod = fillMethod;
    d.fillAmount = fillAmount;
    d.fillOrigin = fillOrigin;
    d.fillClockwise = fillClockwise;
    DrawSprite(*draw.renderer, d);
}

void RawImage::Draw(const CanvasDraw& draw) {
    Texture* texture = RenderTextures::Get(textureName);
    Color tint = color;
    tint.a *= draw.alpha;
    SpriteDrawing d;
    d.rect = GetNode().GetRect();
    d.toScreen = Affine(GetNode().LocalToWorld());
    d.tint = tint;
    if (!texture) {
        return;
    }
    d.texture = texture;
    DrawSprite(*draw.renderer, d);
}

}  // namespace Tolvo::Engine

#pragma once
// Drawing a sprite into a rectangle: whole, as a nine-slice, or filled part
// way (a ring filling, a bar growing).

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <glm/glm.hpp>

namespace Tolvo::Engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct SpriteDrawing {
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;  // instead of a sprite: a whole texture
    Rect rect;                         // in local units
    glm::mat3 toScreen{1};             // local units to screen units
    Color tint;
    float pixelsPerUnit = 1;       // window pixels per sprite canvas unit
    float unitsPerCanvasUnit = 1;  // local units per canvas unit (1 on a canvas, 1/256 in the world)
    bool sliced = false;
    bool tiled = false;  // repeated at the sprite's own size from the lower left
    bool flipX = false;
    bool flipY = false;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;  // radial: 0 bottom, 1 right, 2 top, 3 left; linear: 0 from the left or bottom
    bool fillClockwise = true;
};

void DrawSprite(Renderer& renderer, const SpriteDrawing& drawing);

/// A node's local-to-world map as a 2D affine matrix.
glm::mat3 Affine(const glm::mat4& m);

}  // namespace Tolvo::Engine

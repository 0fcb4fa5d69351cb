/*
 * Chooses a box outline: with autoSize the node's canvas rectangle comes first, then its sprite's
 * extent, and without either, or without autoSize, the size setting is used. Size and LocalShape
 * work this out afresh on each call, while NoteOutlineSource keeps the picture's rectangle so that
 * OutlineSourceChanged can tell when the last fit is out of date.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Tolvo::Engine {

std::optional<BoxShape> BoxCollider2D::FittedBox() const {
    if (!autoSize) {
        return std::nullopt;
    }
    const Node& node = GetNode();
    if (node.HasRect()) {
        Rect rect = node.GetRect();
        return BoxShape{{rect.width, rect.height}, rect.Center()};
    }
    const SpriteRenderer* renderer = node.GetComponent<SpriteRenderer>();
    if (renderer == nullptr || !renderer->GetSprite()) {
        return std::nullopt;
    }
    // The picture's world extent taken back into the node's space: exact for
    // a node that is not turned.
    auto [low, high] = renderer->WorldBounds();
    // All four corners are mapped because a turned or mirrored node can change which is lowest.
    // Opposite corners landing at (1, 0) and (-1, 2) on an unturned node give size (2, 2) and
    // centre (0, 1).
    glm::vec2 corners[] = {node.InverseTransformPoint(low), node.InverseTransformPoint({high.x, low.y}),
                           node.InverseTransformPoint(high), node.InverseTransformPoint({low.x, high.y})};
    glm::vec2 min = corners[0];
    glm::vec2 max = corners[0];
    for (glm::vec2 corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return BoxShape{max - min, (min + max) / 2.0f};
}

std::optional<Rect> BoxCollider2D::PictureRect() const {
    const SpriteRenderer* renderer = GetNode().GetComponent<SpriteRenderer>();
    if (renderer == nullptr || !renderer->GetSprite()) {
        return std::nullopt;
    }
    return renderer->LocalRect();
}

// The optionals also differ when only one holds a value, so gaining or losing the sprite counts as
// a change.
bool BoxCollider2D::OutlineSourceChanged() const {
    // On a canvas the rectangle is followed with the node's placement.
    return autoSize && !GetNode().HasRect() && PictureRect() != fittedPicture;
}

void BoxCollider2D::NoteOutlineSource() {
    fittedPicture = autoSize ? PictureRect() : std::nullopt;
}

glm::vec2 BoxCollider2D::Size() const {
    std::optional<BoxShape> fitted = FittedBox();
    return fitted ? fitted->size : size;
}

ColliderShape BoxCollider2D::LocalShape() const {
    std::optional<BoxShape> fitted = FittedBox();
    if (fitted) {
        // The fitted box has a centre of its own and the setting is added to it: (0, 1) with
        // offset (0.5, 0) gives (0.5, 1).
        fitted->offset += Offset();
        return *fitted;
    }
    return BoxShape{size, Offset()};
}

}  // namespace Tolvo::Engine

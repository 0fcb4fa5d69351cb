/*
 * Builds the collider's local outline by shifting a copy of its corners by the offset.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace Tolvo::Engine {

ColliderShape PolygonCollider2D::LocalShape() const {
    PolygonShape shape{points};
    for (glm::vec2& point : shape.points) {
        point += Offset();
    }
    return shape;
}

}  // namespace Tolvo::Engine

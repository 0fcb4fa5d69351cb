/*
 * Gives the edge's points shifted by the offset; the stored line stays unchanged.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace Tolvo::Engine {

ColliderShape EdgeCollider2D::LocalShape() const {
    EdgeChainShape shape{points};
    for (glm::vec2& point : shape.points) {
        point += Offset();
    }
    return shape;
}

}  // namespace Tolvo::Engine

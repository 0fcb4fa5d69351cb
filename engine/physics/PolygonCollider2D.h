#pragma once
// A convex outline of 3 to 8 corners, in either winding: a drop zone, a
// block. An area that bends inwards is made of several, on child nodes.
//
//     PolygonCollider2D: {points: [[0, 0], [200, 0], [100, 150]], layer: Droparea}

#include "engine/physics/Collider.h"

#include <vector>

namespace Tolvo::Engine {

class PolygonCollider2D : public Collider {
public:
    static void Describe(Type<PolygonCollider2D>& type) {
        DescribeCommon(type);
        type.Setting("points", &PolygonCollider2D::points);
    }

    /// The corners in the node's own space, before its scale and the offset.
    const std::vector<glm::vec2>& Points() const { return points; }
    void SetPoints(std::vector<glm::vec2> corners) {
        points = std::move(corners);
        OutlineChanged();
    }

protected:
    ColliderShape LocalShape() const override;

private:
    std::vector<glm::vec2> points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Tolvo::Engine

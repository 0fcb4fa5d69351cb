#pragma once
// A line of two or more points that solid bodies meet from both sides: a
// floor, a wall. It contains no point, so point probes never find it.
//
//     EdgeCollider2D: {points: [[0, 100], [2048, 100]]}

#include "engine/physics/Collider.h"

#include <vector>

namespace Tolvo::Engine {

class EdgeCollider2D : public Collider {
public:
    static void Describe(Type<EdgeCollider2D>& type) {
        DescribeCommon(type);
        type.Setting("points", &EdgeCollider2D::points);
    }

    /// The points in the node's own space, before its scale and the offset.
    const std::vector<glm::vec2>& Points() const { return points; }
    void SetPoints(std::vector<glm::vec2> line) {
        points = std::move(line);
        OutlineChanged();
    }

protected:
    ColliderShape LocalShape() const override;

private:
    std::vector<glm::vec2> points = {{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace Tolvo::Engine

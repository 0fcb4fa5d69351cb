#pragma once

#include <glm/vec2.hpp>

#include <variant>
#include <vector>

namespace Tolvo::Engine {

// The outlines a collider can have. All points are in the body's own frame,
// in the world's units. A shape whose smallest feature is below the world's
// smallest length (PhysicsWorld::MinimumFeature), or that holds a value that
// is not finite, is refused with a logged error.

/// A rectangle of the given full size, centred at offset and turned by angle.
struct BoxShape {
    glm::vec2 size{1, 1};
    glm::vec2 offset{0, 0};
    float angle = 0;  // radians
};

/// A disc; its radius can be read and changed later.
struct CircleShape {
    float radius = 0.5f;
    glm::vec2 offset{0, 0};
};

/// A convex polygon of 3 to 8 corners, in either winding. A polygon that is
/// not convex, or whose corners all lie on one line, is refused.
struct PolygonShape {
    std::vector<glm::vec2> points;
};

/// A line of two or more points whose segments collide from both sides, for
/// walls and floors. It contains no point, so point probes never hit it.
struct EdgeChainShape {
    std::vector<glm::vec2> points;
};

using ColliderShape = std::variant<BoxShape, CircleShape, PolygonShape, EdgeChainShape>;

}  // namespace Tolvo::Engine

#pragma once

#include "engine/physics/PhysicsId.h"

#include <glm/vec2.hpp>

namespace Tolvo::Engine {

/// Where a ray of a PhysicsWorld first met a collider.
struct RaycastHit {
    ColliderId collider;
    glm::vec2 point{0, 0};
    /// Unit length, pointing out of the collider; a ray that starts inside a
    /// collider gets the reverse of its own direction (none for a ray without
    /// a direction).
    glm::vec2 normal{0, 0};
    /// From the ray's origin to the point, in world units; 0 when the origin
    /// lies inside the collider.
    float distance = 0;
};

}  // namespace Tolvo::Engine

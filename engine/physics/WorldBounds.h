#pragma once

#include <glm/vec2.hpp>

namespace Tolvo::Engine {

/// An upright rectangle in world units, such as the extent of a collider.
struct WorldBounds {
    glm::vec2 min{0, 0};
    glm::vec2 max{0, 0};

    glm::vec2 Center() const { return (min + max) * 0.5f; }
    /// Half the size.
    glm::vec2 Extents() const { return (max - min) * 0.5f; }
};

}  // namespace Tolvo::Engine

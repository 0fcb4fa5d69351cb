#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Tolvo::Engine {

/// A way across a NavMesh: straight stretches from corner to corner.
struct NavPath {
    /// From the start (put onto the mesh) to the end, at least one point.
    std::vector<glm::vec2> corners;
    /// False when the target cannot be reached and the path ends at the
    /// reachable point nearest to it.
    bool reachesTarget = true;

    /// The length of all the stretches, in world units.
    float Length() const;
};

}  // namespace Tolvo::Engine

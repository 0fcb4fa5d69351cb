#pragma once

#include "engine/navigation/NavPath.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tolvo::Engine {

/// Where vehicles may go: the town's roads for the cars, its water for the
/// boats. A mesh is made once from convex polygons given by hand and then
/// answers where the nearest place on it is and how to get from one place to
/// another. Agents (NavAgent) share it.
class NavMesh {
public:
    /// The mesh of the given polygons, or nothing when they are refused (the
    /// reason is logged as an error). Each polygon lists indices into vertices
    /// (world units), is convex, and may run either way round. Polygons are
    /// joined where they share a side, that is, two corners at the same
    /// places; a corner that only touches the middle of another polygon's
    /// side does not join them.
    static std::shared_ptr<const NavMesh> Build(std::span<const glm::vec2> vertices,
                                                std::span<const std::vector<int>> polygons);

    /// The point of the mesh nearest to a point; nothing when the point is
    /// farther from the mesh than the mesh's own width and height.
    std::optional<glm::vec2> NearestPoint(glm::vec2 point) const;
    /// The shortest way from one point to another, both first put onto the
    /// mesh; nothing when either is too far from it.
    std::optional<NavPath> FindPath(glm::vec2 from, glm::vec2 to) const;

    /// The inside, which only this module's own sources know.
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl);
    ~NavMesh();

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace Tolvo::Engine

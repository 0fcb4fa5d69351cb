#pragma once
// A crossing of two roads, 2 units wide and 10 long, as the tests' mesh: a
// square in the middle and an arm on each side of it.

#include "engine/navigation/NavMesh.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Tolvo::Engine::Testing {

enum class Winding { CounterClockwise, Clockwise, Mixed };

inline std::vector<glm::vec2> PlusVertices() {
    return {
        {-1, -1}, {1, -1}, {1, 1},  {-1, 1},                                      // 0-3: the middle
        {-5, -1}, {-5, 1}, {5, -1}, {5, 1},  {-1, 5}, {1, 5}, {-1, -5}, {1, -5},  // 4-11: the arm ends
    };
}

inline std::vector<std::vector<int>> PlusPolygons(Winding winding) {
    std::vector<std::vector<int>> polygons = {
        {0, 1, 2, 3},   // middle
        {4, 0, 3, 5},   // left
        {1, 6, 7, 2},   // right
        {3, 2, 9, 8},   // top
        {10, 11, 1, 0}  // bottom
    };
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (winding == Winding::Clockwise || (winding == Winding::Mixed && i % 2 == 1)) {
            std::reverse(polygons[i].begin(), polygons[i].end());
        }
    }
    return polygons;
}

inline std::shared_ptr<const NavMesh> PlusRoads(Winding winding = Winding::CounterClockwise) {
    return NavMesh::Build(PlusVertices(), PlusPolygons(winding));
}

/// Whether a point lies on the crossing (borders included, with some slack
/// for rounding).
inline bool IsOnPlus(glm::vec2 point) {
    constexpr float Slack = 1e-3f;
    bool onAcross = std::abs(point.y) <= 1 + Slack && std::abs(point.x) <= 5 + Slack;
    bool onUp = std::abs(point.x) <= 1 + Slack && std::abs(point.y) <= 5 + Slack;
    return onAcross || onUp;
}

}  // namespace Tolvo::Engine::Testing

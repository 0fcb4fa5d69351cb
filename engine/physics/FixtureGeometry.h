#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

namespace Tolvo::Engine {

/// Exact answers about the solver's shapes where their bodies stand now,
/// without the thin skin the solver keeps round polygons and edges.
class FixtureGeometry {
public:
    /// The shape's own extent, in metres.
    static b2AABB Bounds(const b2Fixture& fixture);
    /// Whether the two shapes overlap or touch.
    static bool Overlap(const b2Fixture& a, const b2Fixture& b);
};

}  // namespace Tolvo::Engine

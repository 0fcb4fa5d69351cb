#include "engine/physics/FixtureGeometry.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_shape.h>

#include <cfloat>

namespace Tolvo::Engine {

namespace {

// Shapes nearer than this, in metres, touch.
constexpr float TouchDistance = 10 * FLT_EPSILON;

// The part of a shape's radius that is its outline: a circle's radius, and
// nothing of the skin of polygons and edges.
float OutlineRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

}  // namespace

b2AABB FixtureGeometry::Bounds(const b2Fixture& fixture) {
    const b2Shape& shape = *fixture.GetShape();
    b2AABB bounds;
    shape.ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
    float skin = shape.m_radius - OutlineRadius(shape);
    b2Vec2 inset(skin, skin);
    bounds.lowerBound += inset;
    bounds.upperBound -= inset;
    return bounds;
}

bool FixtureGeometry::Overlap(const b2Fixture& a, const b2Fixture& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.GetShape(), 0);
    input.proxyB.Set(b.GetShape(), 0);
    input.transformA = a.GetBody()->GetTransform();
    input.transformB = b.GetBody()->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= OutlineRadius(*a.GetShape()) + OutlineRadius(*b.GetShape()) + TouchDistance;
}

}  // namespace Tolvo::Engine

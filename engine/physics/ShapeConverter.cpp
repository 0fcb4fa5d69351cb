/*
 * Checks a collider outline and builds Box2D shapes from it in metres. Convert picks a converter
 * by the outline's type; each one tests its input before it hands anything to Box2D, and a failed
 * test goes through Refuse, which yields an empty list. Box, circle and polygon give one shape, an
 * edge chain one per pair of neighbouring points. Sizes are compared with the minimum feature
 * after scaling to metres, so the same outline may pass at one scale and fail at another.
 */
#include "engine/physics/ShapeConverter.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tolvo::Engine {

namespace {

using Shapes = std::vector<std::unique_ptr<b2Shape>>;

constexpr float MinimumFeature = PhysicsWorld::MinimumFeatureMetres;
constexpr std::size_t MaximumPolygonCorners = b2_maxPolygonVertices;
// A bend this small (the sine of its angle) counts as straight, not as inwards.
constexpr float StraightBendSine = 1e-4f;
// How far the turns of a convex outline may add up away from one full turn.
constexpr float FullTurnTolerance = 1e-3f;

bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool AllFinite(const std::vector<glm::vec2>& points) {
    return std::all_of(points.begin(), points.end(), IsFinite);
}

b2Vec2 ToMetres(glm::vec2 v, float metresPerUnit) {
    return b2Vec2(v.x * metresPerUnit, v.y * metresPerUnit);
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The empty list it returns is the refusal itself, so a converter can return this call directly.
// With report off the outcome is the same, only silent.
Shapes Refuse(std::string_view reason, bool report) {
    if (report) {
        Log::Error("Collider shape refused: {}", reason);
    }
    return {};
}

Shapes ConvertBox(const BoxShape& box, float metresPerUnit, bool report) {
    // Must come before the size test: a comparison with NaN is false, so a NaN size would pass as
    // large enough.
    if (!IsFinite(box.size) || !IsFinite(box.offset) || !std::isfinite(box.angle)) {
        return Refuse("the box has a value that is not finite", report);
    }
    glm::vec2 size = box.size * metresPerUnit;
    // Negative sizes are refused here as well.
    if (size.x < MinimumFeature || size.y < MinimumFeature) {
        return Refuse(fmt::format("the box of {} by {} is too small", box.size.x, box.size.y), report);
    }
    auto shape = std::make_unique<b2PolygonShape>();
    // SetAsBox takes half extents: a box of 2 by 1 metres is passed as 1 and 0.5. The angle is in
    // radians and is not scaled.
    shape->SetAsBox(size.x / 2, size.y / 2, ToMetres(box.offset, metresPerUnit), box.angle);
    Shapes shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}

Shapes ConvertCircle(const CircleShape& circle, float metresPerUnit, bool report) {
    if (!IsFinite(circle.offset)) {
        return Refuse("the circle has an offset that is not finite", report);
    }
    if (!ShapeConverter::IsValidRadius(circle.radius, metresPerUnit, report)) {
        return {};
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = ToMetres(circle.offset, metresPerUnit);
    shape->m_radius = circle.radius * metresPerUnit;
    Shapes shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}

// The narrowest extent of a convex outline: for each side, how far the
// farthest corner lies from that side's line.
float NarrowestWidth(const std::vector<glm::vec2>& points) {
    float narrowest = INFINITY;
    for (std::size_t i = 0; i < points.size(); ++i) {
        glm::vec2 side = points[(i + 1) % points.size()] - points[i];
        glm::vec2 normal = glm::normalize(glm::vec2(-side.y, side.x));
        float widest = 0;
        for (glm::vec2 point : points) {
            // The absolute distance makes the result the same for either winding.
            widest = std::max(widest, std::abs(glm::dot(normal, point - points[i])));
        }
        narrowest = std::min(narrowest, widest);
    }
    return narrowest;
}

// Whether the outline turns one way only, once round: a convex polygon.
bool IsConvex(const std::vector<glm::vec2>& points) {
    float turning = 0;
    float sense = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        glm::vec2 in = glm::normalize(points[(i + 1) % points.size()] - points[i]);
        glm::vec2 out = glm::normalize(points[(i + 2) % points.size()] - points[(i + 1) % points.size()]);
        float bend = Cross(in, out);
        // A corner in the middle of a straight side bends by about 0 and must not decide the
        // sense, as rounding could give it either sign.
        if (std::abs(bend) > StraightBendSine) {
            if (sense != 0 && bend * sense < 0) {
                return false;
            }
            sense = bend;
        }
        // The total catches outlines that turn one way but go round more than once. A square turns
        // 4 times 90 degrees, which is 360; a five-pointed star drawn in one stroke turns 5 times
        // 144, which is 720, and is refused.
        turning += std::atan2(bend, glm::dot(in, out));
    }
    return std::abs(std::abs(turning) - 2 * std::numbers::pi_v<float>) < FullTurnTolerance;
}

// The tests build on each other: count, finite values, distinct corners, width, convexity. Moving
// one up could let it work on input it cannot handle.
Shapes ConvertPolygon(const PolygonShape& polygon, float metresPerUnit, bool report) {
    if (polygon.points.size() < 3 || polygon.points.size() > MaximumPolygonCorners) {
        return Refuse(fmt::format("a polygon needs 3 to {} corners, not {}", MaximumPolygonCorners,
                                  polygon.points.size()),
                      report);
    }
    if (!AllFinite(polygon.points)) {
        return Refuse("the polygon has a corner that is not finite", report);
    }
    std::vector<glm::vec2> points;
    for (glm::vec2 point : polygon.points) {
        points.push_back(point * metresPerUnit);
    }
    // Compares every pair, not just neighbours, so an outline that comes back to an earlier corner
    // is refused too. It also ensures that the sides normalized below have a length.
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (glm::distance(points[i], points[j]) < MinimumFeature) {
                return Refuse(fmt::format("polygon corners {} and {} lie too close together", i, j), report);
            }
        }
    }
    // Tested before convexity, so that a flat outline is reported as thin rather than as not
    // convex.
    if (NarrowestWidth(points) < MinimumFeature) {
        return Refuse("the polygon is too thin or its corners lie on one line", report);
    }
    if (!IsConvex(points)) {
        return Refuse("the polygon is not convex", report);
    }
    std::vector<b2Vec2> corners;
    corners.reserve(points.size());
    for (glm::vec2 point : points) {
        corners.emplace_back(point.x, point.y);
    }
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(corners.data(), static_cast<int32>(corners.size()));
    Shapes shapes;
    shapes.push_back(std::move(shape));
    return shapes;
}

Shapes ConvertEdgeChain(const EdgeChainShape& chain, float metresPerUnit, bool report) {
    if (chain.points.size() < 2) {
        return Refuse("an edge chain needs at least 2 points", report);
    }
    if (!AllFinite(chain.points)) {
        return Refuse("the edge chain has a point that is not finite", report);
    }
    Shapes shapes;
    // Three points give two edges; the last point is not joined to the first, so a closed chain
    // has to repeat its first point.
    for (std::size_t i = 0; i + 1 < chain.points.size(); ++i) {
        b2Vec2 from = ToMetres(chain.points[i], metresPerUnit);
        b2Vec2 to = ToMetres(chain.points[i + 1], metresPerUnit);
        if (b2Distance(from, to) < MinimumFeature) {
            // One short edge refuses the whole chain; the edges built so far are released with the
            // local list.
            return Refuse(fmt::format("edge {} of the chain is too short", i), report);
        }
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(from, to);
        shapes.push_back(std::move(edge));
    }
    return shapes;
}

}  // namespace

std::vector<std::unique_ptr<b2Shape>> ShapeConverter::Convert(const ColliderShape& shape, float metresPerUnit,
                                                              bool report) {
    return std::visit(
        [metresPerUnit, report](const auto& outline) -> Shapes {
            using Outline = std::decay_t<decltype(outline)>;
            if constexpr (std::is_same_v<Outline, BoxShape>) {
                return ConvertBox(outline, metresPerUnit, report);
            } else if constexpr (std::is_same_v<Outline, CircleShape>) {
                return ConvertCircle(outline, metresPerUnit, report);
            } else if constexpr (std::is_same_v<Outline, PolygonShape>) {
                return ConvertPolygon(outline, metresPerUnit, report);
            } else {
                // Takes whatever outline is left, so a new kind of ColliderShape needs its own
                // branch above.
                return ConvertEdgeChain(outline, metresPerUnit, report);
            }
        },
        shape);
}

bool ShapeConverter::IsValidRadius(float radius, float metresPerUnit, bool report) {
    if (!std::isfinite(radius)) {
        Refuse("the circle's radius is not finite", report);
        return false;
    }
    // Zero and negative radii fail here too. The test is made in metres: a radius of 5 at 0.01
    // metres per unit is compared as 0.05.
    if (radius * metresPerUnit < MinimumFeature) {
        Refuse(fmt::format("the circle's radius of {} is too small", radius), report);
        return false;
    }
    return true;
}

}  // namespace Tolvo::Engine

// The probes of PhysicsWorld: what lies at a point, along a ray, or on a
// collider, where everything is now.

#include "engine/core/Log.h"
#include "engine/physics/FixtureGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tolvo::Engine {

namespace {

// The farthest an endless ray reaches, in metres.
constexpr float LongestRayMetres = 10000;

bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool IsOnMask(const ColliderRecord& collider, LayerMask mask) {
    // MaskOf gives 0 for a number outside 0 to 31, so a collider with such a layer is on no mask,
    // not even All.
    return (mask & Layers::MaskOf(collider.layer)) != 0;
}

// Colliders found by a probe, each once, in the order they were added.
class Findings {
public:
    explicit Findings(const PhysicsWorld::Impl& impl) : impl(impl) {}

    // A collider with several shapes may be added once for each; Sorted drops the repeats.
    void Add(const b2Fixture& fixture) { found.push_back(impl.ColliderOf(fixture)); }

    std::vector<ColliderId> Sorted() {
        // The broad phase reports shapes in no useful order, so the order of adding decides.
        // Sorting also brings equal ids together, which std::unique needs: A, B, A becomes A, A, B
        // and then A, B.
        std::sort(found.begin(), found.end(), [this](ColliderId a, ColliderId b) {
            return impl.colliders.Get(a).order < impl.colliders.Get(b).order;
        });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

private:
    const PhysicsWorld::Impl& impl;
    std::vector<ColliderId> found;
};

// Calls a function for each solver shape whose broad-phase box meets a box.
template <class Visit>
void Query(const b2World& world, const b2AABB& box, Visit visit) {
    struct Callback : b2QueryCallback {
        Visit* visit = nullptr;
        bool ReportFixture(b2Fixture* fixture) override {
            (*visit)(*fixture);
            // True goes on with the query; false would end it at this shape.
            return true;
        }
    } callback;
    callback.visit = &visit;
    // Broad-phase boxes are larger than their shapes, so a reported shape may lie outside the box.
    // Visitors must do their own exact test.
    world.QueryAABB(&callback, box);
}

}  // namespace

WorldBounds PhysicsWorld::Bounds(ColliderId id) const {
    const ColliderRecord& collider = impl->colliders.Get(id);
    // Needs at least one shape. Starting from the first one, not from a zero box, keeps the
    // world's origin from being drawn into the result.
    b2AABB bounds = FixtureGeometry::Bounds(*collider.fixtures.front());
    for (const b2Fixture* fixture : collider.fixtures) {
        bounds.Combine(FixtureGeometry::Bounds(*fixture));
    }
    return WorldBounds{impl->ToUnits(bounds.lowerBound), impl->ToUnits(bounds.upperBound)};
}

bool PhysicsWorld::OverlapPoint(ColliderId id, glm::vec2 point) const {
    const ColliderRecord& collider = impl->colliders.Get(id);
    if (!IsFinite(point) || !impl->IsActive(collider)) {
        return false;
    }
    b2Vec2 at = impl->ToMetres(point);
    return std::any_of(collider.fixtures.begin(), collider.fixtures.end(),
                       [at](const b2Fixture* fixture) { return fixture->TestPoint(at); });
}

std::vector<ColliderId> PhysicsWorld::OverlapPoint(glm::vec2 point, LayerMask mask) const {
    if (!IsFinite(point)) {
        Log::Error("Point probe refused: the point is not finite");
        return {};
    }
    b2Vec2 at = impl->ToMetres(point);
    b2AABB box;
    // The query takes a box, so the point becomes a tiny one. It only picks candidates; TestPoint
    // decides.
    box.lowerBound = at - b2Vec2(FLT_EPSILON, FLT_EPSILON);
    box.upperBound = at + b2Vec2(FLT_EPSILON, FLT_EPSILON);
    Findings findings(*impl);
    Query(*impl->world, box, [&](const b2Fixture& fixture) {
        const ColliderRecord& collider = impl->RecordOf(fixture);
        if (collider.enabled && IsOnMask(collider, mask) && fixture.TestPoint(at)) {
            findings.Add(fixture);
        }
    });
    return findings.Sorted();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                                LayerMask mask) const {
    // NaN needs its own test because NaN < 0 is false. An infinite distance is allowed and is cut
    // to the longest ray below.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || distance < 0) {
        Log::Error("Ray probe refused: the origin, direction or distance is not valid");
        return std::nullopt;
    }
    b2Vec2 heading(direction.x, direction.y);
    // For a direction of almost no length Normalize returns 0 and leaves the vector as it is,
    // which the check before the cast relies on.
    float headingLength = heading.Normalize();
    glm::vec2 unitDirection(heading.x, heading.y);
    // The solver's ray cast does not report a shape that the ray starts inside, so colliders
    // around the origin are looked for first. Of several, the one added first is the hit.
    std::vector<ColliderId> inside = OverlapPoint(origin, mask);
    if (!inside.empty()) {
        return RaycastHit{inside.front(), origin, -unitDirection, 0};
    }
    float lengthMetres = std::min(distance * impl->metresPerUnit, LongestRayMetres);
    // The solver needs a ray with some length. Without one, only the point probe above could have
    // found anything.
    if (headingLength < FLT_EPSILON || lengthMetres <= 0) {
        return std::nullopt;
    }
    struct Nearest : b2RayCastCallback {
        const PhysicsWorld::Impl* impl = nullptr;
        LayerMask mask = 0;
        const b2Fixture* fixture = nullptr;
        b2Vec2 point, normal;
        // Fractions along the ray run from 0 to 1, so 2 makes the first accepted hit nearer. The
        // tie test therefore never reads a null fixture.
        float fraction = 2;
        float ReportFixture(b2Fixture* hit, const b2Vec2& at, const b2Vec2& outwards, float along) override {
            const ColliderRecord& collider = impl->RecordOf(*hit);
            if (!collider.enabled || !IsOnMask(collider, mask)) {
                // -1 tells the solver to pass over this shape and carry on with the ray unchanged.
                return -1;
            }
            // At equal fractions the collider added first wins, so the result does not hang on the
            // order in which the solver visits shapes.
            bool nearer =
                along < fraction || (along == fraction && collider.order < impl->RecordOf(*fixture).order);
            if (nearer) {
                fixture = hit;
                point = at;
                normal = outwards;
                fraction = along;
            }
            // 1 keeps the ray at full length instead of cutting it at this hit, so the comparison
            // above decides alone, ties included.
            return 1;
        }
    } nearest;
    nearest.impl = impl.get();
    nearest.mask = mask;
    b2Vec2 from = impl->ToMetres(origin);
    impl->world->RayCast(&nearest, from, from + lengthMetres * heading);
    if (nearest.fixture == nullptr) {
        return std::nullopt;
    }
    // The fraction is of the ray in metres: 0.25 of 8 metres is 2 metres, or 200 units at 100
    // units per metre.
    return RaycastHit{impl->ColliderOf(*nearest.fixture), impl->ToUnits(nearest.point),
                      glm::vec2(nearest.normal.x, nearest.normal.y),
                      nearest.fraction * lengthMetres * impl->unitsPerMetre};
}

std::vector<ColliderId> PhysicsWorld::OverlapCollider(ColliderId id, LayerMask mask,
                                                      bool includeTriggers) const {
    const ColliderRecord& collider = impl->colliders.Get(id);
    if (!impl->IsActive(collider)) {
        return {};
    }
    Findings findings(*impl);
    for (const b2Fixture* own : collider.fixtures) {
        Query(*impl->world, FixtureGeometry::Bounds(*own), [&](const b2Fixture& other) {
            const ColliderRecord& otherCollider = impl->RecordOf(other);
            // Comparing bodies leaves out the collider itself and others on its body. The exact
            // overlap test comes last, so it runs only for shapes that pass the cheap ones.
            if (other.GetBody() != own->GetBody() && otherCollider.enabled && IsOnMask(otherCollider, mask) &&
                (includeTriggers || !otherCollider.isTrigger) && FixtureGeometry::Overlap(*own, other)) {
                findings.Add(other);
            }
        });
    }
    return findings.Sorted();
}

bool PhysicsWorld::IsTouchingLayers(ColliderId collider, LayerMask mask) const {
    return !OverlapCollider(collider, mask, true).empty();
}

}  // namespace Tolvo::Engine

#pragma once
// What lies under a point, along a ray or on a collider, by physics layer:
// the drop spot under a dragged piece, the water under a dropped toy, the road
// under a car. Every probe sees the colliders of every scene where their nodes
// are now, also when code or a tween moved them in this frame. Colliders come
// in the order they took part, so the first of a list is the same on every
// run.
//
//     if (Collider* spot = Physics2D::OverlapPoint(point, LayerMask::GetMask("Dropspot"))) { ... }

#include "engine/physics/Layers.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

#include <cmath>
#include <vector>

namespace Tolvo::Engine {

class Collider;

/// Where a ray met a collider; false when it met none.
struct RaycastHit2D {
    Ref<Collider> collider;
    glm::vec2 point{0, 0};
    /// Unit length, out of the collider; a ray that starts inside one gets
    /// the reverse of its own direction.
    glm::vec2 normal{0, 0};
    /// From the ray's origin, in the scene's units; 0 from inside.
    float distance = 0;
    explicit operator bool() const;
};

class Physics2D {
public:
    /// The first collider on the mask that contains the world point, or nullptr.
    static Collider* OverlapPoint(glm::vec2 point, LayerMask mask = Layers::All);
    /// Every collider on the mask that contains the world point.
    static std::vector<Collider*> OverlapPointAll(glm::vec2 point, LayerMask mask = Layers::All);
    /// The nearest collider on the mask along the ray. One that contains the
    /// origin is met at distance 0, so a ray of no length is a point probe.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = INFINITY,
                                LayerMask mask = Layers::All);
    /// Every collider on the mask, on another body, that the collider
    /// overlaps where both are now; triggers only when asked.
    static std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask mask,
                                                  bool includeTriggers);
    /// Whether the collider touches any collider on the mask, triggers included.
    static bool IsTouchingLayers(const Collider& collider, LayerMask mask = Layers::All);

    /// One physics step of every scene, of a length in seconds: bodies follow
    /// their nodes, the world moves, bodies move their nodes, and contacts go
    /// to the components of both nodes. The frame calls it at 50 Hz.
    static void Step(float seconds);
};

}  // namespace Tolvo::Engine

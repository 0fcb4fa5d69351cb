/*
 * Answers probes with Collider components: it asks a scene's physics world, which knows only ids,
 * and looks the ids up in that PhysicsScene. Each probe calls Sync before it reads a world, so
 * that nodes moved since the last step count where they are now. Point and ray probes go through
 * all scenes; a collider probe stays in the collider's own.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

namespace Tolvo::Engine {

namespace {

std::vector<Collider*> CollidersOf(const PhysicsScene& physics, const std::vector<ColliderId>& ids) {
    std::vector<Collider*> found;
    for (ColliderId id : ids) {
        // An id with no component is dropped, so the lists hold no null.
        if (Collider* collider = physics.ColliderOf(id)) {
            found.push_back(collider);
        }
    }
    return found;
}

}  // namespace

RaycastHit2D::operator bool() const {
    return static_cast<bool>(collider);
}

Collider* Physics2D::OverlapPoint(glm::vec2 point, LayerMask mask) {
    std::vector<Collider*> all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics2D::OverlapPointAll(glm::vec2 point, LayerMask mask) {
    std::vector<Collider*> found;
    for (PhysicsScene* physics : PhysicsScene::All()) {
        physics->Sync();
        std::vector<Collider*> here = CollidersOf(*physics, physics->World().OverlapPoint(point, mask));
        found.insert(found.end(), here.begin(), here.end());
    }
    return found;
}

RaycastHit2D Physics2D::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    RaycastHit2D nearest;
    for (PhysicsScene* physics : PhysicsScene::All()) {
        physics->Sync();
        std::optional<RaycastHit> hit = physics->World().Raycast(origin, direction, distance, mask);
        Collider* collider = hit ? physics->ColliderOf(hit->collider) : nullptr;
        // The first hit is taken whatever its distance. After that only a strictly smaller one
        // wins, so at equal distance the scene earlier in All() keeps the hit.
        if (collider != nullptr && (!nearest || hit->distance < nearest.distance)) {
            nearest = RaycastHit2D{Ref<Collider>(collider), hit->point, hit->normal, hit->distance};
        }
    }
    return nearest;
}

std::vector<Collider*> Physics2D::OverlapCollider(const Collider& collider, LayerMask mask,
                                                  bool includeTriggers) {
    PhysicsScene* physics = collider.physics;
    if (physics == nullptr) {
        return {};
    }
    physics->Sync();
    // The world throws for an id whose target is gone, so the id is checked before the probe.
    if (!physics->World().IsValid(collider.id)) {
        return {};
    }
    return CollidersOf(*physics, physics->World().OverlapCollider(collider.id, mask, includeTriggers));
}

bool Physics2D::IsTouchingLayers(const Collider& collider, LayerMask mask) {
    return !OverlapCollider(collider, mask, true).empty();
}

void Physics2D::Step(float seconds) {
    PhysicsScene::StepAll(seconds);
}

}  // namespace Tolvo::Engine

#pragma once
// The inside of PhysicsWorld, shared by its source files; nothing outside
// this folder sees the solver.

#include "engine/physics/ContactQueue.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SlotTable.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Tolvo::Engine {

struct BodyRecord {
    b2Body* body = nullptr;
    float mass = 1;  // kilograms
    std::vector<ColliderId> colliders;
    /// Where the body stood when the trigger pairs were last found.
    b2Transform triggersLookedAt;
    bool triggersLooked = false;
};

struct ColliderRecord {
    BodyId body;
    std::vector<b2Fixture*> fixtures;
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    std::uint64_t userId = 0;
    /// Counts up with each collider added: the order probes list them in.
    std::uint64_t order = 0;
};

struct WheelJointRecord {
    b2WheelJoint* joint = nullptr;
    BodyId carrier;
    BodyId wheel;
};

struct PhysicsWorld::Impl : b2ContactListener {
    Impl(float unitsPerMetre, glm::vec2 gravity);

    // Units: the caller's lengths are divided by unitsPerMetre on the way in.
    float unitsPerMetre;
    float metresPerUnit;
    b2Vec2 ToMetres(glm::vec2 v) const { return b2Vec2(v.x * metresPerUnit, v.y * metresPerUnit); }
    glm::vec2 ToUnits(b2Vec2 v) const { return glm::vec2(v.x * unitsPerMetre, v.y * unitsPerMetre); }

    /// The collider a solver shape belongs to.
    ColliderId ColliderOf(const b2Fixture& fixture) const;
    const ColliderRecord& RecordOf(const b2Fixture& fixture) const;
    /// Whether probes and triggers see the collider now.
    bool IsActive(const ColliderRecord& collider) const;

    /// Spreads the body's mass over its shapes by their area; called after
    /// anything that makes the solver work the mass out anew.
    void ApplyMass(BodyRecord& body);
    /// Wakes the bodies that touch this one or overlap it now. The solver
    /// wakes the bodies of a contact that ends, but none for a body that was
    /// moved, grew or came into being beside them, so something asleep would
    /// hang in the air or stay inside it.
    void WakeNeighbours(b2Body& body);
    /// The solver's filter: solid shapes of enabled colliders meet each other;
    /// triggers meet nothing in the solver, since the world finds their
    /// contacts itself after each step.
    static b2Filter FilterFor(const ColliderRecord& collider);
    void DestroyColliderRecord(ColliderId id);

    /// Finds every trigger pair that touches now and hands them to contacts.
    void UpdateTriggerContacts();
    /// Whether two solver shapes on different bodies, both taking part, touch as a trigger pair.
    bool TriggerOverlap(const b2Fixture& a, const b2Fixture& b) const;
    /// Adds the trigger pairs of one solver shape (only those with triggers when asked).
    void AddTriggerPairsOf(const b2Fixture& fixture, bool triggersOnly,
                           std::map<ContactQueue::PairKey, ContactQueue::Pair>& touching);
    ContactQueue::Side SideOf(const b2Fixture& fixture) const;

    // b2ContactListener: called inside the solver; only queues.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    std::unique_ptr<b2World> world;
    SlotTable<BodyRecord, BodyTag> bodies{"body"};
    SlotTable<ColliderRecord, ColliderTag> colliders{"collider"};
    SlotTable<WheelJointRecord, WheelJointTag> joints{"wheel joint"};
    ContactQueue contacts;
    std::uint64_t nextColliderOrder = 0;
    /// Something besides the bodies' places changed since the trigger pairs were last found (a
    /// body or collider came, went, changed its outline or was switched): all are found anew.
    bool triggersStale = true;

    struct PendingTransform {
        BodyId body;
        glm::vec2 position;
        float angle;
    };
    /// Moves asked for while the solver held the world; done after the step.
    std::vector<PendingTransform> pendingTransforms;
};

}  // namespace Tolvo::Engine

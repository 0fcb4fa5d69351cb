#pragma once

#include "engine/physics/BodySettings.h"
#include "engine/physics/ColliderSettings.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/ContactEvent.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsId.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WheelJointSettings.h"
#include "engine/physics/WorldBounds.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Tolvo::Engine {

/// The 2D physics of one scene: bodies that fall, tumble, roll and are pushed,
/// colliders that probes and triggers find, and wheel joints with a motor.
///
/// Everything is given and returned in the scene's own units (a minigame
/// canvas has about 100 to the metre, the town about 1), angles in radians,
/// counter-clockwise. Masses are in kilograms, so an impulse is in
/// kg * unit / s. The world turns these into metres inside.
///
/// How a caller drives it, once per physics step (FixedStepSeconds apart):
/// move the bodies whose objects code has moved (SetTransform), run Step,
/// copy the positions of the moving bodies back to their objects, then hand
/// out TakeContacts(). Probes may be asked at any time and see every collider
/// where it is now.
///
/// Invalid input (a value that is not finite, a shape too small or flat) is
/// logged as an error and refused, so that it never reaches the solver. An id
/// whose target is gone throws std::invalid_argument.
class PhysicsWorld {
public:
    /// The length of one physics step: 50 steps a second.
    static constexpr float FixedStepSeconds = 1.0f / 50.0f;
    /// The shortest edge, side or radius a shape may have, in metres (half a
    /// centimetre: 0.005 units in the town, 0.5 on a canvas).
    static constexpr float MinimumFeatureMetres = 0.005f;

    /// gravity is in units per second squared (about (0, -9.81) in the town,
    /// (0, -981) on a canvas).
    PhysicsWorld(float unitsPerMetre, glm::vec2 gravity);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    float UnitsPerMetre() const;

    /// Advances the simulation by one physics step and queues the contacts
    /// that began or ended during it (triggers included, whatever the types of
    /// the two bodies).
    void Step(float seconds);
    /// The contacts queued since the last call, in the order they happened.
    std::vector<ContactEvent> TakeContacts();

    // Bodies.

    /// An empty id when the settings hold a value that is not finite.
    BodyId CreateBody(const BodySettings& settings);
    /// Also removes its colliders and joints; their contacts end.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;

    /// Puts the body there at once and wakes it and what it touches. Moving a
    /// body to where it already is does nothing.
    void SetTransform(BodyId body, glm::vec2 position, float angle);
    glm::vec2 Position(BodyId body) const;
    float Angle(BodyId body) const;

    /// A body made kinematic stands still until code moves it or gives it a
    /// velocity.
    void SetType(BodyId body, BodyType type);
    BodyType Type(BodyId body) const;
    void SetSimulated(BodyId body, bool simulated);
    bool IsSimulated(BodyId body) const;

    /// Units per second.
    void SetLinearVelocity(BodyId body, glm::vec2 velocity);
    glm::vec2 LinearVelocity(BodyId body) const;
    /// Radians per second.
    void SetAngularVelocity(BodyId body, float velocity);
    float AngularVelocity(BodyId body) const;
    /// An impulse through the body's centre of mass, in kg * unit / s.
    void ApplyLinearImpulse(BodyId body, glm::vec2 impulse);
    void SetGravityScale(BodyId body, float scale);
    float GravityScale(BodyId body) const;
    void SetFixedRotation(BodyId body, bool fixed);
    bool IsFixedRotation(BodyId body) const;
    /// A resting body falls asleep and costs nothing until something wakes it.
    bool IsAwake(BodyId body) const;

    // Colliders.

    /// An empty id when the shape or the settings are refused (logged).
    ColliderId AddCollider(BodyId body, const ColliderShape& shape, const ColliderSettings& settings);
    /// Its contacts end.
    void RemoveCollider(ColliderId collider);
    /// Whether an outline would be taken, without logging why not.
    bool Accepts(const ColliderShape& shape) const;
    /// Gives the collider a new outline on the same body, keeping its
    /// settings and its place in the probes' order; its solid contacts end and
    /// begin again at the next step, its trigger contacts go on. A refused
    /// outline (logged) leaves the old one and answers false.
    bool SetShape(ColliderId collider, const ColliderShape& shape);
    bool IsValid(ColliderId collider) const;
    BodyId BodyOf(ColliderId collider) const;
    std::uint64_t UserId(ColliderId collider) const;
    bool IsTrigger(ColliderId collider) const;

    /// A disabled collider is not found by probes and its contacts end.
    void SetEnabled(ColliderId collider, bool enabled);
    bool IsEnabled(ColliderId collider) const;
    /// A layer outside 0 to 31 is logged and refused.
    void SetLayer(ColliderId collider, int layer);
    int Layer(ColliderId collider) const;

    /// For a circle collider; anything else is logged and answers 0.
    float CircleRadius(ColliderId collider) const;
    /// For a circle collider; a radius below the smallest length, not finite,
    /// or another shape is logged and refused.
    void SetCircleRadius(ColliderId collider, float radius);

    /// The collider's extent where it is now.
    WorldBounds Bounds(ColliderId collider) const;
    /// Whether the collider, where it is now, contains the point (its border
    /// included). An edge chain contains no point.
    bool OverlapPoint(ColliderId collider, glm::vec2 point) const;

    // Probes. They see enabled colliders of simulated bodies, triggers
    // included unless said otherwise, and list them in the order they were
    // added, so that the first of a list is the same on every run.

    /// Every collider on the mask that contains the point.
    std::vector<ColliderId> OverlapPoint(glm::vec2 point, LayerMask mask) const;
    /// The nearest collider on the mask along the ray; a collider that
    /// contains the origin is met at distance 0, so a ray without a direction
    /// or length is a point probe. An infinite distance reaches 10 km.
    std::optional<RaycastHit> Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                      LayerMask mask) const;
    /// Every collider on the mask, on another body, that the collider touches
    /// where both are now; empty for a disabled collider.
    std::vector<ColliderId> OverlapCollider(ColliderId collider, LayerMask mask, bool includeTriggers) const;
    /// Whether the collider touches any collider on the mask (triggers too).
    bool IsTouchingLayers(ColliderId collider, LayerMask mask) const;

    // Wheel joints.

    /// An empty id when the settings hold a value that is not finite or the
    /// two bodies are one.
    WheelJointId CreateWheelJoint(BodyId carrier, BodyId wheel, const WheelJointSettings& settings);
    void DestroyJoint(WheelJointId joint);
    bool IsValid(WheelJointId joint) const;
    void SetMotorEnabled(WheelJointId joint, bool enabled);
    bool IsMotorEnabled(WheelJointId joint) const;
    /// Radians per second.
    void SetMotorSpeed(WheelJointId joint, float speed);
    float MotorSpeed(WheelJointId joint) const;
    /// kg * unit^2 / s^2; a negative torque is logged and refused.
    void SetMaxMotorTorque(WheelJointId joint, float torque);
    float MaxMotorTorque(WheelJointId joint) const;

    /// The inside, which only this module's own sources know.
    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace Tolvo::Engine

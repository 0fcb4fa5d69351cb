#pragma once
// A node that physics moves: a falling car part, a rolling car, a wheel a
// motor turns. Its colliders, and those of its child nodes, go on its body.
// Code and tweens may move the node at any time; the body follows it before
// the next probe or step (a kinematic or static body teleports), and after
// each step a body that moved puts its node there.
//
//     Rigidbody2D: {bodyType: Dynamic, mass: 2, gravityScale: 0, fixedRotation: true}
//
// Lengths are the scene's units, angles degrees, masses kilograms. A body
// switched off (or on a node switched off) takes part in nothing until it is
// switched on again.

#include "engine/physics/BodySettings.h"
#include "engine/physics/PhysicsId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

#include <glm/glm.hpp>

#include <optional>

namespace Tolvo::Engine {

class PhysicsScene;

/// How AddForce pushes: steadily over the next physics step, or at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    static void Describe(Type<Rigidbody2D>& type) {
        type.Setting("bodyType", &Rigidbody2D::bodyType)
            .Setting("simulated", &Rigidbody2D::simulated)
            .Setting("mass", &Rigidbody2D::mass)
            .Setting("gravityScale", &Rigidbody2D::gravityScale)
            .Setting("fixedRotation", &Rigidbody2D::fixedRotation)
            .Setting("linearDamping", &Rigidbody2D::linearDamping)
            .Setting("angularDamping", &Rigidbody2D::angularDamping);
    }

    ~Rigidbody2D() override;

    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType type);
    /// A kinematic body moves only as code says; switching it off makes it dynamic.
    bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
    void SetKinematic(bool kinematic);
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool simulate);
    /// Kilograms, as the scene gave it.
    float Mass() const { return mass; }
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return fixedRotation; }
    void SetFixedRotation(bool fixed);

    /// Units per second.
    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// A force (kg * unit / s^2) acts through the next physics step; an
    /// impulse (kg * unit / s) changes the velocity at once.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to a world point during the next physics step, sweeping
    /// there (and pushing what lies in the way) rather than teleporting. The
    /// solver sweeps at most 2 metres a step: a dynamic body falls short of a
    /// longer move, a kinematic one jumps the rest.
    void MovePosition(glm::vec2 position);
    /// Whether it still moves; a resting body falls asleep.
    bool IsAwake() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsScene;

    /// The body, made in its scene's physics when first needed; an empty id
    /// for a node outside any scene.
    BodyId EnsureBody();
    /// Whether the body takes part now.
    bool IsActive() const { return simulated && enabledStep; }
    void ApplySimulated();
    /// Takes the body out of its scene's physics.
    void Leave();

    BodyType bodyType = BodyType::Dynamic;
    bool simulated = true;
    float mass = 1;
    float gravityScale = 1;
    bool fixedRotation = false;
    float linearDamping = 0;
    float angularDamping = 0;

    /// Between its enable and disable steps.
    bool enabledStep = false;

    // Kept by PhysicsScene while the body exists.
    PhysicsScene* physics = nullptr;
    BodyId id;
    /// The world refused the settings (logged); it is not asked again.
    bool refused = false;
    /// Where the node stood when the body last matched it, to tell whether
    /// code moved it since.
    glm::vec2 nodePosition{0, 0};
    float nodeAngle = 0;  // degrees
    /// The node's PlacementClock when the body was last matched to it; 0 before that.
    std::uint64_t matchedAt = 0;
    /// Where the body stood then, to tell whether a step moved it.
    glm::vec2 bodyPosition{0, 0};
    float bodyAngle = 0;  // radians
    glm::vec2 pendingForce{0, 0};
    std::optional<glm::vec2> pendingMove;
};

}  // namespace Tolvo::Engine

/*
 * Mirrors a node's rigid body settings into a body of its scene's PhysicsWorld. EnsureBody makes
 * that body on first need, and most setters store their value first and then hand it to the body,
 * so settings outlive the body itself. Forces and moves wait in pending fields instead of reaching
 * the world at once. ApplySimulated keeps the body's part in the simulation equal to IsActive, and
 * Leave undoes the registration with the PhysicsScene.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tolvo::Engine {

Rigidbody2D::~Rigidbody2D() {
    // After OnDestroy this does nothing, because Leave returns early once physics is null.
    Leave();
}

// Registration happens once, when physics is still null. If the scene is known but the body is no
// longer valid, a new body is made without registering again, unless the settings were refused
// before.
BodyId Rigidbody2D::EnsureBody() {
    if (physics != nullptr && physics->World().IsValid(id)) {
        return id;
    }
    if (physics == nullptr) {
        physics = PhysicsScene::For(GetNode());
        if (physics == nullptr) {
            return {};
        }
        physics->Add(*this);
    } else if (refused) {
        return {};
    }
    const Node& node = GetNode();
    // The node's pose is remembered in its own degrees, while the world is given radians: 90
    // degrees becomes about 1.571.
    nodePosition = glm::vec2(node.WorldPosition());
    nodeAngle = node.WorldAngle();
    BodySettings settings;
    settings.type = bodyType;
    settings.position = nodePosition;
    settings.angle = glm::radians(nodeAngle);
    settings.simulated = IsActive();
    settings.mass = mass;
    settings.gravityScale = gravityScale;
    settings.fixedRotation = fixedRotation;
    settings.linearDamping = linearDamping;
    settings.angularDamping = angularDamping;
    id = physics->World().CreateBody(settings);
    if (!id) {
        Log::Error("{}: the Rigidbody2D takes no part until its settings are fixed", node.Path());
        // Stays set until Leave clears it, so that repeated setter calls neither ask the world nor
        // log again.
        refused = true;
        return {};
    }
    // Read back from the world rather than copied from the settings, so that later comparisons
    // start from exactly what the world reports.
    bodyPosition = physics->World().Position(id);
    bodyAngle = physics->World().Angle(id);
    return id;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    // Stored before EnsureBody, so a body made by this very call already starts with the new type.
    bodyType = type;
    if (BodyId body = EnsureBody()) {
        physics->World().SetType(body, type);
    }
}

void Rigidbody2D::SetKinematic(bool kinematic) {
    SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulate) {
    simulated = simulate;
    ApplySimulated();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (BodyId body = EnsureBody()) {
        physics->World().SetGravityScale(body, scale);
    }
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    fixedRotation = fixed;
    if (BodyId body = EnsureBody()) {
        physics->World().SetFixedRotation(body, fixed);
    }
}

glm::vec2 Rigidbody2D::Velocity() const {
    // Reading does not create a body; without one the velocity is zero.
    bool exists = physics != nullptr && physics->World().IsValid(id);
    return exists ? physics->World().LinearVelocity(id) : glm::vec2(0, 0);
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
    if (BodyId body = EnsureBody()) {
        physics->World().SetLinearVelocity(body, velocity);
    }
}

float Rigidbody2D::AngularVelocity() const {
    bool exists = physics != nullptr && physics->World().IsValid(id);
    return exists ? glm::degrees(physics->World().AngularVelocity(id)) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (BodyId body = EnsureBody()) {
        physics->World().SetAngularVelocity(body, glm::radians(degreesPerSecond));
    }
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    // Checked before anything is summed: one NaN added to pendingForce would spoil every force
    // added after it.
    if (!std::isfinite(force.x) || !std::isfinite(force.y)) {
        Log::Error("{}: a force that is not finite is refused", GetNode().Path());
        return;
    }
    BodyId body = EnsureBody();
    if (!body) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        physics->World().ApplyLinearImpulse(body, force);
    } else {
        // Forces add up: (3, 0) and then (0, 4) leave (3, 4) pending.
        pendingForce += force;
    }
}

void Rigidbody2D::MovePosition(glm::vec2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Log::Error("{}: a move to a point that is not finite is refused", GetNode().Path());
        return;
    }
    if (EnsureBody()) {
        // A later call replaces an earlier target that is still pending.
        pendingMove = position;
    }
}

bool Rigidbody2D::IsAwake() const {
    return physics != nullptr && physics->World().IsValid(id) && physics->World().IsAwake(id);
}

void Rigidbody2D::OnEnable() {
    // Set before EnsureBody, so a new body is created already simulated; ApplySimulated then
    // matters for a body that existed before.
    enabledStep = true;
    EnsureBody();
    ApplySimulated();
}

void Rigidbody2D::OnDisable() {
    enabledStep = false;
    ApplySimulated();
}

void Rigidbody2D::OnDestroy() {
    Leave();
}

void Rigidbody2D::ApplySimulated() {
    if (physics == nullptr || !physics->World().IsValid(id)) {
        return;
    }
    PhysicsWorld& world = physics->World();
    bool simulate = IsActive();
    if (simulate == world.IsSimulated(id)) {
        return;
    }
    if (!simulate) {
        // Contacts are ended while the body is still simulated. Pending force and move are dropped
        // so that they do not act when the body is switched on again.
        physics->EndContactsOf(*this);
        pendingForce = {0, 0};
        pendingMove.reset();
    }
    world.SetSimulated(id, simulate);
}

void Rigidbody2D::Leave() {
    if (physics == nullptr) {
        return;
    }
    // Held in a local because the member is cleared before Remove is called.
    PhysicsScene& leaving = *physics;
    if (leaving.World().IsValid(id)) {
        // Its colliders go with the body; they find their new body at the next sync.
        leaving.World().DestroyBody(id);
    }
    id = {};
    refused = false;
    physics = nullptr;
    leaving.Remove(*this);
}

}  // namespace Tolvo::Engine

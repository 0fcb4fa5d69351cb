#pragma once

#include <glm/vec2.hpp>

namespace Tolvo::Engine {

/// How a body moves: a static one only where code puts it, a kinematic one by
/// code and by its own velocity, a dynamic one under gravity, impulses and
/// contacts.
enum class BodyType { Static, Kinematic, Dynamic };

/// What a new body of a PhysicsWorld starts with. Lengths are in the world's
/// own units (see PhysicsWorld), angles in radians, counter-clockwise.
struct BodySettings {
    BodyType type = BodyType::Static;
    glm::vec2 position{0, 0};
    float angle = 0;  // radians
    /// A body that is not simulated takes part in nothing: no motion, no
    /// contacts, no queries.
    bool simulated = true;
    /// Kilograms, spread over the body's colliders by their area; only a
    /// dynamic body uses it.
    float mass = 1;
    float gravityScale = 1;
    /// A body with a fixed rotation never turns by contacts or impulses.
    bool fixedRotation = false;
    float linearDamping = 0;   // per second
    float angularDamping = 0;  // per second
};

}  // namespace Tolvo::Engine

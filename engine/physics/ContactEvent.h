#pragma once

#include "engine/physics/PhysicsId.h"

#include <cstdint>

namespace Tolvo::Engine {

/// Two colliders of a PhysicsWorld began or ceased to touch. The world queues
/// these during a step and hands them over after it; by then either collider
/// may be gone, so the user ids are copied in.
struct ContactEvent {
    enum class Phase { Begin, End };

    Phase phase = Phase::Begin;
    /// At least one of the two is a trigger.
    bool isTrigger = false;
    ColliderId colliderA;
    ColliderId colliderB;
    std::uint64_t userIdA = 0;
    std::uint64_t userIdB = 0;
};

}  // namespace Tolvo::Engine

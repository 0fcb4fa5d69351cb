#pragma once

#include <cstdint>

namespace Tolvo::Engine {

/// What a new collider of a PhysicsWorld starts with.
struct ColliderSettings {
    /// 0 to 31; probes pick colliders by a mask of these (see Layers).
    int layer = 0;
    /// A trigger only reports contacts; nothing bounces off it.
    bool isTrigger = false;
    /// A disabled collider takes part in nothing until it is enabled again.
    bool enabled = true;
    float friction = 0.4f;     // 0 slides freely
    float restitution = 0.0f;  // 0 does not bounce, 1 bounces back fully
    /// Whatever the caller uses to find its own object again; the world only
    /// hands it back in contacts.
    std::uint64_t userId = 0;
};

}  // namespace Tolvo::Engine

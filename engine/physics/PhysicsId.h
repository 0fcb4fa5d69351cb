#pragma once

#include <compare>
#include <cstdint>

namespace Tolvo::Engine {

/// A link to a body, collider or joint of a PhysicsWorld. It stays valid while
/// its target lives; once the target is destroyed the world refuses it
/// (PhysicsWorld::IsValid is false and every other call throws), also when a
/// new target took the old one's place. A default id links to nothing.
template <class Tag>
struct PhysicsId {
    std::uint32_t index = 0;
    /// 0 for the empty id; counts up each time a slot is reused.
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    // clang-tidy 14 reads the defaulted comparison's zero as a null pointer.
    friend auto operator<=>(const PhysicsId&, const PhysicsId&) = default;  // NOLINT(modernize-use-nullptr)
};

using BodyId = PhysicsId<struct BodyTag>;
using ColliderId = PhysicsId<struct ColliderTag>;
using WheelJointId = PhysicsId<struct WheelJointTag>;

}  // namespace Tolvo::Engine

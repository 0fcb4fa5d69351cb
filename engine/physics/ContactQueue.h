#pragma once

#include "engine/physics/ContactEvent.h"
#include "engine/physics/PhysicsId.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Tolvo::Engine {

/// The world's record of which colliders touch, turned into begin and end
/// events that wait until the caller takes them after a step. Solid contacts
/// come pair of solver shapes by pair (an edge chain has several shapes), so
/// they are counted and a pair of colliders begins and ends only once.
class ContactQueue {
public:
    struct Side {
        ColliderId collider;
        std::uint64_t userId = 0;
    };
    /// Two colliders, the lesser id first, with their user ids.
    struct Pair {
        Side a;
        Side b;
    };
    using PairKey = std::pair<ColliderId, ColliderId>;

    static PairKey KeyOf(const Pair& pair) { return {pair.a.collider, pair.b.collider}; }
    static Pair Ordered(Side first, Side second);

    void SolidBegan(const Pair& pair);
    void SolidEnded(const Pair& pair);
    /// The trigger pairs that touch after a step: pairs no longer among them
    /// end, new ones begin.
    void SetTouchingTriggers(std::map<PairKey, Pair> touching);
    const std::map<PairKey, Pair>& TouchingTriggers() const { return touchingTriggers; }

    std::vector<ContactEvent> Take();

private:
    void Queue(ContactEvent::Phase phase, bool isTrigger, const Pair& pair);

    std::map<PairKey, int> solidCounts;
    std::map<PairKey, Pair> touchingTriggers;
    std::vector<ContactEvent> events;
};

}  // namespace Tolvo::Engine

/*
 * Turns touching pairs into begin and end events that pile up until Take: solid pairs by counting
 * reports, trigger pairs by comparing whole sets. Pairs must come in Ordered's order, or one
 * contact would get two keys.
 */
#include "engine/physics/ContactQueue.h"

#include <utility>

namespace Tolvo::Engine {

ContactQueue::Pair ContactQueue::Ordered(Side first, Side second) {
    if (second.collider < first.collider) {
        std::swap(first, second);
    }
    return Pair{first, second};
}

void ContactQueue::SolidBegan(const Pair& pair) {
    // A new key starts at 0, so three shape contacts count 1, 2, 3 and queue one Begin.
    if (++solidCounts[KeyOf(pair)] == 1) {
        Queue(ContactEvent::Phase::Begin, false, pair);
    }
}

void ContactQueue::SolidEnded(const Pair& pair) {
    auto found = solidCounts.find(KeyOf(pair));
    // An end without a counted begin is ignored, so no count falls below zero.
    if (found == solidCounts.end()) {
        return;
    }
    if (--found->second == 0) {
        solidCounts.erase(found);
        Queue(ContactEvent::Phase::End, false, pair);
    }
}

void ContactQueue::SetTouchingTriggers(std::map<PairKey, Pair> touching) {
    for (const auto& [key, pair] : touchingTriggers) {
        if (!touching.contains(key)) {
            Queue(ContactEvent::Phase::End, true, pair);
        }
    }
    for (const auto& [key, pair] : touching) {
        if (!touchingTriggers.contains(key)) {
            Queue(ContactEvent::Phase::Begin, true, pair);
        }
    }
    touchingTriggers = std::move(touching);
}

std::vector<ContactEvent> ContactQueue::Take() {
    return std::exchange(events, {});
}

void ContactQueue::Queue(ContactEvent::Phase phase, bool isTrigger, const Pair& pair) {
    events.push_back(
        ContactEvent{phase, isTrigger, pair.a.collider, pair.b.collider, pair.a.userId, pair.b.userId});
}

}  // namespace Tolvo::Engine

/*
 * Drives the racer in physics steps while one finger stays near it. OnTouchDown() records the
 * finger and sets isMoving, and FixedUpdate() then checks that finger and moves the TrackFollower.
 * Lifting the finger or losing its reach both end in Stop(), which may run twice without harm.
 */
#include "town/rides/MiniRacer.h"

#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"

namespace Tolvo::Map {

using namespace Engine;

void MiniRacer::Awake() {
    MovableObject::Awake();
    thisAnimator = Ref<StateMachine>(GetNode().GetComponentInChildren<StateMachine>());
    // A follower given in the settings wins; the one on this node is only a fallback.
    if (!follower) {
        if (auto* own = GetNode().GetComponent<TrackFollower>()) {
            follower = Ref<TrackFollower>(*own);
        }
    }
}

void MiniRacer::OnTouchDown(PointerEventData& eventData) {
    isMoving = true;
    fingerId = eventData.pointerId;
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool("isDriving", true);
    }
    SoundSystem::Main().Play(Dragging.name);
}

void MiniRacer::OnTouchUp(PointerEventData&) {
    Stop();
}

void MiniRacer::Stop() {
    isMoving = false;
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool("isDriving", false);
    }
    SoundSystem::Main().Stop(Dragging.name);
}

void MiniRacer::FixedUpdate() {
    if (!isMoving) {
        return;
    }
    glm::vec2 finger;
    bool touching = EventSystem::Get().FingerPosition(fingerId, finger);
    glm::vec2 at = glm::vec2(GetNode().WorldPosition());
    // The touching test comes first because finger holds no position without a touch. A distance
    // of exactly 1 already counts as out of reach.
    if (!touching || glm::length(WorldPointOf(finger) - at) >= fingerReach) {
        Stop();
        return;
    }
    if (TrackFollower* track = follower.Get()) {
        track->Move(stepLength);
    }
    // The motor's purr is a short loop of its own; it goes on while the racer does.
    if (!Dragging.IsNone() && !SoundSystem::Main().IsPlaying(Dragging.name)) {
        SoundSystem::Main().Play(Dragging.name);
    }
}

}  // namespace Tolvo::Map

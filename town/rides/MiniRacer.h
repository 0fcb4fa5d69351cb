#pragma once
// The little racing car of the fairground: it drives round its track while
// the child holds a finger on it, and stops when the finger lifts or slides
// away from it. It cannot be carried off its track.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "town/objects/MovableObject.h"
#include "town/rides/TrackFollower.h"

namespace Tolvo::Map {

class MiniRacer : public MovableObject {
public:
    static void Describe(Engine::Type<MiniRacer>& type) {
        MovableObject::DescribeBase(type);
        type.Setting("follower", &MiniRacer::follower).Setting("Dragging", &MiniRacer::Dragging);
    }

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override {}
    bool IsMoving() const { return isMoving; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData& eventData) override;
    void OnDragStarted(Engine::PointerEventData&) override {}
    void OnDragging(Engine::PointerEventData&) override {}
    void OnDragEnded(Engine::PointerEventData&) override {}
    bool IsWaterHit() override { return isInWater; }

private:
    static constexpr float fingerReach = 1;     // world units from the racer
    static constexpr float stepLength = 0.05f;  // world units a physics step

    void Stop();

    Engine::Ref<Engine::StateMachine> thisAnimator;
    Engine::Ref<TrackFollower> follower;
    bool isMoving = false;
    int fingerId = 0;
    Engine::SoundName Dragging = "[None]";
};

}  // namespace Tolvo::Map

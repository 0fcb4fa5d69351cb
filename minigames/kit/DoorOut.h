#pragma once
// The way out of a shop: one tap opens the door, a second tap while it
// stands open leaves. The door counts as open for a few seconds.

#include "engine/scene/Codec.h"
#include "engine/scene/Routines.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Types.h"

namespace Tolvo::Engine {
class Button;
class StateMachine;
}  // namespace Tolvo::Engine

namespace Tolvo::Minigames {

class DoorOut : public Engine::Component {
public:
    static void Describe(Engine::Type<DoorOut>& type) {
        type.Setting("openEvent", &DoorOut::openEvent)
            .Setting("exitDelay", &DoorOut::exitDelay)
            .Setting("OpenDoor", &DoorOut::OpenDoor)
            .Handler("OnDoorEnter", &DoorOut::OnDoorEnter);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDoorEnter();
    bool IsDoorOpen() const { return isDoorOpen; }

private:
    Engine::Routine DoorOpening();

    Engine::Ref<Engine::StateMachine> doorAnimator;
    Engine::Ref<Engine::Button> doorButton;
    Engine::SceneEvent openEvent;
    bool isDoorOpen = false;
    float exitDelay = 3;  // seconds
    Engine::SoundName OpenDoor;
};

}  // namespace Tolvo::Minigames

#pragma once
// A brick of the brick corner's tower that wobbles in its place when tapped.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class BuildingBrick : public StandingObject {
public:
    static void Describe(Engine::Type<BuildingBrick>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("moveBrickSound", &BuildingBrick::moveBrickSound);
    }

    void Awake() override;

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    Engine::Ref<Engine::StateMachine> brickAnimator;
    Engine::SoundName moveBrickSound = "[None]";
};

}  // namespace Tolvo::Map

#pragma once
// The lighthouse by the sea: each press switches its light on or off, with
// its sound played anew.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "engine/scene/Types.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class Lighthouse : public StandingObject {
public:
    static void Describe(Engine::Type<Lighthouse>& type) {
        DescribeBase(type);
        type.Setting("LightsTouch", &Lighthouse::LightsTouch);
    }

    void Awake() override;
    bool IsTurnedOn() const { return isTurnedOn; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    Engine::SoundName LightsTouch = "[None]";
    Engine::Ref<Engine::StateMachine> lighthouseAnimator;
    bool isTurnedOn = false;
};

}  // namespace Tolvo::Map

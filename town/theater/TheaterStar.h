#pragma once
// One of the singing stars over the town's theater: tapped, it shakes and
// sings its own note.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class TheaterStar : public StandingObject {
public:
    static void Describe(Engine::Type<TheaterStar>& type) {
        DescribeBase(type);
        type.Setting("starIndex", &TheaterStar::starIndex).Setting("StarRotate", &TheaterStar::StarRotate);
    }

    void Awake() override;

    static constexpr const char* shakeTrigger = "shakeNumber";

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    Engine::Ref<Engine::StateMachine> thisAnimator;
    int starIndex = 0;
    Engine::SoundName StarRotate = "[None]";
};

}  // namespace Tolvo::Map

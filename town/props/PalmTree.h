#pragma once
// A palm on the beach that stretches up and waves its leaves when tapped.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class PalmTree : public StandingObject {
public:
    static void Describe(Engine::Type<PalmTree>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("PalmGrow", &PalmTree::PalmGrow);
    }

    void Awake() override;

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData&) override {}

private:
    Engine::Ref<Engine::StateMachine> thisAnimator;
    Engine::SoundName PalmGrow = "[None]";
};

}  // namespace Tolvo::Map

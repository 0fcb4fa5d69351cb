/*
 * Answers a tap with the StarRotate sound, played with starIndex as text, and a shake trigger;
 * without a state machine the star still sounds.
 */
#include "town/theater/TheaterStar.h"

#include "engine/scene/Node.h"

#include <string>

namespace Tolvo::Map {

using namespace Engine;

void TheaterStar::Awake() {
    StandingObject::Awake();
    thisAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
}

void TheaterStar::OnTouchDown(PointerEventData&) {
    SoundSystem::Main().Play(StarRotate, std::to_string(starIndex));
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetTrigger(shakeTrigger);
    }
}

}  // namespace Tolvo::Map

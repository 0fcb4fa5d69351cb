/*
 * Answers a press by firing the trigger on the state machine looked up in Awake, and plays the
 * sound even if there is none.
 */
#include "town/bricks/BuildingBrick.h"

#include "engine/scene/Node.h"

namespace Tolvo::Map {

using namespace Engine;

void BuildingBrick::Awake() {
    StandingObject::Awake();
    brickAnimator = Ref<StateMachine>(GetNode().GetComponentInParent<StateMachine>());
}

void BuildingBrick::OnTouchDown(PointerEventData&) {
    if (StateMachine* animator = brickAnimator.Get()) {
        animator->SetTrigger("moveBrick");
    }
    SoundSystem::Main().Play(moveBrickSound.name);
}

}  // namespace Tolvo::Map

/*
 * Fires a one-shot trigger on the animator found in Awake() and plays the sound, keeping no state,
 * so each tap does the same.
 */
#include "town/props/PalmTree.h"

#include "engine/scene/Node.h"

namespace Tolvo::Map {

using namespace Engine;

void PalmTree::Awake() {
    StandingObject::Awake();
    thisAnimator = Ref<StateMachine>(GetNode().GetComponentInParent<StateMachine>());
}

void PalmTree::OnTouchDown(PointerEventData&) {
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetTrigger("growPalm");
    }
    SoundSystem::Main().Play(PalmGrow.name);
}

}  // namespace Tolvo::Map

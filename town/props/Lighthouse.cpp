/*
 * Flips a flag on each press and passes it to the animator that Awake() looked up; with no
 * animator, the flag and the sound still change.
 */
#include "town/props/Lighthouse.h"

#include "engine/scene/Node.h"

namespace Tolvo::Map {

using namespace Engine;

void Lighthouse::Awake() {
    StandingObject::Awake();
    lighthouseAnimator = Ref<StateMachine>(GetNode().GetComponentInParent<StateMachine>());
}

void Lighthouse::OnTouchDown(PointerEventData&) {
    isTurnedOn = !isTurnedOn;
    if (StateMachine* animator = lighthouseAnimator.Get()) {
        animator->SetBool("turnedOn", isTurnedOn);
    }
    SoundSystem::Main().Stop(LightsTouch);
    SoundSystem::Main().Play(LightsTouch);
}

}  // namespace Tolvo::Map

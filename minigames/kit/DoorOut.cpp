/*
 * Turns taps on a child button into a two-step exit: the first tap opens the door and starts a
 * timed wait, and a tap during that wait invokes openEvent. Awake has to find the button before
 * OnEnable can listen to it. Taps, the wait and disabling share the one flag isDoorOpen.
 */
#include "minigames/kit/DoorOut.h"

#include "engine/audio/SoundSystem.h"
#include "engine/motion/StateMachine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Tolvo::Minigames {

using namespace Engine;

void DoorOut::Awake() {
    doorAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
    doorButton = Ref<Button>(GetNode().GetComponentInChildren<Button>(true));
}

void DoorOut::OnEnable() {
    if (Button* button = doorButton.Get()) {
        button->OnClick().AddListener(*this, [this] { OnDoorEnter(); });
    }
}

void DoorOut::OnDisable() {
    if (Button* button = doorButton.Get()) {
        button->OnClick().RemoveListeners(*this);
    }
    // Its closing wait ends with it: shown again, the door is shut, as drawn.
    isDoorOpen = false;
}

void DoorOut::OnDoorEnter() {
    if (isDoorOpen) {
        // Leaving does not prolong the wait. With exitDelay 3, a tap at 0 s opens, one at 2 s
        // leaves, and one at 4 s opens again.
        openEvent.Invoke();
        return;
    }
    isDoorOpen = true;
    if (StateMachine* animator = doorAnimator.Get()) {
        animator->SetTrigger("openDoor");
    }
    SoundSystem::Main().Play(OpenDoor);
    Routines::Start(*this, "DoorOpening", DoorOpening());
}

Routine DoorOut::DoorOpening() {
    WaitSeconds wait(exitDelay);
    co_await wait;
    isDoorOpen = false;
}

}  // namespace Tolvo::Minigames

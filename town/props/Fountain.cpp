/*
 * Runs a fountain that a tap turns on or off and that stops by itself after
 * fountainMaxWorkingTime. Both ways go through ToggleActiveState, so the animator, the animal shop
 * and the saved state hear of each change. While it runs, Update also follows whether the camera
 * sees it and tells the shop.
 */
#include "town/props/Fountain.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "save/DataManager.h"
#include "town/shops/AnimalShopMap.h"

namespace Tolvo::Map {

using namespace Engine;

void Fountain::Awake() {
    StandingObject::Awake();
    isTurnedOn = DataManager::LoadFountainState(fountainName);
    thisAnimator = Ref<StateMachine>(GetNode().GetComponentInParent<StateMachine>());
}

bool Fountain::SeenByCamera() const {
    const SpriteRenderer* sprite = thisSpriteRenderer.Get();
    return sprite && sprite->IsVisible();
}

void Fountain::Start() {
    isVisible = SeenByCamera();
    // The trigger is for a fountain already running in view at the start; the flag below is set in
    // either case.
    if (isVisible && isTurnedOn) {
        if (StateMachine* animator = thisAnimator.Get()) {
            animator->SetTrigger("TurnOn");
        }
    }
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool("IsTurnedOn", isTurnedOn);
    }
    TellAnimalShop();
}

void Fountain::OnTouchDown(PointerEventData&) {
    ToggleActiveState();
}

void Fountain::ToggleActiveState() {
    isTurnedOn = !isTurnedOn;
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetBool("IsTurnedOn", isTurnedOn);
    }
    TellAnimalShop();
    DataManager::SaveFountainState(fountainName, isTurnedOn);
    if (!isTurnedOn) {
        // Each run gets the full time: one stopped by a tap halfway does not shorten the next.
        currentWorkingTime = 0;
    }
}

void Fountain::Update() {
    if (!isTurnedOn) {
        return;
    }
    // Time counts out of the camera's sight too, so an unseen fountain still stops, and is saved
    // as off.
    currentWorkingTime += Clock::DeltaTime();
    if (currentWorkingTime >= fountainMaxWorkingTime) {
        ToggleActiveState();
        return;
    }
    bool seen = SeenByCamera();
    if (isVisible && !seen) {
        Log::Info("FOUNTAIN NOT VISIBLE");
        isVisible = false;
        TellAnimalShop();
    } else if (!isVisible && seen) {
        Log::Info("FOUNTAIN VISIBLE");
        isVisible = true;
        TellAnimalShop();
    } else if (isVisible) {
        TellAnimalShop();  // the water's sound may run out before the fountain does: it starts anew
    }
}

void Fountain::TellAnimalShop() {
    if (AnimalShopMap* area = AnimalShopMap::Instance()) {
        area->OnFountainActive();
    }
}

}  // namespace Tolvo::Map

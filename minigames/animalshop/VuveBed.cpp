/*
 * Ties the bed, Vuve's animations and the shop manager together. The bed turns hovering into
 * falling asleep and waking, and BedFall lowers it into view. VuveBase reports her landing and her
 * being put to bed to both the animator and the manager, and skips whichever of them is absent.
 */
#include "minigames/animalshop/VuveBed.h"

#include "engine/core/Log.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/animalshop/AnimalShopManager.h"
#include "minigames/animalshop/VuveAnimator.h"
#include "minigames/kit/FallingBehaviour.h"

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

void VuveBed::Awake() {
    Characterspot::Awake();
    shadow = Ref<Image>(GetNode().GetComponentInParent<Image>(true));
}

// Acceptance rests on the VuveBase component, while the hover methods below look for VuveAnimator,
// so her node needs both.
bool VuveBed::IsAbleToPlacePiece(DraggableCharacter& character) {
    if (character.GetNode().GetComponent<VuveBase>()) {
        return true;
    }
    Log::Error("This is not Vuve character, cant place it on bed");
    return false;
}

void VuveBed::DraggableHoveringOver(DraggableCharacter& character) {
    Characterspot::DraggableHoveringOver(character);
    if (VuveAnimator* vuve = character.GetNode().GetComponent<VuveAnimator>()) {
        vuve->OnPlacedOnBed();
    } else {
        Log::Error("Hovering character is not Vuve");
    }
}

void VuveBed::DraggableExitingHover(DraggableCharacter& character) {
    Characterspot::DraggableExitingHover(character);
    if (VuveAnimator* vuve = character.GetNode().GetComponent<VuveAnimator>()) {
        vuve->OnExitingBed();
    } else {
        Log::Error("Hovering character is not Vuve");
    }
}

void VuveBed::BedFall() {
    SoundSystem::Main().Play(BedGoingDown);
    // The parent node is moved, not the bed's own, and only its height changes. Without a parent
    // or a resting place the bed stays put, but the sound and the shadow still run.
    Node* hanger = GetNode().Parent();
    Node* restingPlace = bedDownPosition.Get();
    if (hanger && restingPlace) {
        Tweens::MoveY(*hanger, restingPlace->WorldPosition().y, bedFallingTime)
            .SetSnapping()
            .SetEase(Ease::OutBounce);
    }
    if (Image* bedShadow = shadow.Get()) {
        // The delay makes the fade end together with the fall: with 2 and 1 seconds it starts at 1
        // and ends at 2. Keep shadowFadeInTime no longer than bedFallingTime, or the delay turns
        // negative.
        Tweens::Fade(GetNode(), *bedShadow, 1, shadowFadeInTime)
            .SetDelay(bedFallingTime - shadowFadeInTime)
            .SetEase(Ease::OutBounce);
    }
}

void VuveBase::Awake() {
    DraggableCharacter::Awake();
    scriptFallingBehaviour = Ref<FallingBehaviour>(GetNode().GetComponent<FallingBehaviour>());
    scriptVuveAnimator = Ref<VuveAnimator>(GetNode().GetComponent<VuveAnimator>());
}

void VuveBase::Start() {
    SetInteractionChange(true);
    SetObjectInteraction(true);
}

void VuveBase::OnObjectStanding() {
    if (AnimalShopManager* manager = AnimalShopManager::Instance()) {
        manager->SetFallingObjectsPlace();
    }
    if (VuveAnimator* vuve = scriptVuveAnimator.Get()) {
        vuve->OnReachedGround();
    }
}

void VuveBase::PlaceOnDropSpot() {
    DraggableCharacter::PlaceOnDropSpot();
    if (VuveAnimator* vuve = scriptVuveAnimator.Get()) {
        // Hovering has usually put her to sleep already; repeating it here makes sure she sleeps
        // once she is dropped.
        vuve->OnPlacedOnBed();
    }
    if (AnimalShopManager* manager = AnimalShopManager::Instance()) {
        manager->OpenStarDoor();
    }
}

// Away from the bed she becomes a child of the floor node. With no manager or no floor she keeps
// the parent she has.
void VuveBase::PlaceElsewhere() {
    if (AnimalShopManager* manager = AnimalShopManager::Instance()) {
        if (Node* floor = manager->FloorNode()) {
            SetParent(*floor);
        }
    }
}

}  // namespace Tolvo::Minigames::AnimalShop

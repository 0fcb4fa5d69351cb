/*
 * Carries an animal between the floor and the beds. A drag takes it out of the bed it remembers
 * and hides its shadow; the release either places it on a bed or returns it to the floor. The
 * animator is told of each change so that its pose follows, and the shop manager hears of bed
 * placements and of the animal coming to stand.
 */
#include "minigames/animalshop/AnimalBase.h"

#include "engine/scene/Node.h"
#include "minigames/animalshop/AnimalAnimator.h"
#include "minigames/animalshop/AnimalShopManager.h"
#include "minigames/kit/FallingBehaviour.h"

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

void AnimalBase::Awake() {
    DropspotPiece::Awake();
    scriptFallingBehaviour = Ref<FallingBehaviour>(GetNode().GetComponent<FallingBehaviour>());
    scriptAnimalAnimator = Ref<AnimalAnimator>(GetNode().GetComponent<AnimalAnimator>());
}

AnimalAnimator* AnimalBase::Animator() const {
    return scriptAnimalAnimator.Get();
}

void AnimalBase::SetSpawnSpot(Spawnspot& spot) {
    // The animal stays on the floor; it only starts where the spot is.
    spawnSpot = Ref<Spawnspot>(spot);
    glm::vec2 at = spot.GetSpawnPosition();
    SetWorldPosition({at.x, at.y, 0}, 0);
    SetRaycastAtCenter();
    SetYOffset(dragOffsetY);
    SetInteractionChange(true);
    SetObjectInteraction(true);
}

void AnimalBase::OnDragStarted(PointerEventData&) {
    // Set here when the animal still remembers a bed from its last placement; a drag from the
    // floor without one skips this block.
    if (Dropspot* bed = hoverOverDropspot.Get()) {
        isOnDropspot = false;
        bed->RemovePiece(this);
        bed->DraggableHoveringOver(*this);
        if (AnimalAnimator* animator = scriptAnimalAnimator.Get()) {
            animator->RemoveAnimalFromBed();
        }
    }
    isDragged = true;
    if (Image* shadow = floorShadow.Get()) {
        shadow->SetEnabled(false);
    }
}

void AnimalBase::OnDragEnded(PointerEventData& data) {
    DropspotPiece::OnDragEnded(data);
    // Cleared after the base has handled the release, so anything that call runs still sees
    // IsDragged() as true.
    isDragged = false;
}

void AnimalBase::PlaceOnDropSpot() {
    // Copied before the base call, so that the bed is kept whatever that call does to the field.
    Ref<Dropspot> bed = hoverOverDropspot;
    DropspotPiece::PlaceOnDropSpot();
    hoverOverDropspot = bed;  // remembered: the next drag takes it out of this bed
    SetObjectStanding(true);
}

void AnimalBase::ReturnToSpawnPoint() {
    isOnDropspot = false;
    if (Dropspot* hovered = hoverOverDropspot.Get()) {
        hovered->DraggableExitingHover(*this);
        // Forgotten here, or the next drag from the floor would take the animal out of a bed it no
        // longer lies in.
        hoverOverDropspot.Reset();
    }
    if (AnimalShopManager* manager = AnimalShopManager::Instance()) {
        // Without a manager or a floor node the animal keeps its present parent, but still takes
        // its floor pose.
        if (Node* floor = manager->FloorNode()) {
            SetParent(*floor);
        }
    }
    if (AnimalAnimator* animator = scriptAnimalAnimator.Get()) {
        animator->OnTouchingGround();
    }
    SetObjectStanding(false);
}

void AnimalBase::OnObjectStanding() {
    if (AnimalShopManager* manager = AnimalShopManager::Instance()) {
        manager->SetFallingObjectsPlace();
    }
    if (Image* shadow = floorShadow.Get()) {
        shadow->SetEnabled(true);
    }
}

void AnimalBase::AnimalPlacedOnBed(bool isCorrectBed) {
    if (AnimalAnimator* animator = scriptAnimalAnimator.Get()) {
        animator->OnPlacedOnBed(isCorrectBed);
    }
    if (AnimalShopManager* manager = AnimalShopManager::Instance()) {
        manager->AnimalPlacedOnBed(isCorrectBed);
    }
}

}  // namespace Tolvo::Minigames::AnimalShop

/*
 * Moves the base of a pet between its shelf spot and the stage. The shelf spot hides its picture
 * while the base is away, and the stage spot pulses a pillow until a base is placed. The base
 * itself passes its arrival and removal on to the tool manager, which handles the body on the
 * stage.
 */
#include "minigames/animalshop/AnimalBodyBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/animalshop/AnimalToolManager.h"

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

namespace {
constexpr float pillowSettleTime = 0.3f;  // seconds
}  // namespace

void AnimalBodyBase::Start() {
    SetInteractionChange(true);
    SetObjectInteraction(true);
}

void AnimalBodyBase::PlaceOnDropSpot() {
    // Only the flag is set here; the stage spot's PlacingPiece does the rest of the placement.
    isOnDropspot = true;
}

void AnimalBodyBase::ReturnToSpawnPoint() {
    ShelfPiece::ReturnToSpawnPoint();
    // Back to full size, whatever scale the base had when it was let go.
    GetNode().SetLocalScale({1, 1, 1});
}

void AnimalBodyBase::PlacedOnStage() {
    if (AnimalToolManager* tools = AnimalToolManager::Instance()) {
        tools->PlaceBodyOnStage(*this);
    }
}

void AnimalBodyBase::TakenFromStage() {
    if (AnimalToolManager* tools = AnimalToolManager::Instance()) {
        tools->RemoveBodyFromStage();
    }
}

void AnimalBodyBasespot::Awake() {
    Spawnspot::Awake();
    spotImage = Ref<Image>(GetNode().GetComponent<Image>());
}

void AnimalBodyBasespot::SpawnBodyBase(AnimalBodyBase& newBodyBase) {
    spawnedBodyBase = Ref<AnimalBodyBase>(newBodyBase);
    newBodyBase.SetSpawnSpot(*this);
}

void AnimalBodyBasespot::TakePiece(DraggableObject&) {
    if (Image* image = spotImage.Get()) {
        image->SetEnabled(false);
    }
}

void AnimalBodyBasespot::ReturnPiece(DraggableObject&) {
    if (Image* image = spotImage.Get()) {
        image->SetEnabled(true);
    }
}

void AnimalStagespot::Start() {
    PulseTo(scaleUpValue);
}

// Repeats itself by swapping targets: with a scaleUpValue of 1.2 it goes to 1.2, then to 1, then
// to 1.2 again. It ends when the tween is killed or the pillow is missing.
void AnimalStagespot::PulseTo(float scale) {
    Node* cushion = pillow.Get();
    if (!cushion) {
        return;
    }
    float next = scale == 1 ? scaleUpValue : 1;
    pillowTween = Tweens::Scale(*cushion, scale, scaleTime).OnComplete([this, next] { PulseTo(next); });
}

bool AnimalStagespot::IsAbleToPlacePiece(DropspotPiece& piece) {
    if (piece.GetNode().GetComponent<AnimalBodyBase>()) {
        return true;
    }
    Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
    return false;
}

void AnimalStagespot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    AnimalBodyBase* base = piece.GetNode().GetComponent<AnimalBodyBase>();
    if (!base) {
        Log::Error("Cant get AnimalBodyBase from dragged animal");
        // The pulse goes on in this case, since no base was placed.
        return;
    }
    placedAnimalBody = Ref<AnimalBodyBase>(*base);
    base->PlacedOnStage();
    // Ended before the settling tween starts; a pulse left running would keep changing the same
    // scale and start itself again.
    pillowTween.Kill();
    if (Node* cushion = pillow.Get()) {
        Tweens::Scale(*cushion, 1, pillowSettleTime);
    }
}

}  // namespace Tolvo::Minigames::AnimalShop

/*
 * Switches a pet's body on and keeps account of the parts lying on it. The stage area counts the
 * parts and lists them, changing both together, and tells each part when it is placed or taken
 * off. The limit on parts comes from the tool manager.
 */
#include "minigames/animalshop/AnimalBody.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/animalshop/AnimalBodyPart.h"
#include "minigames/animalshop/AnimalToolManager.h"

#include <algorithm>

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

void AnimalBody::Awake() {
    thisImage = Ref<Image>(GetNode().GetComponent<Image>());
    thisCollider = Ref<Collider>(GetNode().GetComponent<Collider>());
    stageArea = Ref<AnimalStagearea>(GetNode().GetComponent<AnimalStagearea>());
    // Only a warning: the body still works as a picture, but StageArea() then gives null, which
    // callers must expect.
    if (!stageArea) {
        Log::Warning("Cant find stage area");
    }
}

void AnimalBody::ToogleActive(bool isActive) {
    GetNode().SetActive(isActive);
}

// Switches on the picture and the collider, not the node itself; that is left to ToogleActive.
void AnimalBody::Activate() {
    if (Image* image = thisImage.Get()) {
        image->SetEnabled(true);
    }
    if (Collider* collider = thisCollider.Get()) {
        collider->SetEnabled(true);
    }
}

void AnimalStagearea::Start() {
    // Until this runs the limit is 0, so IsAbleToPlacePiece refuses every part.
    maxNumberOfParts = AnimalToolManager::maxNumberOfPartsOnStage;
}

bool AnimalStagearea::IsAbleToPlacePiece(DropareaPiece& piece) {
    if (piece.GetNode().GetComponent<AnimalBodyPart>()) {
        // With a limit of 10, a part is accepted while 9 lie here and refused once there are 10.
        // PlacingPiece does not check this again.
        return numberOfPartsPlaced < maxNumberOfParts;
    }
    Log::Error("Not a correct type AnimalBodyPart, cant place it on dropspot! " + GetNode().Name());
    return false;
}

void AnimalStagearea::PlacingPiece(DropareaPiece& piece) {
    AnimalBodyPart* part = piece.GetNode().GetComponent<AnimalBodyPart>();
    if (!part) {
        Log::Error("Cant get AnimalBodyPart from placed piece");
        return;
    }
    ++numberOfPartsPlaced;
    placedAnimalParts.emplace_back(*part);
    part->PlacedOnStage();
}

void AnimalStagearea::RemovePiece(DropareaPiece& piece) {
    AnimalBodyPart* part = piece.GetNode().GetComponent<AnimalBodyPart>();
    if (!part) {
        Log::Error("Cant get AnimalBodyPart from removed piece");
        return;
    }
    auto lying = std::find_if(placedAnimalParts.begin(), placedAnimalParts.end(),
                              [part](const Ref<AnimalBodyPart>& placed) { return placed.Get() == part; });
    if (lying == placedAnimalParts.end()) {
        return;  // not lying on this body: nothing to take off
    }
    --numberOfPartsPlaced;
    // At this point the count is already lowered, but the part is still in the list.
    part->TakenFromStage();
    placedAnimalParts.erase(lying);
}

}  // namespace Tolvo::Minigames::AnimalShop

/*
 * Handles animals being laid in and lifted out of the beds, and ties each animal to its starting
 * place. A bed compares the animal's type with its own, tells the animal the result and draws the
 * curtain on a match. Taking a sleeper out opens the curtain and lowers the manager's count.
 */
#include "minigames/animalshop/AnimalSleepspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/animalshop/AnimalBase.h"
#include "minigames/animalshop/AnimalShopManager.h"

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

void AnimalSleepspot::Awake() {
    Dropspot::Awake();
    // The curtain is the first picture among the bed's children.
    for (const auto& child : GetNode().Children()) {
        if (Image* image = child->GetComponentInChildren<Image>(true)) {
            curtainImage = Ref<Image>(*image);
            break;
        }
    }
}

bool AnimalSleepspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    // Any animal is accepted, even the wrong one; the type is compared only in PlacingPiece.
    if (piece.GetNode().GetComponent<AnimalBase>()) {
        return true;
    }
    Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
    return false;
}

void AnimalSleepspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    AnimalBase* animal = piece.GetNode().GetComponent<AnimalBase>();
    if (!animal) {
        Log::Error("Cant get AnimalBase from dragged animal");
        return;
    }
    // Set anew at each placing, so a wrong animal clears what an earlier sleeper left here.
    isAnimalSleeping = animal->TypeOf() == typeOfAnimal;
    animal->AnimalPlacedOnBed(isAnimalSleeping);
    if (isAnimalSleeping) {
        ShowCurtain(true);
    }
}

void AnimalSleepspot::RemovePiece(DropspotPiece* piece) {
    // Only a bed that holds an animal has one to give up: the count of
    // sleepers goes down once for each sleeper taken out.
    bool wasHolding = IsPiecePlaced();
    Dropspot::RemovePiece(piece);
    // A wrong animal was never counted as a sleeper, so lifting it out leaves the count and the
    // curtain alone.
    if (wasHolding && isAnimalSleeping) {
        ShowCurtain(false);
        if (AnimalShopManager* manager = AnimalShopManager::Instance()) {
            manager->SleepingAnimalRemovedFromBed();
        }
    }
}

void AnimalSleepspot::ShowCurtain(bool isShown) {
    if (Image* curtain = curtainImage.Get()) {
        curtain->GetNode().SetActive(isShown);
    }
}

bool AnimalSleepspot::IsCurtainShown() const {
    Image* curtain = curtainImage.Get();
    return curtain && curtain->GetNode().ActiveSelf();
}

void AnimalSpawnspot::SpawnAnimal(AnimalBase& newAnimal) {
    spawnedAnimal = Ref<AnimalBase>(newAnimal);
    newAnimal.SetSpawnSpot(*this);
}

}  // namespace Tolvo::Minigames::AnimalShop

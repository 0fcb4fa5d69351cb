/*
 * Keeps the list of petals waiting on one stack and switches their visibility as a group. Taking a
 * petal removes it from the list and hides the rest, returning it does the reverse, and PetalHair
 * calls the same switch when it lands on the head or is lifted off.
 */
#include "minigames/hairdresser/PetalsSpawnspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/hairdresser/PetalHair.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void PetalsSpawnspot::Awake() {
    Spawnspot::Awake();
    thisImage = Ref<Image>(GetNode().GetComponent<Image>());
    spawnedPetals.clear();
}

void PetalsSpawnspot::TakePiece(DraggableObject& piece) {
    auto* petal = dynamic_cast<PetalHair*>(&piece);
    if (!petal) {
        Log::Error("Cant get PetalHair component from dragged object");
        return;
    }
    // The carried petal must leave the list before the hiding below, or it would vanish along with
    // the waiting ones.
    std::erase(spawnedPetals, Ref<PetalHair>(*petal));
    ToogleOtherPetalActive(false);
}

void PetalsSpawnspot::ReturnPiece(DraggableObject& piece) {
    auto* petal = dynamic_cast<PetalHair*>(&piece);
    if (!petal) {
        Log::Error("Cant get PetalHair component from deagged object");
        return;
    }
    // Added before the list is shown again, so the returned petal is switched on with the others.
    spawnedPetals.emplace_back(*petal);
    if (IsManuallyChangingZRotation()) {
        petal->BackToSpawnPoint(GetObjectPlacedZRotation());
    } else {
        // A stack that keeps no turn of its own still takes a refused petal
        // back upright and at rest, not tilted as it was let go.
        petal->GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
        petal->ScaleDown();
    }
    ToogleOtherPetalActive(true);
}

void PetalsSpawnspot::SpawnPetal(PetalHair& petal) {
    spawnedPetals.emplace_back(petal);
    // Gives the petal its link back to this stack, which it needs later to show or hide the petals
    // waiting here.
    petal.SetSpawnSpot(*this);
    if (Image* image = thisImage.Get()) {
        image->SetEnabled(true);
    }
}

void PetalsSpawnspot::ToogleOtherPetalActive(bool isActive) {
    for (const Ref<PetalHair>& petal : spawnedPetals) {
        if (PetalHair* waiting = petal.Get()) {
            waiting->ToogleObjectActive(isActive);
        }
    }
}

}  // namespace Tolvo::Minigames::Hairdresser

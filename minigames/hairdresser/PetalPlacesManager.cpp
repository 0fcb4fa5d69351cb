/*
 * Deals petal kinds out to the stacks without repeating an entry of allPetals. It first gathers
 * the kinds the hairstyle permits, then draws one for each stack and fills the stack through
 * PetalsSpawnspot::SpawnPetal. Nothing here empties the stacks, so another call adds to what they
 * hold.
 */
#include "minigames/hairdresser/PetalPlacesManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "minigames/hairdresser/HairdresserManager.h"
#include "minigames/hairdresser/PetalHair.h"
#include "minigames/hairdresser/PetalsSpawnspot.h"

#include <algorithm>

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void PetalPlacesManager::InitializePetalPlaces(int numberOfPlaces) {
    // Holds pointers into allPetals, which must therefore not grow or shrink while they are in
    // use.
    remainingPetals.clear();
    HairdresserManager* manager = HairdresserManager::Instance();
    // With no manager to ask, every kind is offered, as for the free hairstyle.
    if (!manager || manager->IsFreeHairstyle()) {
        for (const Petals& petals : allPetals) {
            remainingPetals.push_back(&petals);
        }
    } else {
        currentHairstyle = manager->GetHairstylePetals();
        if (currentHairstyle.empty()) {
            Log::Error("Cant fetch hairstyle petals type");
        }
        for (const Petals& petals : allPetals) {
            if (std::find(currentHairstyle.begin(), currentHairstyle.end(), petals.petalType) !=
                currentHairstyle.end()) {
                remainingPetals.push_back(&petals);
            }
        }
    }
    // The stacks, the kinds and the requested number each limit the deal. With 3 places, 5 stacks
    // and 4 kinds, three stacks get 3 petals each and one kind is left over.
    for (int i = 0; i < numberOfPlaces && i < static_cast<int>(allSpawnspots.size()); ++i) {
        if (remainingPetals.empty()) {
            break;
        }
        const int pick = Random::Range(0, static_cast<int>(remainingPetals.size()));
        randomPetal = remainingPetals[static_cast<size_t>(pick)];
        // Erasing drops only the pointer from the draw; randomPetal still points at the entry in
        // allPetals.
        remainingPetals.erase(remainingPetals.begin() + pick);
        PetalsSpawnspot* stack = allSpawnspots[static_cast<size_t>(i)].Get();
        if (!stack) {
            continue;
        }
        for (int copy = 0; copy < numberOfPlaces; ++copy) {
            Node* made = SceneBuilder::Instantiate(randomPetal->petalTemplate, &stack->GetNode(), GetScene());
            PetalHair* petal = made ? made->GetComponent<PetalHair>() : nullptr;
            if (!petal) {
                Log::Error("Cant instantiate object of type PetalHair");
                continue;
            }
            made->SetActive(true);
            stack->SpawnPetal(*petal);
        }
    }
}

}  // namespace Tolvo::Minigames::Hairdresser

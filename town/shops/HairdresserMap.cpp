/*
 * Brings saved customers back into the town, gives out seats in turn and looks up petal pictures
 * and voices. Start copies the record list and has CreationLoader build a customer for the
 * records, choosing the template by leaf type. GetSpawnPosition keeps its turn in the save, not
 * just in currentSpawnspotIndex, so each call both reads and advances the saved seat.
 */
#include "town/shops/HairdresserMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/CreationLoader.h"
#include "town/creations/CustomerHairstyle.h"

namespace Tolvo::Map {

using namespace Engine;

void HairdresserMap::Start() {
    // Every object of the town exists now: the customers come out of their records.
    auto& records = DataManager::LoadAllHairstyleData();
    // The list holds shared pointers, so the records stay alive as long as this building keeps
    // them.
    allCustomerHairData.assign(records.begin(), records.end());
    CreationLoader::MakeAll(
        allCustomerHairData, draggablesParent.Get(), GetScene(),
        [this](const HairstyleData& record) {
            return CreationLoader::TemplateOfType(customerTemplates, &CustomerTemplate::customerTemplate,
                                                  record.customerLeafType());
        },
        "Cant get CustomerHairstyle from template", hairstylesMade,
        [](CustomerHairstyle& customer, const std::shared_ptr<HairstyleData>& record) {
            customer.MakeHairstyle(record);
        });
}

glm::vec2 HairdresserMap::GetSpawnPosition() {
    const int seats = SeatCount();
    // Without seats there is no turn to load or save, and the building's own position is the
    // answer.
    if (seats == 0) {
        return glm::vec2(GetNode().WorldPosition());
    }
    // The save answers seat 0 for a seat beyond this scene's seats.
    currentSpawnspotIndex = DataManager::LoadHairdresserSeat(seats);
    Node* seat = spawnSpots[static_cast<size_t>(currentSpawnspotIndex)].Get();
    // An empty seat reference also falls back to the building's position, but the turn still moves
    // on.
    nextSpawnPosition = seat ? glm::vec2(seat->WorldPosition()) : glm::vec2(GetNode().WorldPosition());
    // With 3 seats the turn runs 0, 1, 2 and then back to 0.
    const int next = currentSpawnspotIndex + 1 == seats ? 0 : currentSpawnspotIndex + 1;
    DataManager::SaveHairdresserSeat(next);
    return nextSpawnPosition;
}

SpriteRef HairdresserMap::GetSpriteFromPetalType(PetalHairType type) const {
    for (const PetalHair& entry : allPetalHairSpriteTypes) {
        if (entry.petalType == type) {
            return entry.petalSprite;
        }
    }
    Log::Error("Cant find Petal sprite in allPetalHairSpriteTypes");
    return {};
}

SoundName HairdresserMap::CustomerSound(int fileIndex) const {
    // Files count from 1 and the list from 0: file 1 reads entry 0, while file 0 becomes -1 and is
    // turned away.
    const int entry = fileIndex - 1;
    if (entry < 0 || entry >= static_cast<int>(customerSounds.size())) {
        return {};
    }
    return customerSounds[static_cast<size_t>(entry)];
}

void HairdresserMap::OnScissorMove() {
    if (StateMachine* animator = scissorAnimator.Get()) {
        animator->SetTrigger("moveScissors");
    }
    SoundSystem::Main().Stop(ScissorsRotate.name);
    SoundSystem::Main().Play(ScissorsRotate);
}

}  // namespace Tolvo::Map

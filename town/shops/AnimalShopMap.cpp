#include "town/shops/AnimalShopMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/Animal.h"

namespace Tolvo::Map {

using namespace Engine;

void AnimalShopMap::Start() {
    // Every object of the town exists now: the pets come out of their records.
    auto& records = DataManager::LoadAllAnimalData();
    for (auto& record : records) {
        if (!record) {
            break;  // the first empty slot ends the walk
        }
        const AnimalTemplate* chosen = nullptr;
        for (const AnimalTemplate& entry : animalTemplates) {
            if (entry.ofType == record->animalType()) {
                chosen = &entry;
                break;
            }
        }
        if (!chosen) {
            continue;
        }
        Node* made = SceneBuilder::Instantiate(chosen->animalTemplate, draggablesParent.Get(), GetScene());
        Animal* animal = made ? made->GetComponent<Animal>() : nullptr;
        if (!animal) {
            Log::Error("Cant get Animal from template");
            continue;
        }
        animalsMade.emplace_back(*animal);
        animal->MakeAnimal(record);
    }
}

SpriteRef AnimalShopMap::GetSpriteFromPartType(AnimalPartType type) const {
    for (const AnimalParts& entry : allAnimalPartSpriteTypes) {
        if (entry.partType == type) {
            return entry.partSprite;
        }
    }
    Log::Error("Cant find Animal part sprite in allAnimalPartSpriteTypes");
    return {};
}

}  // namespace Tolvo::Map

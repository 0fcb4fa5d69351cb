/*
 * Builds the town's pets from their saved records and runs one shared water sound for its
 * fountains. OnEnable() gathers the fountains, and OnFountainActive() goes through that list
 * afresh at each call, so no count of running fountains has to be kept in step. Start() fills
 * animalsMade.
 */
#include "town/shops/AnimalShopMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/Animal.h"
#include "town/creations/CreationLoader.h"
#include "town/props/Fountain.h"

namespace Tolvo::Map {

using namespace Engine;

void AnimalShopMap::OnEnable() {
    // Clearing first keeps a second enabling from listing each fountain twice.
    fountains.clear();
    for (Fountain* fountain : GetScene().FindObjectsOfType<Fountain>(true)) {
        fountains.emplace_back(*fountain);
    }
}

void AnimalShopMap::OnFountainActive() {
    SoundSystem& sound = SoundSystem::Main();
    for (const Ref<Fountain>& ref : fountains) {
        // One fountain both running and visible is enough, so the search returns there; the stop
        // below is reached only when none qualifies. A reference that yields null is skipped.
        if (const Fountain* fountain = ref.Get();
            fountain && fountain->IsTurnedOn() && fountain->IsVisible()) {
            if (!sound.IsPlaying(WaterFountain)) {
                sound.Play(WaterFountain);
            }
            return;
        }
    }
    sound.Stop(WaterFountain);
}

void AnimalShopMap::OnDestroy() {
    // The town closing takes the water's sound with it.
    SoundSystem::Main().Stop(WaterFountain);
}

void AnimalShopMap::Start() {
    // Every object of the town exists now: the pets come out of their records.
    CreationLoader::MakeAll(
        DataManager::LoadAllAnimalData(), draggablesParent.Get(), GetScene(),
        [this](const AnimalData& record) {
            // The record's type picks the template, and MakeAnimal() then fills the new pet from
            // the same record.
            return CreationLoader::TemplateOfType(animalTemplates, &AnimalTemplate::animalTemplate,
                                                  record.animalType());
        },
        "Cant get Animal from template", animalsMade,
        [](Animal& animal, const std::shared_ptr<AnimalData>& record) { animal.MakeAnimal(record); });
}

SpriteRef AnimalShopMap::GetSpriteFromPartType(AnimalPartType type) const {
    for (const AnimalParts& entry : allAnimalPartSpriteTypes) {
        // If a type is listed twice, the first entry wins.
        if (entry.partType == type) {
            return entry.partSprite;
        }
    }
    Log::Error("Cant find Animal part sprite in allAnimalPartSpriteTypes");
    return {};
}

}  // namespace Tolvo::Map

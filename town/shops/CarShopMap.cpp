#include "town/shops/CarShopMap.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "save/DataManager.h"
#include "town/vehicles/Car.h"

namespace Tolvo::Map {

using namespace Engine;

void CarShopMap::Start() {
    // Every object of the town exists now: the cars come out of their records.
    auto& records = DataManager::LoadAllCarData();
    for (auto& record : records) {
        if (!record) {
            break;  // the first empty slot ends the walk
        }
        const CarTemplate* chosen = nullptr;
        for (const CarTemplate& entry : carTemplates) {
            if (entry.ofType == record->carType()) {
                chosen = &entry;
                break;
            }
        }
        if (!chosen) {
            continue;
        }
        Node* made = SceneBuilder::Instantiate(chosen->carTemplate, draggablesParent.Get(), GetScene());
        Car* car = made ? made->GetComponent<Car>() : nullptr;
        if (!car) {
            Log::Error("Cant get Car from template");
            continue;
        }
        carsMade.emplace_back(*car);
        car->MakeCar(record);
    }
}

SpriteRef CarShopMap::GetColoredPart(CarPartType type, CarPartColor color) const {
    for (const MaterialImage& entry : allImageSprites) {
        if (entry.colorOf == color) {
            size_t index = static_cast<size_t>(type);
            if (index < entry.imageSprite.size()) {
                return entry.imageSprite[index];
            }
            break;
        }
    }
    Log::Warning("Cant find colored part sprite, ok if skipped to test last part");
    return {};
}

void CarShopMap::ToggleCarWash(bool isWashing) {
    if (isWashing) {
        SoundSystem::Main().Play(CarWash);
    } else {
        SoundSystem::Main().Stop(CarWash);
    }
}

}  // namespace Tolvo::Map

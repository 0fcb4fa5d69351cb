/*
 * Turns saved car records into cars in the town and looks up part pictures by colour. Start hands
 * the records to CreationLoader, which picks a template by car type, passes each record to MakeCar
 * and collects the results in carsMade. GetColoredPart reads only the configured allImageSprites,
 * so it does not depend on Start having run.
 */
#include "town/shops/CarShopMap.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "save/DataManager.h"
#include "town/creations/CreationLoader.h"
#include "town/vehicles/Car.h"

namespace Tolvo::Map {

using namespace Engine;

void CarShopMap::Start() {
    // Every object of the town exists now: the cars come out of their records.
    CreationLoader::MakeAll(
        DataManager::LoadAllCarData(), draggablesParent.Get(), GetScene(),
        [this](const CarData& record) {
            return CreationLoader::TemplateOfType(carTemplates, &CarTemplate::carTemplate, record.carType());
        },
        "Cant get Car from template", carsMade,
        [](Car& car, const std::shared_ptr<CarData>& record) { car.MakeCar(record); });
}

SpriteRef CarShopMap::GetColoredPart(CarPartType type, CarPartColor color) const {
    for (const MaterialImage& entry : allImageSprites) {
        if (entry.colorOf == color) {
            // The type's number is the place in the list, so imageSprite must follow the
            // enumeration's order. Number 4 in a list of 4 pictures is out of range and ends in
            // the warning.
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

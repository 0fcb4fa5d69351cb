/*
 * Puts a car on the map from its record, then paints its parts. A car already out returns to its
 * saved place and orientation; a new one appears at the shop's spawn point, or at 0, 0 without a
 * shop, and its position is saved through the same SavePosition that serves later saves.
 */
#include "town/vehicles/Car.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/MapManager.h"
#include "town/shops/CarShopMap.h"

namespace Tolvo::Map {

using namespace Engine;

void Car::MakeCar(std::shared_ptr<CarData> carData) {
    thisCarData = std::move(carData);
    CarData& record = *thisCarData;
    if (record.hasSpawned()) {
        GetNode().SetWorldPosition({record.mapPosition(), 0});
        isHorizontalOrientation = record.isHorozontalOrientation();
        SetOrientation(isHorizontalOrientation);
    } else {
        glm::vec2 spawn = CarShopMap::Instance() ? CarShopMap::Instance()->GetSpawnPosition() : glm::vec2(0);
        GetNode().SetWorldPosition({spawn, 0});
        // SavePosition writes only when hasSpawned is true, so the record is brought out before
        // that call.
        record.BringCarOut();
        if (MapManager* map = MapManager::Instance()) {
            map->ActivateStarAnimation(GetNode());
        }
        SavePosition();
    }
    const auto& colors = record.allPartsColors();
    // Colors and parts are paired by index, so a difference in length leaves the whole car
    // unpainted, though already placed.
    if (colors.size() != bothViewsPartsForColoring.size()) {
        Log::Error("Mismatch of part colors saved and car parts to be colored");
        return;
    }
    CarShopMap* shop = CarShopMap::Instance();
    if (!shop) {
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        const ThisCarParts& part = bothViewsPartsForColoring[i];
        for (size_t j = 0; j < part.bothViewsParts.size(); ++j) {
            CarPartType type = part.typeOf;
            // For a Wheel1 part, renderer 0 gets the Wheel1 sprite and renderer 1 the Wheel1Front
            // one; parts other than the two wheels use one type for all their renderers.
            if (j > 0 && type == CarPartType::Wheel1) {
                type = CarPartType::Wheel1Front;
            } else if (j > 0 && type == CarPartType::Wheel2) {
                type = CarPartType::Wheel2Front;
            }
            if (SpriteRenderer* renderer = part.bothViewsParts[j].Get()) {
                renderer->SetSprite(shop->GetColoredPart(type, colors[i]));
            }
        }
    }
}

void Car::SavePosition() {
    if (thisCarData && thisCarData->hasSpawned()) {
        thisCarData->SaveCarPosition(glm::vec2(GetNode().WorldPosition()), isHorizontalOrientation);
    }
}

}  // namespace Tolvo::Map

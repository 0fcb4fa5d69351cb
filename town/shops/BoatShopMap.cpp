/*
 * Builds the town's boats from their saved records and looks up the pictures of their parts.
 * Start() picks a template by each record's type, has the boat fill itself from the record and
 * then gives it the water's map. The finished boats are kept in boatsMade.
 */
#include "town/shops/BoatShopMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/CreationLoader.h"
#include "town/vehicles/Boat.h"

namespace Tolvo::Map {

using namespace Engine;

void BoatShopMap::Start() {
    // Every object of the town exists now: the boats come out of their records.
    CreationLoader::MakeAll(
        DataManager::LoadAllBoatData(), draggablesParent.Get(), GetScene(),
        [this](const BoatData& record) {
            return CreationLoader::TemplateOfType(boatTemplates, &BoatTemplate::boatTemplate,
                                                  record.boatType());
        },
        "Cant get Boat from template", boatsMade,
        [this](Boat& boat, const std::shared_ptr<BoatData>& record) {
            boat.MakeBoat(record);
            // With no water map set, the boats are still made but get no map here.
            if (NavMeshSurface* water = waterMap.Get()) {
                boat.SetMap(*water);
            }
        });
}

SpriteRef BoatShopMap::GetSpriteFromPartVariation(BoatPartShape shapeType,
                                                  BoatPartVariation variation) const {
    for (const PartVariationSprites& entry : allPartVariationSprites) {
        if (entry.typeOf == shapeType) {
            const auto index = static_cast<std::size_t>(variation);
            // The look's number is the index into the shape's list, so the order of the pictures
            // matters. With two pictures, look 2 is out of range and ends in the error; later
            // entries for the same shape are not tried.
            if (index < entry.variationSprites.size()) {
                return entry.variationSprites[index];
            }
            break;
        }
    }
    Log::Error("Cant find BoatPart sprite in allPartVariationSprites");
    return {};
}

}  // namespace Tolvo::Map

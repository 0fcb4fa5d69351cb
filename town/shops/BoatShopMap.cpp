#include "town/shops/BoatShopMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/vehicles/Boat.h"

namespace Tolvo::Map {

using namespace Engine;

void BoatShopMap::Start() {
    // Every object of the town exists now: the boats come out of their records.
    auto& records = DataManager::LoadAllBoatData();
    for (auto& record : records) {
        if (!record) {
            break;  // the first empty slot ends the walk
        }
        const BoatTemplate* chosen = nullptr;
        for (const BoatTemplate& entry : boatTemplates) {
            if (entry.ofType == record->boatType()) {
                chosen = &entry;
                break;
            }
        }
        if (!chosen) {
            continue;
        }
        Node* made = SceneBuilder::Instantiate(chosen->boatTemplate, draggablesParent.Get(), GetScene());
        Boat* boat = made ? made->GetComponent<Boat>() : nullptr;
        if (!boat) {
            Log::Error("Cant get Boat from template");
            continue;
        }
        boatsMade.emplace_back(*boat);
        boat->MakeBoat(record);
        if (NavMeshSurface* water = waterMap.Get()) {
            boat->SetMap(*water);
        }
    }
}

SpriteRef BoatShopMap::GetSpriteFromPartVariation(BoatPartShape shapeType,
                                                  BoatPartVariation variation) const {
    for (const PartVariationSprites& entry : allPartVariationSprites) {
        if (entry.typeOf == shapeType) {
            const auto index = static_cast<std::size_t>(variation);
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

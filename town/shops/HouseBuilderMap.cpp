#include "town/shops/HouseBuilderMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/BrickHouse.h"

namespace Tolvo::Map {

using namespace Engine;

void HouseBuilderMap::Start() {
    // Every object of the town exists now: the houses come out of their records.
    for (auto& record : DataManager::LoadAllHouseData()) {
        if (!record) {
            break;  // the first empty slot ends the walk
        }
        Node* made = SceneBuilder::Instantiate(houseTemplate, draggablesParent.Get(), GetScene());
        BrickHouse* house = made ? made->GetComponent<BrickHouse>() : nullptr;
        if (!house) {
            Log::Error("Cant get BrickHouse from template");
            continue;
        }
        housesMade.emplace_back(*house);
        house->MakeHouse(record);
    }
}

SpriteRef HouseBuilderMap::GetBlockSprite(HouseBlockType type) const {
    auto index = static_cast<std::size_t>(type);
    if (index < allBlockSprites.size()) {
        return allBlockSprites[index];
    }
    Log::Warning("Cant find house block sprite");
    return {};
}

}  // namespace Tolvo::Map

#include "town/shops/HouseBuilderMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/BrickHouse.h"

namespace Tolvo::Map {

using namespace Engine;

void HouseBuilderMap::Start() {
    // Every object of the town exists now: the houses come out of their records.
    allHouseData.clear();
    for (auto& record : DataManager::LoadAllHouseData()) {
        if (!record) {
            break;  // the first empty slot ends the walk
        }
        allHouseData.push_back(record);
        Node* made = SceneBuilder::Instantiate(houseTemplate, draggablesParent.Get(), GetScene());
        BrickHouse* house = made ? made->GetComponent<BrickHouse>() : nullptr;
        if (!house) {
            Log::Error("Cant get House from template");
            continue;
        }
        housesMade.emplace_back(*house);
        house->MakeHouse(record);
    }
}

const HouseBuilderMap::HouseBlocks* HouseBuilderMap::EntryOf(HouseBlockType type) const {
    for (const HouseBlocks& entry : allBlocksSpriteTypes) {
        if (entry.blockType == type) {
            return &entry;
        }
    }
    return nullptr;
}

SpriteRef HouseBuilderMap::GetSpriteFromBlockType(HouseBlockType type) const {
    if (const HouseBlocks* entry = EntryOf(type)) {
        return entry->blockSprite;
    }
    Log::Error("Cant find Block sprite in allBlocksSpriteTypes");
    return {};
}

std::vector<glm::vec2> HouseBuilderMap::GetOutlineFromBlockType(HouseBlockType type) const {
    const HouseBlocks* entry = EntryOf(type);
    return entry ? entry->blockOutline : std::vector<glm::vec2>{};
}

}  // namespace Tolvo::Map

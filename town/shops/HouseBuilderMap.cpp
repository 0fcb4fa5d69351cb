/*
 * Rebuilds the saved houses in the town and answers what a block looks like and where it can be
 * pressed. Start makes every house from the one houseTemplate, so the differences between houses
 * come from the record given to MakeHouse. The picture and outline lookups share EntryOf, and only
 * the picture lookup logs a missing entry.
 */
#include "town/shops/HouseBuilderMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/BrickHouse.h"
#include "town/creations/CreationLoader.h"

#include <algorithm>

namespace Tolvo::Map {

using namespace Engine;

void HouseBuilderMap::Start() {
    // Every object of the town exists now: the houses come out of their records.
    auto& records = DataManager::LoadAllHouseData();
    // Copying stops at the first empty pointer: from A, B, null only A and B are taken.
    allHouseData.assign(records.begin(), std::find(records.begin(), records.end(), nullptr));
    CreationLoader::MakeAll(
        allHouseData, draggablesParent.Get(), GetScene(), [this](const HouseData&) { return &houseTemplate; },
        "Cant get House from template", housesMade,
        [](BrickHouse& house, const std::shared_ptr<HouseData>& record) { house.MakeHouse(record); });
}

// The first matching entry wins. The pointer leads into allBlocksSpriteTypes, so it must not be
// kept across a change to that list.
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

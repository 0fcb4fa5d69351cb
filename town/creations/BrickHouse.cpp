#include "town/creations/BrickHouse.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "town/MapManager.h"
#include "town/shops/HouseBuilderMap.h"

namespace Tolvo::Map {

using namespace Engine;

void BrickHouse::MakeHouse(std::shared_ptr<HouseData> houseData) {
    thisHouseData = std::move(houseData);
    if (!thisHouseData) {
        return;
    }
    HouseData& record = *thisHouseData;
    if (record.hasSpawned()) {
        GetNode().SetWorldPosition({record.mapPosition(), 0});
    } else {
        HouseBuilderMap* area = HouseBuilderMap::Instance();
        glm::vec2 spawn = area ? area->GetSpawnPosition() : glm::vec2(0);
        GetNode().SetWorldPosition({spawn, 0});
        record.SpawnAHouse();
        if (MapManager* map = MapManager::Instance()) {
            map->ActivateStarAnimation(GetNode());
        }
        SavePosition();
    }
    BuildBlocks(record);
}

void BrickHouse::BuildBlocks(const HouseData& record) {
    Node* block = blockTemplate.Get();
    if (!block) {
        return;
    }
    const auto& types = record.allHomeBlocksTypes();
    const auto& positions = record.allBlocksPositions();
    if (types.size() != positions.size()) {
        Log::Info(
            "block parts data not saved correctly, mismatch between number of parts and their positions");
        block->SetActive(false);
        return;
    }
    HouseBuilderMap* area = HouseBuilderMap::Instance();
    for (std::size_t i = 0; i < types.size(); ++i) {
        Node* copy = SceneBuilder::Clone(*block, block->Parent(), GetScene());
        auto* renderer = copy ? copy->GetComponent<SpriteRenderer>() : nullptr;
        if (!renderer) {
            Log::Error("Cant get sprite renderer from block object");
            continue;
        }
        copy->SetName(fmt::format("Block{}", i + 1));
        if (area) {
            renderer->SetSprite(area->GetBlockSprite(types[i]));
        }
        // Blocks placed later lie in front, as they did on the grid.
        renderer->SetSortingOrder(static_cast<int>(i));
        copy->SetLocalPosition({positions[i], 0});
    }
    block->SetActive(false);
}

void BrickHouse::OnDragEnded(PointerEventData&) {
    SavePosition();
}

void BrickHouse::SavePosition() {
    if (!thisHouseData) {
        Log::Warning("Mising house data");
        return;
    }
    if (thisHouseData->hasSpawned()) {
        thisHouseData->SaveHousePosition(glm::vec2(GetNode().WorldPosition()));
    }
}

}  // namespace Tolvo::Map

#include "town/shops/PlantNurseryMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/PlantedTree.h"
#include "town/props/PlantTile.h"

#include <algorithm>

namespace Tolvo::Map {

using namespace Engine;

void PlantNurseryMap::Awake() {
    ShopArea::Awake();
    allPlantTiles.clear();
    for (PlantTile* tile : GetScene().FindObjectsOfType<PlantTile>(true)) {
        allPlantTiles.emplace_back(*tile);
    }
}

void PlantNurseryMap::Start() {
    // Every object of the town exists now: the trees come out of their records.
    auto& records = DataManager::LoadAllTreesData();
    allTreesData.assign(records.begin(), records.end());
    for (const std::shared_ptr<TreeData>& record : allTreesData) {
        if (!record) {
            break;  // the first empty slot ends the walk
        }
        auto kind =
            std::find_if(treeTemplates.begin(), treeTemplates.end(),
                         [&record](const TreeTemplate& entry) { return entry.ofType == record->treeType(); });
        if (kind == treeTemplates.end()) {
            continue;
        }
        Node* made = SceneBuilder::Instantiate(kind->treeTemplate, draggablesParent.Get(), GetScene());
        PlantedTree* tree = made ? made->GetComponent<PlantedTree>() : nullptr;
        if (!tree) {
            Log::Error("Cant get Plated tree from template");
            continue;
        }
        plantedTrees.emplace_back(*tree);
        tree->PlantATree(record);
    }
    for (const Ref<PlantTile>& tile : allPlantTiles) {
        if (tile) {
            tile->SetPlantType();
        }
    }
}

SpriteRef PlantNurseryMap::GetSpriteFromPastaType(PastaType type) const {
    for (const PlantNurseryPasta& entry : allPastaSpriteTypes) {
        if (entry.pastaType == type) {
            return entry.pastaSprite;
        }
    }
    Log::Error("Cant find Pasta sprite in allPastaSpriteTypes");
    return {};
}

SpriteRef PlantNurseryMap::GetSpriteFromTileType(PlantTileType type) const {
    for (const PlantNurseryTile& entry : plantNurseryTiles) {
        if (entry.tileType == type) {
            return entry.plantTileSprite;
        }
    }
    Log::Error("Cant find Tile sprite in plantNureseryTiles");
    return {};
}

}  // namespace Tolvo::Map

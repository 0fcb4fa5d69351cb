/*
 * Rebuilds the saved trees, sets up the garden beds and looks up their pictures. Awake gathers the
 * beds of the scene, and Start relies on that list after making the trees. The two sprite lookups
 * search separate configured lists and return the first entry of the asked type.
 */
#include "town/shops/PlantNurseryMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/CreationLoader.h"
#include "town/creations/PlantedTree.h"
#include "town/props/PlantTile.h"

#include <algorithm>

namespace Tolvo::Map {

using namespace Engine;

void PlantNurseryMap::Awake() {
    // This override replaces the shared Awake, so it has to call it; otherwise Instance() would
    // not find this building.
    ShopArea::Awake();
    // Clearing first keeps a bed from being listed twice if Awake runs again.
    allPlantTiles.clear();
    for (PlantTile* tile : GetScene().FindObjectsOfType<PlantTile>(true)) {
        allPlantTiles.emplace_back(*tile);
    }
}

void PlantNurseryMap::Start() {
    // Every object of the town exists now: the trees come out of their records.
    auto& records = DataManager::LoadAllTreesData();
    allTreesData.assign(records.begin(), records.end());
    CreationLoader::MakeAll(
        allTreesData, draggablesParent.Get(), GetScene(),
        [this](const TreeData& record) {
            // The record's tree type chooses the template, and PlantATree then gets the whole
            // record.
            return CreationLoader::TemplateOfType(treeTemplates, &TreeTemplate::treeTemplate,
                                                  record.treeType());
        },
        "Cant get Plated tree from template", plantedTrees,
        [](PlantedTree& tree, const std::shared_ptr<TreeData>& record) { tree.PlantATree(record); });
    for (const Ref<PlantTile>& tile : allPlantTiles) {
        // Beds were gathered in Awake, so a reference that is empty by now is skipped.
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

#include "town/shops/PlantNurseryMap.h"

#include "engine/core/Log.h"
#include "save/DataManager.h"
#include "town/creations/PlantedTree.h"

#include <algorithm>

namespace Tolvo::Map {

using namespace Engine;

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
            Log::Error("Cant find tree template of type " + std::string(Enums::Name(record->treeType())));
            continue;
        }
        Node* made = SceneBuilder::Instantiate(kind->treeTemplate, draggablesParent.Get(), GetScene());
        PlantedTree* tree = made ? made->GetComponent<PlantedTree>() : nullptr;
        if (!tree) {
            Log::Error("Cant get PlantedTree from template");
            continue;
        }
        plantedTrees.emplace_back(*tree);
        tree->PlantATree(record);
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

}  // namespace Tolvo::Map

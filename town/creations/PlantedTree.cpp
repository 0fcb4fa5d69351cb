/*
 * Restores a decorated tree from its record: CreationPlacement positions it, the water flag is
 * read at that position, and HangPasta dresses the sprite places already present in the tree. The
 * place is written back when a drag ends.
 */
#include "town/creations/PlantedTree.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/creations/CreationPlacement.h"
#include "town/shops/PlantNurseryMap.h"

namespace Tolvo::Map {

using namespace Engine;

void PlantedTree::Start() {
    SetDragYOffset(treeObjectOffsetY);
}

void PlantedTree::PlantATree(std::shared_ptr<TreeData> treeData) {
    thisTreeData = std::move(treeData);
    TreeData& record = *thisTreeData;
    CreationPlacement::Place(
        GetNode(), record, PlantNurseryMap::Instance(), [&record] { record.SpawnATree(); },
        [this] { SavePosition(); });
    // Must follow Place, since IsWaterHit tests the node's current world position. Only the flag
    // is set; no floating starts here.
    isInWater = IsWaterHit();
    HangPasta();
}

void PlantedTree::HangPasta() {
    const std::vector<PastaType>& pastas = thisTreeData->allPastaTypes();
    // A record short of pasta (written by hand, or cut short on the disk)
    // dresses the places it has pasta for and leaves the others bare.
    if (pastas.size() < allPastaPlaces.size()) {
        Log::Info("tree pasta data not saved correctly, fewer pasta types than pasta places");
    }
    PlantNurseryMap* shop = PlantNurseryMap::Instance();
    for (std::size_t i = 0; i < allPastaPlaces.size(); ++i) {
        SpriteRenderer* place = allPastaPlaces[i].Get();
        if (!place) {
            continue;
        }
        // With five places and three pasta types, places 3 and 4 (counting from 0) are switched
        // off; pasta types beyond the last place are not read.
        const bool hasPasta = i < pastas.size();
        place->GetNode().SetActive(hasPasta);
        if (hasPasta && shop) {
            place->SetSprite(shop->GetSpriteFromPastaType(pastas[i]));
        }
    }
}

void PlantedTree::OnDragEnded(PointerEventData&) {
    SavePosition();
}

void PlantedTree::SavePosition() {
    if (thisTreeData && thisTreeData->hasSpawned()) {
        thisTreeData->SaveTreePosition(glm::vec2(GetNode().WorldPosition()));
    }
}

}  // namespace Tolvo::Map

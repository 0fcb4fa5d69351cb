/*
 * Links tree and place both ways: the spot keeps a Ref, the tree its spawn spot.
 */
#include "minigames/plantnursery/TreeSpawnspot.h"

#include "minigames/plantnursery/TreeBase.h"

namespace Tolvo::Minigames::PlantNursery {

void TreeSpawnspot::SpawnATree(TreeBase& tree) {
    spawnedTree = Engine::Ref<TreeBase>(tree);
    tree.SetSpawnSpot(*this);
}

}  // namespace Tolvo::Minigames::PlantNursery

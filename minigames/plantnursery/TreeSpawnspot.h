#pragma once
// A young tree's place on the tree shelf.

#include "minigames/kit/Spawnspot.h"
#include "minigames/plantnursery/TreeBase.h"

namespace Tolvo::Minigames::PlantNursery {

class TreeSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<TreeSpawnspot>& type) { DescribeBase(type); }

    /// The tree made here comes to rest on this place.
    void SpawnATree(TreeBase& tree);
    TreeBase* SpawnedTree() const { return spawnedTree.Get(); }

private:
    Engine::Ref<TreeBase> spawnedTree;
};

}  // namespace Tolvo::Minigames::PlantNursery

/*
 * Keeps the plant tiles, the fountains and the tree group in the same file as the trees' ring
 * counter, each under its own key. All tiles share one stored map, so saving one tile means
 * reading, changing and writing the whole map. The tiles and treeGroup members are copies in
 * memory; fountains are read from the store each time.
 */
#include "save/PlantNurseryData.h"

#include "save/DataManager.h"
#include "save/StoreCall.h"

namespace Tolvo {
namespace {
constexpr const char* tilesKey = "plantTiles";
constexpr const char* treeGroupKey = "currentTreeGroup";
}  // namespace

PlantNurseryData::PlantNurseryData() : RingCounter(DataManager::defaultPlantNurseryFileName) {}

PlantTileType PlantNurseryData::LoadPlantTile(const std::string& tileName, PlantTileType currentTile) {
    // Emptied first, so that a failed read finds no tile and the caller's look is returned, not an
    // older copy.
    tiles.clear();
    StoreCall::Read([&](Engine::SaveStore& store) { tiles = store.Load(tilesKey, baseFileName, tiles); });
    auto found = tiles.find(tileName);
    return found != tiles.end() ? found->second : currentTile;
}

void PlantNurseryData::SaveTileType(const std::string& tileName, PlantTileType newTile) {
    tiles[tileName] = newTile;
    // Merged into the tiles as stored now, so that a tile whose read failed earlier cannot wipe the others.
    std::map<std::string, PlantTileType> stored;
    if (!StoreCall::Read(
            [&](Engine::SaveStore& store) { stored = store.Load(tilesKey, baseFileName, stored); })) {
        return;
    }
    stored[tileName] = newTile;
    // The copy in memory now equals what is about to be written, with any tile that never reached
    // the store dropped.
    tiles = stored;
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save(tilesKey, stored, baseFileName); });
}

bool PlantNurseryData::LoadFountainState(FountainName fountainName) {
    bool isActive = false;
    StoreCall::Read([&](Engine::SaveStore& store) {
        isActive = store.Load(FountainKey(fountainName), baseFileName, false);
    });
    return isActive;
}

void PlantNurseryData::SaveFountainState(FountainName fountainName, bool currentState) {
    StoreCall::Write(
        [&](Engine::SaveStore& store) { store.Save(FountainKey(fountainName), currentState, baseFileName); });
}

TreeGroup PlantNurseryData::LoadCurrentTreeGroup() {
    // A file without the key gives treeGroup, whereas a failed read gives Square. The loaded group
    // is not kept in treeGroup, which SaveCurrentTreeGroup alone changes.
    TreeGroup group = treeGroup;
    if (!StoreCall::Read(
            [&](Engine::SaveStore& store) { group = store.Load(treeGroupKey, baseFileName, treeGroup); })) {
        return TreeGroup::Square;
    }
    return group;
}

void PlantNurseryData::SaveCurrentTreeGroup(TreeGroup visibleGroup) {
    treeGroup = visibleGroup;
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save(treeGroupKey, visibleGroup, baseFileName); });
}

}  // namespace Tolvo

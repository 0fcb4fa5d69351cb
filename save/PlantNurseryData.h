#pragma once

#include "save/RingCounter.h"
#include "save/SavedEnumerations.h"

#include <map>
#include <string>

namespace Tolvo {

/// The plant nursery's corner of the town: the trees' ring counter, the look of every plant tile, the
/// fountains, and the group of young trees the nursery offers next. All in the file "PlantNursery".
class PlantNurseryData : public RingCounter {
public:
    PlantNurseryData();

    int maxNumberOfTrees() const { return ringSize; }
    void AdvanceTreeFileIndex() { Advance(); }

    /// The tile's saved look, or currentTile when it has none (or the tiles cannot be read).
    PlantTileType LoadPlantTile(const std::string& tileName, PlantTileType currentTile);
    /// Saves the tile's new look into the stored tiles, keeping every other tile's.
    void SaveTileType(const std::string& tileName, PlantTileType newTile);
    /// Whether the fountain is on; off when never saved.
    bool LoadFountainState(FountainName fountainName);
    void SaveFountainState(FountainName fountainName, bool currentState);
    /// The saved group, else the group saved last in this run; Square when it cannot be read.
    TreeGroup LoadCurrentTreeGroup();
    void SaveCurrentTreeGroup(TreeGroup visibleGroup);

    const std::map<std::string, PlantTileType>& plantTilesData() const { return tiles; }
    TreeGroup currentTreeGroup() const { return treeGroup; }

private:
    std::map<std::string, PlantTileType> tiles;
    TreeGroup treeGroup = TreeGroup::Square;
};

}  // namespace Tolvo

#pragma once

#include "save/CreationRecord.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo {

/// A house the child built of blocks in the house builder: each block with its place on the grid, and,
/// once it is in the town, where the house stands.
class HouseData : public CreationRecord {
public:
    HouseData();

    const std::vector<HouseBlockType>& allHomeBlocksTypes() const { return fields.allHomeBlocksTypes; }
    /// Per block, its place on the grid (canvas units / 100).
    const std::vector<glm::vec2>& allBlocksPositions() const { return fields.allBlocksPositions; }

    void SetNewHouse(std::vector<HouseBlockType> allHomeBlocks, std::vector<glm::vec2> allPositions);
    /// The make's write of "hasSpawned" (false), "allHomeBlocksTypes" and "allBlocksPositions".
    bool SaveHouseData(const std::string& fileName) const;
    bool LoadHouseData(int index);
    void SaveHousePosition(glm::vec2 newPosition);
    void SpawnAHouse();

private:
    struct Fields {
        std::vector<HouseBlockType> allHomeBlocksTypes;
        std::vector<glm::vec2> allBlocksPositions;
    };
    Fields fields;
};

}  // namespace Tolvo

/*
 * Holds one house as two parallel arrays, block kinds and block places, and moves it to and from
 * its store file. SetNewHouse comes before SaveHouseData, which writes whatever the fields hold.
 * The position and the placed state go through the CreationRecord base.
 */
#include "save/HouseData.h"

#include "save/DataManager.h"

namespace Tolvo {

HouseData::HouseData() : CreationRecord(DataManager::defaultHouseFileName, "house", "a house") {}

// Entry i of both arrays describes the same block, so the caller passes them in equal length and
// order.
void HouseData::SetNewHouse(std::vector<HouseBlockType> allHomeBlocks, std::vector<glm::vec2> allPositions) {
    fields.allHomeBlocksTypes = std::move(allHomeBlocks);
    fields.allBlocksPositions = std::move(allPositions);
}

bool HouseData::SaveHouseData(const std::string& fileName) const {
    return WriteRecord(fileName, Engine::StoreKeys()
                                     .Set("hasSpawned", false)
                                     .Set("allHomeBlocksTypes", fields.allHomeBlocksTypes)
                                     .Set("allBlocksPositions", fields.allBlocksPositions));
}

bool HouseData::LoadHouseData(int index) {
    return LoadFields(
        index, fields, [&](Engine::SaveStore& store, const std::string& fileName, bool, Fields& read) {
            read.allHomeBlocksTypes = store.Load<std::vector<HouseBlockType>>("allHomeBlocksTypes", fileName);
            read.allBlocksPositions = store.Load<std::vector<glm::vec2>>("allBlocksPositions", fileName);
        });
}

void HouseData::SaveHousePosition(glm::vec2 newPosition) {
    SaveRecordPosition(newPosition);
}

void HouseData::SpawnAHouse() {
    MarkPlaced();
}

}  // namespace Tolvo

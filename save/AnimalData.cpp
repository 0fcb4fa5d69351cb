/*
 * Adds an animal's body, parts and hoop flag to the shared creation record. A shop fills a record
 * with SetNewAnimalType and stores it with SaveAnimalData; the town reads it with LoadAnimalData
 * and then keeps its position and placed mark up to date.
 */
#include "save/AnimalData.h"

#include "save/DataManager.h"
#include "save/StoreCall.h"

namespace Tolvo {

AnimalData::AnimalData() : CreationRecord(DataManager::defaultAnimalFileName, "animal", "animal") {}

void AnimalData::SetNewAnimalType(AnimalType type, std::vector<AnimalPartType> allParts,
                                  std::vector<glm::vec2> allPositions) {
    // Changes memory only. Entry i of both lists describes the same part, so they must be equally
    // long.
    fields.animalType = type;
    fields.allPartsTypes = std::move(allParts);
    fields.allPartsPositions = std::move(allPositions);
}

bool AnimalData::SaveAnimalData(const std::string& fileName) const {
    // Both flags are written as a plain false, whatever memory holds, so a new animal starts
    // unplaced.
    return WriteRecord(fileName, Engine::StoreKeys()
                                     .Set("ofType", fields.animalType)
                                     .Set("hasSpawned", false)
                                     .Set("allPartsTypes", fields.allPartsTypes)
                                     .Set("allPartsPositions", fields.allPartsPositions)
                                     .Set("isStandingOnHoop", false));
}

bool AnimalData::LoadAnimalData(int index) {
    return LoadFields(
        index, fields, [&](Engine::SaveStore& store, const std::string& fileName, bool, Fields& read) {
            read.animalType = store.Load<AnimalType>("ofType", fileName);
            read.allPartsTypes = store.Load<std::vector<AnimalPartType>>("allPartsTypes", fileName);
            read.allPartsPositions = store.Load<std::vector<glm::vec2>>("allPartsPositions", fileName);
            read.isStandingOnHoop = store.Load("isStandingOnHoop", fileName, false);
        });
}

void AnimalData::SaveAnimalPosition(glm::vec2 newPosition, bool isOnHoop) {
    // The position save comes first in the condition, so it runs even when the flag is unchanged.
    // A missing file ends the call before the flag is touched.
    if (!SaveRecordPosition(newPosition) || fields.isStandingOnHoop == isOnHoop) {
        return;
    }
    fields.isStandingOnHoop = isOnHoop;
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save("isStandingOnHoop", isOnHoop, FileName()); });
}

void AnimalData::BringAnimalOut() {
    MarkPlaced();
}

}  // namespace Tolvo

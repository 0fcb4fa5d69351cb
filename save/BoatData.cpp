/*
 * Adds a boat's blueprint and part variations to the shared creation record, which does the file
 * checks, the position save and the placed mark.
 */
#include "save/BoatData.h"

#include "save/DataManager.h"

namespace Tolvo {

BoatData::BoatData() : CreationRecord(DataManager::defaultBoatFileName, "boat", "boat") {}

void BoatData::SetNewBoatType(BoatType type, std::vector<BoatPartVariation> allVariations) {
    fields.allPartsVariations = std::move(allVariations);
    fields.boatType = type;
}

bool BoatData::SaveBoatData(const std::string& fileName) const {
    // "hasSpawned" starts as false and no position is written, so the boat loads as not yet shown
    // until BringBoatOut and a position save have both run.
    return WriteRecord(fileName, Engine::StoreKeys()
                                     .Set("hasSpawned", false)
                                     .Set("boatType", fields.boatType)
                                     .Set("allPartsVariations", fields.allPartsVariations));
}

bool BoatData::LoadBoatData(int index) {
    return LoadFields(index, fields,
                      [](Engine::SaveStore& store, const std::string& fileName, bool, Fields& read) {
                          // Fills the copy, not the record, so a failure at the second key leaves
                          // the old blueprint too.
                          read.boatType = store.Load<BoatType>("boatType", fileName);
                          read.allPartsVariations =
                              store.Load<std::vector<BoatPartVariation>>("allPartsVariations", fileName);
                      });
}

void BoatData::SaveBoatPosition(glm::vec2 newPosition) {
    SaveRecordPosition(newPosition);
}

void BoatData::BringBoatOut() {
    MarkPlaced();
}

}  // namespace Tolvo

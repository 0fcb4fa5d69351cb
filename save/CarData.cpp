/*
 * Adds a car's blueprint, part colours and orientation to the shared creation record, which
 * handles files, position and placed mark.
 */
#include "save/CarData.h"

#include "save/DataManager.h"

namespace Tolvo {

CarData::CarData() : CreationRecord(DataManager::defaultCarFileName, "car", "car") {}

void CarData::SetNewCarType(CarType type, std::vector<CarPartColor> allColors) {
    fields.allPartsColors = std::move(allColors);
    fields.carType = type;
}

bool CarData::SaveCarData(const std::string& fileName) const {
    return WriteRecord(fileName, Engine::StoreKeys()
                                     .Set("ofType", fields.carType)
                                     .Set("hasSpawned", false)
                                     .Set("allPartsColors", fields.allPartsColors));
}

bool CarData::LoadCarData(int index) {
    return LoadFields(
        index, fields, [](Engine::SaveStore& store, const std::string& fileName, bool isShown, Fields& read) {
            read.carType = store.Load<CarType>("ofType", fileName);
            // SaveCarData writes no orientation, so the key is looked for only in a shown car. The
            // fallback is the value already in memory, true for a fresh record. The key is spelled
            // differently from the field, and saved files depend on the key's spelling.
            if (isShown) {
                read.isHorozontalOrientation =
                    store.Load("isHorizontalOrientation", fileName, read.isHorozontalOrientation);
            }
            read.allPartsColors = store.Load<std::vector<CarPartColor>>("allPartsColors", fileName);
        });
}

void CarData::SaveCarPosition(glm::vec2 newPosition, bool isHorizontalOrientation) {
    // Passed as an extra key so that position and orientation reach the file in one write.
    SaveRecordPosition(newPosition,
                       Engine::StoreKeys().Set("isHorizontalOrientation", isHorizontalOrientation));
}

void CarData::BringCarOut() {
    MarkPlaced();
}

}  // namespace Tolvo

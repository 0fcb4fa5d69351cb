/*
 * Reads and writes the town's small states straight through the store, keeping no copy in memory.
 * Object positions go to one file per object under a shared key, while the three indexes sit side
 * by side in the map's own file. The index methods differ only in their key and all go through
 * LoadIndex and SaveIndex.
 */
#include "save/MapData.h"

#include "save/DataManager.h"
#include "save/StoreCall.h"

namespace Tolvo {
namespace {
constexpr const char* positionKey = "mapPosition";
constexpr const char* seatKey = "currentHairdresserSeatIndex";
constexpr const char* customerKey = "customerIndex";
constexpr const char* flagwireKey = "currentFlagwireIndex";
}  // namespace

MapData::MapData() : baseFileName(DataManager::defaultMapFileName) {}

glm::vec2 MapData::LoadMapObjectPosition(const std::string& fileName, glm::vec2 currentPosition) {
    // Set beforehand, so that a failed read leaves the caller's own position as the answer.
    glm::vec2 position = currentPosition;
    StoreCall::Read(
        [&](Engine::SaveStore& store) { position = store.Load(positionKey, fileName, currentPosition); });
    return position;
}

void MapData::SaveMapObjectPosition(glm::vec2 newPosition, const std::string& fileName) {
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save(positionKey, newPosition, fileName); });
}

int MapData::LoadIndex(const char* key, int count) {
    int index = 0;
    if (!StoreCall::Read([&](Engine::SaveStore& store) { index = store.Load(key, baseFileName, 0); })) {
        return 0;
    }
    // The count may differ from the one in force when the index was saved. With 4 seats a stored 5
    // is reported and becomes 0.
    if (index < 0 || index >= count) {
        // A 0 fails the check only when the count is 0; that is no damaged file, so nothing is
        // reported.
        if (index != 0) {
            StoreCall::HandOver(SaveMessages::cantRead);
        }
        return 0;
    }
    return index;
}

void MapData::SaveIndex(const char* key, int index) {
    StoreCall::Write([&](Engine::SaveStore& store) { store.Save(key, index, baseFileName); });
}

int MapData::LoadHairdresserSeat(int numberOfSeats) {
    return LoadIndex(seatKey, numberOfSeats);
}
void MapData::SaveHairdresserSeat(int currentHairdresserSeatIndex) {
    SaveIndex(seatKey, currentHairdresserSeatIndex);
}
int MapData::LoadHairdresserCustomer(int numberOfCustomers) {
    return LoadIndex(customerKey, numberOfCustomers);
}
void MapData::SaveHairdresserCustomer(int customerIndex) {
    SaveIndex(customerKey, customerIndex);
}
int MapData::LoadPizzaFlagwire(int numberOfFlagwires) {
    return LoadIndex(flagwireKey, numberOfFlagwires);
}
void MapData::SavePizzaFlagwire(int currentFlagwireIndex) {
    SaveIndex(flagwireKey, currentFlagwireIndex);
}

}  // namespace Tolvo

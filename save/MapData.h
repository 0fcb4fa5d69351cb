#pragma once

#include <glm/vec2.hpp>

#include <string>

namespace Tolvo {

/// The town's small saved states: the hairdresser's next seat and next customer and the flag wire's
/// look (file "Map"), and the position of every town object that keeps its own, in a file named after
/// the object ("Main Camera" for the camera).
class MapData {
public:
    const std::string baseFileName;

    MapData();

    /// The object's saved position; currentPosition when it never saved one or it cannot be read.
    glm::vec2 LoadMapObjectPosition(const std::string& fileName, glm::vec2 currentPosition);
    void SaveMapObjectPosition(glm::vec2 newPosition, const std::string& fileName);

    /// Each saved index is below the count that the caller has (seats, customers, flag wire pictures);
    /// never saved, unreadable or not below the count, it is 0.
    int LoadHairdresserSeat(int numberOfSeats);
    void SaveHairdresserSeat(int currentHairdresserSeatIndex);
    int LoadHairdresserCustomer(int numberOfCustomers);
    void SaveHairdresserCustomer(int customerIndex);
    int LoadPizzaFlagwire(int numberOfFlagwires);
    void SavePizzaFlagwire(int currentFlagwireIndex);

private:
    int LoadIndex(const char* key, int count);
    void SaveIndex(const char* key, int index);
};

}  // namespace Tolvo

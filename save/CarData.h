#pragma once

#include "save/CreationRecord.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo {

/// A car the child built in the car shop: its blueprint, the colour of each part, and, once it drives
/// in the town, where it stands and which way it shows.
class CarData : public CreationRecord {
public:
    CarData();

    CarType carType() const { return fields.carType; }
    /// True: the side view; false: the front view.
    bool isHorozontalOrientation() const { return fields.isHorozontalOrientation; }
    /// One colour per coloured part, in the order the car shop hands them over.
    const std::vector<CarPartColor>& allPartsColors() const { return fields.allPartsColors; }

    /// Fills a new car before the make; memory only.
    void SetNewCarType(CarType type, std::vector<CarPartColor> allColors);
    /// The make's write of "ofType", "hasSpawned" (false) and "allPartsColors". True when written.
    bool SaveCarData(const std::string& fileName) const;
    /// Reads file "Car" + index; true when it read whole.
    bool LoadCarData(int index);
    /// Writes "mapPosition" and "isHorizontalOrientation" together; the orientation in memory stays.
    void SaveCarPosition(glm::vec2 newPosition, bool isHorizontalOrientation);
    /// Marks the car shown in the town.
    void BringCarOut();

private:
    struct Fields {
        CarType carType = CarType::Type1;
        bool isHorozontalOrientation = true;
        std::vector<CarPartColor> allPartsColors;
    };
    Fields fields;
};

}  // namespace Tolvo

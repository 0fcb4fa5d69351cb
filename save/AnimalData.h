#pragma once

#include "save/CreationRecord.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo {

/// A pet the child built in the animal shop: its body, the eyes and food pieces on it with their places
/// on the body, and, once it is in the town, where it stands and whether it stands on a hoop.
class AnimalData : public CreationRecord {
public:
    AnimalData();

    AnimalType animalType() const { return fields.animalType; }
    bool isStandingOnHoop() const { return fields.isStandingOnHoop; }
    /// The parts in the order they were placed.
    const std::vector<AnimalPartType>& allPartsTypes() const { return fields.allPartsTypes; }
    /// For each part, its place on the body (canvas units / 100).
    const std::vector<glm::vec2>& allPartsPositions() const { return fields.allPartsPositions; }

    void SetNewAnimalType(AnimalType type, std::vector<AnimalPartType> allParts,
                          std::vector<glm::vec2> allPositions);
    /// The make's write of "ofType", "hasSpawned" (false), "allPartsTypes", "allPartsPositions" and
    /// "isStandingOnHoop" (false).
    bool SaveAnimalData(const std::string& fileName) const;
    bool LoadAnimalData(int index);
    /// Writes "mapPosition"; then, only when the hoop flag differs from the one in memory, the flag.
    void SaveAnimalPosition(glm::vec2 newPosition, bool isOnHoop);
    void BringAnimalOut();

private:
    struct Fields {
        AnimalType animalType = AnimalType::Shape1;
        bool isStandingOnHoop = false;
        std::vector<AnimalPartType> allPartsTypes;
        std::vector<glm::vec2> allPartsPositions;
    };
    Fields fields;
};

}  // namespace Tolvo

#pragma once

#include "save/CreationRecord.h"
#include "save/SavedEnumerations.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Tolvo {

/// A hairstyle the child made at the hairdresser: the customer who got it and the petals around the
/// head, each placed petal with a mirrored twin, and, once the customer is in the town, where they stand.
class HairstyleData : public CreationRecord {
public:
    HairstyleData();

    CustomerLeafType customerLeafType() const { return fields.customerLeafType; }
    /// n entries: the kind of each placed petal, in placement order.
    const std::vector<PetalHairType>& allPetalHairTypes() const { return fields.allPetalHairTypes; }
    /// 2n entries: the placed petals' places, then their twins' in the same order.
    const std::vector<glm::vec2>& allPetalsPositions() const { return fields.allPetalsPositions; }
    /// 2n entries in the same layout as the places.
    const std::vector<glm::quat>& allPetalsRotations() const { return fields.allPetalsRotations; }

    void SetNewHairstyleType(CustomerLeafType type, std::vector<PetalHairType> allPetalHairs,
                             std::vector<glm::vec2> allPositions, std::vector<glm::quat> allRotations);
    /// The make's write of "hasSpawned" (false), "customerLeafType" and the three petal arrays.
    bool SaveHairstyleData(const std::string& fileName) const;
    bool LoadHairstyleData(int index);
    void SaveHairstylePosition(glm::vec2 newPosition);
    void SpawnAHairstyle();

private:
    struct Fields {
        CustomerLeafType customerLeafType = CustomerLeafType::Type1;
        std::vector<PetalHairType> allPetalHairTypes;
        std::vector<glm::vec2> allPetalsPositions;
        std::vector<glm::quat> allPetalsRotations;
    };
    Fields fields;
};

}  // namespace Tolvo

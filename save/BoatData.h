#pragma once

#include "save/CreationRecord.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo {

/// A boat the child built in the boat shop: its blueprint and the look of each part of its plan, and,
/// once it sails in the town, where it is. A boat has one view, so no orientation.
class BoatData : public CreationRecord {
public:
    BoatData();

    BoatType boatType() const { return fields.boatType; }
    /// The variation of each part, in the order of the plan's parts.
    const std::vector<BoatPartVariation>& allPartsVariations() const { return fields.allPartsVariations; }

    void SetNewBoatType(BoatType type, std::vector<BoatPartVariation> allVariations);
    /// The make's write of "hasSpawned" (false), "boatType" and "allPartsVariations".
    bool SaveBoatData(const std::string& fileName) const;
    bool LoadBoatData(int index);
    void SaveBoatPosition(glm::vec2 newPosition);
    void BringBoatOut();

private:
    struct Fields {
        BoatType boatType = BoatType::Type1;
        std::vector<BoatPartVariation> allPartsVariations;
    };
    Fields fields;
};

}  // namespace Tolvo

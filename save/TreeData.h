#pragma once

#include "save/CreationRecord.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo {

/// A tree the child decorated in the plant nursery: the young tree and the pasta on each spot of its
/// crown, and, once it is planted in the town, where it stands.
class TreeData : public CreationRecord {
public:
    TreeData();

    TreeType treeType() const { return fields.treeType; }
    /// The pasta on each spot of the crown, in the crown's spot order.
    const std::vector<PastaType>& allPastaTypes() const { return fields.allPastaTypes; }

    void SetNewTreeType(TreeType type, std::vector<PastaType> allPastas);
    /// The make's write of "ofType", "hasSpawned" (false) and "allPastaTypes".
    bool SaveTreeData(const std::string& fileName) const;
    bool LoadTreeData(int index);
    void SaveTreePosition(glm::vec2 newPosition);
    void SpawnATree();

private:
    struct Fields {
        TreeType treeType = TreeType::Circle1;
        std::vector<PastaType> allPastaTypes;
    };
    Fields fields;
};

}  // namespace Tolvo

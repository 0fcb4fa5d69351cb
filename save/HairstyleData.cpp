/*
 * Holds one hairstyle and moves it between memory and its store file. For a new one,
 * SetNewHairstyleType fills the fields and SaveHairstyleData then writes them; LoadHairstyleData
 * reads the same keys back. The position and the placed state go through the CreationRecord base.
 */
#include "save/HairstyleData.h"

#include "save/DataManager.h"

namespace Tolvo {

HairstyleData::HairstyleData()
    : CreationRecord(DataManager::defaultHairstyleFileName, "hairstyle", "hairstyle") {}

// The caller passes n kinds but 2n positions and rotations, as the twins follow the placed petals.
// Three petals make 3 kinds and 6 positions, and the petal at index 1 has its twin at index 4.
void HairstyleData::SetNewHairstyleType(CustomerLeafType type, std::vector<PetalHairType> allPetalHairs,
                                        std::vector<glm::vec2> allPositions,
                                        std::vector<glm::quat> allRotations) {
    fields.customerLeafType = type;
    fields.allPetalHairTypes = std::move(allPetalHairs);
    fields.allPetalsPositions = std::move(allPositions);
    fields.allPetalsRotations = std::move(allRotations);
}

bool HairstyleData::SaveHairstyleData(const std::string& fileName) const {
    return WriteRecord(fileName, Engine::StoreKeys()
                                     .Set("hasSpawned", false)
                                     .Set("customerLeafType", fields.customerLeafType)
                                     .Set("allPetalHairTypes", fields.allPetalHairTypes)
                                     .Set("allPetalsPositions", fields.allPetalsPositions)
                                     .Set("allPetalsRotations", fields.allPetalsRotations));
}

bool HairstyleData::LoadHairstyleData(int index) {
    // The keys and value types must stay those SaveHairstyleData writes, since files already saved
    // are read through them.
    return LoadFields(
        index, fields, [&](Engine::SaveStore& store, const std::string& fileName, bool, Fields& read) {
            read.customerLeafType = store.Load<CustomerLeafType>("customerLeafType", fileName);
            read.allPetalHairTypes = store.Load<std::vector<PetalHairType>>("allPetalHairTypes", fileName);
            read.allPetalsPositions = store.Load<std::vector<glm::vec2>>("allPetalsPositions", fileName);
            read.allPetalsRotations = store.Load<std::vector<glm::quat>>("allPetalsRotations", fileName);
        });
}

void HairstyleData::SaveHairstylePosition(glm::vec2 newPosition) {
    SaveRecordPosition(newPosition);
}

void HairstyleData::SpawnAHairstyle() {
    MarkPlaced();
}

}  // namespace Tolvo

/*
 * Holds one decorated tree in memory and maps it to the keys of its record, leaving file handling,
 * position and placing to CreationRecord. SetNewTreeType changes memory only, so it must come
 * before SaveTreeData, which writes whatever the fields then hold.
 */
#include "save/TreeData.h"

#include "save/DataManager.h"

namespace Tolvo {

TreeData::TreeData() : CreationRecord(DataManager::defaultTreeFileName, "tree", "tree") {}

void TreeData::SetNewTreeType(TreeType type, std::vector<PastaType> allPastas) {
    fields.allPastaTypes = std::move(allPastas);
    fields.treeType = type;
}

bool TreeData::SaveTreeData(const std::string& fileName) const {
    // The key names and value types must match those read in LoadTreeData, or saved trees no
    // longer load.
    return WriteRecord(fileName, Engine::StoreKeys()
                                     .Set("ofType", fields.treeType)
                                     .Set("hasSpawned", false)
                                     .Set("allPastaTypes", fields.allPastaTypes));
}

bool TreeData::LoadTreeData(int index) {
    // The lambda fills the Fields it is handed, not the member directly, and ignores the bool.
    return LoadFields(index, fields,
                      [](Engine::SaveStore& store, const std::string& fileName, bool, Fields& read) {
                          read.treeType = store.Load<TreeType>("ofType", fileName);
                          read.allPastaTypes = store.Load<std::vector<PastaType>>("allPastaTypes", fileName);
                      });
}

void TreeData::SaveTreePosition(glm::vec2 newPosition) {
    SaveRecordPosition(newPosition);
}

void TreeData::SpawnATree() {
    MarkPlaced();
}

}  // namespace Tolvo

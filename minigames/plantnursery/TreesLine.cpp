/*
 * Gathers the places and the saved group in Awake, then in Start fills the places from that
 * group's templates and saves the following group. Awake has to run first, because Start reads
 * both results.
 */
#include "minigames/plantnursery/TreesLine.h"

#include "app/Tools.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/plantnursery/TreeBase.h"
#include "minigames/plantnursery/TreeSpawnspot.h"
#include "save/DataManager.h"

#include <algorithm>

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

void TreesLine::Awake() {
    allSpawnspots.clear();
    for (TreeSpawnspot* spot : GetNode().GetComponentsInChildren<TreeSpawnspot>(true)) {
        allSpawnspots.emplace_back(*spot);
    }
    allTrees.clear();
    currentTreeGroup = DataManager::LoadCurrentTreeGroup();
}

void TreesLine::Start() {
    auto group =
        std::find_if(treeShapeGroups.begin(), treeShapeGroups.end(),
                     [this](const ShapeGroup& entry) { return entry.groupName == currentTreeGroup; });
    if (group != treeShapeGroups.end()) {
        // The draw works on a local copy, so the configured group keeps its list whatever the draw
        // does to its argument.
        std::vector<TemplateRef> templates = group->shapeTemplates;
        if (auto drawn = Tools::GetRandomValuesFromArray(templates, treesOnShelf)) {
            // The shorter side sets the count: three drawn templates and two places give two
            // trees.
            const std::size_t count = std::min(drawn->size(), allSpawnspots.size());
            for (std::size_t j = 0; j < count; ++j) {
                TreeSpawnspot* spot = allSpawnspots[j].Get();
                Node* copy =
                    spot ? SceneBuilder::Instantiate((*drawn)[j], &spot->GetNode(), GetScene()) : nullptr;
                if (TreeBase* tree = copy ? copy->GetComponent<TreeBase>() : nullptr) {
                    allTrees.emplace_back(*tree);
                    spot->SpawnATree(*tree);
                }
            }
        }
    }
    // Wraps round after the last group: with four groups, 3 would be followed by 0. This also runs
    // when no group matched, and currentTreeGroup itself keeps this visit's value.
    const int next = (static_cast<int>(currentTreeGroup) + 1) % EnumCount(TreeGroup{});
    DataManager::SaveCurrentTreeGroup(static_cast<TreeGroup>(next));
}

}  // namespace Tolvo::Minigames::PlantNursery

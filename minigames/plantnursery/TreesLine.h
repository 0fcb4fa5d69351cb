#pragma once
// The tree shelf's content: three young trees of this visit's group, drawn
// at random, one on each place; each visit offers the next group.

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "save/SavedEnumerations.h"

#include <vector>

namespace Tolvo::Minigames::PlantNursery {

class TreeBase;
class TreeSpawnspot;

class TreesLine : public Engine::Component {
public:
    struct ShapeGroup {
        TreeGroup groupName = TreeGroup::Square;
        std::vector<Engine::TemplateRef> shapeTemplates;
        static void Describe(Engine::Fields<ShapeGroup>& fields) {
            fields("groupName", &ShapeGroup::groupName)("shapeTemplates", &ShapeGroup::shapeTemplates);
        }
    };

    static constexpr int treesOnShelf = 3;

    static void Describe(Engine::Type<TreesLine>& type) {
        type.Setting("treeShapeGroups", &TreesLine::treeShapeGroups);
    }

    void Awake() override;
    void Start() override;

    const std::vector<Engine::Ref<TreeBase>>& AllTrees() const { return allTrees; }
    TreeGroup CurrentTreeGroup() const { return currentTreeGroup; }

private:
    std::vector<ShapeGroup> treeShapeGroups;
    std::vector<Engine::Ref<TreeBase>> allTrees;
    std::vector<Engine::Ref<TreeSpawnspot>> allSpawnspots;
    TreeGroup currentTreeGroup = TreeGroup::Square;
};

}  // namespace Tolvo::Minigames::PlantNursery

#pragma once
// A tree the child decorated in the plant nursery, standing in the town with
// the same pasta on each place of its crown. It is dragged about as a whole
// and keeps its place in its record.

#include "engine/render/SpriteRenderer.h"
#include "save/TreeData.h"
#include "town/objects/MovableObject.h"

#include <memory>
#include <vector>

namespace Tolvo::Map {

class PlantedTree : public MovableObject {
public:
    static void Describe(Engine::Type<PlantedTree>& type) {
        DescribeBase(type);
        type.Setting("allPastaPlaces", &PlantedTree::allPastaPlaces)
            .Setting("treeObjectOffsetY", &PlantedTree::treeObjectOffsetY);
    }

    void Start() override;
    /// Places the tree by its record and hangs its pasta on the crown.
    void PlantATree(std::shared_ptr<TreeData> treeData);
    void SavePosition();
    const TreeData* Record() const { return thisTreeData.get(); }

protected:
    void OnDragStarted(Engine::PointerEventData&) override {}
    void OnDragging(Engine::PointerEventData&) override {}
    void OnDragEnded(Engine::PointerEventData& eventData) override;

private:
    void HangPasta();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> allPastaPlaces;
    float treeObjectOffsetY = 0.2f;  // world units the finger holds it below its foot
    std::shared_ptr<TreeData> thisTreeData;
};

}  // namespace Tolvo::Map

#pragma once
// A young tree on the nursery's shelf: the child drags it onto ReredIro's
// tree cart. Its template names its crown; its saved kind follows from it.

#include "minigames/plantnursery/NurseryPiece.h"
#include "minigames/plantnursery/PlantNurseryEnums.h"

namespace Tolvo::Minigames::PlantNursery {

class TreeBase : public NurseryPiece {
public:
    static void Describe(Engine::Type<TreeBase>& type) {
        DescribeBase(type);
        type.Setting("crown", &TreeBase::crown)
            .Handler("TreeRemovedFromSelection", &TreeBase::TreeRemovedFromSelection);
    }

    void Start() override;
    /// On the cart: the nursery goes on with it, and it stays there.
    void TreeSelected();
    void TreeRemovedFromSelection() { RemoveFromSelection(); }

    const TreeCrown& Crown() const { return crown; }
    TreeType TypeOfTree() const { return typeOfTree; }

protected:
    void OnDragging(Engine::PointerEventData& data) override { DragWatched(data); }
    void OnDragEnded(Engine::PointerEventData& data) override { DragWatchedEnded(data); }

private:
    TreeCrown crown;
    TreeType typeOfTree = TreeType::Circle1;
};

}  // namespace Tolvo::Minigames::PlantNursery

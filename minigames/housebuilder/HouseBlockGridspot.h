#pragma once
// One cell of the building grid: it takes a block when it is free and, under
// a silhouette, only a block of the shape of the outline there, whose
// outline it lights while such a block hovers over it.

#include "engine/scene/Types.h"
#include "engine/ui/Image.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/kit/Dropspot.h"

namespace Tolvo::Minigames::HouseBuilder {

class HouseBlock;

class HouseBlockGridspot : public Dropspot {
public:
    static void Describe(Engine::Type<HouseBlockGridspot>& type) { DescribeBase(type); }

    bool IsAbleToPlacePiece(DropspotPiece& piece) override;
    void DraggableHoveringOver(DropspotPiece& piece) override;
    void DraggableExitingHover(DropspotPiece& piece) override;
    void RemovePiece(DropspotPiece* piece) override;

    /// The silhouette's outline that belongs here, and the block's shape.
    void AddBlockGroup(BuildingBlockGroup group, Engine::Image* backgroundImage);
    /// Holds a block that lies on it without being its hovered cell.
    void PlaceWithoutChecking(DropspotPiece& piece);
    void AddBlockForGridcount(HouseBlock& newBlock);
    void RemoveBlockForGridcount(HouseBlock& removedBlock);

    bool IsSilhouettespot() const { return isSilhouettespot; }
    BuildingBlockGroup BlockGroup() const { return blockGroup; }
    Engine::Image* DragoverImage() const { return dragoverImage.Get(); }

protected:
    void Awake() override;
    void PlacingPiece(DropspotPiece& piece) override;

private:
    bool IsBlockOfThisGroup(DropspotPiece& piece) const;
    void SetOutlineAlpha(float alpha);

    Engine::Ref<BlockGridArea> scriptBlockGridArea;
    BuildingBlockGroup blockGroup = BuildingBlockGroup::Square;
    bool isSilhouettespot = false;
    Engine::Ref<Engine::Image> dragoverImage;
};

}  // namespace Tolvo::Minigames::HouseBuilder

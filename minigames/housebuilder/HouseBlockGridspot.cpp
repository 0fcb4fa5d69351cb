/*
 * Decides whether a block may lie on this cell, remembers the piece that does, and lights the
 * silhouette outline while a matching block hovers. AddBlockGroup turns a plain cell into a
 * silhouette cell, and the later shape checks rest on that mark. Counting blocks is passed on to
 * the BlockGridArea found among the cell's parents.
 */
#include "minigames/housebuilder/HouseBlockGridspot.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "minigames/housebuilder/HouseBlock.h"
#include "minigames/housebuilder/HouseBlockSpawnspot.h"
#include "minigames/housebuilder/HouseBlocksManager.h"
#include "minigames/housebuilder/HouseBuilderManager.h"

#include <fmt/format.h>
#include <algorithm>

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

namespace {
constexpr float outlineLit = 1;

constexpr float outlineDark = 0;
}  // namespace

void HouseBlockGridspot::Awake() {
    Dropspot::Awake();
    scriptBlockGridArea = Ref<BlockGridArea>(Tools::FindInParents<BlockGridArea>(&GetNode()));
}

// Free building takes a block of any group. Otherwise the cell must have been marked by
// AddBlockGroup and the groups must match.
bool HouseBlockGridspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    auto* block = piece.GetNode().GetComponent<HouseBlock>();
    if (!block) {
        Log::Error("Cant get house block from dragged piece " + GetNode().Name());
        return false;
    }
    HouseBuilderManager* shop = HouseBuilderManager::Instance();
    if (shop && shop->IsFreeBuilding()) {
        return true;
    }
    // blockGroup starts out as Square, so without the isSilhouettespot test an unmarked cell would
    // accept square blocks.
    return isSilhouettespot && block->GroupOf() == blockGroup;
}

void HouseBlockGridspot::PlacingPiece(DropspotPiece& piece) {
    placedPiece = Ref<DropspotPiece>(piece);
}

// Stores the piece without asking IsAbleToPlacePiece, so the caller must already have settled that
// the block may cover this cell.
void HouseBlockGridspot::PlaceWithoutChecking(DropspotPiece& piece) {
    placedPiece = Ref<DropspotPiece>(piece);
}

// The argument is ignored: whichever piece is passed, the cell ends up empty.
void HouseBlockGridspot::RemovePiece(DropspotPiece*) {
    placedPiece.Reset();
}

// A null image leaves the cell without an outline to light, yet it still counts as a silhouette
// cell and still checks the shape.
void HouseBlockGridspot::AddBlockGroup(BuildingBlockGroup group, Image* backgroundImage) {
    dragoverImage = backgroundImage ? Ref<Image>(*backgroundImage) : Ref<Image>();
    blockGroup = group;
    isSilhouettespot = true;
}

bool HouseBlockGridspot::IsBlockOfThisGroup(DropspotPiece& piece) const {
    auto* block = piece.GetNode().GetComponent<HouseBlock>();
    return block && block->GroupOf() == blockGroup;
}

// Needs dragoverImage to be set; both callers test it first.
void HouseBlockGridspot::SetOutlineAlpha(float alpha) {
    Image& image = *dragoverImage;
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

void HouseBlockGridspot::DraggableHoveringOver(DropspotPiece& piece) {
    Ref<DropspotPiece> link(piece);
    // Each piece is listed once, so repeated hover calls do not upset the count and a single exit
    // removes it fully.
    if (std::find(hoveringPieces.begin(), hoveringPieces.end(), link) != hoveringPieces.end()) {
        return;
    }
    hoveringPieces.push_back(link);
    if (!IsPiecePlaced() && dragoverImage && hoveringPieces.size() == 1 && IsBlockOfThisGroup(piece)) {
        SetOutlineAlpha(outlineLit);
    }
}

void HouseBlockGridspot::DraggableExitingHover(DropspotPiece& piece) {
    auto found = std::find(hoveringPieces.begin(), hoveringPieces.end(), Ref<DropspotPiece>(piece));
    if (found == hoveringPieces.end()) {
        return;
    }
    hoveringPieces.erase(found);
    // With two matching pieces over the cell, the first to leave keeps the outline lit and the
    // second, emptying the list, darkens it.
    if (!IsPiecePlaced() && dragoverImage && hoveringPieces.empty() && IsBlockOfThisGroup(piece)) {
        SetOutlineAlpha(outlineDark);
    }
}

void HouseBlockGridspot::AddBlockForGridcount(HouseBlock& newBlock) {
    // A cell with no grid area above it skips the count without an error.
    if (BlockGridArea* grid = scriptBlockGridArea.Get()) {
        grid->AddBlock(newBlock, true);
    }
}

void HouseBlockGridspot::RemoveBlockForGridcount(HouseBlock& removedBlock) {
    if (BlockGridArea* grid = scriptBlockGridArea.Get()) {
        grid->RemoveBlock(removedBlock, true);
    }
}

}  // namespace Tolvo::Minigames::HouseBuilder

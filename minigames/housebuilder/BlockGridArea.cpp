/*
 * Builds the cells of the building ground and keeps the list of blocks standing on it. Start
 * clones the template into cells filed by their anchored position, and Cell finds them again by
 * computing that position. ActivateGrid sets the difficulty that AddBlock and RemoveBlock consult
 * for the counter dots, so it should come before any block is placed. The getters for kinds and
 * places read the same list of blocks, whose links may have gone empty.
 */
#include "minigames/housebuilder/BlockGridArea.h"

#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "minigames/housebuilder/HouseBlock.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBlockSpawnspot.h"
#include "minigames/housebuilder/HouseBlocksManager.h"
#include "minigames/housebuilder/HouseBuilderManager.h"

#include <fmt/format.h>
#include <algorithm>

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

void BlockGridArea::Awake() {
    stageImages.clear();
    // Gathers the pictures on this node and on all its ancestors; BuildingAccepted switches them
    // on.
    for (Node* node = &GetNode(); node; node = node->Parent()) {
        if (Image* image = node->GetComponent<Image>()) {
            stageImages.emplace_back(*image);
        }
    }
}

void BlockGridArea::OnEnable() {
    gridTiles.clear();
}

void BlockGridArea::Start() {
    canvas = Ref<Canvas>(Tools::FindInParents<Canvas>(&GetNode()));
    if (!canvas) {
        Log::Info("Camt find parent canvas, object: " + GetNode().Name() + " wont be initiated");
        return;
    }
    // The cell size has to be known before GenerateGrid, which uses it as the step between cells.
    if (Node* cell = templateCell.Get()) {
        squareSize = cell->GetRect().width;
    }
    GenerateGrid();
}

void BlockGridArea::GenerateGrid() {
    Node* cell = templateCell.Get();
    if (!cell) {
        return;
    }
    glm::vec2 origin = cell->AnchoredPosition();
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < height; ++x) {
            Node* copy = SceneBuilder::Clone(*cell, &GetNode(), GetScene());
            if (!copy) {
                continue;
            }
            copy->SetActive(true);
            // Cells step out from the template's own place. With the template at (-330, -330) and
            // a side of 60, x 2 and y 1 land at (-210, -270).
            copy->SetAnchoredPosition(origin + squareSize * glm::vec2(x, y));
            copy->SetLocalEulerAngles({0, 0, 0});
            copy->SetName(fmt::format("Tile {0} {1}", x, y));
            // Each copy goes to the front of the child list, so the children that were there
            // before stay behind all the tiles in order.
            copy->SetAsFirstSibling();
            auto* spot = copy->GetComponent<HouseBlockGridspot>();
            if (!spot) {
                Log::Error("Cant get house grid spot from object " + GetNode().Name());
                continue;
            }
            // The key is read back from the node after placing. A copy without a grid spot gets no
            // key, so Cell answers null for it.
            glm::vec2 key = copy->AnchoredPosition();
            gridTiles[{key.x, key.y}] = Ref<HouseBlockGridspot>(*spot);
        }
    }
    // The template is only a pattern, but its position is still read by Cell, so it must stay
    // where it is.
    cell->SetActive(false);
}

HouseBlockGridspot* BlockGridArea::Cell(int column, int row) const {
    Node* cell = templateCell.Get();
    if (!cell || column < 0 || row < 0 || column >= height || row >= width) {
        return nullptr;
    }
    // The map compares floats exactly, so this has to remain the same sum that placed the cell in
    // GenerateGrid. Moving the template or changing squareSize afterwards would make the lookups
    // miss.
    glm::vec2 key = cell->AnchoredPosition() + squareSize * glm::vec2(column, row);
    auto found = gridTiles.find({key.x, key.y});
    return found == gridTiles.end() ? nullptr : found->second.Get();
}

void BlockGridArea::ActivateGrid(BuildingDifficulty difficulty) {
    for (auto& [key, link] : gridTiles) {
        if (HouseBlockGridspot* spot = link.Get()) {
            spot->ToggleActivateCollider(true);
        }
    }
    buildingDifficulty = difficulty;
    if (difficulty == BuildingDifficulty::Free) {
        if (Node* counter = counterImage.Get()) {
            counter->SetActive(true);
        }
    }
}

void BlockGridArea::AddBlock(HouseBlock& addedBlock, bool) {
    if (buildingDifficulty == BuildingDifficulty::Free) {
        // Counted before the block joins the list, so the count is the index of the next unlit
        // dot: with 3 blocks down, dots 0 to 2 are lit and dot 3 lights now.
        ChangeCounter(GetBlocksCount(), true);
    }
    placedBlocks.emplace_back(addedBlock);
    if (HouseBuilderManager* shop = HouseBuilderManager::Instance()) {
        shop->BlockPlaced();
    }
}

void BlockGridArea::RemoveBlock(HouseBlock& removedBlock, bool) {
    auto found = std::find(placedBlocks.begin(), placedBlocks.end(), Ref<HouseBlock>(removedBlock));
    if (found != placedBlocks.end()) {
        placedBlocks.erase(found);
    }
    // The manager is told after the list has changed, so a count it asks for already leaves this
    // block out.
    if (HouseBuilderManager* shop = HouseBuilderManager::Instance()) {
        shop->BlockRemoved();
    }
    if (buildingDifficulty == BuildingDifficulty::Free) {
        // Here the count is taken after the erase. Going from 4 blocks to 3 turns off dot 3, the
        // last one lit, whichever block was lifted; dots show a number, not particular blocks.
        ChangeCounter(GetBlocksCount(), false);
    }
}

void BlockGridArea::ChangeCounter(int dotIndex, bool isActive) {
    // Blocks beyond the number of dots simply light nothing.
    if (dotIndex < 0 || dotIndex >= static_cast<int>(dots.size())) {
        return;
    }
    if (Image* dot = dots[static_cast<std::size_t>(dotIndex)].Get()) {
        dot->SetColor(isActive ? greenColor : blueColor);
    }
}

void BlockGridArea::ToggleBlocksActive(bool isActive) {
    for (auto& link : placedBlocks) {
        if (HouseBlock* block = link.Get()) {
            block->ToogleActive(isActive);
        }
    }
}

void BlockGridArea::BuildingAccepted() {
    ToggleBlocksActive(false);
    for (auto& link : stageImages) {
        if (Image* image = link.Get()) {
            image->SetEnabled(true);
        }
    }
}

void BlockGridArea::TurnOffCounter() {
    if (Node* counter = counterImage.Get()) {
        counter->SetActive(false);
    }
}

std::vector<HouseBlockType> BlockGridArea::GetBlocksTypes() {
    allBlocksTypes.clear();
    for (auto& link : placedBlocks) {
        if (HouseBlock* block = link.Get()) {
            allBlocksTypes.push_back(block->TypeOf());
        }
    }
    return allBlocksTypes;
}

// Walks the list in the same order as GetBlocksTypes and skips the same empty links, so entry i of
// both answers belongs to one block, as long as no block is added or removed between the two
// calls.
std::vector<glm::vec2> BlockGridArea::GetBlocksPositions() {
    allBlocksPositions.clear();
    for (auto& link : placedBlocks) {
        if (HouseBlock* block = link.Get()) {
            allBlocksPositions.push_back(block->GetBlockPosition());
        }
    }
    return allBlocksPositions;
}

void BlockGridArea::ChangeParentToGrid() {
    for (auto& link : placedBlocks) {
        if (HouseBlock* block = link.Get()) {
            block->ChangeParentToGrid(GetNode());
        }
    }
}

}  // namespace Tolvo::Minigames::HouseBuilder

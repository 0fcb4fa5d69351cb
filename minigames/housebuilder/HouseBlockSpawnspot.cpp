/*
 * Keeps the list of block copies still waiting at one wagon. Lifting a copy takes it off the list
 * and hides the others; returning it puts it back and shows them all again.
 */
#include "minigames/housebuilder/HouseBlockSpawnspot.h"

#include "engine/core/Log.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBuilderManager.h"
#include "minigames/housebuilder/Vazoz.h"

#include <algorithm>

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

void HouseBlockSpawnspot::Awake() {
    Spawnspot::Awake();
    spawnedBlocks.clear();
}

void HouseBlockSpawnspot::TakePiece(DraggableObject& piece) {
    auto* block = piece.GetNode().GetComponent<HouseBlock>();
    if (!block) {
        Log::Error("Cant get HouseBlock component from dragged object");
        return;
    }
    auto found = std::find(spawnedBlocks.begin(), spawnedBlocks.end(), Ref<HouseBlock>(*block));
    if (found != spawnedBlocks.end()) {
        // The lifted block must leave the list before the toggle below, which reaches every listed
        // block and would hide it too. Of seven waiting copies, six are then hidden.
        spawnedBlocks.erase(found);
    }
    ToogleOtherBlockActive(false);
}

void HouseBlockSpawnspot::ReturnPiece(DraggableObject& piece) {
    auto* block = piece.GetNode().GetComponent<HouseBlock>();
    if (!block) {
        Log::Error("Cant get HouseBlock component from deagged object");
        return;
    }
    Ref<HouseBlock> link(*block);
    // A block that comes back while still listed is not added twice; TakePiece erases only one
    // entry, so a second would stay behind.
    if (std::find(spawnedBlocks.begin(), spawnedBlocks.end(), link) == spawnedBlocks.end()) {
        spawnedBlocks.push_back(link);
    }
    // Runs after the block is back on the list, so the returned copy is switched on with the rest.
    ToogleOtherBlockActive(true);
}

void HouseBlockSpawnspot::SpawnBlock(HouseBlock& block) {
    spawnedBlocks.emplace_back(block);
    block.SetSpawnSpot(*this);
}

void HouseBlockSpawnspot::ToogleOtherBlockActive(bool isActive) {
    for (auto& link : spawnedBlocks) {
        if (HouseBlock* block = link.Get()) {
            block->ToogleObjectActive(isActive);
        }
    }
}

}  // namespace Tolvo::Minigames::HouseBuilder

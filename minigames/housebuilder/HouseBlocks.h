#pragma once
// The blocks of the house builder and the train that brings them: seven
// copies of each of the 28 blocks ride on its wagons, on a shelf that
// scrolls sideways. A block is pulled up off its wagon and dropped on the
// grid, where it covers the cells under its probes.

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/kit/ShelfPiece.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class HouseBlockSpawnspot;

/// One wooden block: a square, an upright or lying plank, a left or right
/// roof, or a dome. Its first child is the probe that finds the cell it is
/// dropped on; the further children are the probes of the other cells it
/// covers.
class HouseBlock : public ShelfPiece {
public:
    static void Describe(Engine::Type<HouseBlock>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &HouseBlock::typeOf).Setting("groupOf", &HouseBlock::groupOf);
    }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void SetSpawnSpot(Spawnspot& spot) override;
    void PlaceOnDropSpot() override;
    void ChangeParentToGrid(Engine::Node& gridParent);
    /// The anchored position on its parent, in the saved unit.
    glm::vec2 GetBlockPosition() const;
    void ToogleActive(bool isActive);
    void ToogleObjectActive(bool isActive);

    HouseBlockType TypeOf() const { return typeOf; }
    BuildingBlockGroup GroupOf() const { return groupOf; }
    HouseBlockSpawnspot* SpawnPlace() const { return spawnPlace.Get(); }
    const std::vector<Engine::Ref<Engine::Node>>& RaycastPoints() const { return raycastPoints; }
    /// The further cells it holds on the grid.
    const std::vector<Engine::Ref<Dropspot>>& AllDropspots() const { return allDropspots; }

protected:
    void Awake() override;
    void Start() override;
    void OnDragStarted(Engine::PointerEventData& data) override;
    void OnDragging(Engine::PointerEventData& data) override;
    void OnDragEnded(Engine::PointerEventData& data) override;
    void ReturnToSpawnPoint() override;
    void OnPulledOut() override;
    void OnLiftCancelled() override;

private:
    void ForgetCoveredCells();
    glm::vec2 ProbeWorld(std::size_t index) const;
    /// Back to its wagon without a word: a press that only scrolled the train.
    void ReturnQuietly();

    HouseBlockType typeOf = HouseBlockType::Type1;
    BuildingBlockGroup groupOf = BuildingBlockGroup::Square;
    Engine::Ref<HouseBlockSpawnspot> spawnPlace;
    std::vector<Engine::Ref<Engine::Node>> raycastPoints;
    std::vector<Engine::Ref<Dropspot>> allDropspots;
    bool isPulledOut = false;
};

/// A wagon's place on the train: the copies of one block wait stacked there.
class HouseBlockSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<HouseBlockSpawnspot>& type) { DescribeBase(type); }

    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    void SpawnBlock(HouseBlock& block);
    /// Every waiting copy shown or hidden.
    void ToogleOtherBlockActive(bool isActive);
    HouseBlockSpawnspot& GetSpawnPlace() { return *this; }
    const std::vector<Engine::Ref<HouseBlock>>& SpawnedBlocks() const { return spawnedBlocks; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<HouseBlock>> spawnedBlocks;
};

/// The train of blocks: it fills its wagons, rolls in from the side when the
/// stage grows, and then runs its wagons past.
class HouseBlocksManager : public Engine::Component {
public:
    static void Describe(Engine::Type<HouseBlocksManager>& type) {
        type.Setting("trainParent", &HouseBlocksManager::trainParent)
            .Setting("trainParentOutPositon", &HouseBlocksManager::trainParentOutPositon)
            .Setting("viewport", &HouseBlocksManager::viewport)
            .Setting("blocksTemplates", &HouseBlocksManager::blocksTemplates)
            .Setting("scrollTime", &HouseBlocksManager::scrollTime)
            .Setting("startMovementTime", &HouseBlocksManager::startMovementTime)
            .Setting("delayTime", &HouseBlocksManager::delayTime);
    }

    static constexpr int blockSpawnCount = 7;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    const std::vector<Engine::Ref<HouseBlockSpawnspot>>& AllSpawnspots() const { return allSpawnspots; }
    bool HasArrived() const { return hasArrived; }

private:
    Engine::Ref<Engine::Node> trainParent;
    Engine::Ref<Engine::Node> trainParentOutPositon;
    /// The window the wagons scroll in; the last wagon stops at its right edge.
    Engine::Ref<Engine::Node> viewport;
    float trainParentStartPositionX = 0;
    float trainParentOutPositionX = 0;
    std::vector<Engine::TemplateRef> blocksTemplates;
    std::vector<Engine::Ref<HouseBlockSpawnspot>> allSpawnspots;
    float contentWidthSize = 0;
    float scrollTime = 5;            // seconds
    float startMovementTime = 1.5f;  // seconds
    float delayTime = 1;             // seconds
    bool hasArrived = false;
};

}  // namespace Tolvo::Minigames::HouseBuilder

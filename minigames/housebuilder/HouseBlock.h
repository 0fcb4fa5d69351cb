#pragma once
// One wooden block of the house builder: a square, an upright or lying
// plank, a left or right roof, or a dome, pulled up off its wagon and
// dropped on the grid. Its first child is the probe that finds the cell it
// is dropped on; the further children are the probes of the other cells it
// covers. On the train a touch pad around it, wider than the block at rest,
// takes a small finger's press.

#include "engine/scene/Types.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/kit/ShelfPiece.h"
#include "minigames/kit/Spawnspot.h"
#include "save/SavedEnumerations.h"

#include <glm/glm.hpp>
#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class HouseBlockSpawnspot;

class HouseBlock : public ShelfPiece {
public:
    static void Describe(Engine::Type<HouseBlock>& type) {
        DescribeBase(type);
        type.Setting("typeOf", &HouseBlock::typeOf)
            .Setting("groupOf", &HouseBlock::groupOf)
            .Setting("touchPad", &HouseBlock::touchPad);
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
    /// A clear picture about the block that is pressed as the block while it
    /// waits on the train; on the grid the block's own picture is pressed,
    /// so that a press beside a block never lifts its neighbour.
    Engine::Ref<Engine::Node> touchPad;
};

}  // namespace Tolvo::Minigames::HouseBuilder

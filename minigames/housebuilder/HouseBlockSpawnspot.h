#pragma once
// A wagon's place on the train of blocks: the copies of one block wait
// stacked there, and one lifted off hides the rest until it is placed.

#include "engine/scene/Types.h"
#include "minigames/housebuilder/HouseBlock.h"
#include "minigames/kit/Spawnspot.h"

#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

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

}  // namespace Tolvo::Minigames::HouseBuilder

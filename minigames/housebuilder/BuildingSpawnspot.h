#pragma once
// A card's place in the row of cards, where a card goes back when it is let
// go beside the holder.

#include "engine/scene/Types.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"
#include "minigames/kit/Spawnspot.h"

namespace Tolvo::Minigames::HouseBuilder {

class BuildingSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<BuildingSpawnspot>& type) {
        DescribeBase(type);
        type.Setting("difficultyOf", &BuildingSpawnspot::difficultyOf);
    }

    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    void SetSpawnSpot(Building& blueprint) { blueprint.SetSpawnSpot(*this); }
    BuildingDifficulty GetDifficulty() const { return difficultyOf; }

private:
    BuildingDifficulty difficultyOf = BuildingDifficulty::Easy;
};

}  // namespace Tolvo::Minigames::HouseBuilder

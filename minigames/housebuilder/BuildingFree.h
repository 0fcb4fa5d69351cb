#pragma once
// The free card: with it any block goes on any free cell of the grid.

#include "engine/scene/Types.h"
#include "minigames/housebuilder/Building.h"

namespace Tolvo::Minigames::HouseBuilder {

class BuildingFree : public Building {
public:
    static void Describe(Engine::Type<BuildingFree>& type) { DescribeCard(type); }

protected:
    void Awake() override;
};

}  // namespace Tolvo::Minigames::HouseBuilder

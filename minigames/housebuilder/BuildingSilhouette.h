#pragma once
// A card with a house's silhouette: an outline for each of its seven blocks,
// which it hands to the grid's cells under them once the stage has grown.

#include "engine/scene/Types.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/HouseBuilderTypes.h"

#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class BuildingSilhouette : public Building {
public:
    /// One block of the silhouette: its shape, and a point over its cell.
    struct BlockPosition {
        BuildingBlockGroup group = BuildingBlockGroup::Square;
        Engine::Ref<Engine::Node> raycast;
        static void Describe(Engine::Fields<BlockPosition>& fields) {
            fields("group", &BlockPosition::group)("raycast", &BlockPosition::raycast);
        }
    };

    static void Describe(Engine::Type<BuildingSilhouette>& type) {
        DescribeCard(type);
        type.Setting("allBlocksPositions", &BuildingSilhouette::allBlocksPositions);
    }

    /// Tells each cell under an outline which block it takes.
    void MarkAllDropspotsGroups();
    const std::vector<BlockPosition>& AllBlocksPositions() const { return allBlocksPositions; }

private:
    std::vector<BlockPosition> allBlocksPositions;
};

}  // namespace Tolvo::Minigames::HouseBuilder

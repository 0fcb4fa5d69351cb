#pragma once
// Registers the house builder's components and enumerations, so that its
// scene can name them.

namespace Tolvo::Minigames::HouseBuilder {

/// The difficulty of a building card: a silhouette to fill, or the free card.
enum class BuildingDifficulty { Easy, Hard, Free };
/// Which of the four silhouettes of a difficulty.
enum class BuildingSilhouetteType { First, Second, Third, Fourth };
/// The shape of a block, which a silhouette's outline asks for.
enum class BuildingBlockGroup {
    Square,
    RectangleVertical,
    RectangleHorizontal,
    TriangleLeft,
    TriangleRight,
    Dome
};

constexpr int buildingDifficultyCount = 3;
constexpr int buildingSilhouetteTypeCount = 4;

void RegisterHouseBuilderTypes();

}  // namespace Tolvo::Minigames::HouseBuilder

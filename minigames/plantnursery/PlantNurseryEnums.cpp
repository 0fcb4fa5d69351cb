/*
 * Turns a crown's shape and level into its saved kind of tree by arithmetic instead of a table.
 */
#include "minigames/plantnursery/PlantNurseryEnums.h"

#include "engine/core/Log.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

namespace {
constexpr int levelsPerShape = 4;
}

TreeType TreeTypeOf(CrownShape shape, CrownDifficulty difficulty) {
    const int level = static_cast<int>(difficulty);
    const bool isKnownLevel = level >= 0 && level < levelsPerShape;
    switch (shape) {
        case CrownShape::Circle:
        case CrownShape::Triangle:
        case CrownShape::Square:
            if (!isKnownLevel) {
                Log::Error(shape == CrownShape::Circle     ? "Unknown circle crown type"
                           : shape == CrownShape::Triangle ? "Unknown tringle crown type"
                                                           : "Unknown square crown type");
                return TreeType::Circle1;
            }
            // TreeType must list four kinds per shape, from 0, in the order of CrownShape: Square
            // (2) with Level3 (2) gives 4 * 2 + 2 = 10, and Circle with Level1 gives 0.
            return static_cast<TreeType>(levelsPerShape * static_cast<int>(shape) + level);
    }
    Log::Error("Unknown crown type");
    return TreeType::Circle1;
}

}  // namespace Tolvo::Minigames::PlantNursery

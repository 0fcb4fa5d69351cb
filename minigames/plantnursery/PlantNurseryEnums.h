#pragma once
// The nursery's own kinds: the flow's stages, a crown's shape, level and
// colours, the stack a pasta comes from, and the young tree's crown as its
// template names it.

#include "engine/scene/Codec.h"
#include "save/SavedEnumerations.h"

namespace Tolvo::Minigames::PlantNursery {

enum class StageNames { Stage0, Stage1, Stage2, Stage3 };
enum class CrownShape { Circle, Triangle, Square };
enum class CrownDifficulty { Level1, Level2, Level3, Level4 };
enum class CrownPattern { TwoColors, ThreeColors };
enum class PastaSpawnPlace { First, Second, Third };

/// What a young tree's crown is: its shape, its colours and its level.
struct TreeCrown {
    CrownShape shapeOf = CrownShape::Circle;
    CrownPattern patternOf = CrownPattern::TwoColors;
    CrownDifficulty difficultyOf = CrownDifficulty::Level1;
    static void Describe(Engine::Fields<TreeCrown>& fields) {
        fields("shapeOf", &TreeCrown::shapeOf)("patternOf", &TreeCrown::patternOf)("difficultyOf",
                                                                                   &TreeCrown::difficultyOf);
    }
};

/// The saved kind of tree of a crown: four levels to each shape. A shape or
/// level out of range logs and gives the first kind.
TreeType TreeTypeOf(CrownShape shape, CrownDifficulty difficulty);

}  // namespace Tolvo::Minigames::PlantNursery

/*
 * Binds the nursery's enum values and component classes to text names in the engine's registries,
 * in one function that keeps no state of its own. The enums come first, then the components, some
 * of which describe settings of those enum types.
 */
#include "minigames/plantnursery/PlantNurseryTypes.h"

#include "engine/scene/Codec.h"
#include "engine/scene/Types.h"
#include "minigames/plantnursery/CrownBase.h"
#include "minigames/plantnursery/CrownPlacesManager.h"
#include "minigames/plantnursery/Handle.h"
#include "minigames/plantnursery/PastaBagBase.h"
#include "minigames/plantnursery/PastaBagCartspot.h"
#include "minigames/plantnursery/PastaBagSpawnspot.h"
#include "minigames/plantnursery/PastaBagsLine.h"
#include "minigames/plantnursery/PastaBase.h"
#include "minigames/plantnursery/PastaCrownspot.h"
#include "minigames/plantnursery/PastaPiecePooler.h"
#include "minigames/plantnursery/PastaPlacesManager.h"
#include "minigames/plantnursery/PastaSpawnspot.h"
#include "minigames/plantnursery/PlantNurseryManager.h"
#include "minigames/plantnursery/ReredIro.h"
#include "minigames/plantnursery/TreeBase.h"
#include "minigames/plantnursery/TreeCartspot.h"
#include "minigames/plantnursery/TreeSpawnspot.h"
#include "minigames/plantnursery/TreesLine.h"

namespace Tolvo::Minigames::PlantNursery {

using namespace Engine;

// The strings are written by hand and the compiler does not compare them with the identifiers:
// when a class or enumerator is renamed, the old string stays as it was until it is changed here
// too. A new component or enumerator gets no name by itself and needs its own entry.
void RegisterPlantNurseryTypes() {
    // Shape, level and pattern are the three fields that TreeCrown describes, so each of their
    // values has a name.
    Enums::Register<CrownShape>(
        {{"Circle", CrownShape::Circle}, {"Triangle", CrownShape::Triangle}, {"Square", CrownShape::Square}});
    Enums::Register<CrownDifficulty>({{"Level1", CrownDifficulty::Level1},
                                      {"Level2", CrownDifficulty::Level2},
                                      {"Level3", CrownDifficulty::Level3},
                                      {"Level4", CrownDifficulty::Level4}});
    Enums::Register<CrownPattern>(
        {{"TwoColors", CrownPattern::TwoColors}, {"ThreeColors", CrownPattern::ThreeColors}});
    // PastaSpawnspot describes its place in the row as a setting of this type. StageNames has no
    // entry, and the manager does not describe currentStage either.
    Enums::Register<PastaSpawnPlace>({{"First", PastaSpawnPlace::First},
                                      {"Second", PastaSpawnPlace::Second},
                                      {"Third", PastaSpawnPlace::Third}});
    Types::Register<PlantNurseryManager>("PlantNurseryManager");
    Types::Register<Handle>("Handle");
    Types::Register<TreesLine>("TreesLine");
    Types::Register<TreeSpawnspot>("TreeSpawnspot");
    Types::Register<TreeBase>("TreeBase");
    Types::Register<TreeCartspot>("TreeCartspot");
    Types::Register<PastaBagsLine>("PastaBagsLine");
    Types::Register<PastaBagSpawnspot>("PastaBagSpawnspot");
    Types::Register<PastaBagBase>("PastaBagBase");
    Types::Register<PastaBagCartspot>("PastaBagCartspot");
    Types::Register<CrownBase>("CrownBase");
    Types::Register<CrownPlacesManager>("CrownPlacesManager");
    Types::Register<PastaPlacesManager>("PastaPlacesManager");
    Types::Register<PastaSpawnspot>("PastaSpawnspot");
    Types::Register<PastaBase>("PastaBase");
    Types::Register<PastaCrownspot>("PastaCrownspot");
    Types::Register<PastaPiecePooler>("PastaPiecePooler");
    Types::Register<ReredIro>("ReredIro");
}

}  // namespace Tolvo::Minigames::PlantNursery

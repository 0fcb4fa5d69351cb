/*
 * Binds the text names of the house builder's enumeration values and component classes to their
 * C++ types, through the engine's two registries. It holds no state and has a single entry point,
 * which registers the enumerations first and then the components. Names are matched as text, so
 * renaming a class or enumerator in C++ does not change the string given here, and data written
 * with the old string depends on that string staying as it is.
 */
#include "minigames/housebuilder/HouseBuilderTypes.h"

#include "engine/scene/Types.h"
#include "minigames/housebuilder/BlockGridArea.h"
#include "minigames/housebuilder/Building.h"
#include "minigames/housebuilder/BuildingFree.h"
#include "minigames/housebuilder/BuildingHolderspot.h"
#include "minigames/housebuilder/BuildingManager.h"
#include "minigames/housebuilder/BuildingSilhouette.h"
#include "minigames/housebuilder/BuildingSpawnspot.h"
#include "minigames/housebuilder/HouseBlock.h"
#include "minigames/housebuilder/HouseBlockGridspot.h"
#include "minigames/housebuilder/HouseBlockSpawnspot.h"
#include "minigames/housebuilder/HouseBlocksManager.h"
#include "minigames/housebuilder/HouseBuilderManager.h"
#include "minigames/housebuilder/Vazoz.h"

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

void RegisterHouseBuilderTypes() {
    // These three entries cover the whole enumeration and agree with buildingDifficultyCount. A
    // fourth difficulty needs its entry here and a higher count in the header.
    Enums::Register<BuildingDifficulty>({{"Easy", BuildingDifficulty::Easy},
                                         {"Hard", BuildingDifficulty::Hard},
                                         {"Free", BuildingDifficulty::Free}});
    // Four entries, in step with buildingSilhouetteTypeCount, so a new silhouette changes the
    // enumeration, the count and this list together.
    Enums::Register<BuildingSilhouetteType>({{"First", BuildingSilhouetteType::First},
                                             {"Second", BuildingSilhouetteType::Second},
                                             {"Third", BuildingSilhouetteType::Third},
                                             {"Fourth", BuildingSilhouetteType::Fourth}});
    // No count constant accompanies the block shapes: a new shape has to be added here by hand.
    Enums::Register<BuildingBlockGroup>({{"Square", BuildingBlockGroup::Square},
                                         {"RectangleVertical", BuildingBlockGroup::RectangleVertical},
                                         {"RectangleHorizontal", BuildingBlockGroup::RectangleHorizontal},
                                         {"TriangleLeft", BuildingBlockGroup::TriangleLeft},
                                         {"TriangleRight", BuildingBlockGroup::TriangleRight},
                                         {"Dome", BuildingBlockGroup::Dome}});
    // Each class is paired with its own unqualified name, without the namespace.
    Types::Register<HouseBuilderManager>("HouseBuilderManager");
    Types::Register<BuildingManager>("BuildingManager");
    Types::Register<Building>("Building");
    Types::Register<BuildingFree>("BuildingFree");
    Types::Register<BuildingSilhouette>("BuildingSilhouette");
    Types::Register<BuildingSpawnspot>("BuildingSpawnspot");
    Types::Register<BuildingHolderspot>("BuildingHolderspot");
    Types::Register<BlockGridArea>("BlockGridArea");
    Types::Register<HouseBlockGridspot>("HouseBlockGridspot");
    Types::Register<HouseBlock>("HouseBlock");
    Types::Register<HouseBlockSpawnspot>("HouseBlockSpawnspot");
    Types::Register<HouseBlocksManager>("HouseBlocksManager");
    Types::Register<Vazoz>("Vazoz");
}

}  // namespace Tolvo::Minigames::HouseBuilder

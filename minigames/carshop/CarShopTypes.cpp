/*
 * Gives each car shop component listed here a text name, spelled like its class, under which the
 * type registry knows it. The list holds the managers, the pieces, the spots they go to, the truck
 * and the mice. A new component needs its own line here before a scene can name it, and changing a
 * text means changing the scenes that use it.
 */
#include "minigames/carshop/CarShopTypes.h"

#include "engine/scene/Types.h"
#include "minigames/carshop/CarAssembly.h"
#include "minigames/carshop/CarBlueprints.h"
#include "minigames/carshop/CarColoringManager.h"
#include "minigames/carshop/CarParts.h"
#include "minigames/carshop/CarShopManager.h"
#include "minigames/carshop/CarZaruzZerez.h"
#include "minigames/carshop/ZaruzZerez.h"

namespace Tolvo::Minigames::CarShop {

using namespace Engine;

void RegisterCarShopTypes() {
    Types::Register<CarShopManager>("CarShopManager");
    Types::Register<CarZaruzZerez>("CarZaruzZerez");
    Types::Register<CarBlueprintsManager>("CarBlueprintsManager");
    Types::Register<CarBlueprintBase>("CarBlueprintBase");
    Types::Register<CarBlueprintHolderspot>("CarBlueprintHolderspot");
    Types::Register<CarBlueprintSpawnspot>("CarBlueprintSpawnspot");
    Types::Register<CarPartsManager>("CarPartsManager");
    Types::Register<CarPartsPooler>("CarPartsPooler");
    Types::Register<CarPartBase>("CarPartBase");
    Types::Register<CarPartHolderspot>("CarPartHolderspot");
    Types::Register<CarPartSpawnspot>("CarPartSpawnspot");
    Types::Register<CarColoringManager>("CarColoringManager");
    Types::Register<CarAssemblyManager>("CarAssemblyManager");
    Types::Register<CarAssemblyPlan>("CarAssemblyPlan");
    Types::Register<CarAssemblyFloor>("CarAssemblyFloor");
    Types::Register<CarPlatform>("CarPlatform");
    Types::Register<CarExitStop>("CarExitStop");
    // The two mice are entered under their own types; CarShopMouse, which they share, has no
    // entry.
    Types::Register<ZaruzAnimator>("ZaruzAnimator");
    Types::Register<ZerezAnimator>("ZerezAnimator");
}

}  // namespace Tolvo::Minigames::CarShop

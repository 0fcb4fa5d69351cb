/*
 * Binds the boat shop's component classes to string names through Types::Register. A single
 * function makes the calls one after another and keeps no state of its own. What can be set or
 * called on a component is listed in its class's Describe, as in Crane and Devo.
 */
#include "minigames/boatshop/BoatShopTypes.h"

#include "engine/scene/Types.h"
#include "minigames/boatshop/BoatAssemblyManager.h"
#include "minigames/boatshop/BoatAssemblyPlan.h"
#include "minigames/boatshop/BoatBlueprintBase.h"
#include "minigames/boatshop/BoatBlueprintHolderspot.h"
#include "minigames/boatshop/BoatBlueprintSpawnspot.h"
#include "minigames/boatshop/BoatBlueprintsManager.h"
#include "minigames/boatshop/BoatPart.h"
#include "minigames/boatshop/BoatPartHolderspot.h"
#include "minigames/boatshop/BoatPartSpawnspot.h"
#include "minigames/boatshop/BoatPartsLoader.h"
#include "minigames/boatshop/BoatShopManager.h"
#include "minigames/boatshop/Crane.h"
#include "minigames/boatshop/Devo.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

// Here each string equals its class name, but the two are separate: a class can be renamed freely
// while its string stays as the scene has it. A new component needs its header above as well as a
// line here.
void RegisterBoatShopTypes() {
    Types::Register<BoatShopManager>("BoatShopManager");
    Types::Register<BoatBlueprintsManager>("BoatBlueprintsManager");
    Types::Register<BoatBlueprintBase>("BoatBlueprintBase");
    Types::Register<BoatBlueprintHolderspot>("BoatBlueprintHolderspot");
    Types::Register<BoatBlueprintSpawnspot>("BoatBlueprintSpawnspot");
    Types::Register<Crane>("Crane");
    Types::Register<BoatAssemblyManager>("BoatAssemblyManager");
    Types::Register<BoatAssemblyPlan>("BoatAssemblyPlan");
    Types::Register<BoatPartHolderspot>("BoatPartHolderspot");
    Types::Register<BoatPartsLoader>("BoatPartsLoader");
    Types::Register<BoatPartSpawnspot>("BoatPartSpawnspot");
    Types::Register<BoatPart>("BoatPart");
    Types::Register<Devo>("Devo");
}

}  // namespace Tolvo::Minigames::BoatShop

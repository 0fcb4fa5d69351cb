/*
 * Registers the animal shop's components by name, covering the sleeping room, Vuve, and the pet
 * builder with its bodies, bases and parts. The includes bring in the full class definitions that
 * the registration templates are given.
 */
#include "minigames/animalshop/AnimalShopTypes.h"

#include "engine/scene/Types.h"
#include "minigames/animalshop/AnimalAnimator.h"
#include "minigames/animalshop/AnimalBase.h"
#include "minigames/animalshop/AnimalBody.h"
#include "minigames/animalshop/AnimalBodyBase.h"
#include "minigames/animalshop/AnimalBodyPart.h"
#include "minigames/animalshop/AnimalShopManager.h"
#include "minigames/animalshop/AnimalSleepspot.h"
#include "minigames/animalshop/AnimalToolManager.h"
#include "minigames/animalshop/VuveAnimator.h"
#include "minigames/animalshop/VuveBed.h"

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

// Each name is spelled exactly like its class. A new component of the shop needs its own line here
// and its header above, and renaming a class leaves the text name unchanged unless it is edited
// too.
void RegisterAnimalShopTypes() {
    Types::Register<AnimalShopManager>("AnimalShopManager");
    Types::Register<AnimalBase>("AnimalBase");
    Types::Register<AnimalAnimator>("AnimalAnimator");
    Types::Register<AnimalSleepspot>("AnimalSleepspot");
    Types::Register<AnimalSpawnspot>("AnimalSpawnspot");
    Types::Register<VuveBed>("VuveBed");
    Types::Register<VuveBase>("VuveBase");
    Types::Register<VuveAnimator>("VuveAnimator");
    Types::Register<AnimalToolManager>("AnimalToolManager");
    Types::Register<AnimalBody>("AnimalBody");
    Types::Register<AnimalStagearea>("AnimalStagearea");
    Types::Register<AnimalBodyBase>("AnimalBodyBase");
    Types::Register<AnimalBodyBasespot>("AnimalBodyBasespot");
    Types::Register<AnimalStagespot>("AnimalStagespot");
    Types::Register<AnimalBodyPart>("AnimalBodyPart");
    Types::Register<AnimalBodyPartspot>("AnimalBodyPartspot");
}

}  // namespace Tolvo::Minigames::AnimalShop

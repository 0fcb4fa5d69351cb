#include "minigames/plantnursery/TreeBase.h"

#include "minigames/plantnursery/PlantNurseryManager.h"

namespace Tolvo::Minigames::PlantNursery {

void TreeBase::Start() {
    typeOfTree = TreeTypeOf(crown.shapeOf, crown.difficultyOf);
}

void TreeBase::TreeSelected() {
    if (PlantNurseryManager* manager = PlantNurseryManager::Instance()) {
        manager->TreeSelected(*this);
    }
    // It rides out on the cart: no later switch of touching lifts it again.
    SetObjectInteraction(false);
    SetInteractionChange(false);
}

}  // namespace Tolvo::Minigames::PlantNursery

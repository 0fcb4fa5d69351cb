/*
 * Starts the crane's animation and passes the end of the move to the shop, if there is one.
 */
#include "minigames/boatshop/Crane.h"

#include "minigames/boatshop/BoatShopManager.h"

namespace Tolvo::Minigames::BoatShop {

void Crane::MoveCrane() {
    SetAnimationParameter("MoveCrane");
}

void Crane::OnCraneMoved() {
    if (BoatShopManager* shop = BoatShopManager::Instance()) {
        shop->CraneFinishedMovement();
    }
}

}  // namespace Tolvo::Minigames::BoatShop

/*
 * Passes the lifting and the return of a card on to the shop manager, which plays the sounds and
 * has the cards scaled; a piece without a BoatBlueprintBase on its node is passed over silently.
 */
#include "minigames/boatshop/BoatBlueprintSpawnspot.h"

#include "engine/scene/Node.h"
#include "minigames/boatshop/BoatBlueprintBase.h"
#include "minigames/boatshop/BoatShopManager.h"

namespace Tolvo::Minigames::BoatShop {

void BoatBlueprintSpawnspot::TakePiece(DraggableObject& piece) {
    if (auto* blueprint = piece.GetNode().GetComponent<BoatBlueprintBase>()) {
        BoatShopManager::Instance()->OnBlueprintTaken(*blueprint);
    }
}

void BoatBlueprintSpawnspot::ReturnPiece(DraggableObject& piece) {
    if (auto* blueprint = piece.GetNode().GetComponent<BoatBlueprintBase>()) {
        BoatShopManager::Instance()->OnBlueprintReturned(*blueprint);
    }
}

}  // namespace Tolvo::Minigames::BoatShop

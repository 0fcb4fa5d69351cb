/*
 * Judges a piece by the component on its node: one with a BoatBlueprintBase fits whatever its boat
 * type, and one without is logged as an error and refused. Placing runs the base class's step
 * first, then tells the card, which passes the choice on to the shop, and last stops the holder's
 * own pulse.
 */
#include "minigames/boatshop/BoatBlueprintHolderspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/boatshop/BoatBlueprintBase.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

bool BoatBlueprintHolderspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    if (piece.GetNode().GetComponent<BoatBlueprintBase>()) {
        return true;
    }
    Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
    return false;
}

void BoatBlueprintHolderspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    if (auto* blueprint = piece.GetNode().GetComponent<BoatBlueprintBase>()) {
        blueprint->BlueprintSelected();
    }
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->StopScaling();
    }
}

void BoatBlueprintHolderspot::ScaleImage() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->ScaleImage();
    }
}

}  // namespace Tolvo::Minigames::BoatShop

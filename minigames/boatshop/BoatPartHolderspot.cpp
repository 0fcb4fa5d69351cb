/*
 * Decides whether a part fits this place and reports the outcome to the shop manager. The wanted
 * shape comes from the settings, while the wanted look arrives through SetVariationAndImage, which
 * the plan calls along with the matching outline, so look and picture change together.
 */
#include "minigames/boatshop/BoatPartHolderspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "minigames/boatshop/BoatPart.h"
#include "minigames/boatshop/BoatShopManager.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void BoatPartHolderspot::Start() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->ScaleImage();
    }
}

bool BoatPartHolderspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    auto* part = piece.GetNode().GetComponent<BoatPart>();
    if (!part) {
        Log::Info("Not a valid boat part");
        return false;
    }
    if (part->Shape() == thisPartType && part->Variation() == partVariation) {
        return true;
    }
    // The check itself reports the mistake, so calling it just to ask whether a part would fit
    // also sets off the shop's wrong-part reaction. A piece that is no boat part is refused
    // without that.
    BoatShopManager::Instance()->WrongPartPlaced();
    return false;
}

void BoatPartHolderspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    if (auto* part = piece.GetNode().GetComponent<BoatPart>()) {
        BoatShopManager::Instance()->OnBoatPartPlaced(static_cast<int>(part->Shape()));
    }
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->StopScaling();
    }
}

void BoatPartHolderspot::SetVariationAndImage(BoatPartVariation variation, const SpriteRef& newSprite) {
    partVariation = variation;
    if (Image* image = GetNode().GetComponent<Image>()) {
        image->SetSprite(newSprite);
        image->SetNativeSize();  // the outline is as large as its part
    }
}

}  // namespace Tolvo::Minigames::BoatShop

/*
 * Links a card to the pulsing image on its own node and to the shop. Awake finds the image and
 * gives it the card's scale time; the scaling calls go through that link and leave the card as it
 * is when the node has no such image.
 */
#include "minigames/boatshop/BoatBlueprintBase.h"

#include "engine/scene/Node.h"
#include "minigames/boatshop/BoatShopManager.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void BoatBlueprintBase::Awake() {
    DropspotPiece::Awake();
    pulse = Ref<PulsingImage>(GetNode().GetComponent<PulsingImage>());
    if (PulsingImage* cardPulse = pulse.Get()) {
        cardPulse->SetScaleTime(scaleTime);
    }
}

void BoatBlueprintBase::BlueprintSelected() {
    BoatShopManager::Instance()->BlueprintSelected(*this);
    SetObjectInteraction(false);
    SetInteractionChange(false);
}

float BoatBlueprintBase::ScaleImage(bool isScalingDown) {
    if (PulsingImage* cardPulse = pulse.Get()) {
        if (isScalingDown) {
            return cardPulse->PulseOnce();
        }
        cardPulse->GrowAndStay();
    }
    // Also the answer for a card that grows and stays, or has no pulse: two halves, so 2 seconds
    // at the default scaleTime of 1.
    return 2 * scaleTime;
}

void BoatBlueprintBase::ScaleDown() {
    if (PulsingImage* cardPulse = pulse.Get()) {
        cardPulse->StopScaling();
    }
}

}  // namespace Tolvo::Minigames::BoatShop

/*
 * Accepts cards only, and turns a landed card into the choice of hairstyle by telling the card
 * itself, which passes the news to the shelf and on to the manager.
 */
#include "minigames/hairdresser/HairstyleHolderspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/hairdresser/Hairstyle.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void HairstyleHolderspot::Awake() {
    Dropspot::Awake();
    pulse = Ref<PulsingImage>(GetNode().GetComponent<PulsingImage>());
}

bool HairstyleHolderspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    if (dynamic_cast<Hairstyle*>(&piece)) {
        return true;
    }
    Log::Error("Not a correct type of draggable, cant place it on dropspot! " + GetNode().Name());
    return false;
}

void HairstyleHolderspot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    // The cast is unchecked and relies on IsAbleToPlacePiece having accepted the piece. The
    // holder's own pulse ends after the choice is reported.
    static_cast<Hairstyle&>(piece).HairstyleSelected();
    ScaleDown();
}

void HairstyleHolderspot::ScaleImage() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->ScaleImage();
    }
}

void HairstyleHolderspot::ScaleDown() {
    if (PulsingImage* holderPulse = pulse.Get()) {
        holderPulse->StopScaling();
    }
}

}  // namespace Tolvo::Minigames::Hairdresser

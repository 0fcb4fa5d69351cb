#include "minigames/boatshop/BoatPart.h"

#include "engine/scene/Node.h"
#include "minigames/boatshop/BoatShopManager.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void BoatPart::Awake() {
    ShelfPiece::Awake();
    SetYOffset(dragOffsetY);
}

void BoatPart::SetUiRect() {
    thisUiRect = Ref<Node>(GetNode());
    // A part is as large as its picture, also while its shelf waits hidden
    // (its picture sizes itself only once shown).
    if (Image* picture = GetNode().GetComponent<Image>()) {
        picture->SetNativeSize();
    }
}

void BoatPart::OnPulledOut() {
    ShelfPiece::OnPulledOut();
    isPulledOut = true;
}

void BoatPart::PlaceOnDropSpot() {
    isPulledOut = false;
    ShelfPiece::PlaceOnDropSpot();
    SetObjectInteraction(false);
    SetInteractionChange(false);
    ScaleDown();
}

void BoatPart::ReturnToSpawnPoint() {
    // Let go over no holder at all: a little wrong. A refused part has
    // already told the shop that it was wrong, and a part only held to
    // scroll the shelf was no move at all.
    if (!hoverOverDropspot && isPulledOut) {
        BoatShopManager::Instance()->OnPartNotPlaced();
    }
    isPulledOut = false;
    ShelfPiece::ReturnToSpawnPoint();
    ScaleDown();
}

}  // namespace Tolvo::Minigames::BoatShop

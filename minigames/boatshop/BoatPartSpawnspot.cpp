/*
 * Ties a part to its slot and copies the part's size onto the slot. The part's size must be
 * settled before SpawnBlock reads it, which is why the shelf's loader calls the part's SetUiRect
 * first.
 */
#include "minigames/boatshop/BoatPartSpawnspot.h"

#include "engine/scene/Node.h"
#include "minigames/boatshop/BoatPart.h"

namespace Tolvo::Minigames::BoatShop {

using namespace Engine;

void BoatPartSpawnspot::SpawnBlock(BoatPart& part) {
    part.SetSpawnSpot(*this);
    const Rect partRect = part.GetNode().GetRect();
    GetNode().SetSizeDelta({partRect.width, partRect.height});
}

void BoatPartSpawnspot::SetUiRect() {
    thisUiRect = Ref<Node>(GetNode());
}

}  // namespace Tolvo::Minigames::BoatShop

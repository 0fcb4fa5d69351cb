#include "minigames/kit/CoinBase.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "minigames/kit/CoinSpawnspot.h"

namespace Tolvo::Minigames {

using namespace Engine;

void CoinBase::Awake() {
    DropareaPiece::Awake();
    dragPositionYOffset = dragOffsetY;
}

void CoinBase::Start() {
    isInteractive = true;
    isInteractionChangeAllowed = true;
}

void CoinBase::SetSpawnSpot(Spawnspot& spot) {
    if (hasDragStarted || hoverOverDroparea) {
        // The purse finished opening while the coin was in a finger or in the
        // drawer: it learns its slot and stays where it is.
        spawnSpot = Ref<Spawnspot>(spot);
        isInteractionChangeAllowed = true;
    } else {
        DropareaPiece::SetSpawnSpot(spot);
    }
    auto* slot = spot.GetNode().GetComponent<CoinSpawnspot>();
    if (!slot) {
        Log::Error("Coin spawn spot {} is not a coin slot", spot.GetNode().Name());
        return;
    }
    spawnPlace = Ref<CoinSpawnspot>(slot);
    GetNode().SetWorldAngle(slot->GetNode().WorldAngle());
}

void CoinBase::OnDragEnded(PointerEventData&) {
    OverlapDropareas();
    if (numberOfCollidersOverlaped != 1) {
        ReturnToSpawnPoint();
        return;
    }
    auto* area = dropareaOverlapColliders.front()->GetNode().GetComponent<Droparea>();
    if (!area) {
        // A coin left lying over the drawer would be neither paid nor in the
        // purse: it goes back to the purse.
        Log::Error("Cant find dropspot among the touching colliders");
        ReturnToSpawnPoint();
        return;
    }
    PlaceInAreaOrReturn(*area);
}

void CoinBase::SetCoinPlace(int index, glm::vec2 coinPlacePosition) {
    coinPlaceIndex = index;
    GetNode().SetWorldPosition({coinPlacePosition.x, coinPlacePosition.y, 0});
}

void CoinBase::DeactivateCoin() {
    if (isInteractionChangeAllowed) {
        isInteractive = false;
    }
    isInteractionChangeAllowed = false;
}

}  // namespace Tolvo::Minigames

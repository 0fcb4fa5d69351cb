/*
 * Gives a returning coin the slot's own angle, remembers which coin was spawned here and can hide
 * the slot's picture; taking or returning a piece leaves the remembered coin unchanged.
 */
#include "minigames/kit/CoinSpawnspot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "minigames/kit/CoinBase.h"

namespace Tolvo::Minigames {

using namespace Engine;

void CoinSpawnspot::TakePiece(DraggableObject& piece) {
    if (!piece.GetNode().GetComponent<CoinBase>()) {
        Log::Error("Cant get CoinBase component from coin");
    }
}

void CoinSpawnspot::ReturnPiece(DraggableObject& piece) {
    if (!piece.GetNode().GetComponent<CoinBase>()) {
        Log::Error("Cant get CoinBase component from coin");
        return;
    }
    // Only the turn is left to set: DropareaPiece::ReturnToSpawnPoint has already moved the coin
    // under this slot.
    piece.GetNode().SetWorldAngle(GetNode().WorldAngle());
}

void CoinSpawnspot::SpawnACoin(CoinBase& coin) {
    spawnedCoin = Ref<CoinBase>(coin);
}

void CoinSpawnspot::DisableImage() {
    if (Image* image = GetNode().GetComponent<Image>()) {
        image->SetEnabled(false);
    }
}

}  // namespace Tolvo::Minigames

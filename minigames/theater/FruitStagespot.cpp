/*
 * Accepts any FruitBase and remembers whether it is of the wanted type. IsAbleToPlacePiece stores
 * that result, and PlacingPiece, RemovePiece and the actor's own PlaceOnDropSpot rely on it, so
 * the check has to come before the placing.
 */
#include "minigames/theater/FruitStagespot.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "minigames/theater/FruitBase.h"
#include "minigames/theater/TheaterRoundManager.h"

namespace Tolvo::Minigames::Theater {

using namespace Engine;

bool FruitStagespot::IsAbleToPlacePiece(DropspotPiece& piece) {
    FruitBase* fruit = piece.GetNode().GetComponent<FruitBase>();
    if (!fruit) {
        Log::Error("Not a correcty type of draggable, cant place it on dropspot! " + GetNode().Name());
        return false;
    }
    isCorrectPiecePlaced = fruit->TypeOf() == fruitType;
    return true;
}

void FruitStagespot::PlacingPiece(DropspotPiece& piece) {
    Dropspot::PlacingPiece(piece);
    // The round manager hears of wrong actors too, and before the heart is lit; it can tell them
    // apart through IsCorrectPiecePlaced.
    if (TheaterRoundManager* manager = scriptTheaterRoundManager.Get()) {
        manager->NextFruitPlaced(*this);
    }
    if (isCorrectPiecePlaced) {
        ShowHeart(true);
    }
}

void FruitStagespot::RemovePiece(DropspotPiece* piece) {
    Dropspot::RemovePiece(piece);
    // A wrong actor never lit the heart, so there is nothing to put out.
    if (isCorrectPiecePlaced) {
        isCorrectPiecePlaced = false;
        ShowHeart(false);
    }
}

void FruitStagespot::SetManager(TheaterRoundManager& manager) {
    scriptTheaterRoundManager = Ref<TheaterRoundManager>(manager);
}

void FruitStagespot::ShowHeart(bool isShown) {
    if (Node* heart = heartAnimator.Get()) {
        heart->SetActive(isShown);
    }
}

bool FruitStagespot::IsHeartShown() const {
    Node* heart = heartAnimator.Get();
    return heart && heart->ActiveSelf();
}

}  // namespace Tolvo::Minigames::Theater

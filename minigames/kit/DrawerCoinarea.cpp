/*
 * Keeps the till drawer's books: which places are taken, by which coin, and how many are filled.
 * Open sizes coinPlacement and coinInPlace alike and has to run first, since with no places
 * IsAbleToPlacePiece refuses every coin. A dropped coin then takes the nearest free place and is
 * reported to the till, which is told to close the drawer when the count reaches PlacesInUse.
 * RemovePiece undoes the entry of a lifted coin.
 */
#include "minigames/kit/DrawerCoinarea.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/kit/CashMachine.h"
#include "minigames/kit/CoinBase.h"

#include <limits>

namespace Tolvo::Minigames {

using namespace Engine;

void DrawerCoinarea::Awake() {
    Droparea::Awake();
    scriptCashMachine = Ref<CashMachine>(GetScene().FindObjectOfType<CashMachine>());
    if (!scriptCashMachine) {
        Log::Error("Cant find Cash Machine script");
    }
}

void DrawerCoinarea::Open(int numberOfCoins) {
    // Opening forgets all coins of the round before. Open(3) on a row of five puts places 0 to 2
    // in use and leaves pictures 3 and 4 as they are.
    coinPlacement.assign(static_cast<size_t>(numberOfCoins), false);
    coinInPlace.assign(static_cast<size_t>(numberOfCoins), {});
    numberOfCoinsPlaced = 0;
    for (int i = 0; i < numberOfCoins && i < static_cast<int>(allCoinplaces.size()); ++i) {
        if (Image* place = allCoinplaces[static_cast<size_t>(i)].Get()) {
            place->GetNode().SetActive(true);
        }
    }
}

int DrawerCoinarea::NearestFreePlace(const CoinBase& coin) const {
    glm::vec3 at = coin.GetNode().WorldPosition();
    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < coinPlacement.size() && i < allCoinplaces.size(); ++i) {
        Image* place = allCoinplaces[i].Get();
        if (coinPlacement[i] || !place) {
            continue;
        }
        glm::vec3 placeAt = place->GetNode().WorldPosition();
        // Depth is left out of the distance. For free places at x 0, 100 and 200 and a coin at x
        // 130, the distances are 130, 30 and 70, so place 1 wins.
        float distance = glm::distance(glm::vec2(at), glm::vec2(placeAt));
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest < 0) {
        Log::Warning("Cant find empty drawerplace for coin");
    }
    return nearest;
}

int DrawerCoinarea::PlaceOf(const CoinBase& coin) const {
    for (size_t i = 0; i < coinInPlace.size(); ++i) {
        if (coinPlacement[i] && coinInPlace[i] == &coin) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool DrawerCoinarea::IsAbleToPlacePiece(DropareaPiece& piece) {
    auto* coin = dynamic_cast<CoinBase*>(&piece);
    if (!coin) {
        Log::Error("Not a correct Coinbase, cant place it on drawer area! {}", GetNode().Name());
        return false;
    }
    for (bool isTaken : coinPlacement) {
        if (!isTaken) {
            return true;
        }
    }
    return false;
}

void DrawerCoinarea::PlacingPiece(DropareaPiece& piece) {
    auto* coin = dynamic_cast<CoinBase*>(&piece);
    if (!coin) {
        Log::Error("Cant get CoinBase from dragged piece");
        return;
    }
    // A coin that still holds a place is counted out before the search, so it cannot count twice
    // and its old place is free to be chosen again.
    if (PlaceOf(*coin) >= 0) {
        RemovePiece(*coin);
    }
    int place = NearestFreePlace(*coin);
    if (place < 0) {
        return;
    }
    numberOfCoinsPlaced += 1;
    if (CashMachine* till = scriptCashMachine.Get()) {
        // At this moment the count includes the new coin, but its place is not yet marked as
        // taken.
        till->CoinPlaced();
    }
    // The index can be used unchecked: NearestFreePlace skips empty references and stays within
    // both lists.
    glm::vec3 placeAt = allCoinplaces[static_cast<size_t>(place)]->GetNode().WorldPosition();
    // The coin snaps to its place here; the later move under the drawer's node keeps that
    // position.
    coin->SetCoinPlace(place, {placeAt.x, placeAt.y});
    coinPlacement[static_cast<size_t>(place)] = true;
    coinInPlace[static_cast<size_t>(place)] = Ref<CoinBase>(coin);
    // Compared last, when the records are complete, so the till closes the drawer over a finished
    // state.
    if (numberOfCoinsPlaced == PlacesInUse()) {
        if (CashMachine* till = scriptCashMachine.Get()) {
            till->ClosingDrawer();
        }
    }
}

void DrawerCoinarea::RemovePiece(DropareaPiece& piece) {
    auto* coin = dynamic_cast<CoinBase*>(&piece);
    if (!coin) {
        Log::Error("Cant get CoinBase from dragged piece");
        return;
    }
    // Only a coin that holds a place is counted out, and only once.
    int place = PlaceOf(*coin);
    if (place < 0) {
        return;
    }
    // Count, flag and reference change together. Lifting one of three coins brings the count to 2,
    // and the freed place can be filled again.
    numberOfCoinsPlaced -= 1;
    coinPlacement[static_cast<size_t>(place)] = false;
    coinInPlace[static_cast<size_t>(place)].Reset();
}

}  // namespace Tolvo::Minigames

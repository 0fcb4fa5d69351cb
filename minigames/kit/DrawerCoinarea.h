#pragma once
// The till's drawer: a row of coin places, as many in use as the price. A
// coin let go over it takes the nearest free place; when every place in use
// holds a coin, the till closes the drawer.

#include "engine/ui/Image.h"
#include "minigames/kit/Droparea.h"

#include <vector>

namespace Tolvo::Minigames {

class CashMachine;
class CoinBase;

class DrawerCoinarea : public Droparea {
public:
    static void Describe(Engine::Type<DrawerCoinarea>& type) {
        type.Setting("allCoinplaces", &DrawerCoinarea::allCoinplaces);
    }

    void Open(int numberOfCoins);
    bool IsAbleToPlacePiece(DropareaPiece& piece) override;
    int NumberOfCoinsPlaced() const { return numberOfCoinsPlaced; }
    int PlacesInUse() const { return static_cast<int>(coinPlacement.size()); }

protected:
    void Awake() override;
    void PlacingPiece(DropareaPiece& piece) override;
    void RemovePiece(DropareaPiece& piece) override;

private:
    /// The free place nearest the coin (the lower index on a tie), or -1.
    int NearestFreePlace(const CoinBase& coin) const;
    /// The place that coin holds, or -1: a coin is counted in one place at most.
    int PlaceOf(const CoinBase& coin) const;

    Engine::Ref<CashMachine> scriptCashMachine;
    std::vector<Engine::Ref<Engine::Image>> allCoinplaces;
    std::vector<bool> coinPlacement;
    std::vector<Engine::Ref<CoinBase>> coinInPlace;
    int numberOfCoinsPlaced = 0;
};

}  // namespace Tolvo::Minigames

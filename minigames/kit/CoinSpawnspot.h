#pragma once
// A slot of the toy purse that a coin comes from and goes back to.

#include "minigames/kit/Spawnspot.h"

namespace Tolvo::Minigames {

class CoinBase;

class CoinSpawnspot : public Spawnspot {
public:
    static void Describe(Engine::Type<CoinSpawnspot>& type) { DescribeBase(type); }

    void TakePiece(DraggableObject& piece) override;
    void ReturnPiece(DraggableObject& piece) override;
    void SpawnACoin(CoinBase& coin);
    CoinBase* GetCoin() const { return spawnedCoin.Get(); }
    /// Hides the slot's own picture once its coin lies in it.
    void DisableImage();

private:
    Engine::Ref<CoinBase> spawnedCoin;
};

}  // namespace Tolvo::Minigames

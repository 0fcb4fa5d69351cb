#pragma once
// A toy coin of the purse: the child drags it into the till's drawer, where
// it snaps to the nearest free coin place. A coin rides a little above the
// finger so that it stays in sight.

#include "minigames/kit/CoinSpawnspot.h"
#include "minigames/kit/DropareaPiece.h"

namespace Tolvo::Minigames {

class CoinSpawnspot;

class CoinBase : public DropareaPiece {
public:
    static void Describe(Engine::Type<CoinBase>& type) {
        DescribeBase(type);
        type.Setting("dragOffsetY", &CoinBase::dragOffsetY).Handler("ReturnToBag", &CoinBase::ReturnToBag);
    }

    void Start() override;
    void SetSpawnSpot(Spawnspot& spot) override;
    void ReturnToBag() { ReturnToSpawnPoint(); }
    void SetCoinPlace(int index, glm::vec2 coinPlacePosition);
    /// Locks the coin for good: also later bus switches leave it locked.
    void DeactivateCoin();
    CoinSpawnspot* SpawnPlace() const { return spawnPlace.Get(); }
    int CoinPlaceIndex() const { return coinPlaceIndex; }

protected:
    void Awake() override;
    void OnDragEnded(Engine::PointerEventData& data) override;

private:
    Engine::Ref<CoinSpawnspot> spawnPlace;
    float dragOffsetY = 70;  // canvas units above the finger
    int coinPlaceIndex = 0;
};

}  // namespace Tolvo::Minigames

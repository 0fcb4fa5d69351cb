/*
 * Fills a purse with one coin for each slot found below it. Awake lists the slots and makes the
 * coins, and the end of the opening animation then ties each coin to its slot. The slot list is
 * shared by these steps and by the later deactivation.
 */
#include "minigames/kit/Wallet.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/motion/StateMachine.h"
#include "engine/scene/Node.h"
#include "minigames/kit/CoinBase.h"
#include "minigames/kit/CoinSpawnspot.h"

namespace Tolvo::Minigames {

using namespace Engine;

void Wallet::Awake() {
    thisAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
    allSpawnspots.clear();
    for (CoinSpawnspot* slot : GetNode().GetComponentsInChildren<CoinSpawnspot>(true)) {
        allSpawnspots.emplace_back(slot);
    }
    for (auto& slot : allSpawnspots) {
        Node* copy = SceneBuilder::Instantiate(coinTemplate, &slot->GetNode(), GetScene());
        // A copy that is not made, or has no CoinBase, leaves its slot without a coin, and the
        // remaining slots are still filled.
        CoinBase* coin = copy ? copy->GetComponent<CoinBase>() : nullptr;
        if (coin) {
            slot->SpawnACoin(*coin);
        } else {
            Log::Error("Cant spawn a coinbase from coin");
        }
    }
    SoundSystem::Main().Play(OpenPurse);
}

void Wallet::OnAnimationPassive() {
    if (StateMachine* animator = thisAnimator.Get()) {
        animator->SetEnabled(false);
    }
    for (auto& slot : allSpawnspots) {
        if (CoinBase* coin = slot->GetCoin()) {
            coin->SetSpawnSpot(*slot);
        }
        // Runs for a slot without a coin too.
        slot->DisableImage();
    }
}

void Wallet::DeactivateCoins() {
    for (auto& slot : allSpawnspots) {
        // A slot that is gone counts as one without a coin.
        if (CoinBase* coin = slot ? slot->GetCoin() : nullptr) {
            coin->DeactivateCoin();
        }
    }
}

}  // namespace Tolvo::Minigames

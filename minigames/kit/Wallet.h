#pragma once
// The toy purse that opens beside the till and hands out a coin for each of
// its slots once its opening animation has played.

#include "engine/scene/Codec.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Types.h"

#include <vector>

namespace Tolvo::Engine {
class StateMachine;
}

namespace Tolvo::Minigames {

class CoinSpawnspot;

class Wallet : public Engine::Component {
public:
    static void Describe(Engine::Type<Wallet>& type) {
        type.Setting("coinTemplate", &Wallet::coinTemplate)
            .Setting("OpenPurse", &Wallet::OpenPurse)
            .Handler("OnAnimationPassive", &Wallet::OnAnimationPassive)
            .Handler("DeactivateCoins", &Wallet::DeactivateCoins);
    }

    void Awake() override;
    void DeactivateCoins();
    /// The end of the opening animation: the coins are handed their slots.
    void OnAnimationPassive();
    const std::vector<Engine::Ref<CoinSpawnspot>>& Slots() const { return allSpawnspots; }

private:
    Engine::TemplateRef coinTemplate;
    std::vector<Engine::Ref<CoinSpawnspot>> allSpawnspots;
    Engine::Ref<Engine::StateMachine> thisAnimator;
    Engine::SoundName OpenPurse;
};

}  // namespace Tolvo::Minigames

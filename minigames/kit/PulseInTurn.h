#pragma once
// Cards that invite a choice by pulsing one after another, round and round,
// until the child lifts one.

#include "engine/scene/Routines.h"
#include "engine/scene/Types.h"
#include "minigames/kit/PulsingImage.h"

#include <string>
#include <vector>

namespace Tolvo::Minigames {

class PulseInTurn : public Engine::Component {
public:
    static void Describe(Engine::Type<PulseInTurn>& type) {
        type.Setting("cards", &PulseInTurn::cards)
            .Setting("startDelay", &PulseInTurn::startDelay)
            .Setting("pulseOnStart", &PulseInTurn::pulseOnStart)
            .Setting("roundPause", &PulseInTurn::roundPause)
            .Setting("routineName", &PulseInTurn::routineName)
            .Handler("StartPulse", &PulseInTurn::StartPulseNow)
            .Handler("StopPulse", &PulseInTurn::StopPulse);
    }

    void Start() override;
    void StartPulse();
    /// The same, the first card after `delay` seconds.
    void StartPulse(float delay);
    /// The cards of the round, in their order.
    void SetCards(std::vector<Engine::Ref<PulsingImage>> newCards) { cards = std::move(newCards); }
    /// Stops the round; every card shrinks back to rest.
    void StopPulse();
    bool IsPulsing() const { return Engine::Routines::IsRunning(*this, routineName.c_str()); }

private:
    void StartPulseNow() { StartPulse(); }
    Engine::Routine ScaleBlueprints(float delay);

    std::vector<Engine::Ref<PulsingImage>> cards;
    float startDelay = 0;  // seconds
    bool pulseOnStart = false;
    float roundPause = 0;  // seconds between the last card and the first again
    /// The name the round runs under, by which it is started and stopped.
    std::string routineName = "ScaleBlueprints";
};

}  // namespace Tolvo::Minigames

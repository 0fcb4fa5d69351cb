#include "minigames/kit/PulseInTurn.h"

namespace Tolvo::Minigames {

using namespace Engine;

namespace {
constexpr float pauseBetweenRounds = 0.1f;  // seconds
}  // namespace

void PulseInTurn::Start() {
    if (pulseOnStart) {
        StartPulse();
    }
}

void PulseInTurn::StartPulse() {
    Routines::Stop(*this, routineName);
    Routines::Start(*this, routineName, ScaleBlueprints(startDelay));
}

void PulseInTurn::StopPulse() {
    Routines::Stop(*this, routineName);
    for (auto& card : cards) {
        if (PulsingImage* image = card.Get()) {
            image->StopScaling();
        }
    }
}

Routine PulseInTurn::ScaleBlueprints(float delay) {
    WaitSeconds first(delay);
    co_await first;
    while (true) {
        for (auto& card : cards) {
            if (PulsingImage* image = card.Get()) {
                WaitSeconds turn(image->PulseOnce());
                co_await turn;
            }
        }
        WaitSeconds pause(pauseBetweenRounds);
        co_await pause;
    }
}

}  // namespace Tolvo::Minigames

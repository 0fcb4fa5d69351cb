/*
 * Runs one endless routine that pulses the cards in turn, waiting after each for the time
 * PulseOnce returns. Starting and stopping both go by routineName.
 */
#include "minigames/kit/PulseInTurn.h"

namespace Tolvo::Minigames {

using namespace Engine;

namespace {
/// The wait of a round in which no card was left to pulse.
constexpr float emptyRoundWait = 0.5f;  // seconds
}  // namespace

void PulseInTurn::Start() {
    if (pulseOnStart) {
        StartPulse();
    }
}

void PulseInTurn::StartPulse() {
    StartPulse(startDelay);
}

void PulseInTurn::StartPulse(float delay) {
    // Ends a round still running, so that two never pulse the cards at once.
    Routines::Stop(*this, routineName.c_str());
    Routines::Start(*this, routineName.c_str(), ScaleBlueprints(delay));
}

void PulseInTurn::StopPulse() {
    Routines::Stop(*this, routineName.c_str());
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
        bool hasPulsed = false;
        // Indexed, with the size read anew, because SetCards may replace the vector during a wait
        // and iterators would then dangle.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (PulsingImage* image = cards[i].Get()) {
                hasPulsed = true;
                WaitSeconds turn(image->PulseOnce());
                co_await turn;
            }
        }
        // With no card left nothing above has waited, so without this pause the loop would spin
        // forever. It then lasts 0.5 seconds even if roundPause is 2.
        if (!hasPulsed || roundPause > 0) {
            WaitSeconds pause(hasPulsed ? roundPause : emptyRoundWait);
            co_await pause;
        }
    }
}

}  // namespace Tolvo::Minigames

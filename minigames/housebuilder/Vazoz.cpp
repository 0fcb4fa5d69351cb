#include "minigames/housebuilder/Vazoz.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Random.h"

namespace Tolvo::Minigames::HouseBuilder {

using namespace Engine;

void Vazoz::Start() {
    isInteractive = true;
}

void Vazoz::OnPointerClick(PointerEventData&) {
    if (!isInteractive) {
        return;
    }
    // The tap's animation replaces what plays; a cheer or a frown that waits
    // goes on waiting, and the newest reaction settles Vazoz into his idle.
    React(touchAnimation, VazozTouch);
}

void Vazoz::StopReactions() {
    Routines::StopAll(*this);
}

void Vazoz::CorrectPlacement(Voice soundVariation) {
    StopReactions();
    Routines::Start(*this, happyRoutine, HappyAnimation(soundVariation));
}

Routine Vazoz::HappyAnimation(Voice soundVariation) {
    while (soundVariation && SoundSystem::Main().IsPlaying(soundVariation)) {
        WaitFrame frame;
        co_await frame;
    }
    SoundSystem::Main().StopBus(voiceBus);
    if (happyAnimations.empty()) {
        co_return;
    }
    const auto count = static_cast<int>(happyAnimations.size());
    React(happyAnimations[static_cast<std::size_t>(Random::Range(0, count))], VazozHappy);
}

void Vazoz::WrongPlacement() {
    StopReactions();
    React(wrongAnimation, VazozWrong);
}

void Vazoz::HappyEnding() {
    StopReactions();
    if (happyEndAnimations.size() < 2) {
        return;
    }
    ReactAndSettle(happyEndAnimations[0], "[None]", happyEndAnimations[1]);
}

}  // namespace Tolvo::Minigames::HouseBuilder

/*
 * Plays the chef's voice and animations for the moments of the shop. Right and wrong placements
 * draw a random animation together with the voice of the same index, while the chosen order and
 * the happy ending run without a voice. Each reaction first stops a running happy-ending routine,
 * so that its second half cannot break in later.
 */
#include "minigames/pizzaria/Radu.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Random.h"
#include "minigames/kit/AnimationEnd.h"

namespace Tolvo::Minigames::Pizzaria {

using namespace Engine;

namespace {
constexpr const char* happyEndingRoutine = "HappyEndingAnimation";
const SoundName silence;
}  // namespace

void Radu::Start() {
    SoundSystem::Main().Play(RaduWelcome);
}

void Radu::OnPointerClick(PointerEventData&) {
    WrongPlacement();
}

void Radu::IdlingAnimation() {
    // Set before the base method runs, so IsIdling already answers true meanwhile.
    isIdling = true;
    MascotAnimator::IdlingAnimation();
}

void Radu::StopReactions() {
    Routines::Stop(*this, happyEndingRoutine);
}

void Radu::ReactWithVoice(const std::vector<AnimationReference>& animations,
                          const std::vector<const SoundName*>& voices) {
    StopReactions();
    if (animations.empty()) {
        return;
    }
    randomIndex = Random::Range(0, static_cast<int>(animations.size()));
    SoundSystem::Main().StopBus(voiceBus);
    const auto index = static_cast<size_t>(randomIndex);
    // A fifth happy animation would have index 4 with only four voices, so it plays silently
    // instead of reading past the list.
    const SoundName& voice = index < voices.size() ? *voices[index] : silence;
    React(animations[index], voice, [this] {
        // Only a reaction that was not cut short has come to rest.
        isIdling = thisAnimator && thisAnimator->CurrentName() == idleAnimation;
    });
}

void Radu::CorrectPlacement() {
    ReactWithVoice(happyAnimations, {&RaduHappy1, &RaduHappy2, &RaduHappy3, &RaduHappy4});
}

void Radu::WrongPlacement() {
    ReactWithVoice(wrongAnimations, {&RaduWrong1, &RaduWrong2, &RaduWrong3});
}

void Radu::OrderSelected() {
    StopReactions();
    React(orderSelectedAnimation, silence);
}

void Radu::HappyEnding() {
    StopReactions();
    Routines::Start(*this, happyEndingRoutine, HappyEndingAnimation());
}

Routine Radu::HappyEndingAnimation() {
    // Both halves must be set; with fewer than two animations nothing plays.
    if (happyEndAnimations.size() < 2 || !thisAnimator) {
        co_return;
    }
    TrackEntry first = SetAnimation(happyEndAnimations[0], false);
    WaitUntilDone kiss = AnimationEnd::Of(*this, first);
    co_await kiss;
    if (thisAnimator->Current().Id() != first.Id()) {
        co_return;  // a newer reaction took over
    }
    React(happyEndAnimations[1], silence);
}

}  // namespace Tolvo::Minigames::Pizzaria

/*
 * Turns taps and placement results into a random clip with a matching voice. These reactions go
 * through Reaction, which hands React a callback that decides whether isIdling becomes true again.
 * StopIdling relies on that flag to stop the idle sound only once.
 */
#include "minigames/hairdresser/Duvev.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Random.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void Duvev::Start() {
    SetObjectInteraction(true);
}

void Duvev::StopIdling() {
    if (isIdling) {
        SoundSystem::Main().Stop(DuvevIdling.name);
        isIdling = false;
    }
}

void Duvev::IdlingAnimation() {
    isIdling = true;
    MascotAnimator::IdlingAnimation();
}

void Duvev::Reaction(const AnimationReference& animation, const SoundName& voice) {
    // If a newer reaction has taken over, its clip is the current one, the name test fails and
    // isIdling stays false.
    React(animation, voice, [this] {
        // Only the reaction that was not cut short has come back to idle.
        if (thisAnimator && thisAnimator->CurrentName() == idleAnimation) {
            isIdling = true;
        }
    });
}

const SoundName& Duvev::TouchVoice(int index) const {
    // The clip's index also picks its voice: clip 1 gets DuvevTouch2, clip 4 gets DuvevTouch3.
    return index == 0 ? DuvevTouch1 : index == 1 ? DuvevTouch2 : DuvevTouch3;
}

const SoundName& Duvev::WrongVoice(int index) const {
    return index == 0 ? DuvevWrong1 : DuvevWrong2;
}

void Duvev::OnPointerClick(PointerEventData&) {
    if (!isInteractive || touchAnimations.empty()) {
        return;
    }
    StopIdling();
    const int index = Random::Range(0, static_cast<int>(touchAnimations.size()));
    // Which voice sounded last is not kept, so all three are stopped.
    for (const SoundName* voice : {&DuvevTouch1, &DuvevTouch2, &DuvevTouch3}) {
        SoundSystem::Main().Stop(voice->name);
    }
    Reaction(touchAnimations[static_cast<size_t>(index)], TouchVoice(index));
}

void Duvev::CorrectPlacement() {
    if (happyAnimations.empty()) {
        return;
    }
    isIdling = false;
    // Kept in the member so that RandomIndex() can tell which happy clip was picked last.
    randomIndex = Random::Range(0, static_cast<int>(happyAnimations.size()));
    SoundSystem::Main().Stop(DuvevHappy.name);
    Reaction(happyAnimations[static_cast<size_t>(randomIndex)], DuvevHappy);
}

void Duvev::WrongPlacement() {
    if (wrongAnimations.empty()) {
        return;
    }
    isIdling = false;
    const int index = Random::Range(0, static_cast<int>(wrongAnimations.size()));
    SoundSystem::Main().Stop(DuvevWrong1.name);
    SoundSystem::Main().Stop(DuvevWrong2.name);
    Reaction(wrongAnimations[static_cast<size_t>(index)], WrongVoice(index));
}

void Duvev::DrawingSelected() {
    // No callback is passed, so isIdling stays as it was.
    React(drawingSelectedAnimation, SoundName{});
}

}  // namespace Tolvo::Minigames::Hairdresser

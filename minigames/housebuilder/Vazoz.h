#pragma once
// Vazoz, the beaver in the hard hat who runs the house builder: he answers
// taps, cheers after every placed block once its placement sound is over,
// and frowns at every block that goes back to the train.

#include "engine/audio/Voice.h"
#include "engine/scene/Routines.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/kit/MascotAnimator.h"

#include <vector>

namespace Tolvo::Minigames::HouseBuilder {

class Vazoz : public MascotAnimator, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<Vazoz>& type) {
        DescribeBase(type);
        type.Setting("touchAnimation", &Vazoz::touchAnimation)
            .Setting("happyAnimations", &Vazoz::happyAnimations)
            .Setting("wrongAnimation", &Vazoz::wrongAnimation)
            .Setting("happyEndAnimations", &Vazoz::happyEndAnimations)
            .Setting("VazozHappy", &Vazoz::VazozHappy)
            .Setting("VazozWrong", &Vazoz::VazozWrong)
            .Setting("VazozTouch", &Vazoz::VazozTouch)
            .Setting("voiceBus", &Vazoz::voiceBus)
            .Handler("HappyEnding", &Vazoz::HappyEnding)
            .Handler("IdlingAnimation", &Vazoz::IdlingAnimation);
    }

    void Start() override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    /// A block was placed; the cheer waits for its placement sound.
    void CorrectPlacement(Engine::Voice soundVariation);
    /// A block went back to the train.
    void WrongPlacement();
    /// The final cheer: once, then its loop.
    void HappyEnding();
    /// Whether a cheer still waits for a placement sound to end.
    bool IsWaitingToCheer() const { return Engine::Routines::IsRunning(*this, happyRoutine); }

private:
    static constexpr const char* happyRoutine = "HappyAnimation";

    void StopReactions();
    Engine::Routine HappyAnimation(Engine::Voice soundVariation);

    AnimationReference touchAnimation;
    std::vector<AnimationReference> happyAnimations;
    AnimationReference wrongAnimation;
    std::vector<AnimationReference> happyEndAnimations;
    Engine::SoundName VazozHappy = "[None]";
    Engine::SoundName VazozWrong = "[None]";
    Engine::SoundName VazozTouch = "[None]";
    /// Vazoz's own voices, stopped before a cheer.
    std::string voiceBus = "[VazozSounds]";
};

}  // namespace Tolvo::Minigames::HouseBuilder

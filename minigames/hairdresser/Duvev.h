#pragma once
// Duvev the lion, the hairdresser: he answers a tap, greets the chosen card,
// cheers a petal that fits and grumbles at one that does not, and always
// settles back into his idle sway.

#include "engine/ui/PointerEvents.h"
#include "minigames/kit/MascotAnimator.h"

#include <vector>

namespace Tolvo::Minigames::Hairdresser {

class Duvev : public MascotAnimator, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<Duvev>& type) {
        DescribeBase(type);
        type.Setting("drawingSelectedAnimation", &Duvev::drawingSelectedAnimation)
            .Setting("touchAnimations", &Duvev::touchAnimations)
            .Setting("happyAnimations", &Duvev::happyAnimations)
            .Setting("wrongAnimations", &Duvev::wrongAnimations)
            .Setting("happyEndAnimations", &Duvev::happyEndAnimations)
            .Setting("DuvevIdling", &Duvev::DuvevIdling)
            .Setting("DuvevTouch1", &Duvev::DuvevTouch1)
            .Setting("DuvevTouch2", &Duvev::DuvevTouch2)
            .Setting("DuvevTouch3", &Duvev::DuvevTouch3)
            .Setting("DuvevHappy", &Duvev::DuvevHappy)
            .Setting("DuvevWrong1", &Duvev::DuvevWrong1)
            .Setting("DuvevWrong2", &Duvev::DuvevWrong2);
    }

    void Start() override;
    /// A tap, while touching is on: one of his tap reactions with its voice.
    void OnPointerClick(Engine::PointerEventData& data) override;

    void CorrectPlacement();
    void WrongPlacement();
    void DrawingSelected();
    void StopIdling();
    void IdlingAnimation();

    bool IsIdling() const { return isIdling; }
    int RandomIndex() const { return randomIndex; }

private:
    /// Plays a reaction after every reaction still running was cut short;
    /// the reaction that runs to its end brings him back to idle.
    void Reaction(const AnimationReference& animation, const Engine::SoundName& voice);
    /// The tap's voice by its index: the first, the second, or the third for any other.
    const Engine::SoundName& TouchVoice(int index) const;
    const Engine::SoundName& WrongVoice(int index) const;

    AnimationReference drawingSelectedAnimation;
    std::vector<AnimationReference> touchAnimations;
    std::vector<AnimationReference> happyAnimations;
    std::vector<AnimationReference> wrongAnimations;
    std::vector<AnimationReference> happyEndAnimations;
    Engine::SoundName DuvevIdling = "[None]";
    Engine::SoundName DuvevTouch1 = "[None]";
    Engine::SoundName DuvevTouch2 = "[None]";
    Engine::SoundName DuvevTouch3 = "[None]";
    Engine::SoundName DuvevHappy = "[None]";
    Engine::SoundName DuvevWrong1 = "[None]";
    Engine::SoundName DuvevWrong2 = "[None]";
    bool isIdling = true;
    int randomIndex = 0;
};

}  // namespace Tolvo::Minigames::Hairdresser

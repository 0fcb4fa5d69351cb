#pragma once
// Radu the bear, the pizzeria's chef: he greets the child, cheers a topping
// that fits the card, looks puzzled at one that does not (and when tapped),
// nods at the chosen card and is delighted with the finished pizza.

#include "engine/ui/PointerEvents.h"
#include "minigames/kit/MascotAnimator.h"

#include <vector>

namespace Tolvo::Minigames::Pizzaria {

class Radu : public MascotAnimator, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<Radu>& type) {
        DescribeBase(type);
        type.Setting("happyAnimations", &Radu::happyAnimations)
            .Setting("wrongAnimations", &Radu::wrongAnimations)
            .Setting("orderSelectedAnimation", &Radu::orderSelectedAnimation)
            .Setting("happyEndAnimations", &Radu::happyEndAnimations)
            .Setting("RaduWelcome", &Radu::RaduWelcome)
            .Setting("RaduIdle", &Radu::RaduIdle)
            .Setting("RaduHappy1", &Radu::RaduHappy1)
            .Setting("RaduHappy2", &Radu::RaduHappy2)
            .Setting("RaduHappy3", &Radu::RaduHappy3)
            .Setting("RaduHappy4", &Radu::RaduHappy4)
            .Setting("RaduWrong1", &Radu::RaduWrong1)
            .Setting("RaduWrong2", &Radu::RaduWrong2)
            .Setting("RaduWrong3", &Radu::RaduWrong3);
    }

    /// The bus that carries Radu's voice; a new reaction silences the last.
    static constexpr const char* voiceBus = "[RaduSounds]";

    void Start() override;
    /// A tap makes him puzzled, also while the shop plays a scripted moment.
    void OnPointerClick(Engine::PointerEventData& data) override;

    void CorrectPlacement();
    void WrongPlacement();
    void OrderSelected();
    void HappyEnding();
    void IdlingAnimation();
    void StopIdling() { isIdling = false; }

    bool IsIdling() const { return isIdling; }
    int RandomIndex() const { return randomIndex; }

private:
    /// Cuts short whatever reaction runs, so that only the new one returns to idle.
    void StopReactions();
    /// Plays the reaction drawn from a list, with the voice of its index.
    void ReactWithVoice(const std::vector<AnimationReference>& animations,
                        const std::vector<const Engine::SoundName*>& voices);
    Engine::Routine HappyEndingAnimation();

    std::vector<AnimationReference> happyAnimations;
    std::vector<AnimationReference> wrongAnimations;
    AnimationReference orderSelectedAnimation;
    std::vector<AnimationReference> happyEndAnimations;
    Engine::SoundName RaduWelcome = "[None]";
    Engine::SoundName RaduIdle = "[None]";
    Engine::SoundName RaduHappy1 = "[None]";
    Engine::SoundName RaduHappy2 = "[None]";
    Engine::SoundName RaduHappy3 = "[None]";
    Engine::SoundName RaduHappy4 = "[None]";
    Engine::SoundName RaduWrong1 = "[None]";
    Engine::SoundName RaduWrong2 = "[None]";
    Engine::SoundName RaduWrong3 = "[None]";
    bool isIdling = true;
    int randomIndex = 0;
};

}  // namespace Tolvo::Minigames::Pizzaria

#pragma once
// ReDorad the cat, the theater's host: he walks onto the stage when the show
// starts, bows when the curtain opens on a step and at the end, cheers a
// right actor, is dismayed at a wrong one, and answers a tap while touching
// is allowed. Each reaction cuts the one before short; he settles in his idle.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Types.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/kit/MascotAnimator.h"

#include <vector>

namespace Tolvo::Minigames::Theater {

class ReDorad : public MascotAnimator, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<ReDorad>& type) {
        DescribeBase(type);
        type.Setting("bowAnimation", &ReDorad::bowAnimation)
            .Setting("touchAnimation", &ReDorad::touchAnimation)
            .Setting("happyAnimations", &ReDorad::happyAnimations)
            .Setting("wrongAnimation", &ReDorad::wrongAnimation)
            .Setting("walkAnimation", &ReDorad::walkAnimation)
            .Setting("walkAnimationDuration", &ReDorad::walkAnimationDuration)
            .Setting("TappingReDorad", &ReDorad::TappingReDorad)
            .Setting("ReDoradWrong", &ReDorad::ReDoradWrong)
            .Setting("ReDoradCorrect", &ReDorad::ReDoradCorrect)
            .Setting("ReDoradBow", &ReDorad::ReDoradBow)
            .Handler("WalkAnimation", &ReDorad::WalkAnimation)
            .Handler("IdlingAnimation", &ReDorad::IdlingAnimation)
            .Handler("StopIdling", &ReDorad::StopIdling);
    }

    void Start() override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    /// Walks to the anchored x; on arrival the theater is told.
    void GoToStagePlace(float standPositionX);
    void BowAnimation();
    void CorrectPlacement();
    void WrongPlacement();
    void WalkAnimation();
    void IdlingAnimation();
    void StopIdling() { isIdling = false; }

    bool IsIdling() const { return isIdling; }
    bool IsWalking() const { return walkTween.IsActive(); }

private:
    void ReactAndIdle(const AnimationReference& reaction, const Engine::SoundName& sound);

    AnimationReference bowAnimation;
    AnimationReference touchAnimation;
    std::vector<AnimationReference> happyAnimations;
    AnimationReference wrongAnimation;
    AnimationReference walkAnimation;
    float walkAnimationDuration = 1;  // seconds
    Engine::SoundName TappingReDorad = "[None]";
    Engine::SoundName ReDoradWrong = "[None]";
    Engine::SoundName ReDoradCorrect = "[None]";
    Engine::SoundName ReDoradBow = "[None]";
    bool isIdling = false;
    Engine::Tween walkTween;
};

}  // namespace Tolvo::Minigames::Theater

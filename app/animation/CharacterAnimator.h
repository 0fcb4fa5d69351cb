#pragma once
// A character that reacts to a tap: it plays a sound and one of its touch
// animations drawn at random, then rests in its idle loop; a partner may
// react with it.

#include "app/animation/SkeletalAnimator.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace Tolvo {

class CharacterAnimator : public SkeletalAnimator, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<CharacterAnimator>& type) {
        type.Setting("idleAnimation", &CharacterAnimator::idleAnimation)
            .Setting("touchAnimations", &CharacterAnimator::touchAnimations)
            .Setting("isActivatedByOtherCharacter", &CharacterAnimator::isActivatedByOtherCharacter)
            .Setting("otherCharacter", &CharacterAnimator::otherCharacter)
            .Setting("TouchSound", &CharacterAnimator::TouchSound)
            .Handler("Activate", &CharacterAnimator::Activate);
    }

    void OnPointerClick(Engine::PointerEventData& data) override;
    void Activate();

private:
    Engine::Routine IdleTouch();

    AnimationReference idleAnimation;
    std::vector<AnimationReference> touchAnimations;
    bool isActivatedByOtherCharacter = false;
    Engine::Ref<CharacterAnimator> otherCharacter;
    Engine::SoundName TouchSound = "[None]";
};

/// Registers the animation components that scenes name.
void RegisterAnimationTypes();

}  // namespace Tolvo

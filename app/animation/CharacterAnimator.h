#pragma once
// A character that reacts to a tap: it plays a sound and one of its touch
// animations drawn at random, then rests in its idle loop; a partner may
// react with it.

#include "app/animation/SkeletalAnimator.h"
#include "engine/motion/StateMachine.h"
#include "engine/scene/SceneEvent.h"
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

/// The base of props driven by a state machine: it fires triggers and sets
/// flags of its animator, and slides its object along x.
class StateAnimator : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>&) {}

    /// Finds the animator and the rectangle; no prop replaces this set-up.
    void Awake() final;
    void SetAnimationParameter(const std::string& triggerName);
    void SetAnimationParameter(const std::string& triggerName, bool isTrue);
    void MoveOnXAxis(float newXPosition, float movementTime);

protected:
    Engine::Ref<Engine::StateMachine> thisAnimator;
    Engine::Ref<Engine::Node> thisUiRect;
};

/// A scene-wired list of handlers that take one clip event.
using AnimationEventSender = Engine::SceneEvent;

/// Passes two clip events on to handlers wired in the scene.
class AnimationEventTransmiter : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimationEventTransmiter>& type) {
        type.Setting("OnHalfAnimationPass", &AnimationEventTransmiter::OnHalfAnimationPass)
            .Setting("OnAnimationEnded", &AnimationEventTransmiter::OnAnimationEnded)
            .Handler("OnHalfAnimation", &AnimationEventTransmiter::OnHalfAnimation)
            .Handler("OnAnimationEnd", &AnimationEventTransmiter::OnAnimationEnd);
    }
    void OnHalfAnimation(const Engine::ClipEventData& animationEvent);
    void OnAnimationEnd(const Engine::ClipEventData& animationEvent);

private:
    AnimationEventSender OnHalfAnimationPass;
    AnimationEventSender OnAnimationEnded;
};

/// Switches its object off when the clip that shows it ends.
class AnimationWatcher : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimationWatcher>& type) {
        type.Handler("OnAnimationEnd", &AnimationWatcher::OnAnimationEnd);
    }
    void OnAnimationEnd();
};

void RegisterAnimationTypes();

}  // namespace Tolvo

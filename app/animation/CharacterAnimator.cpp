#include "app/animation/CharacterAnimator.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace Tolvo {

using namespace Engine;

void CharacterAnimator::OnPointerClick(PointerEventData&) {
    Activate();
    if (isActivatedByOtherCharacter) {
        if (CharacterAnimator* other = otherCharacter.Get()) {
            other->Activate();
        }
    }
}

void CharacterAnimator::Activate() {
    SoundSystem::Main().Play(TouchSound);
    Routines::Stop(*this, "IdleTouch");
    Routines::Start(*this, "IdleTouch", IdleTouch());
}

Routine CharacterAnimator::IdleTouch() {
    if (touchAnimations.empty()) {
        co_return;
    }
    const AnimationReference& touch =
        touchAnimations[static_cast<size_t>(Random::Range(0, static_cast<int>(touchAnimations.size())))];
    TrackEntry entry = SetAnimation(touch, false);
    WaitUntilDone done = entry.WaitForCompletion();
    co_await done;
    SetAnimation(idleAnimation, true);
}

void StateAnimator::Awake() {
    thisAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
    thisUiRect = Ref<Node>(GetNode());
}

void StateAnimator::SetAnimationParameter(const std::string& triggerName) {
    thisAnimator->SetTrigger(triggerName);
}

void StateAnimator::SetAnimationParameter(const std::string& triggerName, bool isTrue) {
    thisAnimator->SetBool(triggerName, isTrue);
}

void StateAnimator::MoveOnXAxis(float newXPosition, float movementTime) {
    Tweens::AnchorPosX(GetNode(), newXPosition, movementTime).SetSnapping(true);
}

void AnimationEventTransmiter::OnHalfAnimation(const ClipEventData& animationEvent) {
    OnHalfAnimationPass.Invoke(HandlerArg(animationEvent));
}

void AnimationEventTransmiter::OnAnimationEnd(const ClipEventData& animationEvent) {
    OnAnimationEnded.Invoke(HandlerArg(animationEvent));
}

void AnimationWatcher::OnAnimationEnd() {
    GetNode().SetActive(false);
}

void RegisterAnimationTypes() {
    Types::Register<CharacterAnimator>("CharacterAnimator");
    Types::Register<AnimationEventTransmiter>("AnimationEventTransmiter");
    Types::Register<AnimationWatcher>("AnimationWatcher");
}

}  // namespace Tolvo

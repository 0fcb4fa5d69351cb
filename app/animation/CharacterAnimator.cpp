/*
 * Answers a tap with a sound and the IdleTouch routine, which plays one random touch animation and
 * then returns to the idle loop. It also registers the animation components by name.
 */
#include "app/animation/CharacterAnimator.h"

#include "app/animation/AnimationEventTransmiter.h"
#include "app/animation/AnimationWatcher.h"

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
            // Calls Activate and not the click handler, so two characters that name each other do
            // not trigger one another without end.
            other->Activate();
        }
    }
}

void CharacterAnimator::Activate() {
    SoundSystem::Main().Play(TouchSound);
    // An earlier reaction still waiting would otherwise resume and put the idle loop over the new
    // animation.
    Routines::Stop(*this, "IdleTouch");
    Routines::Start(*this, "IdleTouch", IdleTouch());
}

Routine CharacterAnimator::IdleTouch() {
    if (touchAnimations.empty()) {
        co_return;
    }
    // The upper bound is exclusive: three animations give an index from 0 to 2.
    const AnimationReference& touch =
        touchAnimations[static_cast<size_t>(Random::Range(0, static_cast<int>(touchAnimations.size())))];
    TrackEntry entry = SetAnimation(touch, false);
    WaitUntilDone done = entry.WaitForCompletion();
    co_await done;
    SetAnimation(idleAnimation, true);
}

void RegisterAnimationTypes() {
    Types::Register<CharacterAnimator>("CharacterAnimator");
    Types::Register<AnimationEventTransmiter>("AnimationEventTransmiter");
    Types::Register<AnimationWatcher>("AnimationWatcher");
}

}  // namespace Tolvo

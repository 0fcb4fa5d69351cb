/*
 * Finds the skeleton player under its node in Awake, then passes animation calls on to it, while
 * moves go to the node itself and the touch switch follows an event heard only between OnEnable
 * and OnDisable.
 */
#include "app/animation/SkeletalAnimator.h"

#include "app/EventManager.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace Tolvo {

using namespace Engine;

void SkeletalAnimator::Awake() {
    thisAnimator = Ref<SkeletonPlayer>(GetNode().GetComponentInChildren<SkeletonPlayer>(true));
    thisUiRect = Ref<Node>(GetNode());
}

void SkeletalAnimator::OnEnable() {
    EventManager::ObjectInteraction.Add(*this, &SkeletalAnimator::SetObjectInteraction);
}

// Must name the same object and method that OnEnable added; isInteractive keeps its last value
// meanwhile.
void SkeletalAnimator::OnDisable() {
    EventManager::ObjectInteraction.Remove(*this, &SkeletalAnimator::SetObjectInteraction);
}

TrackEntry SkeletalAnimator::SetAnimation(const AnimationReference& animation, bool isLooping) {
    return thisAnimator->SetAnimation(animation, isLooping);
}

// Gives 0, with an error logged, both when there is no player and when it does not know the name.
float SkeletalAnimator::GetAnimationLenght(const std::string& animationName) const {
    SkeletonPlayer* player = thisAnimator.Get();
    if (!player || !player->HasAnimation(animationName)) {
        Log::Error("Cant find animation with given name");
        return 0;
    }
    return player->AnimationLength(animationName);
}

void SkeletalAnimator::MoveOnXAxis(float newXPosition, float movementTime) {
    Tweens::AnchorPosX(GetNode(), newXPosition, movementTime).SetSnapping(true);
}

void SkeletalAnimator::StopAnimation() {
    thisAnimator->SetEmptyAnimation(stopMixSeconds);
}

}  // namespace Tolvo

/*
 * Hands triggers and flags to the state machine that Awake finds on its own node, and moves that
 * node by a tween.
 */
#include "app/animation/StateAnimator.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace Tolvo {

using namespace Engine;

// Both forms of SetAnimationParameter use the reference filled here, so they must come after it.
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

}  // namespace Tolvo

/*
 * Relays each of two clip callbacks to its own scene-wired event, with the clip's event data
 * wrapped as the handler argument.
 */
#include "app/animation/AnimationEventTransmiter.h"

namespace Tolvo {

using namespace Engine;

void AnimationEventTransmiter::OnHalfAnimation(const ClipEventData& animationEvent) {
    OnHalfAnimationPass.Invoke(HandlerArg(animationEvent));
}

void AnimationEventTransmiter::OnAnimationEnd(const ClipEventData& animationEvent) {
    OnAnimationEnded.Invoke(HandlerArg(animationEvent));
}

}  // namespace Tolvo

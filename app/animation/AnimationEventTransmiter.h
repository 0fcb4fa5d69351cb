#pragma once

#include "engine/scene/Codec.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/Types.h"

namespace Tolvo {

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

}  // namespace Tolvo

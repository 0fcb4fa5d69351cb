#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace Tolvo {

/// Switches its object off when the clip that shows it ends.
class AnimationWatcher : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimationWatcher>& type) {
        type.Handler("OnAnimationEnd", &AnimationWatcher::OnAnimationEnd);
    }
    void OnAnimationEnd();
};

}  // namespace Tolvo

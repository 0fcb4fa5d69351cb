/*
 * Deactivates its node rather than destroying it, so it can be shown again.
 */
#include "app/animation/AnimationWatcher.h"

#include "engine/scene/Node.h"

namespace Tolvo {

using namespace Engine;

void AnimationWatcher::OnAnimationEnd() {
    GetNode().SetActive(false);
}

}  // namespace Tolvo

#pragma once
// The base of every shop character driven by a cut-out skeleton: it plays
// named animations on its one track, reports their lengths, blends out to
// rest, slides its object along x, and follows the bus's switch of touching.

#include "engine/motion/SkeletonPlayer.h"
#include "engine/scene/Types.h"

#include <string>

namespace Tolvo {

/// An animation named in a setting: a clip of the character.
using AnimationReference = std::string;

class SkeletalAnimator : public Engine::Component {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>&) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets an animation on track 0, replacing what plays there.
    Engine::TrackEntry SetAnimation(const AnimationReference& animation, bool isLooping);
    float GetAnimationLenght(const std::string& animationName) const;
    void MoveOnXAxis(float newXPosition, float movementTime);
    void SetObjectInteraction(bool isActive) { isInteractive = isActive; }
    /// Blends the current animation out over 0.3 s.
    void StopAnimation();

    bool IsInteractive() const { return isInteractive; }

protected:
    static constexpr float stopMixSeconds = 0.3f;

    Engine::Ref<Engine::SkeletonPlayer> thisAnimator;
    Engine::Ref<Engine::Node> thisUiRect;
    bool isInteractive = false;
};

}  // namespace Tolvo

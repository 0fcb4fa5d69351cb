#pragma once
// The wait of a shop's flow for a character's animation: it goes on when the
// animation reaches its end, and also when something replaced the animation
// before its end (a tap, a second reaction), which the plain wait for a track
// entry never does. So a flow that waits for a cheer never stops for good.
//
//     WaitUntilDone cheer = AnimationEnd::Of(zaruz, zaruz.SetAnimation(happy1Animation, false));
//     co_await cheer;

#include "engine/motion/SkeletonPlayer.h"
#include "engine/scene/Routines.h"

#include <cstdint>

namespace Tolvo {
class SkeletalAnimator;
}

namespace Tolvo::Minigames {

class AnimationEnd {
public:
    AnimationEnd() = delete;

    /// Waits for the entry of that player to end or be replaced; an empty
    /// entry (an animation the character lacks) does not hold the wait.
    static Engine::WaitUntilDone Of(Engine::SkeletonPlayer& player, Engine::TrackEntry entry);
    /// The same for a character's own skeleton.
    static Engine::WaitUntilDone Of(SkeletalAnimator& character, Engine::TrackEntry entry);
    /// Whether a watched entry has ended, been replaced, or lost its player.
    static bool IsOver(std::uint64_t entryId);
};

}  // namespace Tolvo::Minigames

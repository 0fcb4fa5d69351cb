#pragma once
// The base of a shop's mascot (Zaruz and Zerez, Radu, Devo and the others):
// a reaction plays once and the mascot settles back into its idle loop, and
// what a shop's flow does after a reaction always happens, also when a newer
// reaction (a tap, a second piece let go) cut the first one short. The
// newest reaction wins the idle: an older one that was cut short never sets it.

#include "app/animation/SkeletalAnimator.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Routines.h"

#include <functional>
#include <vector>

namespace Tolvo::Minigames {

class MascotAnimator : public SkeletalAnimator {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        SkeletalAnimator::DescribeBase(type);
        type.Setting("idleAnimation", &MascotAnimator::idleAnimation);
    }

    /// Sets the idle loop at once.
    void IdlingAnimation();

protected:
    /// Plays a reaction once with its sound; when it has ended, or another
    /// animation replaced it, `then` runs.
    void React(const AnimationReference& reaction, const Engine::SoundName& sound,
               std::function<void()> then = {});
    /// The same, settling into another loop than the idle one.
    void ReactAndSettle(const AnimationReference& reaction, const Engine::SoundName& sound,
                        const AnimationReference& settleLoop, std::function<void()> then = {});
    /// The same, with what settles the mascot once the reaction has played
    /// to its end; `settle` is skipped when a newer animation cut it short,
    /// `then` never is.
    void ReactThen(const AnimationReference& reaction, const Engine::SoundName& sound,
                   std::function<void()> settle, std::function<void()> then = {});

    /// One of the animations, drawn at random; none from an empty list.
    static const AnimationReference& Drawn(const std::vector<AnimationReference>& animations);

    AnimationReference idleAnimation;

private:
    Engine::Routine Reaction(Engine::TrackEntry entry, std::function<void()> settle,
                             std::function<void()> then);
    int reactionCount = 0;
};

}  // namespace Tolvo::Minigames

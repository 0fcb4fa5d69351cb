/*
 * Plays one-shot reactions and runs follow-up code when they end. React and ReactAndSettle only
 * choose the loop to settle into; ReactThen starts sound and animation and hands the track entry
 * to a Reaction routine, which waits and then decides from that entry whether the mascot may
 * settle.
 */
#include "minigames/kit/MascotAnimator.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonPlayer.h"
#include "minigames/kit/AnimationEnd.h"

#include <string>

namespace Tolvo::Minigames {

using namespace Engine;

const AnimationReference& MascotAnimator::Drawn(const std::vector<AnimationReference>& animations) {
    static const AnimationReference none;
    if (animations.empty()) {
        return none;
    }
    // Relies on Range leaving out its upper bound: three animations give Range(0, 3), and the
    // index may only be 0 to 2.
    return animations[static_cast<std::size_t>(Random::Range(0, static_cast<int>(animations.size())))];
}

void MascotAnimator::IdlingAnimation() {
    SetAnimation(idleAnimation, true);
}

void MascotAnimator::React(const AnimationReference& reaction, const SoundName& sound,
                           std::function<void()> then) {
    ReactAndSettle(reaction, sound, idleAnimation, std::move(then));
}

void MascotAnimator::ReactAndSettle(const AnimationReference& reaction, const SoundName& sound,
                                    const AnimationReference& settleLoop, std::function<void()> then) {
    // settleLoop is copied into the lambda, which runs later, when the caller's reference may be
    // gone.
    ReactThen(
        reaction, sound,
        [this, settleLoop] {
            if (!settleLoop.empty()) {
                SetAnimation(settleLoop, true);
            }
        },
        std::move(then));
}

void MascotAnimator::ReactThen(const AnimationReference& reaction, const SoundName& sound,
                               std::function<void()> settle, std::function<void()> then) {
    SoundSystem::Main().Play(sound);
    TrackEntry entry = SetAnimation(reaction, false);
    // Each reaction has a routine of its own, so that a newer one does not
    // stop the wait of an older one.
    Routines::Start(*this, "Reaction" + std::to_string(++reactionCount),
                    Reaction(entry, std::move(settle), std::move(then)));
}

Routine MascotAnimator::Reaction(TrackEntry entry, std::function<void()> settle, std::function<void()> then) {
    WaitUntilDone end = AnimationEnd::Of(*thisAnimator, entry);
    co_await end;
    // If a tap started entry 5 while this routine waited on entry 4, the ids differ and settle is
    // skipped, so the newer animation plays on.
    if (SkeletonPlayer* player = thisAnimator.Get();
        player && entry && player->Current().Id() == entry.Id() && settle) {
        settle();
    }
    if (then) {
        then();
    }
}

}  // namespace Tolvo::Minigames

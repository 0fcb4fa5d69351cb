/*
 * Plays the host's walk, bow and reactions, each clearing isIdling until IdlingAnimation sets it
 * again. Reactions return to the idle by themselves; the walk instead reports its end to the
 * TheaterManager, whose bow leads there.
 */
#include "minigames/theater/ReDorad.h"

#include "engine/core/Random.h"
#include "minigames/theater/TheaterManager.h"

namespace Tolvo::Minigames::Theater {

using namespace Engine;

void ReDorad::Start() {
    isInteractive = true;
}

void ReDorad::OnPointerClick(PointerEventData&) {
    if (isInteractive) {
        ReactAndIdle(touchAnimation, TappingReDorad);
    }
}

void ReDorad::GoToStagePlace(float standPositionX) {
    WalkAnimation();
    // An earlier walk is stopped first, so that two tweens do not drive the same x.
    walkTween.Kill();
    walkTween = Tweens::AnchorPosX(GetNode(), standPositionX, walkAnimationDuration).OnComplete([] {
        if (TheaterManager* theater = TheaterManager::Instance()) {
            theater->ReDoradArrivedOnStage();
        }
    });
}

void ReDorad::BowAnimation() {
    ReactAndIdle(bowAnimation, ReDoradBow);
}

void ReDorad::CorrectPlacement() {
    // With no cheers to draw from, the sound is still played.
    if (happyAnimations.empty()) {
        ReactAndIdle({}, ReDoradCorrect);
        return;
    }
    // The size serves as an exclusive upper bound: with 3 cheers the pick is 0, 1 or 2.
    int pick = Random::Range(0, static_cast<int>(happyAnimations.size()));
    ReactAndIdle(happyAnimations[static_cast<std::size_t>(pick)], ReDoradCorrect);
}

void ReDorad::WrongPlacement() {
    ReactAndIdle(wrongAnimation, ReDoradWrong);
}

void ReDorad::WalkAnimation() {
    isIdling = false;
    SetAnimation(walkAnimation, true);
}

void ReDorad::IdlingAnimation() {
    MascotAnimator::IdlingAnimation();
    isIdling = true;
}

void ReDorad::ReactAndIdle(const AnimationReference& reaction, const SoundName& sound) {
    isIdling = false;
    ReactThen(reaction, sound, [this] { IdlingAnimation(); });
}

}  // namespace Tolvo::Minigames::Theater

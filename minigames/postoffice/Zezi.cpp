/*
 * Moves Zezi through a chain of timed walks, each starting the next from its completion callback:
 * first marker, parcel drop, shock, standing place. Only at the end does hasArrived become true;
 * until then taps, parcel contacts and placement reactions are ignored. While isCelebrating is
 * set, taps and contacts are ignored too, but placements still get their reaction. RunOut starts a
 * second chain that ends in the car seat and hands over to the manager.
 */
#include "minigames/postoffice/Zezi.h"

#include "engine/audio/SoundSystem.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/postoffice/PostOfficeManager.h"

namespace Tolvo::Minigames::PostOffice {

using namespace Engine;

namespace {
constexpr float walkInTime = 3;  // seconds, to the first marker
constexpr float walkOnTime = 2;  // seconds, on to the standing place
constexpr float runOutTime = 2;  // seconds, to the post car
constexpr glm::vec3 facingBack{-1, 1, 1};
}  // namespace

void Zezi::Start() {
    SoundSystem::Main().Play(ZeziWalks);
    MoveTo(walkAnimation, characterTriangleSpot, walkInTime, [this] {
        if (PostOfficeManager* manager = PostOfficeManager::Instance()) {
            manager->DropPackages();
        }
        Shocked();
    });
}

void Zezi::MoveTo(const AnimationReference& loop, const Ref<Node>& marker, float seconds,
                  std::function<void()> arrived) {
    SetAnimation(loop, true);
    // With no marker the target is Zezi's own x, so the tween is still started and carries the
    // callback that the next step depends on.
    const float x = marker ? marker->AnchoredPosition().x : GetNode().AnchoredPosition().x;
    Tweens::AnchorPosX(GetNode(), x, seconds)
        .SetEase(Ease::OutSine)
        .SetSnapping(true)
        .OnComplete(std::move(arrived));
}

void Zezi::Shocked() {
    // The walk on goes ahead also when another animation replaced the shock.
    ReactThen(shockAnimation, ZeziShocked, {}, [this] {
        SoundSystem::Main().Play(ZeziWalks);
        MoveTo(walkAnimation, characterStandSpot, walkOnTime, [this] {
            IdlingAnimation();
            hasArrived = true;
        });
    });
}

void Zezi::OnPointerClick(PointerEventData&) {
    if (!hasArrived || isCelebrating) {
        return;
    }
    React(touchAnimation, TappingZezi);
}

void Zezi::OnTriggerEnter(Collider&) {
    if (!hasArrived || isCelebrating) {
        return;
    }
    SetAnimation(packageOverCharacterAnimation, false);
}

void Zezi::CorrectPlacement() {
    if (hasArrived) {
        React(Drawn(happyAnimations), ZeziHappy);
    }
}

void Zezi::WrongPlacement() {
    if (hasArrived) {
        React(Drawn(wrongAnimations), ZeziWrong);
    }
}

void Zezi::Celebrate() {
    // Set before the reaction starts: the callback clears the flag, and if it ran first the flag
    // would stay true.
    isCelebrating = true;
    CelebrationAnimation();
}

void Zezi::CelebrationAnimation() {
    // Also a cheer cut short by a parcel's reaction ends the celebration, so
    // that Zezi answers taps again.
    React(celebrationAnimation, ZeziCelebration, [this] { isCelebrating = false; });
}

void Zezi::RunOut() {
    SoundSystem::Main().Play(ZeziRuns);
    MoveTo(runAnimation, characterOutSpot, runOutTime, [this] { SitInCar(); });
}

void Zezi::SitInCar() {
    PostOfficeManager* manager = PostOfficeManager::Instance();
    if (Node* seat = manager ? manager->GetCarSeat() : nullptr) {
        GetNode().SetParent(seat, false);
        // The position counts from the new parent, so it is zeroed only after the seat has been
        // set.
        GetNode().SetAnchoredPosition({0, 0});
        GetNode().SetLocalScale(facingBack);
    }
    // Without a seat Zezi stays where it is, but the drive animation still plays.
    SetAnimation(driveAnimation, false);
    if (manager) {
        manager->CarEntering();
    }
}

}  // namespace Tolvo::Minigames::PostOffice

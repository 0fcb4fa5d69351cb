/*
 * Plays the clips of the two mice and moves them between markers. The shop manager speaks to
 * Zaruz, who passes the cues on to Zerez. Zaruz also holds the two flags of the idle and yes cycle
 * and hands them to Zerez as arguments, which keeps the pair in matching poses. Some reactions
 * carry the game forward: the ends of BlueprintPlaced and AllPartsPlaced start the next drive.
 */
#include "minigames/carshop/ZaruzZerez.h"

#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "minigames/carshop/CarShopManager.h"

namespace Tolvo::Minigames::CarShop {

using namespace Engine;

namespace {
/// Zerez sets off this long after her last cheer.
constexpr float zerezRunOffDelay = 1;  // seconds
}  // namespace

// --- Both mice -----------------------------------------------------------------

void CarShopMouse::Start() {
    Driving();
}

void CarShopMouse::OnPointerClick(PointerEventData&) {
    if (isInteractive) {
        TapReaction();
    }
}

void CarShopMouse::TapReaction() {
    ReactThen(idleTouchAnimation, onTapSound, [this] { IdlingAnimation(); });
}

AnimationReference CarShopMouse::RandomIdle() const {
    return Drawn(idleAnimations);
}

void CarShopMouse::IdlingAnimation() {
    SetAnimation(RandomIdle(), true);
}

void CarShopMouse::Driving() {
    // Entry 0 is the reaction and entry 1 is what the mouse settles into, so the list needs at
    // least two entries; at() throws otherwise.
    ReactAndSettle(drivingAnimations.at(0), "[None]", drivingAnimations.at(1));
}

void CarShopMouse::RunOut() {
    SetAnimation(runAnimation, true);
}

// The first flag picks the list and the second the entry: (true, false) gives entry 0 of
// idle4YesAnimations, (false, true) gives entry 1 of idle5YesAnimations. Both lists need two
// entries.
const AnimationReference& CarShopMouse::YesClip(bool isFirstPose, bool isSecondEntry) const {
    const auto& pair = isFirstPose ? idle4YesAnimations : idle5YesAnimations;
    return pair.at(isSecondEntry ? 1 : 0);
}

// --- Zaruz -----------------------------------------------------------------------

void ZaruzAnimator::Awake() {
    CarShopMouse::Awake();
    scriptZerezAnimator =
        Ref<ZerezAnimator>(GetScene().FindObjectOfType<ZerezAnimator>(/*includeInactive=*/true));
}

void ZaruzAnimator::DriveBoth() {
    Driving();
    scriptZerezAnimator->Driving();
}

void ZaruzAnimator::BlueprintArrivedAnimation() {
    scriptZerezAnimator->BlueprintArrivedAnimation();
    // Same clip and sound as a tap, but it ends in the blueprint idle instead of a random one.
    ReactThen(idleTouchAnimation, onTapSound, [this] { BlueprintIdlingAnimation(); });
}

void ZaruzAnimator::BlueprintYesAnimation() {
    SetAnimation(idle5YesAnimations.at(0), true);
    scriptZerezAnimator->BlueprintYesAnimation();
}

void ZaruzAnimator::BlueprintIdlingAnimation() {
    SetAnimation(idle5Animation, true);
    scriptZerezAnimator->BlueprintIdlingAnimation();
}

void ZaruzAnimator::BlueprintPlaced() {
    scriptZerezAnimator->BlueprintPlaced();
    // The stage changes when the cheer ends, and then both mice take the driving pose. Without
    // this callback the truck would wait at the first stop with touches blocked.
    ReactThen(happy1Animation, CelebrateClapping, {}, [this] {
        CarShopManager::Instance()->DrivingWithBlueprint();
        DriveBoth();
    });
}

void ZaruzAnimator::PickUpParts() {
    // Set before either mouse reads it, so both start from the first pose: Zerez at once, Zaruz
    // after the walk.
    IsFirstIdleAnimation = true;
    SetAnimation(walkAnimation, true);
    Tweens::AnchorPosX(GetNode(), walkToCarEdge->AnchoredPosition().x, walkToCarEdgeDuration)
        .SetEase(Ease::OutSine)
        .SetSnapping(true)
        .OnComplete([this] { AlternateIdleAnimation(); });
    scriptZerezAnimator->AlternateIdleAnimation(true);
}

// Steps through four clips. Starting in the first pose with IsFirstYesAnimation false, it gives
// idle4 entry 0, idle4 entry 1, idle5 entry 0, idle5 entry 1, and then begins again. Note that
// IsFirstYesAnimation being true picks the second entry.
AnimationReference ZaruzAnimator::NextYes() {
    const bool isFirstPose = IsFirstIdleAnimation;
    const bool isSecond = IsFirstYesAnimation;
    IsFirstYesAnimation = !isSecond;
    if (isSecond) {
        IsFirstIdleAnimation = !isFirstPose;  // the pair is done: the other pose follows
    }
    return YesClip(isFirstPose, isSecond);
}

void ZaruzAnimator::AlternateYesAnimations() {
    SetAnimation(NextYes(), false);
}

void ZaruzAnimator::AlternateIdleAnimation() {
    SetAnimation(PoseIdle(IsFirstIdleAnimation), true);
}

void ZaruzAnimator::PlacingPart() {
    // Zerez plays the same entry of the same pose, chosen before the cycle moves on.
    scriptZerezAnimator->AlternateYesAnimations(IsFirstIdleAnimation, IsFirstYesAnimation);
    AnimationReference yes = NextYes();
    ReactThen(yes, CorrectThing, [this] {
        // The flag is read when the clip ends, so after the second yes of a pose both mice settle
        // into the other pose.
        AlternateIdleAnimation();
        scriptZerezAnimator->AlternateIdleAnimation(IsFirstIdleAnimation);
    });
}

void ZaruzAnimator::WrongPartPlaced() {
    scriptZerezAnimator->WrongAnimation();
    ReactThen(Drawn(wrongAnimations), WrongThing, [this] {
        // The base version idles Zaruz alone. Zaruz's own version would set Zerez too, and she
        // would draw an idle twice with the call that follows.
        CarShopMouse::IdlingAnimation();
        scriptZerezAnimator->IdlingAnimation();
    });
}

void ZaruzAnimator::AllPartsPlaced() {
    scriptZerezAnimator->PartsPlaced();
    ReactThen(happy2Animation, Celebrate, {}, [this] {
        CarShopManager::Instance()->MoveCarToNextPart();
        DriveBoth();
    });
}

void ZaruzAnimator::IdlingAnimation() {
    CarShopMouse::IdlingAnimation();
    scriptZerezAnimator->IdlingAnimation();
}

void ZaruzAnimator::PartsColored() {
    SoundSystem::Main().Play(Celebrate);
    // Nothing follows this clip here, because AllPartsColored schedules the next drive itself.
    SetAnimation(happy3Animation, false);
    scriptZerezAnimator->PartsColored();
}

void ZaruzAnimator::GetOutOfTheCar(Node& newParent) {
    glm::vec2 outPosition = getOutOfCar->AnchoredPosition();
    GetNode().SetParent(&newParent, true);
    // Set after the change of parent, because an anchored position is relative to the parent.
    // Zerez gets the same point, so both step out at one spot.
    GetNode().SetAnchoredPosition(outPosition);
    SetAnimation(walkAnimation, true);
    Tweens::AnchorPos(GetNode(), walkToCarAssembly->AnchoredPosition(), getOutOfTheCarDuration)
        .SetEase(Ease::OutSine)
        .SetSnapping(true)
        .OnComplete([this] { IdlingAnimation(); });
    scriptZerezAnimator->GetOutOfCar(outPosition, newParent);
    SoundSystem::Main().Play(Celebrate);
}

void ZaruzAnimator::CarAssembled() {
    scriptZerezAnimator->CarFinished();
    ReactThen(happy4Animation, Celebrate, {}, [this] {
        CarShopMouse::IdlingAnimation();
        SoundSystem::Main().Play(Celebrate);
        // Zaruz idles through the delay; OnStart switches to the run clip when the move begins.
        Tweens::AnchorPos(GetNode(), runToCar->AnchoredPosition(), getOutOfSceneDuration)
            .SetDelay(getOutOfSceneDelay)
            .SetEase(Ease::OutSine)
            .SetSnapping(true)
            .OnStart([this] { RunOut(); });
    });
}

// Adds up the parts of CarAssembled: cheer, delay and run. Zerez's exit is not measured, so
// changing her delay leaves this time as it is.
float ZaruzAnimator::GetExitingAnimationsTime() const {
    return getOutOfSceneDuration + getOutOfSceneDelay + GetAnimationLenght(happy4Animation);
}

// --- Zerez -----------------------------------------------------------------------

void ZerezAnimator::BlueprintArrivedAnimation() {
    TapReaction();
}

void ZerezAnimator::BlueprintYesAnimation() {
    SetAnimation(idle5YesAnimations.at(0), true);
}

void ZerezAnimator::BlueprintIdlingAnimation() {
    SetAnimation(idle5Animation, true);
}

void ZerezAnimator::BlueprintPlaced() {
    SetAnimation(happy1Animation, false);
}

void ZerezAnimator::PartsPlaced() {
    SetAnimation(happy2Animation, false);
}

void ZerezAnimator::PartsColored() {
    SetAnimation(happy3Animation, false);
}

void ZerezAnimator::WrongAnimation() {
    SetAnimation(Drawn(wrongAnimations), false);
}

void ZerezAnimator::GetOutOfCar(glm::vec2 outPosition, Node& newParent) {
    GetNode().SetParent(&newParent, true);
    GetNode().SetAnchoredPosition(outPosition);
    SetAnimation(runAnimation, true);
    Tweens::AnchorPos(GetNode(), runToCarAssembly->AnchoredPosition(), getOutOfTheCarDuration)
        .SetEase(Ease::OutSine)
        .SetSnapping(true)
        .OnComplete([this] { IdlingAnimation(); });
}

void ZerezAnimator::AlternateIdleAnimation(bool IsFirstIdleAnimation) {
    SetAnimation(PoseIdle(IsFirstIdleAnimation), true);
}

void ZerezAnimator::AlternateYesAnimations(bool IsFirstIdleAnimation, bool IsFirstYesAnimation) {
    SetAnimation(YesClip(IsFirstIdleAnimation, IsFirstYesAnimation), false);
}

void ZerezAnimator::CarFinished() {
    ReactThen(happy4Animation, "[None]", {}, [this] {
        IdlingAnimation();
        // Her delay is the fixed 1 s from above, not the setting used for Zaruz, so the two can
        // set off at different moments.
        Tweens::AnchorPos(GetNode(), runToCar->AnchoredPosition(), getOutOfSceneDuration)
            .SetDelay(zerezRunOffDelay)
            .SetEase(Ease::OutSine)
            .SetSnapping(true)
            .OnStart([this] { RunOut(); });
    });
}

void ZerezAnimator::Dance() {
    SetAnimation(danceAnimation, false);
}

}  // namespace Tolvo::Minigames::CarShop

#pragma once
// Zaruz and Zerez, the two mice of the car shop. They ride in the truck,
// greet the child at the blueprints, cheer every right piece, are puzzled by
// a wrong one, celebrate each finished stage, get out at the assembly and
// run off when the car is done. Zaruz hears every news of the shop and plays
// Zerez's side too; each of them answers a tap.

#include "engine/audio/SoundSystem.h"
#include "engine/scene/Types.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/kit/MascotAnimator.h"

#include <vector>

namespace Tolvo::Minigames::CarShop {

class ZerezAnimator;

/// What both mice share: their clips, the yes cycle's poses and their tap.
class CarShopMouse : public MascotAnimator, public Engine::PointerClickHandler {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        MascotAnimator::DescribeBase(type);
        type.Setting("drivingAnimations", &CarShopMouse::drivingAnimations)
            .Setting("idleAnimations", &CarShopMouse::idleAnimations)
            .Setting("idle4Animation", &CarShopMouse::idle4Animation)
            .Setting("idle4YesAnimations", &CarShopMouse::idle4YesAnimations)
            .Setting("idle5Animation", &CarShopMouse::idle5Animation)
            .Setting("idle5YesAnimations", &CarShopMouse::idle5YesAnimations)
            .Setting("happy1Animation", &CarShopMouse::happy1Animation)
            .Setting("happy2Animation", &CarShopMouse::happy2Animation)
            .Setting("happy3Animation", &CarShopMouse::happy3Animation)
            .Setting("happy4Animation", &CarShopMouse::happy4Animation)
            .Setting("runAnimation", &CarShopMouse::runAnimation)
            .Setting("wrongAnimations", &CarShopMouse::wrongAnimations)
            .Setting("idleTouchAnimation", &CarShopMouse::idleTouchAnimation)
            .Setting("onTapSound", &CarShopMouse::onTapSound);
    }

    void Start() override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    /// A random idle, looping.
    void IdlingAnimation();
    /// The ride: setting off once, then the riding loop.
    void Driving();
    void RunOut();
    /// The yes clip of a pose (idle4 when first) and entry (0 or 1).
    const AnimationReference& YesClip(bool isFirstPose, bool isSecondEntry) const;
    /// The tap's reaction: a clip, the tap sound, then a random idle.
    void TapReaction();
    const AnimationReference& PoseIdle(bool isFirstPose) const {
        return isFirstPose ? idle4Animation : idle5Animation;
    }
    AnimationReference RandomIdle() const;

protected:
    std::vector<AnimationReference> drivingAnimations;
    std::vector<AnimationReference> idleAnimations;
    AnimationReference idle4Animation;
    std::vector<AnimationReference> idle4YesAnimations;
    AnimationReference idle5Animation;
    std::vector<AnimationReference> idle5YesAnimations;
    AnimationReference happy1Animation;
    AnimationReference happy2Animation;
    AnimationReference happy3Animation;
    AnimationReference happy4Animation;
    AnimationReference runAnimation;
    std::vector<AnimationReference> wrongAnimations;
    AnimationReference idleTouchAnimation;
    Engine::SoundName onTapSound = "[None]";
};

class ZaruzAnimator : public CarShopMouse {
public:
    static void Describe(Engine::Type<ZaruzAnimator>& type) {
        DescribeBase(type);
        type.Setting("walkAnimation", &ZaruzAnimator::walkAnimation)
            .Setting("walkToCarEdge", &ZaruzAnimator::walkToCarEdge)
            .Setting("getOutOfCar", &ZaruzAnimator::getOutOfCar)
            .Setting("walkToCarAssembly", &ZaruzAnimator::walkToCarAssembly)
            .Setting("runToCar", &ZaruzAnimator::runToCar)
            .Setting("CelebrateClapping", &ZaruzAnimator::CelebrateClapping)
            .Setting("Celebrate", &ZaruzAnimator::Celebrate)
            .Setting("WrongThing", &ZaruzAnimator::WrongThing)
            .Setting("CorrectThing", &ZaruzAnimator::CorrectThing)
            .Setting("walkToCarEdgeDuration", &ZaruzAnimator::walkToCarEdgeDuration)
            .Setting("getOutOfTheCarDuration", &ZaruzAnimator::getOutOfTheCarDuration)
            .Setting("getOutOfSceneDuration", &ZaruzAnimator::getOutOfSceneDuration)
            .Setting("getOutOfSceneDelay", &ZaruzAnimator::getOutOfSceneDelay)
            .Handler("DrivingAnimation", &ZaruzAnimator::DrivingAnimation)
            .Handler("CarPartPlaced", &ZaruzAnimator::CarPartPlaced)
            .Handler("CarPartColored", &ZaruzAnimator::CarPartColored)
            .Handler("CarPartAssembled", &ZaruzAnimator::CarPartAssembled)
            .Handler("WrongAnimation", &ZaruzAnimator::WrongAnimation);
    }

    void Awake() override;

    void BlueprintArrivedAnimation();
    void BlueprintYesAnimation();
    void BlueprintIdlingAnimation();
    void BlueprintPlaced();
    void PickUpParts();
    void AllPartsPlaced();
    void IdlingAnimation();
    void PartsColored();
    void GetOutOfTheCar(Engine::Node& newParent);
    void CarAssembled();
    float GetExitingAnimationsTime() const;
    /// A right piece: the next yes clip of the cycle, for both.
    void PlacingPart();
    /// A wrong piece: a puzzled look, for both.
    void WrongPartPlaced();
    void AlternateIdleAnimation();
    void AlternateYesAnimations();
    void DrivingAnimation() { Driving(); }
    void CarPartPlaced() { PlacingPart(); }
    void CarPartColored() { PlacingPart(); }
    void CarPartAssembled() { PlacingPart(); }
    void WrongAnimation() { WrongPartPlaced(); }

    /// The yes cycle stands in its first pose (idle4).
    bool IsInFirstPose() const { return IsFirstIdleAnimation; }
    /// The next yes clip is the second of its pair.
    bool IsNextYesSecond() const { return IsFirstYesAnimation; }

private:
    /// Both ride again once a stage is done.
    void DriveBoth();
    /// The next yes clip of the cycle; moves the cycle on.
    AnimationReference NextYes();

    AnimationReference walkAnimation;
    Engine::Ref<Engine::Node> walkToCarEdge;
    Engine::Ref<Engine::Node> getOutOfCar;
    Engine::Ref<Engine::Node> walkToCarAssembly;
    Engine::Ref<Engine::Node> runToCar;
    Engine::SoundName CelebrateClapping = "[None]";
    Engine::SoundName Celebrate = "[None]";
    Engine::SoundName WrongThing = "[None]";
    Engine::SoundName CorrectThing = "[None]";
    Engine::Ref<ZerezAnimator> scriptZerezAnimator;
    bool IsFirstIdleAnimation = false;
    bool IsFirstYesAnimation = false;
    float walkToCarEdgeDuration = 1.5f;   // seconds
    float getOutOfTheCarDuration = 2.5f;  // seconds
    float getOutOfSceneDuration = 3;      // seconds
    float getOutOfSceneDelay = 1.5f;      // seconds
};

class ZerezAnimator : public CarShopMouse {
public:
    static void Describe(Engine::Type<ZerezAnimator>& type) {
        DescribeBase(type);
        type.Setting("danceAnimation", &ZerezAnimator::danceAnimation)
            .Setting("runToCarAssembly", &ZerezAnimator::runToCarAssembly)
            .Setting("runToCar", &ZerezAnimator::runToCar)
            .Setting("getOutOfTheCarDuration", &ZerezAnimator::getOutOfTheCarDuration)
            .Setting("getOutOfSceneDuration", &ZerezAnimator::getOutOfSceneDuration)
            .Handler("BlueprintIdlingAnimation", &ZerezAnimator::BlueprintIdlingAnimation)
            .Handler("BlueprintPlaced", &ZerezAnimator::BlueprintPlaced)
            .Handler("PartsPlaced", &ZerezAnimator::PartsPlaced)
            .Handler("PartsColored", &ZerezAnimator::PartsColored)
            .Handler("CarAssembled", &ZerezAnimator::CarAssembled)
            .Handler("DrivingAnimation", &ZerezAnimator::DrivingAnimation)
            .Handler("Dance", &ZerezAnimator::Dance);
    }

    void BlueprintArrivedAnimation();
    void BlueprintYesAnimation();
    void BlueprintIdlingAnimation();
    void BlueprintPlaced();
    void PartsPlaced();
    void PartsColored();
    void WrongAnimation();
    void GetOutOfCar(glm::vec2 outPosition, Engine::Node& newParent);
    void AlternateIdleAnimation(bool IsFirstIdleAnimation);
    void AlternateYesAnimations(bool IsFirstIdleAnimation, bool IsFirstYesAnimation);
    /// The finale: a last cheer, then off to the run-off marker.
    void CarFinished();
    void CarAssembled() { CarFinished(); }
    void DrivingAnimation() { Driving(); }
    void Dance();

private:
    AnimationReference danceAnimation;
    Engine::Ref<Engine::Node> runToCarAssembly;
    Engine::Ref<Engine::Node> runToCar;
    float getOutOfTheCarDuration = 2;  // seconds
    float getOutOfSceneDuration = 3;   // seconds
};

}  // namespace Tolvo::Minigames::CarShop

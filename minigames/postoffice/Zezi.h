#pragma once
// Zezi the duck, the post office's clerk: it walks in and is startled when
// the parcels tumble down, cheers a parcel posted in its slot, frowns at a
// wrong one, dances when the first round is done, and at the end runs to
// the post car and drives the parcels off to the town.

#include "engine/physics/Collider.h"
#include "engine/ui/PointerEvents.h"
#include "minigames/kit/MascotAnimator.h"

#include <vector>

namespace Tolvo::Minigames::PostOffice {

class Zezi : public MascotAnimator, public Engine::PointerClickHandler {
public:
    static void Describe(Engine::Type<Zezi>& type) {
        DescribeBase(type);
        type.Setting("touchAnimation", &Zezi::touchAnimation)
            .Setting("shockAnimation", &Zezi::shockAnimation)
            .Setting("walkAnimation", &Zezi::walkAnimation)
            .Setting("runAnimation", &Zezi::runAnimation)
            .Setting("celebrationAnimation", &Zezi::celebrationAnimation)
            .Setting("driveAnimation", &Zezi::driveAnimation)
            .Setting("happyAnimations", &Zezi::happyAnimations)
            .Setting("wrongAnimations", &Zezi::wrongAnimations)
            .Setting("packageOverCharacterAnimation", &Zezi::packageOverCharacterAnimation)
            .Setting("characterTriangleSpot", &Zezi::characterTriangleSpot)
            .Setting("characterStandSpot", &Zezi::characterStandSpot)
            .Setting("characterOutSpot", &Zezi::characterOutSpot)
            .Setting("ZeziWalks", &Zezi::ZeziWalks)
            .Setting("ZeziShocked", &Zezi::ZeziShocked)
            .Setting("TappingZezi", &Zezi::TappingZezi)
            .Setting("ZeziHappy", &Zezi::ZeziHappy)
            .Setting("ZeziRuns", &Zezi::ZeziRuns)
            .Setting("ZeziWrong", &Zezi::ZeziWrong)
            .Setting("ZeziCelebration", &Zezi::ZeziCelebration)
            .Handler("Celebrate", &Zezi::Celebrate)
            .Handler("IdlingAnimation", &Zezi::IdlingAnimation);
    }

    void Start() override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void CorrectPlacement();
    void WrongPlacement();
    /// Runs to the post car, sits in it and sends it off.
    void RunOut();
    void Celebrate();
    /// The end-of-round cheer; `isCelebrating` is set by the caller.
    void CelebrationAnimation();
    void IdlingAnimation() { MascotAnimator::IdlingAnimation(); }
    void SetCelebrating(bool celebrating) { isCelebrating = celebrating; }

    bool IsCelebrating() const { return isCelebrating; }
    bool HasArrived() const { return hasArrived; }

private:
    /// Walks or runs with a loop to a marker's x, then `arrived`.
    void MoveTo(const AnimationReference& loop, const Engine::Ref<Engine::Node>& marker, float seconds,
                std::function<void()> arrived);
    void Shocked();
    void SitInCar();

    AnimationReference touchAnimation;
    AnimationReference shockAnimation;
    AnimationReference walkAnimation;
    AnimationReference runAnimation;
    AnimationReference celebrationAnimation;
    AnimationReference driveAnimation;
    std::vector<AnimationReference> happyAnimations;
    std::vector<AnimationReference> wrongAnimations;
    AnimationReference packageOverCharacterAnimation;
    Engine::Ref<Engine::Node> characterTriangleSpot;
    Engine::Ref<Engine::Node> characterStandSpot;
    Engine::Ref<Engine::Node> characterOutSpot;
    Engine::SoundName ZeziWalks = "[None]";
    Engine::SoundName ZeziShocked = "[None]";
    Engine::SoundName TappingZezi = "[None]";
    Engine::SoundName ZeziHappy = "[None]";
    Engine::SoundName ZeziRuns = "[None]";
    Engine::SoundName ZeziWrong = "[None]";
    Engine::SoundName ZeziCelebration = "[None]";
    bool isCelebrating = false;
    bool hasArrived = false;
};

}  // namespace Tolvo::Minigames::PostOffice

#pragma once
// How Vuve moves in the sleeping room: she idles and blinks, dances while
// the radio plays, answers a tap with a scratch or a jump, cheers for an
// animal in its own bed and wonders at one in another's, hangs in the air
// while carried, lands with a bump, and sleeps in her own bed.

#include "app/animation/SkeletalAnimator.h"
#include "engine/audio/SoundSystem.h"
#include "engine/scene/Routines.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace Tolvo::Minigames::AnimalShop {

class VuveBase;

class VuveAnimator : public SkeletalAnimator,
                     public Engine::PointerClickHandler,
                     public Engine::BeginDragHandler,
                     public Engine::EndDragHandler {
public:
    static void Describe(Engine::Type<VuveAnimator>& type) {
        DescribeBase(type);
        type.Setting("idleAnimation", &VuveAnimator::idleAnimation)
            .Setting("blinkAnimation", &VuveAnimator::blinkAnimation)
            .Setting("dragAnimation", &VuveAnimator::dragAnimation)
            .Setting("dropAnimation", &VuveAnimator::dropAnimation)
            .Setting("danceAnimation", &VuveAnimator::danceAnimation)
            .Setting("sleepAnimation", &VuveAnimator::sleepAnimation)
            .Setting("idleTouchAnimations", &VuveAnimator::idleTouchAnimations)
            .Setting("happy1Animations", &VuveAnimator::happy1Animations)
            .Setting("happy2Animations", &VuveAnimator::happy2Animations)
            .Setting("VuveSleeping", &VuveAnimator::VuveSleeping)
            .Setting("TappingVuve", &VuveAnimator::TappingVuve)
            .Setting("PlacingAnimalRight", &VuveAnimator::PlacingAnimalRight)
            .Setting("PlacingAnimalWrong", &VuveAnimator::PlacingAnimalWrong);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    void OnCorrectAnimalPlaced();
    void OnWrongAnimalPlaced();
    void OnPlacedOnBed();
    void OnExitingBed();
    void OnReachedGround();
    void OnMusicPlaying(bool isPlaying);

    bool IsSleeping() const { return isSleeping; }
    bool IsMusicPlaying() const { return isMusicPlaying; }

private:
    void StopVuveRoutines();
    void StartIdling();
    Engine::Routine VuveIdlingAndBlinking();
    Engine::Routine VuveTouched(int index);
    Engine::Routine DropedVuve();
    Engine::Routine Cheer(std::vector<AnimationReference> animations);
    /// Plays an animation once and answers whether it played to its end;
    /// replaced before, the routine that waits for it has nothing more to do.
    bool PlayedToEnd(Engine::TrackEntry entry) const;

    Engine::Ref<VuveBase> scriptVuveBase;
    AnimationReference idleAnimation;
    AnimationReference blinkAnimation;
    AnimationReference dragAnimation;
    AnimationReference dropAnimation;
    AnimationReference danceAnimation;
    AnimationReference sleepAnimation;
    std::vector<AnimationReference> idleTouchAnimations;
    std::vector<AnimationReference> happy1Animations;
    std::vector<AnimationReference> happy2Animations;
    bool isMusicPlaying = false;
    bool isSleeping = false;
    Engine::SoundName VuveSleeping = "[None]";
    Engine::SoundName TappingVuve = "[None]";
    Engine::SoundName PlacingAnimalRight = "[None]";
    Engine::SoundName PlacingAnimalWrong = "[None]";
};

}  // namespace Tolvo::Minigames::AnimalShop

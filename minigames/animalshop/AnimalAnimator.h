#pragma once
// How one animal of the sleeping room moves: it stands or dances to the
// radio on the floor, sleeps in its own bed, lies in another's, and squeaks
// when pressed.

#include "app/animation/StateAnimator.h"
#include "engine/audio/SoundSystem.h"
#include "engine/ui/PointerEvents.h"

namespace Tolvo::Minigames::AnimalShop {

class AnimalBase;

class AnimalAnimator : public StateAnimator,
                       public Engine::PointerDownHandler,
                       public Engine::PointerUpHandler {
public:
    static void Describe(Engine::Type<AnimalAnimator>& type) {
        DescribeBase(type);
        type.Setting("TakeAnimalFromBed", &AnimalAnimator::TakeAnimalFromBed)
            .Setting("AnimalSleeping", &AnimalAnimator::AnimalSleeping)
            .Setting("TapAnimal", &AnimalAnimator::TapAnimal)
            .Setting("AnimalWrongPlace", &AnimalAnimator::AnimalWrongPlace);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    void OnTouchingGround();
    void OnPlacedOnBed(bool isCorrectBed);
    void RemoveAnimalFromBed();
    void OnMusicPlaying(bool isPlaying);

    bool IsInBed() const { return isInBed; }
    bool IsOnCorrectBed() const { return isOnCorrectBed; }

private:
    void FireBedPose();
    void FireFloorPose();

    Engine::Ref<AnimalBase> scriptAnimalBase;
    bool isInBed = false;
    bool isOnCorrectBed = false;
    bool isMusicPlaying = false;
    Engine::SoundName TakeAnimalFromBed = "[None]";
    Engine::SoundName AnimalSleeping = "[None]";
    Engine::SoundName TapAnimal = "[None]";
    Engine::SoundName AnimalWrongPlace = "[None]";
};

}  // namespace Tolvo::Minigames::AnimalShop

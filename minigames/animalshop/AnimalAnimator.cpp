/*
 * Chooses an animal's pose and sounds from three remembered facts: whether it is in a bed, whether
 * that bed is its own, and whether music plays. Events update these facts and then fire the
 * matching pose.
 */
#include "minigames/animalshop/AnimalAnimator.h"

#include "app/EventManager.h"
#include "engine/scene/Node.h"
#include "minigames/animalshop/AnimalBase.h"

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

void AnimalAnimator::OnEnable() {
    EventManager::MusicPlaying.Add(*this, &AnimalAnimator::OnMusicPlaying);
    scriptAnimalBase = Ref<AnimalBase>(GetNode().GetComponent<AnimalBase>());
    if (isInBed) {
        FireBedPose();  // the pose comes back whenever the animal is shown again
    }
}

void AnimalAnimator::OnDisable() {
    EventManager::MusicPlaying.Remove(*this, &AnimalAnimator::OnMusicPlaying);
}

void AnimalAnimator::FireBedPose() {
    SetAnimationParameter(isOnCorrectBed ? "Sleeping" : "Laying");
}

void AnimalAnimator::FireFloorPose() {
    SetAnimationParameter(isMusicPlaying ? "Dancing" : "Standing");
}

void AnimalAnimator::OnMusicPlaying(bool isPlaying) {
    // Remembered even when no pose is fired, so an animal in bed or in the hand dances or stands
    // correctly once it touches the ground.
    isMusicPlaying = isPlaying;
    AnimalBase* animal = scriptAnimalBase.Get();
    if (!isInBed && !(animal && animal->IsDragged())) {
        FireFloorPose();
    }
}

void AnimalAnimator::OnTouchingGround() {
    FireFloorPose();
    isInBed = false;
}

void AnimalAnimator::OnPlacedOnBed(bool isCorrectBed) {
    // Both flags are set before the pose is fired, because FireBedPose picks "Sleeping" or
    // "Laying" from isOnCorrectBed.
    isOnCorrectBed = isCorrectBed;
    isInBed = true;
    SoundSystem::Main().Play(isCorrectBed ? AnimalSleeping : AnimalWrongPlace);
    FireBedPose();
}

void AnimalAnimator::OnPointerDown(PointerEventData&) {
    SetAnimationParameter("IsPressed", true);
    if (isInBed && isOnCorrectBed) {
        SoundSystem::Main().Stop(AnimalSleeping);
    }
    SoundSystem::Main().Play(TapAnimal);
}

void AnimalAnimator::OnPointerUp(PointerEventData&) {
    SetAnimationParameter("IsPressed", false);
}

// Plays the sound only; isInBed stays true until OnTouchingGround, so a music change during the
// drag fires no floor pose.
void AnimalAnimator::RemoveAnimalFromBed() {
    SoundSystem::Main().Play(TakeAnimalFromBed);
}

}  // namespace Tolvo::Minigames::AnimalShop

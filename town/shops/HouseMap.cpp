/*
 * Runs what the shop buildings share: the door, the way into the shop's scene, the shaking parts
 * and the default spawn place. HouseDoorspot turns characters dragged over or dropped on it into
 * scene events, and HouseMap offers handlers for opening, closing and entering. The door state
 * rests on isDoorOpen and charactersHoveringCount, which must change together with the hover
 * calls. Both ways in end in LoadMiniGame, which each shop area answers with its own scene.
 */
#include "town/shops/HouseMap.h"

#include "app/SessionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "town/characters/CharacterBase.h"

namespace Tolvo::Map {

using namespace Engine;

void HouseMap::Load(SceneNames scene) {
    if (SessionManager* session = SessionManager::Instance()) {
        session->LoadScene(scene);
    }
}

glm::vec2 HouseMap::GetSpawnPosition() {
    if (spawnSpots.empty()) {
        Log::Error("{}: no spawn spots", GetNode().Path());
        return glm::vec2(GetNode().WorldPosition());
    }
    // The index comes from the settings, so it is held within the list: index 5 with 3 spots gives
    // spot 2.
    int index = std::clamp(currentSpawnspotIndex, 0, static_cast<int>(spawnSpots.size()) - 1);
    Node& spot = *spawnSpots[static_cast<size_t>(index)];
    glm::vec3 at = spot.WorldPosition();
    // Only x is shifted: a spot at x 3 with an offset of 0.2 gives a place between 2.8 and 3.2.
    return {at.x + Random::Range(-xOffsetValue, xOffsetValue), at.y};
}

void HouseMap::SetDoorOpen(bool open) {
    isDoorOpen = open;
    if (StateMachine* door = doorAnimator.Get()) {
        door->SetBool("isDoorOpen", open);
    }
}

void HouseMap::OnDoorEnter() {
    // A tap made while another finger is down is ignored, so it cannot change the scene in the
    // middle of a drag.
    if (EventSystem::Get().TouchCount() > 1) {
        return;
    }
    SetDoorOpen(true);
    SoundSystem::Main().Play(OpenDoorStep2);
    LoadMiniGame();
}

void HouseMap::HoveringOverDoor() {
    ++charactersHoveringCount;
    // The sound plays only when the door really opens; a second character just raises the count.
    if (!isDoorOpen) {
        SetDoorOpen(true);
        SoundSystem::Main().Play(OpenDoorStep1);
    }
}

void HouseMap::ExitingHover() {
    // A character saved on the door spot leaves it at the start without
    // having come over it: the count stops at 0.
    charactersHoveringCount = std::max(0, charactersHoveringCount - 1);
    // With two characters over the door, the first to leave brings the count to 1 and the door
    // stays open; the second brings it to 0 and closes it.
    if (isDoorOpen && charactersHoveringCount <= 0) {
        SetDoorOpen(false);
        SoundSystem::Main().Play(OpenDoorStep1);
    }
}

void HouseMap::CharacterEnteringDoor() {
    Log::Info("TRY ENTER DOOR");
    // A drop counts only while the door is open, which HoveringOverDoor normally sees to
    // beforehand.
    if (!isDoorOpen) {
        return;
    }
    SoundSystem::Main().Play(OpenDoorStep2);
    LoadMiniGame();
}

void HouseMap::OnHouseShake() {
    SoundSystem::Main().Stop(ShakeHouse);
    SoundSystem::Main().Play(ShakeHouse);
    if (StateMachine* animator = houseShakeAnimator.Get()) {
        animator->SetTrigger("shakeHouse");
    }
}

void HouseMap::OnNumberShake() {
    SoundSystem::Main().Stop(ShakeNumber);
    SoundSystem::Main().Play(ShakeNumber);
    if (StateMachine* animator = numberShakeAnimator.Get()) {
        animator->SetTrigger("shakeNumber");
    }
}

void HouseMap::TapPostbox() {
    SoundSystem::Main().Play(PostBoxTap);
    if (StateMachine* animator = postBoxAnimator.Get()) {
        animator->SetTrigger(postBoxAnimationTrigger);
    }
}

bool HouseDoorspot::IsAbleToPlacePiece(DropspotPiece& piece) {
    return dynamic_cast<CharacterBase*>(&piece) != nullptr;
}

void HouseDoorspot::DraggableHoveringOver(DropspotPiece& piece) {
    if (dynamic_cast<CharacterBase*>(&piece)) {
        doorOpenEvent.Invoke();
    }
}

void HouseDoorspot::DraggableExitingHover(DropspotPiece& piece) {
    if (dynamic_cast<CharacterBase*>(&piece)) {
        doorCloseEvent.Invoke();
    }
}

void HouseDoorspot::PlacingPiece(DropspotPiece& piece) {
    // The base class places the piece first, so the drop is handled before the event can ask for
    // another scene.
    Dropspot::PlacingPiece(piece);
    enterMinigameEvent.Invoke();
}

}  // namespace Tolvo::Map

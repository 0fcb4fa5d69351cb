/*
 * Keeps the open state the same in the member, the saved data and the sprite: Awake loads it over
 * the default, and each tap flips, saves and redraws it before the sound plays.
 */
#include "town/theater/TheaterParasol.h"

#include "engine/render/SpriteRenderer.h"
#include "save/DataManager.h"

namespace Tolvo::Map {

using namespace Engine;

void TheaterParasol::Awake() {
    StandingObject::Awake();
    isParasolOpen = DataManager::LoadTheaterParasolState();
    ShowState();
}

void TheaterParasol::OnTouchDown(PointerEventData&) {
    isParasolOpen = !isParasolOpen;
    DataManager::SaveTheaterParasolState(isParasolOpen);
    ShowState();
    SoundSystem::Main().Play(umbrellaOpen);
}

void TheaterParasol::ShowState() {
    if (SpriteRenderer* sprite = thisSpriteRenderer.Get()) {
        sprite->SetSprite(isParasolOpen ? openedParasol : closedParasol);
    }
}

}  // namespace Tolvo::Map

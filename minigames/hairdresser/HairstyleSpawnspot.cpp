#include "minigames/hairdresser/HairstyleSpawnspot.h"

#include "engine/scene/Node.h"
#include "minigames/hairdresser/HairdresserManager.h"
#include "minigames/hairdresser/Hairstyle.h"
#include "minigames/hairdresser/HairstylesManager.h"

namespace Tolvo::Minigames::Hairdresser {

using namespace Engine;

void HairstyleSpawnspot::Awake() {
    Spawnspot::Awake();
    if (Hairstyle* card = GetNode().GetComponentInChildren<Hairstyle>(true)) {
        blueprint = Ref<Hairstyle>(*card);
    }
}

void HairstyleSpawnspot::Start() {
    if (Hairstyle* card = blueprint.Get()) {
        card->SetSpawnSpot(*this);
    }
}

void HairstyleSpawnspot::TakePiece(DraggableObject& piece) {
    auto* card = dynamic_cast<Hairstyle*>(&piece);
    if (card && card->Manager()) {
        card->Manager()->OnBlueprintTaken(*card);
    }
}

void HairstyleSpawnspot::ReturnPiece(DraggableObject& piece) {
    auto* card = dynamic_cast<Hairstyle*>(&piece);
    if (card && HairdresserManager::Instance()) {
        HairdresserManager::Instance()->OnBlueprintReturned(*card);
    }
}

}  // namespace Tolvo::Minigames::Hairdresser

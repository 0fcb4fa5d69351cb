/*
 * Carries each copy of a pet part between its place on the shelf and the stage. A copy that is
 * picked up leaves its place's list, and the copies still listed are hidden until it lands on the
 * stage or comes back. Landing and lifting are also reported to the tool manager, which keeps its
 * own list of the parts on the pet.
 */
#include "minigames/animalshop/AnimalBodyPart.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "minigames/animalshop/AnimalToolManager.h"

#include <algorithm>

namespace Tolvo::Minigames::AnimalShop {

using namespace Engine;

namespace {
constexpr float fadedAlpha = 0.6f;
constexpr float fadeTime = 0.3f;  // seconds
}  // namespace

void AnimalBodyPart::Start() {
    SetInteractionChange(true);
    SetObjectInteraction(true);
    SetYOffset(partDragOffset);
}

void AnimalBodyPart::SetSpawnSpot(Spawnspot& spot) {
    ShelfAreaPiece::SetSpawnSpot(spot);
    AnimalBodyPartspot* place = spot.GetNode().GetComponent<AnimalBodyPartspot>();
    if (!place) {
        Log::Error("Cant get AnimalBodyPartspot from spawnspot " + spot.GetNode().Name());
        return;
    }
    spawnPlace = Ref<AnimalBodyPartspot>(*place);
}

void AnimalBodyPart::PlacedOnStage() {
    if (AnimalBodyPartspot* place = spawnPlace.Get()) {
        // The landed copy left the place's list in TakePiece, so this shows only the copies still
        // waiting.
        place->ToogleOtherPartsActive(true);
    }
    if (AnimalToolManager* tools = AnimalToolManager::Instance()) {
        tools->PlacePartOnStage(*this);
    }
}

void AnimalBodyPart::TakenFromStage() {
    if (AnimalToolManager* tools = AnimalToolManager::Instance()) {
        tools->RemovePartFromStage(*this);
    }
    if (AnimalBodyPartspot* place = spawnPlace.Get()) {
        place->ToogleOtherPartsActive(false);
    }
}

void AnimalBodyPart::ToggleActivity(bool isActive) {
    // An earlier call leaves changes locked, so they are unlocked before the new state is set and
    // locked again after it.
    SetInteractionChange(true);
    SetObjectInteraction(isActive);
    SetInteractionChange(false);
}

void AnimalBodyPart::ToggleImageTransparency(bool isTransparent) {
    if (Image* image = thisImage.Get()) {
        Tweens::Fade(GetNode(), *image, isTransparent ? fadedAlpha : 1.0f, fadeTime);
    }
}

void AnimalBodyPart::ToogleObjectActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void AnimalBodyPartspot::SpawnBodyPart(AnimalBodyPart& newBodyPart) {
    newBodyPart.SetSpawnSpot(*this);
    spawnedParts.emplace_back(newBodyPart);
}

void AnimalBodyPartspot::TakePiece(DraggableObject& piece) {
    AnimalBodyPart* part = piece.GetNode().GetComponent<AnimalBodyPart>();
    if (!part) {
        Log::Error("Cant get AnimalBodyPart component from dragged object");
        return;
    }
    // The part is matched by its address; references whose part is gone give null and stay in the
    // list.
    std::erase_if(spawnedParts, [part](const Ref<AnimalBodyPart>& waiting) { return waiting.Get() == part; });
    ToogleOtherPartsActive(false);
}

void AnimalBodyPartspot::ReturnPiece(DraggableObject& piece) {
    AnimalBodyPart* part = piece.GetNode().GetComponent<AnimalBodyPart>();
    if (!part) {
        Log::Error("Cant get AnimalBodyPart component from deagged object");
        return;
    }
    // The copy joins the list before the toggle, so it is switched on together with the others.
    spawnedParts.emplace_back(*part);
    ToogleOtherPartsActive(true);
}

void AnimalBodyPartspot::ToogleOtherPartsActive(bool isActive) {
    for (const auto& part : spawnedParts) {
        if (AnimalBodyPart* waiting = part.Get()) {
            waiting->ToogleObjectActive(isActive);
        }
    }
}

}  // namespace Tolvo::Minigames::AnimalShop

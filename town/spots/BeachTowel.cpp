/*
 * Leans a character while it hovers over the towel and takes it as occupant if the place is free
 * when it is let go. Hovering tilts a character even over a taken towel, so both leaving the hover
 * and a refused drop have to stand it upright again.
 */
#include "town/spots/BeachTowel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/characters/CharacterBase.h"

namespace Tolvo::Map {

using namespace Engine;

bool BeachTowel::IsAbleToPlacePiece(DropspotPiece& draggedPiece) {
    return !placedPiece && dynamic_cast<CharacterBase*>(&draggedPiece) != nullptr;
}

void BeachTowel::DraggableHoveringOver(DropspotPiece& draggedPiece) {
    auto* character = dynamic_cast<CharacterBase*>(&draggedPiece);
    if (!character) {
        Log::Info("Cant get CharacterBase from dragged piece " + GetNode().Name());
        return;
    }
    character->SetZRotation(towelRotation);
}

void BeachTowel::DraggableExitingHover(DropspotPiece& draggedPiece) {
    ResetRotation(draggedPiece);
}

void BeachTowel::ResetRotation(DropspotPiece& piece) {
    auto* character = dynamic_cast<CharacterBase*>(&piece);
    if (!character) {
        Log::Info("Cant get CharacterBase from dragged piece " + GetNode().Name());
        return;
    }
    character->SetZRotation(0);
}

bool BeachTowel::TryPlacingPiece(DropspotPiece& draggedPiece) {
    if (IsAbleToPlacePiece(draggedPiece)) {
        PlacingPiece(draggedPiece);
        return true;
    }
    ResetRotation(draggedPiece);
    return false;
}

// A towel without a parent node stands in as the parent itself, so no null pointer is
// dereferenced.
Node& BeachTowel::CharacterParent() {
    Node* parent = GetNode().Parent();
    return parent ? *parent : GetNode();
}

void BeachTowel::KickOutOccupant() {
    if (auto* character = dynamic_cast<CharacterBase*>(placedPiece.Get())) {
        character->RemoveFromTowel();
    }
    // Emptied even if the piece no longer exists, so the towel can take someone again.
    placedPiece.Reset();
}

}  // namespace Tolvo::Map

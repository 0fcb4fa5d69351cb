/*
 * Implements the part of a character's place that all kinds share: a character is stored only if
 * the place is empty and the derived class accepts it.
 */
#include "minigames/kit/Characterspot.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "minigames/kit/DraggableCharacter.h"

namespace Tolvo::Minigames {

using namespace Engine;

void Characterspot::Awake() {
    thisUiRect = Ref<Node>(GetNode());
    thisCollider2D = Ref<Collider>(GetNode().GetComponent<Collider>());
}

bool Characterspot::TryPlacingPiece(DraggableCharacter& character) {
    // Occupancy is tested first, so IsAbleToPlacePiece is not asked about a place that is taken,
    // even by the same character.
    if (IsCharacterPlaced() || !IsAbleToPlacePiece(character)) {
        return false;
    }
    PlacingCharacter(character);
    return true;
}

void Characterspot::PlacingCharacter(DraggableCharacter& character) {
    placedCharacter = Ref<DraggableCharacter>(character);
}

glm::vec2 Characterspot::GetDropspotPosition() const {
    // World position with the depth dropped, for comparing in the plane.
    glm::vec3 at = GetNode().WorldPosition();
    return {at.x, at.y};
}

void Characterspot::RemoveFromScene() {
    GetNode().SetActive(false);
}

void Characterspot::RemoveCollider() {
    if (Collider* collider = thisCollider2D.Get()) {
        collider->SetEnabled(false);
    }
}

}  // namespace Tolvo::Minigames

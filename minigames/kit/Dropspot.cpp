/*
 * Keeps two records, the piece that sits here and the pieces held over it, and drives the outline
 * image from both. TryPlacingPiece turns a piece down when one is placed or the subclass refuses
 * it; otherwise PlacingPiece stores it and hides the outline, and RemovePiece undoes both. Hover
 * calls change the outline's alpha only while no piece is placed.
 */
#include "minigames/kit/Dropspot.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "minigames/kit/DropspotPiece.h"

#include <algorithm>

namespace Tolvo::Minigames {

using namespace Engine;

namespace {
constexpr float hoveredAlpha = 0.3f;
constexpr float emptyAlpha = 1;
}  // namespace

void Dropspot::Awake() {
    thisUiRect = Ref<Node>(GetNode());
    thisCollider2D = Ref<Collider>(GetNode().GetComponent<Collider>());
    hoveringPieces.clear();
}

bool Dropspot::TryPlacingPiece(DropspotPiece& piece) {
    if (IsPiecePlaced() || !IsAbleToPlacePiece(piece)) {
        return false;
    }
    PlacingPiece(piece);
    return true;
}

void Dropspot::PlacingPiece(DropspotPiece& piece) {
    placedPiece = Ref<DropspotPiece>(piece);
    if (Image* image = placeholderImage.Get()) {
        // The alpha goes back to 1 before the image is hidden, or the outline would return at the
        // hover alpha of 0.3 when RemovePiece shows it again.
        SetPlaceholderAlpha(emptyAlpha);
        image->SetEnabled(false);
    }
}

void Dropspot::RemovePiece(DropspotPiece*) {
    placedPiece.Reset();
    if (Image* image = placeholderImage.Get()) {
        image->SetEnabled(true);
    }
}

void Dropspot::DraggableHoveringOver(DropspotPiece& piece) {
    if (std::find(hoveringPieces.begin(), hoveringPieces.end(), Ref<DropspotPiece>(piece)) ==
        hoveringPieces.end()) {
        hoveringPieces.emplace_back(piece);
    }
    // Only the first piece dims the outline: with two over the spot the alpha stays 0.3 until both
    // have left.
    if (!IsPiecePlaced() && placeholderImage && hoveringPieces.size() == 1) {
        SetPlaceholderAlpha(hoveredAlpha);
    }
}

void Dropspot::DraggableExitingHover(DropspotPiece& piece) {
    auto found = std::find(hoveringPieces.begin(), hoveringPieces.end(), Ref<DropspotPiece>(piece));
    if (found == hoveringPieces.end()) {
        return;
    }
    hoveringPieces.erase(found);
    if (!IsPiecePlaced() && placeholderImage && hoveringPieces.empty()) {
        SetPlaceholderAlpha(emptyAlpha);
    }
}

// The caller must have checked placeholderImage, which is used here without a test.
void Dropspot::SetPlaceholderAlpha(float alpha) {
    Color color = placeholderImage->GetColor();
    color.a = alpha;
    placeholderImage->SetColor(color);
}

void Dropspot::SetPivotFromCode(glm::vec2 takenObjectPivot, glm::vec2 placedObjectPivot) {
    takenDraggablePivot = takenObjectPivot;
    placedDraggablePivot = placedObjectPivot;
    isPivotChangedFromCode = true;
}

glm::vec2 Dropspot::GetDropspotPosition() const {
    glm::vec3 at = GetNode().WorldPosition();
    return {at.x, at.y};
}

void Dropspot::RemoveFromScene() {
    GetNode().SetActive(false);
}

void Dropspot::ToggleActivateCollider(bool isActive) {
    if (Collider* collider = thisCollider2D.Get()) {
        collider->SetEnabled(isActive);
    }
}

}  // namespace Tolvo::Minigames

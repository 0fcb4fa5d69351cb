/*
 * Carries a piece through a drag: the start lifts it from its drop spot or takes it from its spawn
 * spot, each move probes for a spot below, and the end places it or sends it home.
 * hoverOverDropspot links these steps: it stays set after a placement, so that the next drag finds
 * the spot to lift from. The spot has to accept the piece through TryPlacingPiece before
 * PlaceOnDropSpot moves it there.
 */
#include "minigames/kit/DropspotPiece.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tolvo::Minigames {

using namespace Engine;

void DropspotPiece::Awake() {
    DraggableObject::Awake();
    thisImage = Ref<Image>(GetNode().GetComponent<Image>());
    dropspotLayerMask = LayerMask::GetMask("Dropspot");
}

void DropspotPiece::SetSpawnSpot(Spawnspot& spot) {
    spawnSpot = Ref<Spawnspot>(spot);
    isOnDropspot = false;  // it rests on its new home now, on no spot
    SettleOnSpawnspot(spot);
}

// Leaves the ray's result in dropspotHit, which OnDragging reads afterwards: null can mean that
// nothing was hit or that what was hit has no Dropspot.
Dropspot* DropspotPiece::ProbeDropspot(glm::vec2 point) {
    dropspotHit = Physics2D::Raycast(point, {0, 0}, INFINITY, dropspotLayerMask);
    if (!dropspotHit) {
        return nullptr;
    }
    // Places are larger than they look, so neighbours may overlap: of the
    // spots under the point, the one whose middle is nearest is meant.
    Dropspot* nearest = nullptr;
    float nearestSquared = INFINITY;
    for (Collider* collider : Physics2D::OverlapPointAll(point, dropspotLayerMask)) {
        Dropspot* spot = collider->GetNode().GetComponent<Dropspot>();
        if (!spot) {
            continue;
        }
        glm::vec2 offset = spot->GetDropspotPosition() - point;
        // Squared distances give the same order without a root: spots 3 and 5 units away compare
        // as 9 and 25. On a tie the spot met first stays.
        float squared = glm::dot(offset, offset);
        if (squared < nearestSquared) {
            nearest = spot;
            nearestSquared = squared;
        }
    }
    return nearest;
}

void DropspotPiece::OnDragStarted(PointerEventData&) {
    if (Dropspot* spot = hoverOverDropspot.Get()) {
        LiftFromDropspot(*spot);
        SetZRotation(spot->IsManuallyChangingZRotation() ? spot->GetObjectPlacedZRotation()
                                                         : spot->GetObjectTakenZRotation());
        return;
    }
    if (Spawnspot* spot = spawnSpot.Get()) {
        spot->TakePiece(*this);
        if (spot->IsChangingPivot()) {
            SetPivotPoint(spot->GetObjectTakenPivot());
        }
        SetZRotation(spot->GetObjectTakenZRotation());
    }
}

void DropspotPiece::LiftFromDropspot(Dropspot& spot) {
    isOnDropspot = false;
    // The spot must be emptied before the hover call, which dims the outline only when no piece is
    // placed.
    spot.RemovePiece(nullptr);
    spot.DraggableHoveringOver(*this);
    if (spot.IsChangingPivot()) {
        SetPivotPoint(spot.GetObjectTakenPivot());
    }
}

void DropspotPiece::OnDragging(PointerEventData& data) {
    bool hitAnything = false;
    Dropspot* spot = ProbeDropspot(ProbePoint(data));
    hitAnything = static_cast<bool>(dropspotHit);
    Dropspot* old = hoverOverDropspot.Get();
    // A hit without a Dropspot changes nothing, so the old spot stays hovered; only a complete
    // miss lets go of it.
    if (spot && spot != old) {
        if (old) {
            old->DraggableExitingHover(*this);
        }
        spot->DraggableHoveringOver(*this);
        hoverOverDropspot = Ref<Dropspot>(spot);
        if (spot->IsManuallyChangingZRotation()) {
            SetZRotation(spot->GetObjectPlacedZRotation());
        }
    } else if (!hitAnything && old) {
        old->DraggableExitingHover(*this);
        if (old->IsManuallyChangingZRotation()) {
            SetZRotation(old->GetObjectTakenZRotation());
        }
        hoverOverDropspot.Reset();
    }
}

void DropspotPiece::OnDragEnded(PointerEventData&) {
    Dropspot* spot = hoverOverDropspot.Get();
    if (spot && spot->TryPlacingPiece(*this)) {
        PlaceOnDropSpot();
    } else {
        ReturnToSpawnPoint();
    }
}

void DropspotPiece::PlaceOnDropSpot() {
    Dropspot* spot = hoverOverDropspot.Get();
    if (!spot) {
        return;
    }
    isOnDropspot = true;
    if (spot->IsChangingPivot()) {
        SetPivotPoint(spot->GetObjectPlacedPivot());
    }
    SetZRotation(spot->GetObjectPlacedZRotation());
    // The world position is set after the new parent, so the piece ends on the spot's point
    // whatever the change of parent did to its place.
    SetParent(spot->GetNode());
    glm::vec2 at = spot->GetDropspotPosition();
    SetWorldPosition({at.x, at.y, 0}, 0);
    spot->DraggableExitingHover(*this);
}

void DropspotPiece::ReturnToSpawnPoint() {
    isOnDropspot = false;
    Spawnspot* spot = spawnSpot.Get();
    if (spot) {
        if (spot->IsChangingPivot()) {
            SetPivotPoint(spot->GetObjectPlacedPivot());
        }
        SetZRotation(spot->GetObjectPlacedZRotation());
        SetParent(spot->GetNode());
        glm::vec2 at = spot->GetSpawnPosition();
        SetWorldPosition({at.x, at.y, 0}, 0);
    } else {
        ReturnWhereLifted();
    }
    if (Dropspot* hovered = hoverOverDropspot.Get()) {
        hovered->DraggableExitingHover(*this);
        // Left set, this would make the next drag call RemovePiece on a spot the piece is not on,
        // and that call empties the spot whichever piece it holds.
        hoverOverDropspot.Reset();
    }
    if (spot) {
        spot->ReturnPiece(*this);
    }
}

// PlaceOnDropSpot takes its target from hoverOverDropspot, so a caller can place the piece right
// after a hit. The spot is not told of a hover, so its outline does not dim. On a miss the earlier
// hovered spot stays.
bool DropspotPiece::IsDropspotHit(Dropspot*& spot) {
    glm::vec3 at = GetNode().WorldPosition();
    spot = ProbeDropspot({at.x, at.y});
    if (spot) {
        hoverOverDropspot = Ref<Dropspot>(spot);
        return true;
    }
    return false;
}

void DropspotPiece::SetImageVisible(bool isVisible) {
    if (Image* image = thisImage.Get()) {
        image->SetEnabled(isVisible);
    }
}

}  // namespace Tolvo::Minigames

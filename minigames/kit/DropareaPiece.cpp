/*
 * Decides where a dragged piece ends up: in a drop area or back home. A lift tells the area, or
 * else the spawn spot, that the piece is leaving; letting go gathers the overlapped colliders and
 * asks the first area found among them. hoverOverDroparea is the area the piece was last placed
 * in, not one it passes over; it survives the lift and is cleared on the way home.
 */
#include "minigames/kit/DropareaPiece.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Node.h"

namespace Tolvo::Minigames {

using namespace Engine;

void DropareaPiece::Awake() {
    DraggableObject::Awake();
    thisImage = Ref<Image>(GetNode().GetComponent<Image>());
    thisCollider = Ref<Collider>(GetNode().GetComponent<Collider>());
    dropareaLayer = LayerMask::NameToLayer("Droparea");
    defaultLayer = LayerMask::NameToLayer("Default");
    contactFilter = LayerMask::GetMask("Droparea");
    stageLayerMask = LayerMask::GetMask("Stage");
}

void DropareaPiece::SetSpawnSpot(Spawnspot& spot) {
    spawnSpot = Ref<Spawnspot>(spot);
    SettleOnSpawnspot(spot);
}

void DropareaPiece::SetLayer(int layer) {
    for (Collider* collider : GetNode().GetComponents<Collider>()) {
        collider->SetLayer(layer);
    }
}

void DropareaPiece::OnDragStarted(PointerEventData&) {
    // A placed piece sits on the drop area layer so that others find the area through it; while
    // carried it must not pass for part of an area.
    SetLayer(defaultLayer);
    if (Droparea* area = hoverOverDroparea.Get()) {
        area->RemovingPiece(*this);
    } else if (Spawnspot* spot = spawnSpot.Get()) {
        spot->TakePiece(*this);
    }
}

void DropareaPiece::OnDragging(PointerEventData&) {}

Droparea* DropareaPiece::AreaOf(const Collider& collider) {
    return collider.GetNode().GetComponentInParent<Droparea>(true);
}

void DropareaPiece::OverlapDropareas() {
    dropareaOverlapColliders.clear();
    if (Collider* collider = thisCollider.Get()) {
        dropareaOverlapColliders = Physics2D::OverlapCollider(*collider, contactFilter, false);
    }
    // This counts colliders, not areas: an area with two placed pieces under the finger can give
    // 3.
    numberOfCollidersOverlaped = static_cast<int>(dropareaOverlapColliders.size());
}

void DropareaPiece::OnDragEnded(PointerEventData&) {
    OverlapDropareas();
    Collider* collider = thisCollider.Get();
    bool isOnStage = collider && collider->IsTouchingLayers(stageLayerMask);
    // Touching the stage sends the piece home even when it overlaps a drop area too.
    if (isOnStage || numberOfCollidersOverlaped == 0) {
        ReturnToSpawnPoint();
        return;
    }
    Droparea* area = nullptr;
    for (Collider* overlapping : dropareaOverlapColliders) {
        // The first collider that leads to an area decides, in the order of the overlap result;
        // distance plays no part.
        if ((area = AreaOf(*overlapping))) {
            break;
        }
    }
    if (!area) {
        // A piece left lying on the canvas would be neither in the creation
        // nor at home: it goes home.
        Log::Error("Cant find dropspot among the touching colliders");
        ReturnToSpawnPoint();
        return;
    }
    PlaceInAreaOrReturn(*area);
}

void DropareaPiece::PlaceInAreaOrReturn(Droparea& area) {
    if (area.IsAbleToPlacePiece(*this)) {
        // The area acts before the piece becomes its child, so it may still move the piece:
        // SetParent then keeps the place on the screen.
        area.PlacingPiece(*this);
        PlaceOnDropSpot(area);
    } else {
        ReturnToSpawnPoint();
    }
}

void DropareaPiece::PlaceOnDropSpot(Droparea& area) {
    SetParent(area.GetNode());
    hoverOverDroparea = Ref<Droparea>(area);
    SetLayer(dropareaLayer);
}

void DropareaPiece::ReturnToSpawnPoint() {
    // With the area forgotten, the next lift reports to the spawn spot instead of to an area the
    // piece has left.
    hoverOverDroparea.Reset();
    Spawnspot* spot = spawnSpot.Get();
    if (!spot) {
        ReturnWhereLifted();
        return;
    }
    SetParent(spot->GetNode());
    glm::vec2 at = spot->GetSpawnPosition();
    SetWorldPosition({at.x, at.y, 0}, 0);
    // The spot is told last, when the piece already lies under it, so its own adjustments are not
    // overwritten.
    spot->ReturnPiece(*this);
}

void DropareaPiece::KeepInAreaAfterCancelledLift() {
    Droparea* area = hoverOverDroparea.Get();
    // The reference alone proves nothing, as it stays set during a drag; the ancestor check tells
    // a piece still in its area from one already moved to the canvas.
    if (area && area->GetNode().IsAncestorOf(&GetNode())) {
        PlaceInAreaOrReturn(*area);
    }
}

void DropareaPiece::SetImageVisible(bool isVisible) {
    if (Image* image = thisImage.Get()) {
        image->SetEnabled(isVisible);
    }
}

}  // namespace Tolvo::Minigames

/*
 * Takes an actor through dragging, placing and falling on top of DropspotPiece. The place stored
 * by SetHoverDropspot links the steps: PlaceOnDropSpot seats the actor there, the next drag start
 * takes it off again, and ReturnToSpawnPoint forgets it. The misplaced look is held only as a flag
 * in the state machine, so without one IsPlacedWrong is false.
 */
#include "minigames/theater/FruitBase.h"

#include "engine/core/Log.h"
#include "engine/motion/StateMachine.h"
#include "engine/scene/Node.h"
#include "minigames/kit/FallingBehaviour.h"
#include "minigames/theater/FruitStagespot.h"
#include "minigames/theater/TheaterManager.h"

namespace Tolvo::Minigames::Theater {

using namespace Engine;

void FruitBase::Awake() {
    DropspotPiece::Awake();
    scriptFallingBehaviour = Ref<FallingBehaviour>(GetNode().GetComponent<FallingBehaviour>());
    if (!scriptFallingBehaviour) {
        Log::Error("Cant find falling behaviour for fruit " + GetNode().Name());
    }
    scriptAnimator = Ref<StateMachine>(GetNode().GetComponent<StateMachine>());
}

void FruitBase::OnEnable() {
    DropspotPiece::OnEnable();
    // The change is allowed before it is made; RoundFinished goes the other way round.
    SetInteractionChange(true);
    SetObjectInteraction(true);
    SetRaycastAtCenter();
    SetYOffset(dragOffsetY);
}

void FruitBase::SetHoverDropspot(Dropspot* spot) {
    hoverOverDropspot = spot ? Ref<Dropspot>(*spot) : Ref<Dropspot>();
}

void FruitBase::OnDragStarted(PointerEventData&) {
    if (Dropspot* place = hoverOverDropspot.Get(); place && isOnDropspot) {
        isOnDropspot = false;
        // The actor still hovers over the place it is lifted from, so the place is first emptied
        // and then told of the hover.
        place->RemovePiece(this);
        place->DraggableHoveringOver(*this);
        if (place->IsChangingPivot()) {
            SetPivotPoint(place->GetObjectTakenPivot());
        }
        SetPlacedWrong(false);
    }
    isDragged = true;
    ShowShadow(false);
}

void FruitBase::OnDragEnded(PointerEventData& data) {
    DropspotPiece::OnDragEnded(data);
    isDragged = false;
    if (!IsStanding()) {
        KeepBetweenWalls();
    }
}

void FruitBase::KeepBetweenWalls() {
    TheaterManager* theater = TheaterManager::Instance();
    if (!theater) {
        return;
    }
    // With walls at x -4 and 4, an actor let go at 5.5 is set to 4, keeping its height and getting
    // z 0; one at 3 is not touched.
    glm::vec3 at = GetNode().WorldPosition();
    float left = theater->GetFallWallLeft();
    float right = theater->GetFallWallRight();
    if (at.x < left) {
        GetNode().SetWorldPosition({left, at.y, 0});
    } else if (at.x > right) {
        GetNode().SetWorldPosition({right, at.y, 0});
    }
}

void FruitBase::PlaceOnDropSpot() {
    Dropspot* spot = hoverOverDropspot.Get();
    if (!spot) {
        return;
    }
    // The kit puts it on the place at the drop position; the right actor
    // stays the place's own, drawn behind, a wrong one stands in front.
    DropspotPiece::PlaceOnDropSpot();
    if (auto* place = dynamic_cast<FruitStagespot*>(spot)) {
        // The answer was stored by the place's IsAbleToPlacePiece, which must have run for this
        // actor before.
        if (place->IsCorrectPiecePlaced()) {
            SetAsFirstSybling();
            SetPlacedWrong(false);
        } else {
            // The sibling order applies within the current parent, so the actor moves up beside
            // the place before it is made last.
            if (Node* parent = place->GetNode().Parent()) {
                SetParent(*parent);
            }
            SetAsLastSybling();
            SetPlacedWrong(true);
        }
    } else {
        Log::Error("Not FruitStagespot " + GetNode().Name());
    }
    SetObjectStanding(true);
    ShowShadow(true);
}

void FruitBase::ReturnToSpawnPoint() {
    isOnDropspot = false;
    // The place is told of the leaving while it is still known. If the reference stayed, a later
    // PlaceOnDropSpot could seat the actor on a place it has left.
    if (Dropspot* hovered = hoverOverDropspot.Get()) {
        hovered->DraggableExitingHover(*this);
        hoverOverDropspot.Reset();
    }
    if (TheaterManager* theater = TheaterManager::Instance()) {
        if (Collider* floor = theater->GetFloorArea()) {
            SetParent(floor->GetNode());
        }
    }
    SetObjectStanding(false);
}

void FruitBase::OnObjectStanding() {
    ShowShadow(true);
}

void FruitBase::RoundFinished() {
    // Interaction is switched off while changes are still allowed, then the permission goes too,
    // so a repeated call does nothing.
    if (IsInteractionChangeAllowed()) {
        SetObjectInteraction(false);
        SetInteractionChange(false);
    }
}

void FruitBase::SetPlacedWrong(bool isWrong) {
    if (StateMachine* animator = scriptAnimator.Get()) {
        animator->SetBool(placedWrongFlag, isWrong);
    }
}

bool FruitBase::IsPlacedWrong() const {
    StateMachine* animator = scriptAnimator.Get();
    return animator && animator->GetBool(placedWrongFlag);
}

void FruitBase::ShowShadow(bool isShown) {
    if (Image* shadow = floorShadow.Get()) {
        shadow->SetEnabled(isShown);
    }
}

}  // namespace Tolvo::Minigames::Theater

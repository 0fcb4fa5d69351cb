/*
 * Moves a loose piece down frame by frame until its point overlaps the floor collider, and lets a
 * drop-spot piece be caught by a spot on the way. FallingBehaviour does the falling: once a floor
 * is known and while the piece is not standing, it straightens the piece, brings it over the floor
 * and then falls or rises. DropspotFallBehaviour only probes until a spot has accepted the piece,
 * and then calls PlaceOnDropSpot.
 */
#include "minigames/kit/FallingBehaviour.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "minigames/kit/DraggableObject.h"
#include "minigames/kit/DropspotPiece.h"

#include <algorithm>

namespace Tolvo::Minigames {

using namespace Engine;

void FallingBehaviour::Awake() {
    thisDraggable = Ref<DraggableObject>(GetNode().GetComponent<DraggableObject>());
    thisUiRect = Ref<Node>(GetNode());
    // The fall vector is worked out only here, so a change of fallSpeed after Awake does not reach
    // the fall.
    fallVector = {0, -fallSpeed, 0};
}

void FallingBehaviour::Start() {
    // A floor given in the scene counts as given.
    if (floorCollider) {
        isFloorColliderSet = true;
    }
}

void FallingBehaviour::SetFloorCollider(Collider* newCollider) {
    if (!newCollider) {
        return;
    }
    floorCollider = Ref<Collider>(newCollider);
    isFloorColliderSet = true;
}

bool FallingBehaviour::HasHitGround() const {
    Collider* floor = floorCollider.Get();
    glm::vec3 at = GetNode().WorldPosition();
    return floor && floor->OverlapPoint({at.x, at.y});
}

void FallingBehaviour::Move(glm::vec3 by) {
    GetNode().SetWorldPosition(GetNode().WorldPosition() + by);
}

void FallingBehaviour::KeepOverFloor() {
    WorldBounds bounds = floorCollider->Bounds();
    glm::vec3 at = GetNode().WorldPosition();
    // Not onto the floor's very end: a piece deep in a hall reads its place
    // back rounded, maybe just past the end, where the floor never finds it.
    const float inset = std::min(floorEndInset, (bounds.max.x - bounds.min.x) / 2);
    // A floor from 0 to 100 keeps x within 1 to 99. One only 1 wide has an inset of 0.5, so both
    // limits meet at its middle; a full inset would cross them, which std::clamp does not allow.
    float x = std::clamp(at.x, bounds.min.x + inset, bounds.max.x - inset);
    if (x != at.x) {
        GetNode().SetWorldPosition({x, at.y, at.z});
    }
}

void FallingBehaviour::Update() {
    DraggableObject* piece = thisDraggable.Get();
    if (!piece || piece->IsStanding() || !isFloorColliderSet || !floorCollider) {
        return;
    }
    GetNode().SetWorldAngle(0);
    KeepOverFloor();
    const float dt = Clock::DeltaTime();
    WorldBounds bounds = floorCollider->Bounds();
    if (GetNode().WorldPosition().y < bounds.Center().y - bounds.Extents().y) {
        Move(-fallVector * dt);
        piece->SetObjectStanding(HasHitGround());
        return;
    }
    // Testing the floor after each small step makes a fast piece less likely to jump through it.
    // fallingTime grows by dt per step: at dt 0.02, speed 981 and 5 steps, the first move is about
    // 0.078 units and the fifth 0.392.
    for (int step = 0; step < fallingCoeficient; ++step) {
        fallingTime += dt;
        Move(fallVector * dt * fallingTime / static_cast<float>(fallingCoeficient));
        piece->SetObjectStanding(HasHitGround());
        if (piece->IsStanding()) {
            // Otherwise the next fall would start at the speed this one ended with.
            fallingTime = 0;
            break;
        }
    }
}

void DropspotFallBehaviour::Awake() {
    thisDropspotPiece = Ref<DropspotPiece>(GetNode().GetComponent<DropspotPiece>());
}

void DropspotFallBehaviour::Update() {
    DropspotPiece* piece = thisDropspotPiece.Get();
    if (!piece || piece->IsStanding() || piece->IsOnDropspot()) {
        return;
    }
    Dropspot* spot = nullptr;
    if (!piece->IsDropspotHit(spot) || spot->IsPiecePlaced()) {
        return;
    }
    if (spot->TryPlacingPiece(*piece)) {
        piece->PlaceOnDropSpot();
    }
}

}  // namespace Tolvo::Minigames

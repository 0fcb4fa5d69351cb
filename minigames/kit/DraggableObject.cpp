/*
 * Runs the drag of a piece from press to release: OnBeginDrag lifts it onto the canvas node,
 * OnDrag moves it with the finger, and OnEndDrag lets it go, each ending in a subclass hook.
 * hasDragStarted ties the three together, so moves and releases without an accepted start are
 * ignored. No drag starts without draggingPlane, which Awake looks up. isInteractive gates
 * starting and moving, and the event bus can switch it only while isInteractionChangeAllowed is
 * set.
 */
#include "minigames/kit/DraggableObject.h"

#include "app/EventManager.h"
#include "app/Tools.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "minigames/kit/Spawnspot.h"

#include <algorithm>

namespace Tolvo::Minigames {

using namespace Engine;

namespace {
/// Below this squared distance two pivots count as one.
constexpr float samePivotSquared = 1e-10f;
}  // namespace

void DraggableObject::Awake() {
    thisUiRect = Ref<Node>(GetNode());
    Canvas* canvas = Tools::FindInParents<Canvas>(&GetNode());
    // Without a canvas draggingPlane stays empty, which makes OnBeginDrag refuse every drag,
    // whatever isInteractive says.
    if (!canvas) {
        Log::Info("Camt find parent canvas, object: {} will not be interactable", GetNode().Name());
        return;
    }
    draggingPlane = Ref<Node>(canvas->GetNode());
    hasDragStarted = false;
    isStanding = true;
    OnObjectStanding();
}

void DraggableObject::OnEnable() {
    EventManager::ObjectInteraction.Add(*this, &DraggableObject::SetObjectInteraction);
}

void DraggableObject::OnDisable() {
    EventManager::ObjectInteraction.Remove(*this, &DraggableObject::SetObjectInteraction);
}

void DraggableObject::SetObjectInteraction(bool isActive) {
    if (isInteractionChangeAllowed) {
        isInteractive = isActive;
    }
}

void DraggableObject::SetObjectStanding(bool isObjectStanding) {
    isStanding = isObjectStanding;
    // The hook runs on each call with true, also when the piece was standing already.
    if (isStanding) {
        OnObjectStanding();
    }
}

void DraggableObject::OnBeginDrag(PointerEventData& data) {
    if (!isInteractive || !draggingPlane) {
        return;
    }
    hasDragStarted = true;
    // Parent and place are noted before the move to the canvas below, or ReturnWhereLifted would
    // bring the piece back to the canvas.
    liftedFrom = Ref<Node>(GetNode().Parent());
    liftedFromPosition = GetNode().WorldPosition();
    // A locked piece still goes through the whole drag and its hooks; it just keeps its parent and
    // position.
    if (!isLockedPosition) {
        SetParent(*draggingPlane);
        SetAsLastSybling();
    }
    FollowFinger(data);
    OnDragStarted(data);
}

void DraggableObject::OnDrag(PointerEventData& data) {
    if (!isInteractive || !hasDragStarted) {
        return;
    }
    FollowFinger(data);
    OnDragging(data);
}

void DraggableObject::OnEndDrag(PointerEventData& data) {
    // isInteractive is not asked here: a piece switched off in mid-drag must still be let go, or
    // it would hang on the canvas with its drag unfinished.
    if (!hasDragStarted) {
        return;
    }
    hasDragStarted = false;
    OnDragEnded(data);
}

void DraggableObject::FollowFinger(const PointerEventData& data) {
    if (!isInteractive || isLockedPosition || !draggingPlane) {
        return;
    }
    // On a screen-space canvas the finger's screen point is the world point.
    glm::vec2 world = OnScreen({data.position.x, data.position.y + dragPositionYOffset});
    GetNode().SetWorldPosition({world.x, world.y, 0});
}

void DraggableObject::SettleOnSpawnspot(Spawnspot& spot) {
    SetParent(spot.GetNode());
    glm::vec2 at = spot.GetSpawnPosition();
    SetWorldPosition({at.x, at.y, 0}, 0);
    if (spot.IsChangingPivot()) {
        SetPivotPoint(spot.GetObjectPlacedPivot());
    }
    SetZRotation(spot.GetObjectPlacedZRotation());
    // Both flags are set whatever they held, so settling also lifts an earlier ban on interaction
    // changes.
    isInteractive = true;
    isInteractionChangeAllowed = true;
}

void DraggableObject::ReturnWhereLifted() {
    if (Node* home = liftedFrom.Get()) {
        SetParent(*home);
        GetNode().SetWorldPosition(liftedFromPosition);
    }
}

glm::vec2 DraggableObject::OnScreen(glm::vec2 world) const {
    Node* plane = draggingPlane.Get();
    if (!plane) {
        return world;
    }
    auto corners = plane->WorldCorners();
    // Taking min and max of two opposite corners makes their order irrelevant. On a plane from (0,
    // 0) to (1920, 1080), the point (2000, 500) becomes (1920, 500).
    glm::vec2 low = glm::min(corners[0], corners[2]);
    glm::vec2 high = glm::max(corners[0], corners[2]);
    return glm::clamp(world, low, high);
}

float DraggableObject::ScreenRight() const {
    Node* plane = draggingPlane.Get();
    if (!plane) {
        return 0;
    }
    auto corners = plane->WorldCorners();
    return std::max(corners[0].x, corners[2].x);
}

glm::vec2 DraggableObject::ProbePoint(const PointerEventData& data) const {
    // Unlike the piece's own position, this point is not clamped to the screen. A finger at y 300
    // with offsets of 40 and 70 probes at y 410.
    return {data.position.x, data.position.y + raycastMovementY + dragPositionYOffset};
}

void DraggableObject::SetParent(Node& newParent) {
    GetNode().SetParent(&newParent, true);
}

void DraggableObject::SetWorldPosition(glm::vec3 newPosition, float offsetY) {
    GetNode().SetWorldPosition({newPosition.x, newPosition.y + offsetY, 0});
}

void DraggableObject::SetAsLastSybling() {
    GetNode().SetAsLastSibling();
}

void DraggableObject::SetAsFirstSybling() {
    GetNode().SetAsFirstSibling();
}

void DraggableObject::SetZRotation(float degrees) {
    GetNode().SetWorldAngle(degrees);
}

void DraggableObject::SetPivotPoint(glm::vec2 newPivotPoint) {
    glm::vec2 difference = GetNode().Layout().pivot - newPivotPoint;
    // Both sides are squared, so the limit is a distance of 0.00001: a change from 0.5 to 0.501 is
    // applied, as 0.000001 exceeds it.
    if (glm::dot(difference, difference) < samePivotSquared) {
        return;
    }
    GetNode().SetPivot(newPivotPoint);
}

void DraggableObject::SetRaycastAtCenter() {
    Rect rect = GetNode().GetRect();
    float planeScaleY = draggingPlane ? draggingPlane->LocalScale().y : 1;
    // rect.y + height / 2 is how far the centre lies above the pivot: with rect.y -20 and height
    // 100 it is 30, and a plane scale of 2 makes it 60. The value is a snapshot and does not
    // follow later changes of size, pivot or scale.
    raycastMovementY = (rect.y + rect.height / 2) * planeScaleY * GetNode().LocalScale().y;
}

}  // namespace Tolvo::Minigames

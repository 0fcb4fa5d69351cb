/*
 * Routes a finger's press to the thing that should answer it, and the rest of that press after it.
 * A press from the engine enters OnPointerDown; RethrowRaycast picks the receiver, marks it with
 * isRayCasting and presses it through SimulateCallbackFunction, so OnPointerDown runs again, on
 * the receiver, which takes hold. Release and drag events look their finger up in refusedFingers,
 * then in raycastTargets, and otherwise reach the thing's own handlers. Both are kept by
 * pointerId, so a press must keep one id from start to end. The sorting and collider methods at
 * the end stand apart from this routing.
 */
#include "town/objects/StandingObject.h"

#include "app/EventManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "town/CameraMove.h"
#include "town/objects/MovableObject.h"

namespace Tolvo::Map {

using namespace Engine;

// Looks the components up once for the methods below. An override of Awake has to call this one,
// or they find nothing to work on. A node may lack some of them, so the references are tested
// before use.
void StandingObject::Awake() {
    thisRigidbody = Ref<Rigidbody2D>(GetNode().GetComponent<Rigidbody2D>());
    thisCollider = Ref<Collider>(GetNode().GetComponent<Collider>());
    thisSpriteRenderer = Ref<SpriteRenderer>(GetNode().GetComponent<SpriteRenderer>());
    thisSortingGroup = Ref<SortingGroup>(GetNode().GetComponent<SortingGroup>());
}

void StandingObject::OnPointerDown(PointerEventData& eventData) {
    if (isRayCasting) {
        // A routed press: handled here, and the rest of it no longer goes
        // to an old target of an earlier press.
        isRayCasting = false;
        raycastTargets.erase(eventData.pointerId);
        // From here the thing belongs to this finger until its release clears heldBy. A refusal
        // left from the finger's earlier press is dropped as well, or the release and drags of
        // this one would be ignored.
        heldBy = eventData.pointerId;
        refusedFingers.erase(eventData.pointerId);
        EventManager::SetObjectBeingDragged(true);
        if (CameraMove* camera = CameraMove::Instance()) {
            camera->AddTouchedObject(*this);
        }
        OnTouchDown(eventData);
        return;
    }
    RethrowRaycast(eventData);
}

void StandingObject::RethrowRaycast(PointerEventData& eventData) {
    // The probe looks from where the finger went down, not from where it is now, so a finger that
    // has already slid still presses what it first touched.
    PointerEventData probe;
    probe.position = eventData.pressPosition;
    probe.pointerId = eventData.pointerId;
    std::vector<RaycastResult> results;
    EventSystem::Get().RaycastAll(probe, results);

    StandingObject* candidate = this;
    auto movableOf = [](const RaycastResult& result) -> MovableObject* {
        Node* node = result.node.Get();
        return node ? node->GetComponent<MovableObject>() : nullptr;
    };
    for (const RaycastResult& result : results) {
        MovableObject* movable = movableOf(result);
        if (!movable) {
            continue;
        }
        // A candidate that isn't movable gives way to the first movable hit, whatever its height;
        // after that only a smaller world y wins, and a tie keeps the earlier one. If this thing
        // is movable at y 3 and the hits lie at 2, 1 and 1.5, the candidate becomes the one at 2,
        // then the one at 1, and stays.
        if (dynamic_cast<MovableObject*>(candidate)) {
            if (movable->GetNode().WorldPosition().y < candidate->GetNode().WorldPosition().y) {
                candidate = movable;
            }
        } else {
            candidate = movable;
        }
    }
    // A character's held things under the finger come before the character.
    if (const auto* held = candidate->HeldObjects(); held && !held->empty()) {
        // The flag must be cleared before the search, since it guards the first comparison, when
        // child is still null. Held things count only if the ray hit them too; if it hit none, the
        // holder stays the candidate.
        isChildObjectSet = false;
        StandingObject* child = nullptr;
        for (const RaycastResult& result : results) {
            MovableObject* movable = movableOf(result);
            bool isHeld =
                movable && std::any_of(held->begin(), held->end(),
                                       [movable](const Ref<MovableObject>& h) { return h.Get() == movable; });
            if (!isHeld) {
                continue;
            }
            if (!isChildObjectSet ||
                movable->GetNode().WorldPosition().y < child->GetNode().WorldPosition().y) {
                child = movable;
                isChildObjectSet = true;
            }
        }
        if (child) {
            candidate = child;
        }
    }
    if (candidate->HeldByAnotherFinger(eventData.pointerId)) {
        // A second finger on a thing the first already holds (perhaps through another thing): the
        // first keeps it. Whatever another finger's press here goes on to is left to that finger.
        raycastTargets.erase(eventData.pointerId);
        refusedFingers.insert(eventData.pointerId);
        return;
    }
    refusedFingers.erase(eventData.pointerId);
    // The mark must be set before the simulated press: it is what makes the receiver's
    // OnPointerDown take the press. Without it a thing that picked itself would cast the ray and
    // press itself over and over.
    if (candidate != this) {
        candidate->isRayCasting = true;
        raycastTargets[eventData.pointerId] = Ref<StandingObject>(*candidate);
    } else {
        raycastTargets.erase(eventData.pointerId);
        isRayCasting = true;
    }
    SimulateCallbackFunction(*candidate, eventData.pressPosition, eventData.pointerId);
}

void StandingObject::SimulateCallbackFunction(StandingObject& target, glm::vec2 pointerPosition,
                                              int pointerId) {
    PointerEventData routed;
    routed.pointerId = pointerId;  // the same finger, which a thing that follows it looks up
    routed.position = pointerPosition;
    routed.pressPosition = pointerPosition;
    routed.pointerCurrentRaycast.node = Ref<Node>(target.GetNode());
    routed.pointerCurrentRaycast.screenPosition = pointerPosition;
    EventSystem::Execute<PointerDownHandler>(&target.GetNode(), routed, &PointerDownHandler::OnPointerDown);
}

StandingObject* StandingObject::RaycastTarget(int pointerId) const {
    auto it = raycastTargets.find(pointerId);
    return it == raycastTargets.end() ? nullptr : it->second.Get();
}

// Asks whether the holding finger is still on the screen, so a hold whose release never arrived
// does not block other fingers for good. The position written to `at` is not used.
bool StandingObject::HeldByAnotherFinger(int pointerId) const {
    glm::vec2 at;
    return heldBy && *heldBy != pointerId && EventSystem::Get().FingerPosition(*heldBy, at);
}

void StandingObject::OnPointerUp(PointerEventData& eventData) {
    if (refusedFingers.count(eventData.pointerId)) {
        return;
    }
    // The entry in raycastTargets outlives the release, because the end of the drag may come later
    // and must reach the same thing. OnEndDrag erases it, or the finger's next press here replaces
    // or clears it.
    if (StandingObject* target = RaycastTarget(eventData.pointerId)) {
        EventSystem::Execute<PointerUpHandler>(&target->GetNode(), eventData, &PointerUpHandler::OnPointerUp);
        return;
    }
    heldBy.reset();
    EventManager::SetObjectBeingDragged(false);
    if (CameraMove* camera = CameraMove::Instance()) {
        camera->RemoveTouchedObject(*this);
    }
    OnTouchUp(eventData);
}

void StandingObject::OnBeginDrag(PointerEventData& eventData) {
    if (refusedFingers.count(eventData.pointerId)) {
        return;
    }
    if (StandingObject* target = RaycastTarget(eventData.pointerId)) {
        if (dynamic_cast<MovableObject*>(this)) {
            Log::Info("Throwing raycast " + target->GetNode().Name());
        }
        EventSystem::Execute<BeginDragHandler>(&target->GetNode(), eventData, &BeginDragHandler::OnBeginDrag);
        return;
    }
    HandleBeginDrag(eventData);
}

void StandingObject::OnDrag(PointerEventData& eventData) {
    if (refusedFingers.count(eventData.pointerId)) {
        return;
    }
    if (StandingObject* target = RaycastTarget(eventData.pointerId)) {
        EventSystem::Execute<DragHandler>(&target->GetNode(), eventData, &DragHandler::OnDrag);
        return;
    }
    HandleDrag(eventData);
}

void StandingObject::OnEndDrag(PointerEventData& eventData) {
    if (refusedFingers.count(eventData.pointerId)) {
        return;
    }
    if (StandingObject* target = RaycastTarget(eventData.pointerId)) {
        EventSystem::Execute<EndDragHandler>(&target->GetNode(), eventData, &EndDragHandler::OnEndDrag);
        raycastTargets.erase(eventData.pointerId);
        return;
    }
    HandleEndDrag(eventData);
}

// Where there is a sorting group it gets the name in place of the sprite. The name is remembered
// even if the node has neither.
void StandingObject::SetSortingLayerName(const std::string& name) {
    sortingLayerName = name;
    if (SortingGroup* group = thisSortingGroup.Get()) {
        group->SetSortingLayerName(name);
    } else if (SpriteRenderer* sprite = thisSpriteRenderer.Get()) {
        sprite->SetSortingLayerName(name);
    }
}

void StandingObject::SetSortingLayerOrder(int value) {
    sortingOrderValue = value;
    if (SpriteRenderer* sprite = thisSpriteRenderer.Get()) {
        sprite->SetSortingOrder(value);
    }
}

void StandingObject::SetSortingGroupOrder(const std::string& name, int value) {
    if (SortingGroup* group = thisSortingGroup.Get()) {
        group->SetSortingLayerName(name);
        group->SetSortingOrder(value);
    }
}

int StandingObject::GetOrderInLayer() const {
    SpriteRenderer* sprite = thisSpriteRenderer.Get();
    return sprite ? sprite->SortingOrder() : 0;
}

std::string StandingObject::GetSortingLayerName() const {
    SpriteRenderer* sprite = thisSpriteRenderer.Get();
    return sprite ? sprite->SortingLayerName() : std::string();
}

std::string StandingObject::GetSortingGroupLayerName() const {
    SortingGroup* group = thisSortingGroup.Get();
    return group ? group->SortingLayerName() : std::string();
}

void StandingObject::EnableCollider(bool enable) {
    if (Collider* collider = thisCollider.Get(); collider && collider->Enabled() != enable) {
        collider->SetEnabled(enable);
    }
}

}  // namespace Tolvo::Map

#pragma once
// The base of every touchable thing in the town. It takes the finger's press,
// release and drag, and decides which thing under the finger really gets a
// press: the lowest movable thing there (a character's held sticker before
// the character). The thing pressed forwards the rest of that press to it,
// and tells the camera and the bus of presses and releases.

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Types.h"
#include "engine/ui/EventSystem.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tolvo::Map {

class MovableObject;

class StandingObject : public Engine::Component,
                       public Engine::PointerDownHandler,
                       public Engine::PointerUpHandler,
                       public Engine::BeginDragHandler,
                       public Engine::DragHandler,
                       public Engine::EndDragHandler {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        type.Setting("backgroundSortingLayer", &StandingObject::backgroundSortingLayer)
            .Setting("defaultSortingLayer", &StandingObject::defaultSortingLayer)
            .Setting("foregroundSortingLayer", &StandingObject::foregroundSortingLayer);
    }

    void Awake() override;

    // The engine's pointer events; the press and release are routed here.
    void OnPointerDown(Engine::PointerEventData& eventData) final;
    void OnPointerUp(Engine::PointerEventData& eventData) final;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void SetSortingLayerName(const std::string& name);
    void SetSortingLayerOrder(int value);
    void SetSortingGroupOrder(const std::string& name, int value);
    int GetOrderInLayer() const;
    std::string GetSortingLayerName() const;
    std::string GetSortingGroupLayerName() const;
    virtual void EnableCollider(bool enable);

    bool IsRayCasting() const { return isRayCasting; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    int SortingOrderValue() const { return sortingOrderValue; }

    /// The things this one holds, whose presses come before its own (a
    /// character's stickers); none for most things.
    virtual const std::vector<Engine::Ref<MovableObject>>* HeldObjects() const { return nullptr; }

protected:
    virtual void OnTouchDown(Engine::PointerEventData& eventData) = 0;
    virtual void OnTouchUp(Engine::PointerEventData& eventData) = 0;
    /// The own drag handling, when the press is not forwarded.
    virtual void HandleBeginDrag(Engine::PointerEventData&) {}
    virtual void HandleDrag(Engine::PointerEventData&) {}
    virtual void HandleEndDrag(Engine::PointerEventData&) {}

    void RethrowRaycast(Engine::PointerEventData& eventData);
    void SimulateCallbackFunction(StandingObject& target, glm::vec2 pointerPosition, int pointerId = 0);

    Engine::Ref<Engine::Collider> thisCollider;
    Engine::Ref<Engine::Rigidbody2D> thisRigidbody;
    Engine::Ref<Engine::SpriteRenderer> thisSpriteRenderer;
    Engine::Ref<Engine::SortingGroup> thisSortingGroup;
    std::string sortingLayerName;
    int sortingOrderValue = 0;
    std::string backgroundSortingLayer = "Background";
    std::string defaultSortingLayer = "Default";
    std::string foregroundSortingLayer = "Foreground";
    bool isRayCasting = false;
    bool isChildObjectSet = false;
    /// Where each finger's press here went on to (a lower movable thing under it); the rest of that
    /// finger's press follows it there. Two fingers' presses here may go on to two things.
    std::map<int, Engine::Ref<StandingObject>> raycastTargets;

private:
    /// Whether another finger than this one, still on the screen, holds the thing.
    bool HeldByAnotherFinger(int pointerId) const;
    /// The thing that this finger's press here went on to, if it went on.
    StandingObject* RaycastTarget(int pointerId) const;

    /// The finger that holds the thing, if one does: a thing is held by one finger at a time.
    std::optional<int> heldBy;
    /// The fingers whose press here was refused because the thing it would reach is held by another:
    /// the rest of such a press (its release and drag, in whichever order they come) does nothing,
    /// and the press of another finger here leaves it so; a finger's next press here starts afresh.
    std::set<int> refusedFingers;
};

}  // namespace Tolvo::Map

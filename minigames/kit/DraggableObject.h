#pragma once
// The drag of any shop piece the child moves with a finger: it follows the
// finger on the canvas, can be switched off for touching while a shop plays
// a scripted moment, and tells its subclass when a drag starts, moves and
// ends. A dragged piece never leaves the screen, so it stays in reach.

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"
#include "engine/ui/PointerEvents.h"

#include <glm/glm.hpp>

namespace Tolvo::Minigames {

class Spawnspot;

class DraggableObject : public Engine::Component,
                        public Engine::BeginDragHandler,
                        public Engine::DragHandler,
                        public Engine::EndDragHandler {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        type.Setting("isLockedPosition", &DraggableObject::isLockedPosition)
            .Handler("SetObjectStanding", &DraggableObject::SetObjectStanding);
    }

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    /// The bus's switch of touching; follows it only while the change is allowed.
    void SetObjectInteraction(bool isActive);
    void SetInteractionChange(bool isChangeAllowed) { isInteractionChangeAllowed = isChangeAllowed; }
    void SetObjectStanding(bool isObjectStanding);
    /// Moves the piece under another node, keeping where it is on the screen.
    void SetParent(Engine::Node& newParent);
    void SetWorldPosition(glm::vec3 newPosition, float offsetY);
    void SetAsLastSybling();
    void SetAsFirstSybling();
    void SetYOffset(float offset) { dragPositionYOffset = offset; }
    void SetZRotation(float degrees);
    void SetPivotPoint(glm::vec2 newPivotPoint);
    /// Lets the spot probe look at the piece's centre instead of its pivot.
    void SetRaycastAtCenter();

    bool IsInteractive() const { return isInteractive; }
    bool IsInteractionChangeAllowed() const { return isInteractionChangeAllowed; }
    bool HasDragStarted() const { return hasDragStarted; }
    bool IsStanding() const { return isStanding; }
    bool IsOnDropspot() const { return isOnDropspot; }
    bool IsLockedPosition() const { return isLockedPosition; }
    float DragPositionYOffset() const { return dragPositionYOffset; }
    float RaycastMovementY() const { return raycastMovementY; }

protected:
    /// Runs whenever the piece comes to rest.
    virtual void OnObjectStanding() {}
    void Awake() override;
    void OnEnable() override;

    virtual void OnDragStarted(Engine::PointerEventData& data) = 0;
    virtual void OnDragging(Engine::PointerEventData& data) = 0;
    virtual void OnDragEnded(Engine::PointerEventData& data) = 0;

    /// The point the spot probes of a drag look at: the finger, raised by the
    /// piece's offsets.
    glm::vec2 ProbePoint(const Engine::PointerEventData& data) const;
    /// Puts the piece on its spawn spot as it rests there (placed pivot and
    /// turn) and lets it be dragged from then on.
    void SettleOnSpawnspot(Spawnspot& spot);
    /// Puts the piece back under the node and at the place its last drag took
    /// it from: the way home of a piece that has no spawn spot yet.
    void ReturnWhereLifted();
    /// Keeps a world point on the screen of the piece's canvas.
    glm::vec2 OnScreen(glm::vec2 world) const;
    /// The right edge of the screen the piece is dragged on, in its units.
    float ScreenRight() const;

    Engine::Ref<Engine::Node> thisUiRect;
    Engine::Ref<Engine::Node> draggingPlane;
    bool isInteractive = false;
    bool isInteractionChangeAllowed = false;
    bool hasDragStarted = false;
    bool isStanding = false;
    bool isOnDropspot = false;
    bool isLockedPosition = false;
    float raycastMovementY = 0;
    float dragPositionYOffset = 0;

private:
    Engine::Ref<Engine::Node> liftedFrom;
    glm::vec3 liftedFromPosition{0};

    void OnDisable() final;
    void FollowFinger(const Engine::PointerEventData& data);
};

}  // namespace Tolvo::Minigames

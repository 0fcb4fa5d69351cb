#pragma once
// A town thing the child can drag: it grows while pressed, follows the finger
// on the front layer, bounces back to size with a small punch when let go,
// and floats and splashes when dropped on water.

#include "engine/audio/SoundSystem.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Routines.h"
#include "town/objects/StandingObject.h"

namespace Tolvo::Map {

class MovableObject : public StandingObject {
public:
    template <class T>
    static void DescribeBase(Engine::Type<T>& type) {
        StandingObject::DescribeBase(type);
        type.Setting("floatingValue", &MovableObject::floatingValue)
            .Setting("floatingTime", &MovableObject::floatingTime)
            .Setting("floatDelayMin", &MovableObject::floatDelayMin)
            .Setting("floatDelayMax", &MovableObject::floatDelayMax)
            .Setting("ObjectTakenSound", &MovableObject::ObjectTakenSound)
            .Setting("ObjectPlacementSound", &MovableObject::ObjectPlacementSound)
            .Setting("PlacedOnWaterSound", &MovableObject::PlacedOnWaterSound);
    }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// Back under the container it came from, keeping its place.
    void SetParent();
    void SetParent(Engine::Node& newParent);
    void SetZRotation(float rotationZ);
    void MoveUp();
    /// Puts the thing where a story wants it.
    virtual void MoveToStoryPosition(glm::vec3 storyPosition);

    bool IsInWater() const { return isInWater; }
    bool IsDragging() const { return isDragging; }
    float DragOffsetY() const { return dragOffsetY; }

protected:
    void OnTouchDown(Engine::PointerEventData& eventData) override;
    void OnTouchUp(Engine::PointerEventData& eventData) override;
    void HandleBeginDrag(Engine::PointerEventData& eventData) final;
    void HandleDrag(Engine::PointerEventData& eventData) final;
    void HandleEndDrag(Engine::PointerEventData& eventData) final;
    virtual void OnDragStarted(Engine::PointerEventData& eventData) = 0;
    virtual void OnDragging(Engine::PointerEventData& eventData) = 0;
    virtual void OnDragEnded(Engine::PointerEventData& eventData) = 0;
    virtual Engine::Routine ScaleUp();
    virtual Engine::Routine ScaleDown();
    virtual bool IsWaterHit();
    void SetWorldPosition(glm::vec3 newPosition);
    void SetDragYOffset(float offsetY) { dragOffsetY = offsetY; }
    void MoveDown();
    /// The world point under a pointer's position.
    glm::vec2 WorldPointOf(glm::vec2 screenPosition) const;

    Engine::Ref<Engine::Node> draggablesParent;
    Engine::LayerMask waterLayerMask;
    bool isInWater = false;
    float dragOffsetY = 0;
    bool isDragging = false;
    Engine::PointerEventData tempData;
    Engine::Tween floatingTween;
    float floatUpValueY = 0;
    float floatDownValueY = 0;
    float floatingValue = 0.02f;
    float floatingTime = 1;
    float floatDelayMin = 0.02f;
    float floatDelayMax = 0.1f;
    glm::vec3 originalScaleValue{1};
    Engine::Tween punchScaleTween;
    bool skippingPlacementSound = false;
    Engine::SoundName ObjectTakenSound = "[None]";
    Engine::SoundName ObjectPlacementSound = "[None]";
    Engine::SoundName PlacedOnWaterSound = "[None]";

private:
    void Splash();
    Engine::Routine ReturnSplash(Engine::Ref<Engine::Node> splash);
    float ParentScaleX() const;
    void PunchStage(int stage);
};

}  // namespace Tolvo::Map
